// The star plug-ins as the host starts them, from their staged libraries in a program folder of
// the test's own with star files of the test's own: the windows' start, their boxes and buttons,
// the mouse turning, the credit, and a failed load that the next start gets over.
#include "plugin_folder.h"

#include "platform/com/object.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/textbox.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "tests/support/pixels.h"
#include "tests/support/qtprint.h"
#include "tests/support/vb_error.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

const QString kSkin = QStringLiteral(ATLAS_SOURCE_DIR "/data/Skins/blue.jss");

QStringList SpaceLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1,0,0,%2,%3,%4,1,\"Звезда, %1\"").arg(i).arg(i * 50).arg(-i * 40).arg(i * 20);
    return lines;
}

QString ChartLine(const QString& ra, const QString& dec)
{
    return QString(44, ' ') + QStringLiteral("00.10") + QStringLiteral("2.00 зв.") + QString(8, ' ') + ra + ' ' + dec;
}

class StarWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A window that cannot load (its file is missing) has nothing to close.
        try {
            if (object)
                if (QWidget* w = Window())
                    w->close();
        } catch (const vb::Error&) {
        }
        win::testing::FlushUnloaded();
        win::testing::Clear();
    }
    void Open(const QString& library)
    {
        win::testing::Clear();
        const QString path = folder.AddStaged(library + ".dll");
        ASSERT_TRUE(com::RunServerEntry(path, true, 60000));
        object = com::CreateObject(library + ".Data");
        ASSERT_NE(object, nullptr);
    }
    bool Write(const QString& file, const QStringList& lines) { return folder.WriteLines("Plugins/" + file, lines); }
    // Plugin with the host's eleven arguments: the run-time error it raises, 0 when none.
    int Start()
    {
        return testsupport::VbErrorOf([&] {
            com::Call(object, "Plugin", {0, "Карта", "-180", "90", "180", "-90", "", "", 654.f, 485.f, kSkin});
        });
    }
    QWidget* Window() { return win::WidgetOf(com::CLng(com::Call(object, "AddWIND"))); }
    template <class T>
    T& Part(const char* name)
    {
        T* part = Window()->findChild<T*>(QLatin1String(name));
        if (!part)
            throw std::runtime_error(std::string("no part ") + name);
        return *part;
    }
    QString Text(const char* box) { return Part<win::TextBox>(box).Text(); }
    // An angle box's number, whichever decimal sign the regional settings give.
    double Number(const char* box) { return Text(box).replace(',', '.').toDouble(); }
    void Click(const char* button) { Part<QAbstractButton>(button).click(); }
    void CloseWindow()
    {
        Window()->close();
        win::testing::FlushUnloaded();
    }

    ProgramFolderFixture folder;
    com::ObjectPtr object;
};

void Mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses at the centre of the picture, moves by (dx, dy) pixels, and lets go.
void Drag(win::PictureBox& picture, int dx, int dy)
{
    const QPoint centre(picture.width() / 2, picture.height() / 2);
    Mouse(&picture, QEvent::MouseButtonPress, centre);
    Mouse(&picture, QEvent::MouseMove, centre + QPoint(dx, dy));
    Mouse(&picture, QEvent::MouseButtonRelease, centre + QPoint(dx, dy));
}

}  // namespace

TEST_F(StarWindowTest, PlanetariumStartsWithEmptyBoxesTheAxesAndGreysOnAndNamesOff)
{
    Open("planetarium");
    ASSERT_TRUE(Write("data1.txt", SpaceLines(1199)));
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Tavoro Studio: 3D Планетарий"));
    for (const char* box : {"Text1", "Text2", "Text3"})
        EXPECT_EQ(Text(box), QString()) << box;
    EXPECT_EQ(Part<win::CheckBox>("Check1").Value(), win::vbChecked);
    EXPECT_EQ(Part<win::CheckBox>("Check3").Value(), win::vbChecked);
    EXPECT_EQ(Part<win::CheckBox>("Check2").Value(), win::vbUnchecked);
    win::PictureBox& picture = Part<win::PictureBox>("Picture1");
    EXPECT_EQ(picture.ClientSize(), QSize(400, 400));
    // Star 1 at (50, -40) and the red axis are drawn.
    EXPECT_EQ(picture.Canvas().Point(30000, 0), gdi::RGB(255, 0, 0));
    EXPECT_EQ(picture.Canvas().ScaleWidth(), 160000);
}

