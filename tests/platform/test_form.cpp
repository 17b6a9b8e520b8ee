#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

using namespace win;

namespace {

struct Counts {
    int constructed = 0, loads = 0, queries = 0, unloads = 0, lastMode = -1;
    int cancelQuery = 0, cancelUnload = 0;
};

class FormA : public Form {
    Q_OBJECT
public:
    static inline Counts counts;
    FormA() : Form(kFramelessWindow) { ++counts.constructed; }
    int value = 0;
    void UnloadFromOwnHandler()
    {
        Unload();
        value = 7;  // the object still lives until the event loop deletes it
    }

protected:
    void Form_Load() override
    {
        ++counts.loads;
        value = 1;
        // Referring to itself while loading gives this very form, not a second load.
        EXPECT_EQ(&DefaultInstance<FormA>(), this);
    }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        ++counts.queries;
        counts.lastMode = mode;
        cancel = counts.cancelQuery;
    }
    void Form_Unload(int& cancel) override
    {
        ++counts.unloads;
        cancel = counts.cancelUnload;
    }
};

class FormB : public Form {
    Q_OBJECT
public:
    static inline int loads = 0;
    static inline int unloads = 0;
protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(int&) override { ++unloads; }
};

// Takes its handle in its unload events, as a form passes it on to a window it leaves.
class HandleInUnload : public Form {
    Q_OBJECT
public:
    static inline int loads = 0;
    static inline std::vector<qint32> seen;

protected:
    void Form_Load() override { ++loads; }
    void Form_QueryUnload(int&, int) override { seen.push_back(hWnd()); }
    void Form_Unload(int&) override { seen.push_back(hWnd()); }
};

class FailingForm : public Form {
    Q_OBJECT
protected:
    void Form_Load() override { vb::Raise(53); }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormA::counts = {};
        FormB::loads = FormB::unloads = 0;
        win::testing::SetEndHook([this](int code) { ends.push_back(code); });
    }
    void TearDown() override
    {
        FormA::counts = {};
        Unload<FormA>();
        Unload<FormB>();
        Unload<FailingForm>();
        Unload<HandleInUnload>();
        win::testing::FlushUnloaded();
        win::testing::SetEndHook(nullptr);
    }
    std::vector<int> ends;
};

}  // namespace

TEST_F(FormTest, DefaultInstanceLoadsOnceAndUnloadMakesTheNextUseFresh)
{
    EXPECT_FALSE(IsLoaded<FormA>());
    FormA& first = DefaultInstance<FormA>();
    EXPECT_EQ(&DefaultInstance<FormA>(), &first);
    EXPECT_EQ(FormA::counts.loads, 1);
    EXPECT_TRUE(IsLoaded<FormA>());
    first.value = 5;

    EXPECT_TRUE(Unload<FormA>());
    EXPECT_EQ(FormA::counts.queries, 1);
    EXPECT_EQ(FormA::counts.lastMode, vbFormCode);
    EXPECT_EQ(FormA::counts.unloads, 1);
    EXPECT_FALSE(IsLoaded<FormA>());
    EXPECT_TRUE(Unload<FormA>());  // not loaded: nothing happens
    EXPECT_EQ(FormA::counts.unloads, 1);

    FormA& second = DefaultInstance<FormA>();
    EXPECT_EQ(FormA::counts.constructed, 2);
    EXPECT_EQ(FormA::counts.loads, 2);
    EXPECT_EQ(second.value, 1);
}

TEST_F(FormTest, CancelInQueryUnloadOrUnloadKeepsTheFormLoaded)
{
    for (int which = 0; which < 2; ++which) {
        FormA& f = DefaultInstance<FormA>();
        f.Show();
        FormA::counts.cancelQuery = which == 0;
        FormA::counts.cancelUnload = which == 1;
        EXPECT_FALSE(f.Unload());
        EXPECT_TRUE(IsLoaded<FormA>());
        EXPECT_EQ(&DefaultInstance<FormA>(), &f);
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(FormA::counts.unloads, which);
        FormA::counts = {};
    }
}

