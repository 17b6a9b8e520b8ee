// A mistake in a map folder or a failed save ends one action, never the run: a map that cannot
// be opened leaves the chooser with what was open before, and closing the main window or
// opening another map asks before new places or region codes are dropped. The real windows of
// a copy of the delivered program folder, driven through their own handlers.
#include "core/form11.h"
#include "core/form3.h"
#include "core/map_changes.h"
#include "core/modul1.h"
#include "core/options.h"
#include "platform/gdi/region.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/msgbox.h"
#include "shell/form1.h"
#include "shell/form6.h"
#include "tests/shell/main_window.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/program_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

const QString& ProgramCopy() { return testsupport::DeliveredCopy(); }

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file of the copy replaced for one test and put back after it.
class Spoiled {
public:
    Spoiled(const QString& relative, const QByteArray& bytes)
        : path_(ProgramCopy() + "/" + relative), before_(Bytes(path_))
    {
        Put(path_, bytes);
    }
    ~Spoiled()
    {
        QDir(path_).removeRecursively();
        Put(path_, before_);
    }
    const QString& Path() const { return path_; }

private:
    QString path_;
    QByteArray before_;
};

// A map folder made from the delivered Африка with one file changed; removed after the test.
class BrokenMap {
public:
    BrokenMap(const QString& name, const QString& file, const QStringList& lines)
        : folder_(ProgramCopy() + "/Karta/" + name)
    {
        QDir().mkpath(folder_);
        const QString africa = testsupport::DeliveredPath("Karta/Африка");
        for (const QString& f : QDir(africa).entryList(QDir::Files))
            QFile::copy(africa + "/" + f, folder_ + "/" + f);
        QFile::remove(folder_ + "/" + file);
        Put(folder_ + "/" + file, vb::EncodeCp1251(lines.join("\r\n") + "\r\n"));
    }
    ~BrokenMap() { QDir(folder_).removeRecursively(); }

private:
    QString folder_;
};

class OpenAndClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.emplace(ProgramCopy(), [this](int code) { ended.push_back(code); });
        ConnectMapChooser();
    }
    void TearDown() override
    {
        testsupport::UnloadAllWindows();
        state.reset();
    }

    Form6& Chooser() { return win::DefaultInstance<Form6>(); }
    Form1& Main() { return win::DefaultInstance<Form1>(); }
    // A double click as the thumbnail list delivers it: an error reaches the top-level handler.
    void DoubleClick(const QString& folder)
    {
        Chooser().Show();
        win::RunGuarded([&] { Chooser().UserControl41_DblClick(folder, 0, folder, 1, 0); });
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const win::testing::BoxCall& c : win::testing::MessageLog())
            texts << c.prompt;
        return texts;
    }
    // A place added through the main window's wizard, for the last right click at 10 E, 10 N.
    void AddPlaceWithTheWizard(const QString& name)
    {
        Form3& map = win::DefaultInstance<Form3>();
        const Модуль1::MapFrame f = Модуль1::KartaFrame(map.Picture1.ScaleWidth(), map.Picture1.ScaleHeight());
        map.Xзапись = vb::Single(f.X(10));
        map.Yзапись = vb::Single(f.Y(10));
        map.MESTO = QStringLiteral("Место: Суша");
        emit Main().ShockwaveFlash1.FSCommand("keynewgor", QString());
        Form11& wizard = win::DefaultInstance<Form11>();
        emit wizard.ShockwaveFlash1.FSCommand("menu_kn2", QString());
        wizard.ShockwaveFlash1.SetVariable("name_goro", name);
        wizard.ShockwaveFlash1.SetVariable("chis_pipl", "2");
        emit wizard.ShockwaveFlash1.FSCommand("dalee_4", QString());
        win::testing::FlushUnloaded();
    }
    QString PlacesFile() const { return ProgramCopy() + QStringLiteral("/Karta/Африка/Города.txt"); }

    std::vector<int> ended;
    testsupport::CurrentDirectory here{ProgramCopy()};
    std::optional<testsupport::ProgramState> state;
};