TEST_F(StarWindowTest, PlanetariumButtonsTurnAndZoomAndADragTurnsByPointFourDegreesAPixel)
{
    Open("planetarium");
    ASSERT_TRUE(Write("data1.txt", SpaceLines(1199)));
    ASSERT_EQ(Start(), 0);
    Click("Command3");
    Click("Command3");
    EXPECT_EQ(Text("Text2"), QStringLiteral("2"));
    Click("Command5");
    EXPECT_EQ(Text("Text1"), QStringLiteral("1"));
    Click("Command4");
    EXPECT_EQ(Text("Text3"), QStringLiteral("1"));

    gdi::Canvas& canvas = Part<win::PictureBox>("Picture1").Canvas();
    for (int press = 0; press < 9; ++press)
        Click("Command1");
    EXPECT_EQ(canvas.ScaleWidth(), 2000);
    Click("Command2");
    EXPECT_EQ(canvas.ScaleWidth(), 22000);
    Click("Command2");
    Click("Command2");
    EXPECT_EQ(canvas.ScaleWidth(), 62000);  // ViewHalf 31000: 155 units a pixel

    // From AngB 2 a drag of 10 pixels down turns it 1.55 degrees up; below 0 it goes on.
    Drag(Part<win::PictureBox>("Picture1"), 0, 10);
    EXPECT_NEAR(Number("Text2"), 3.55, 1e-3);
    Drag(Part<win::PictureBox>("Picture1"), 0, -100);
    EXPECT_NEAR(Number("Text2"), 3.55 - 15.5, 1e-3);
}

TEST_F(StarWindowTest, PlanetariumOptionsShowsTheCreditWithAnOkButton)
{
    Open("planetarium");
    com::Call(object, "OPTIONS");
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].buttons, win::vbOKOnly);
    EXPECT_EQ(win::testing::MessageLog()[0].title, QStringLiteral("Звёзды 3DVX"));
}

TEST_F(StarWindowTest, AMissingOrShortStarFileFailsTheStartAndTheNextStartReadsItAgain)
{
    Open("planetarium");
    EXPECT_EQ(Start(), 53);
    ASSERT_TRUE(Write("data1.txt", SpaceLines(1198)));
    EXPECT_EQ(Start(), 62);  // not 55: the failed start left no file open
    ASSERT_TRUE(Write("data1.txt", SpaceLines(1199)));
    EXPECT_EQ(Start(), 0);
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(StarWindowTest, StarspaceTurnsBothAnglesWithXyAndItsDragStopsAt0)
{
    Open("starspace");
    ASSERT_TRUE(Write("data1.txt", SpaceLines(1199)));
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Звезды 3D"));
    win::PictureBox& picture = Part<win::PictureBox>("Picture1");
    EXPECT_EQ(picture.ClientSize(), QSize(500, 500));
    Click("Command3");
    EXPECT_EQ(Text("Text1"), QStringLiteral("1"));
    EXPECT_EQ(Text("Text2"), QStringLiteral("1"));
    Click("Command5");
    EXPECT_EQ(Text("Text3"), QStringLiteral("1"));
    for (int press = 0; press < 10; ++press)
        Click("Command4");
    EXPECT_EQ(picture.Canvas().ScaleWidth(), 2000);

    // At ViewHalf 1000 a pixel is 4 units: 10 pixels down turn AngB by 0.04 degrees.
    Drag(picture, 0, 10);
    EXPECT_NEAR(Number("Text2"), 1.04, 1e-4);
    Drag(picture, 0, -400);
    EXPECT_EQ(Text("Text2"), QStringLiteral("0"));
}

TEST_F(StarWindowTest, AClosedWindowStartsAgainFromTheFile)
{
    Open("starspace");
    ASSERT_TRUE(Write("data1.txt", SpaceLines(1199)));
    ASSERT_EQ(Start(), 0);
    Click("Command1");
    Click("Command4");
    CloseWindow();
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Text("Text1"), QString());
    EXPECT_EQ(Part<win::PictureBox>("Picture1").Canvas().ScaleWidth(), 160000);
}

TEST_F(StarWindowTest, TheChartDrawsNothingUntilThePressThenTurnsItsStars)
{
    Open("starchart");
    ASSERT_TRUE(Write("data3.txt", {ChartLine("00h00m00", "90ш"), ChartLine("12h00m00", "75ш")}));
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Text("Text1"), QStringLiteral("47.2167"));
    EXPECT_EQ(Text("Text2"), QStringLiteral("0"));
    win::PictureBox& picture = Part<win::PictureBox>("Picture1");
    EXPECT_EQ(picture.ClientSize(), QSize(450, 450));
    const QImage& image = picture.Canvas().Image();
    auto count = [&](qint32 color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += testsupport::PixelAt(image, x, y) == color;
        return n;
    };
    EXPECT_EQ(count(gdi::RGB(0, 32, 106)), 450 * 450);
    Click("Command1");
    EXPECT_EQ(count(gdi::RGB(255, 255, 255)), 2);
    EXPECT_GT(count(gdi::RGB(0, 46, 153)), 1000);
}

TEST_F(StarWindowTest, ABadCatalogueFailsTheChartsStartUntilItIsMended)
{
    Open("starchart");
    EXPECT_EQ(Start(), 53);
    ASSERT_TRUE(Write("data3.txt", {ChartLine("00h00m00", "90ш"), QStringLiteral("короткая строка")}));
    EXPECT_EQ(Start(), 5);
    ASSERT_TRUE(Write("data3.txt", {ChartLine("00h00m00", "90 ")}));
    EXPECT_EQ(Start(), 9);
    ASSERT_TRUE(Write("data3.txt", {ChartLine("00h00m00", "90ш")}));
    EXPECT_EQ(Start(), 0);
    EXPECT_TRUE(Window()->isVisible());
}