TEST_F(FormTest, ClosingTheWindowUnloadsTheForm)
{
    FormA& f = DefaultInstance<FormA>();
    f.Show();
    QPointer<FormA> watch(&f);
    f.close();
    EXPECT_EQ(FormA::counts.lastMode, vbFormControlMenu);
    EXPECT_FALSE(IsLoaded<FormA>());
    win::testing::FlushUnloaded();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(FormTest, UnloadFromItsOwnHandlerDefersTheDeletion)
{
    QPointer<FormA> watch(&DefaultInstance<FormA>());
    watch->UnloadFromOwnHandler();
    ASSERT_FALSE(watch.isNull());
    EXPECT_EQ(watch->value, 7);
    EXPECT_FALSE(watch->isVisible());
    win::testing::FlushUnloaded();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(FormTest, AnUnloadedFormCannotBeShownAgain)
{
    FormA& stale = DefaultInstance<FormA>();
    stale.Unload();
    try {
        stale.Show();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 364);
    }
}

TEST_F(FormTest, HandleLoadsTheFormAndDiesWithTheUnload)
{
    const qint32 h = DefaultInstance<FormA>().hWnd();
    EXPECT_EQ(FormA::counts.loads, 1);
    EXPECT_EQ(WidgetOf(h), &DefaultInstance<FormA>());
    Unload<FormA>();
    EXPECT_EQ(WidgetOf(h), nullptr);  // before the deferred deletion
    EXPECT_NE(DefaultInstance<FormA>().hWnd(), h);
}

TEST_F(FormTest, TheUnloadEventsGetTheHandleOfTheFormThatIsGoing)
{
    for (bool takenBefore : {true, false}) {
        HandleInUnload::loads = 0;
        HandleInUnload::seen.clear();
        HandleInUnload& f = DefaultInstance<HandleInUnload>();
        const qint32 before = takenBefore ? f.hWnd() : 0;
        ASSERT_TRUE(f.Unload());
        ASSERT_EQ(HandleInUnload::seen.size(), 2u);
        EXPECT_NE(HandleInUnload::seen[0], 0);
        EXPECT_EQ(HandleInUnload::seen[1], HandleInUnload::seen[0]);
        if (takenBefore)
            EXPECT_EQ(HandleInUnload::seen[0], before);
        EXPECT_EQ(HandleInUnload::loads, 1);  // no second load from inside the unload
        EXPECT_FALSE(IsLoaded<HandleInUnload>());
        EXPECT_EQ(WidgetOf(HandleInUnload::seen[0]), nullptr);
        try {
            f.hWnd();
            FAIL() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 364);
        }
        win::testing::FlushUnloaded();
    }
}

TEST_F(FormTest, PlaceAndSizeAreInTwips)
{
    FormA& f = DefaultInstance<FormA>();
    f.Move(2205, 1710, 7290, 5715);
    EXPECT_EQ(f.geometry(), QRect(147, 114, 486, 381));
    EXPECT_EQ(f.Left(), 2205.f);
    EXPECT_EQ(f.Width(), 7290.f);
    EXPECT_EQ(f.ScaleHeight(), 5715.f);
    f.SetWidth(10277.5f);
    EXPECT_EQ(f.width(), 685);
    EXPECT_EQ(f.Width(), 10275.f);
    f.SetVisible(true);
    EXPECT_TRUE(f.Visible());
    f.SetVisible(false);
    EXPECT_FALSE(f.Visible());
}

TEST_F(FormTest, HiddenBeforeShownAndVisibleInsideAHiddenHost)
{
    FormB& host = DefaultInstance<FormB>();
    FormA& inner = DefaultInstance<FormA>();
    EXPECT_FALSE(inner.Visible());
    SetParent(inner.hWnd(), host.hWnd());
    inner.Show();
    EXPECT_TRUE(inner.Visible());  // its own flag, though the host is hidden
    EXPECT_FALSE(inner.isVisible());
}

TEST_F(FormTest, AFormHostedInAnotherGoesWithIt)
{
    FormB& host = DefaultInstance<FormB>();
    FormA& inner = DefaultInstance<FormA>();
    inner.Move(1500, 300, 1500, 1500);
    SetParent(inner.hWnd(), host.hWnd());
    EXPECT_EQ(inner.pos(), QPoint(100, 20));
    EXPECT_EQ(inner.Left(), 1500.f);
    QPointer<FormA> watch(&inner);
    Unload<FormB>();
    EXPECT_EQ(FormB::unloads, 1);
    EXPECT_FALSE(IsLoaded<FormA>());
    EXPECT_EQ(FormA::counts.unloads, 0);  // its window went with the host's
    win::testing::FlushUnloaded();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(FormTest, TheProgramEndsWhenItsLastFormIsUnloaded)
{
    DefaultInstance<FormA>();
    DefaultInstance<FormB>();
    Unload<FormA>();
    EXPECT_TRUE(ends.empty());
    Unload<FormB>();
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(FormTest, AFailedLoadReachesTheCallerAndLeavesTheFormLoaded)
{
    EXPECT_THROW(DefaultInstance<FailingForm>(), vb::Error);
    EXPECT_TRUE(IsLoaded<FailingForm>());
}

#include "test_form.moc"

// A window that its code did not place opens in the free area, clear of the main window's other
// windows where the area leaves room for it.
TEST(FreePlace, TheMiddleElseACornerOrBesideAnotherWindowWhereItCoversNone)
{
    const QRect area(110, 75, 940, 940);
    const QSize page(291, 318);
    const struct {
        const char* name;
        QList<QRect> others;
        QPoint place;
    } cases[] = {
        {"nothing else shown: the middle", {}, QPoint(434, 385)},
        {"the middle taken: the first free corner", {QRect(404, 329, 472, 365)}, QPoint(110, 75)},
        {"corners taken too: beside another window",
         {QRect(350, 300, 400, 400), QRect(110, 75, 300, 300), QRect(750, 75, 300, 300), QRect(110, 700, 300, 315),
          QRect(750, 700, 300, 315)},
         QPoint(750, 375)},
        {"no room anywhere: the middle", {QRect(110, 75, 940, 940)}, QPoint(434, 385)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(win::FreePlace(area, page, c.others), c.place);
    }
}