struct Failure {
    const char* name;
    const char* file;
    QStringList lines;
    int error;
    const char* where;  // the file and line the message names; empty for the first repaint
};

const std::vector<Failure>& Failures()
{
    static const std::vector<Failure> all = {
        {"a point line without #", "Data.txt", {"NEW=A", "120", "60#12", "END"}, 9, "Data.txt, строка 2"},
        {"a zone beyond any Integer", "Города.txt", {"1##Афины##37.98##23.73##2##87##3##", "1##Багдад##33##44##40000####2##"},
         6, "Города.txt, строка 2"},
        {"a first flag that is no Boolean", "Города.txt", {"да##Афины##37.98##23.73##2##87##3##"}, 13,
         "Города.txt, строка 1"},
        {"a bound that is no number", "Карта.velm", {"Сломанная", "-52", "38", "52", "юг", "karta.jpg", "Города.txt"}, 13, ""},
    };
    return all;
}

QString ExpectedMessage(const Failure& f)
{
    const QString text = vb::RunTimeErrorText(vb::Error(f.error));
    return *f.where ? text + QStringLiteral("\nKarta/Сломанная/") + QString::fromUtf8(f.where) : text;
}

TEST_F(OpenAndClose, AFirstMapThatCannotBeOpenedLeavesTheChooserWithNothingHalfLoaded)
{
    for (const Failure& f : Failures()) {
        SCOPED_TRACE(f.name);
        BrokenMap broken(QStringLiteral("Сломанная"), QString::fromUtf8(f.file), f.lines);
        win::testing::Clear();
        DoubleClick(QStringLiteral("Сломанная"));
        EXPECT_EQ(Messages(), QStringList(ExpectedMessage(f)));
        EXPECT_TRUE(ended.empty());
        EXPECT_FALSE(win::IsLoaded<Form1>());
        EXPECT_FALSE(win::IsLoaded<Form3>());
        EXPECT_TRUE(Chooser().isVisible());
        EXPECT_TRUE(Модуль1::MasRegion.empty());
        EXPECT_TRUE(Модуль1::MasGor.empty());
        EXPECT_TRUE(Модуль1::KartaHead.KName.isEmpty());
        // The run's shared data is all there.
        EXPECT_GT(Модуль1::MasPoyas.size(), 1u);
        EXPECT_NE(Модуль1::MasPoyas[1].PoyasRgn, 0);
        win::testing::FlushUnloaded();
    }
    // And a good map opens after them.
    win::testing::Clear();
    DoubleClick(QStringLiteral("Африка"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
    EXPECT_TRUE(Main().isVisible());
    EXPECT_FALSE(Chooser().isVisible());
    EXPECT_EQ(Модуль1::KartaHead.KName, QStringLiteral("Африка"));
    EXPECT_FALSE(Модуль1::MasGor.empty());
}

TEST_F(OpenAndClose, WithAMapOpenAFailedOpeningKeepsThatMapAsItWas)
{
    DoubleClick(QStringLiteral("Африка"));
    ASSERT_TRUE(win::IsLoaded<Form1>());
    AddPlaceWithTheWizard(QStringLiteral("Новый"));
    const std::vector<Модуль1::GorodRec> places = Модуль1::MasGor;
    const size_t regions = Модуль1::MasRegion.size();
    const gdi::HRGN region = Модуль1::MasRegion[1].RegHandle;
    ASSERT_NE(region, 0);
    for (const Failure& f : Failures()) {
        SCOPED_TRACE(f.name);
        BrokenMap broken(QStringLiteral("Сломанная"), QString::fromUtf8(f.file), f.lines);
        win::testing::Clear();
        win::testing::QueueAnswer(win::vbNo);  // the new place is not saved first
        DoubleClick(QStringLiteral("Сломанная"));
        ASSERT_EQ(Messages().size(), 2);
        EXPECT_EQ(Messages()[1], ExpectedMessage(f));
        EXPECT_TRUE(ended.empty());
        EXPECT_TRUE(Main().isVisible());
        EXPECT_TRUE(Chooser().isVisible());
        EXPECT_EQ(Модуль1::KartaHead.KName, QStringLiteral("Африка"));
        ASSERT_EQ(Модуль1::MasGor.size(), places.size());
        EXPECT_EQ(Модуль1::MasGor.back().GorName, QStringLiteral("Новый"));
        EXPECT_TRUE(Модуль1::UnsavedPlaces);
        EXPECT_EQ(Модуль1::MasRegion.size(), regions);
        EXPECT_EQ(Модуль1::MasRegion[1].RegHandle, region);
        gdi::RECT box{};
        EXPECT_NE(gdi::GetRgnBox(region, &box), gdi::RGN_ERROR);  // still alive
        EXPECT_EQ(win::DefaultInstance<Form3>().windowTitle(), QStringLiteral("Африка"));
    }
}

struct CloseCase {
    int answer;
    bool saved;   // the places list holds the new place afterwards
    bool closed;  // the main window is gone
};

TEST_F(OpenAndClose, ClosingWithANewPlaceAsksAndDoesWhatTheAnswerSays)
{
    const QByteArray before = Bytes(PlacesFile());
    const CloseCase cases[] = {{win::vbYes, true, true}, {win::vbNo, false, true}, {win::vbCancel, false, false}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.answer);
        ended.clear();
        DoubleClick(QStringLiteral("Африка"));
        AddPlaceWithTheWizard(QStringLiteral("Новый"));
        win::testing::Clear();
        win::testing::QueueAnswer(c.answer);
        Main().JSCAPTION1.CloseWindow();
        ASSERT_EQ(win::testing::MessageLog().size(), 1);
        EXPECT_EQ(win::testing::MessageLog()[0].prompt, QStringLiteral("Сохранить изменения ?"));
        EXPECT_EQ(win::testing::MessageLog()[0].title, QStringLiteral("Сохранение..."));
        EXPECT_EQ(win::testing::MessageLog()[0].buttons, win::vbYesNoCancel | win::vbQuestion);
        EXPECT_EQ(vb::DecodeCp1251(Bytes(PlacesFile())).contains(QStringLiteral("##Новый##")), c.saved);
        EXPECT_EQ(win::IsLoaded<Form1>(), !c.closed);
        EXPECT_EQ(ended, c.closed ? std::vector<int>{0} : std::vector<int>{});
        testsupport::UnloadAllWindows();
        Put(PlacesFile(), before);
        Модуль1::ResetData();
        Form6::Reset();
    }
}

// "Да" with a places list that cannot be written: its error, and the window stays with the place.
TEST_F(OpenAndClose, ASaveThatFailsOnClosingKeepsTheWindowAndThePlace)
{
    DoubleClick(QStringLiteral("Африка"));
    AddPlaceWithTheWizard(QStringLiteral("Новый"));
    const Spoiled list(QStringLiteral("Karta/Африка/Города.txt"), QByteArray());
    QFile::remove(list.Path());
    ASSERT_TRUE(QDir().mkpath(list.Path()));  // a folder where the list should be
    win::testing::Clear();
    win::testing::QueueAnswer(win::vbYes);
    Main().JSCAPTION1.CloseWindow();
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[1].startsWith(vb::RunTimeErrorText(vb::Error(75)))) << Messages()[1].toStdString();
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(Модуль1::MasGor.back().GorName, QStringLiteral("Новый"));
    EXPECT_TRUE(Модуль1::UnsavedPlaces);
    QDir(list.Path()).removeRecursively();
}

// A region code changed with a right click is asked about too, and "Да" writes it back.
TEST_F(OpenAndClose, ClosingWithAChangedRegionCodeAsksAndYesWritesIt)
{
    const Spoiled data(QStringLiteral("Karta/Африка/Data.txt"), Bytes(testsupport::DeliveredPath("Karta/Африка/Data.txt")));
    DoubleClick(QStringLiteral("Африка"));
    // The first region's code, changed where the map window offers it.
    Form3& map = win::DefaultInstance<Form3>();
    win::testing::Clear();
    win::testing::QueueAnswer("Новое море");
    bool changed = false;
    for (int y = 5; y < 480 && !changed; y += 7)
        for (int x = 5; x < 650 && !changed; x += 7) {
            map.Picture1_MouseUp(2, 0, float(x), float(y));
            changed = Модуль1::UnsavedRegions;
            if (!changed)
                win::testing::QueueAnswer("Новое море");
        }
    ASSERT_TRUE(changed);
    EXPECT_FALSE(Модуль1::UnsavedPlaces);
    win::testing::Clear();
    win::testing::QueueAnswer(win::vbYes);
    Main().JSCAPTION1.CloseWindow();
    ASSERT_EQ(Messages(), QStringList("Сохранить изменения ?"));
    EXPECT_TRUE(vb::DecodeCp1251(Bytes(data.Path())).contains(QStringLiteral("NEW=Новое море\r\n")));
    EXPECT_FALSE(win::IsLoaded<Form1>());
}

TEST_F(OpenAndClose, OpeningAnotherMapWithANewPlaceAsksFirst)
{
    DoubleClick(QStringLiteral("Африка"));
    AddPlaceWithTheWizard(QStringLiteral("Новый"));
    // Cancel: the open map stays as it is, with the place.
    win::testing::Clear();
    win::testing::QueueAnswer(win::vbCancel);
    DoubleClick(QStringLiteral("Атлантика"));
    EXPECT_EQ(Messages(), QStringList("Сохранить изменения ?"));
    EXPECT_EQ(Модуль1::KartaHead.KName, QStringLiteral("Африка"));
    EXPECT_EQ(Модуль1::MasGor.back().GorName, QStringLiteral("Новый"));
    // No: the other map opens and the place is dropped with the map; nothing more is asked.
    win::testing::Clear();
    win::testing::QueueAnswer(win::vbNo);
    DoubleClick(QStringLiteral("Атлантика"));
    EXPECT_EQ(Messages(), QStringList("Сохранить изменения ?"));
    EXPECT_NE(Модуль1::KartaHead.KName, QStringLiteral("Африка"));
    EXPECT_FALSE(Модуль1::UnsavedPlaces);
    for (const Модуль1::GorodRec& g : Модуль1::MasGor)
        EXPECT_NE(g.GorName, QStringLiteral("Новый"));
    win::testing::Clear();
    DoubleClick(QStringLiteral("Африка"));
    EXPECT_TRUE(Messages().isEmpty());
}

// A damaged delivered movie gets its error box naming the file, and its window goes on.
TEST_F(OpenAndClose, ADamagedMovieIsNamedAndItsWindowGoesOn)
{
    for (const char* movie : {"menu.swf", "mnsm.swf", "1__2.swf", "MasterNewObj.swf"}) {
        SCOPED_TRACE(movie);
        const Spoiled damaged(QString::fromUtf8(movie), "{\"frames\": [");
        win::testing::Clear();
        DoubleClick(QStringLiteral("Африка"));
        if (QByteArray(movie) == "MasterNewObj.swf") {
            win::DefaultInstance<Form3>().MESTO = QStringLiteral("Место: Суша");
            emit Main().ShockwaveFlash1.FSCommand("keynewgor", QString());
            EXPECT_TRUE(win::DefaultInstance<Form11>().isVisible());
        }
        ASSERT_EQ(Messages().size(), 1) << Messages().join("|").toStdString();
        EXPECT_TRUE(Messages()[0].endsWith(QStringLiteral("\n") + movie)) << Messages()[0].toStdString();
        EXPECT_TRUE(Main().isVisible());
        EXPECT_TRUE(ended.empty());
        testsupport::UnloadAllWindows();
        Модуль1::ResetData();
        Form6::Reset();
        ended.clear();
    }
}

}  // namespace
