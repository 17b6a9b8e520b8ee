// The side panel's tab strip: the header's stacking and colours, and the placed controls shown by
// the number in their Tag.
#include "core/program_pictures.h"
#include "platform/vb/paths.h"
#include "platform/win/controls/listbox.h"
#include "shell/usercontrol1.h"
#include "tests/support/delivered.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testsupport::PixelAt;

const QStringList kAtCreation = {"Shape2", "Label6", "Image1", "Shape1", "Label1", "Image3",
                                 "Image2", "Label7", "Shape3", "Shape4", "Shape5"};

// The strip in a window, with placed controls of the given Tags in its body.
struct Strip {
    explicit Strip(const QStringList& tags)
    {
        vb::SetProgramFolder(testsupport::DeliveredPath());
        window.resize(300, 400);
        strip = std::make_unique<UserControl1>(&window);
        strip->Move(0, 0, 2790, 5610);
        for (int i = 0; i < tags.size(); ++i) {
            auto* c = new win::ListBox(strip.get());
            c->Move(30, 420 + 300 * i, 900, 300);
            c->SetTag(tags[i]);
            placed.push_back(c);
        }
        window.show();
    }
    ~Strip() { vb::SetProgramFolder(QString()); }

    QList<bool> Shown() const
    {
        QList<bool> shown;
        for (const win::ListBox* c : placed)
            shown << c->isVisible();
        return shown;
    }
    QList<int> Fills() const
    {
        return {strip->Shape1.BackColor(), strip->Shape4.BackColor(), strip->Shape5.BackColor()};
    }
    void ClickLabel(int k)
    {
        win::Label* labels[] = {&strip->Label6, &strip->Label7, &strip->Label1};
        testsupport::MouseClick(labels[k - 1], QPoint(3, 3));
    }
    void ClickPicture(int k)
    {
        win::Image* pictures[] = {&strip->Image1, &strip->Image2, &strip->Image3};
        testsupport::MouseClick(pictures[k - 1], QPoint(3, 3));
    }

    QWidget window;
    std::unique_ptr<UserControl1> strip;
    std::vector<win::ListBox*> placed;
};

constexpr int kBody = 0xCDCDCD, kBehind = 0xB7B7B7;

}  // namespace

TEST(UserControl1, StartsWithTheFirstTabInFrontAndTheContainerDecidingWhatShows)
{
    Strip s({"1", "2", "3"});
    EXPECT_EQ(s.strip->Stacking(), kAtCreation);
    EXPECT_EQ(s.Fills(), QList<int>({kBody, kBehind, kBehind}));
    EXPECT_EQ(s.Shown(), QList<bool>({true, true, true}));
    EXPECT_EQ(s.strip->Label6.Caption(), QString("Инфо"));
    EXPECT_EQ(s.strip->Label7.Caption(), QString("Погода"));
    EXPECT_EQ(s.strip->Label1.Caption(), QString("Plugins"));
    // Tab 1's shape has the body's colour and covers the header frame's line; tab 2 lies behind.
    const QImage image = s.strip->grab().toImage();
    if (qEnvironmentVariableIsSet("ATLAS_SAVE_STRIP"))
        image.save(qEnvironmentVariable("ATLAS_SAVE_STRIP"));
    EXPECT_EQ(PixelAt(image, 30, 20), kBody);   // Shape1, below the frame's line at y 20
    EXPECT_EQ(PixelAt(image, 80, 20), 0x7D6A5D);  // Shape3's line across tab 2
    EXPECT_EQ(PixelAt(image, 57, 12), kBehind);
    EXPECT_EQ(PixelAt(image, 80, 25), kBody);   // Shape2 covers the tabs' lower edges
}

TEST(UserControl1, APictureSelectsItsTabAsItsLabelDoes)
{
    for (int k = 1; k <= 3; ++k) {
        Strip byLabel({"1", "2", "3", "7", "0"}), byPicture({"1", "2", "3", "7", "0"});
        byLabel.ClickLabel(k);
        byPicture.ClickPicture(k);
        QList<bool> expected = {k == 1, k == 2, k == 3, false, false};
        QList<int> fills = {kBehind, kBehind, kBehind};
        fills[k - 1] = kBody;
        for (Strip* s : {&byLabel, &byPicture}) {
            EXPECT_EQ(s->Shown(), expected) << k;
            EXPECT_EQ(s->Fills(), fills) << k;
        }
        EXPECT_EQ(byLabel.strip->Stacking(), byPicture.strip->Stacking()) << k;
    }
}

TEST(UserControl1, SelectionBringsTheTabsElementsForwardAndKeepsTheRestInOrder)
{
    Strip s({"2"});
    s.ClickLabel(2);
    const QStringList afterTwo = {"Shape2", "Image2", "Label7", "Shape4", "Shape3", "Label6",
                                  "Image1", "Shape1", "Label1", "Image3", "Shape5"};
    EXPECT_EQ(s.strip->Stacking(), afterTwo);
    // The same tab again changes nothing.
    s.ClickPicture(2);
    EXPECT_EQ(s.strip->Stacking(), afterTwo);
    EXPECT_EQ(s.Shown(), QList<bool>({true}));

    s.ClickLabel(1);
    const QStringList afterOne = {"Shape2", "Image1", "Label6", "Shape1", "Shape3", "Image2",
                                  "Label7", "Shape4", "Label1", "Image3", "Shape5"};
    EXPECT_EQ(s.strip->Stacking(), afterOne);
    const QImage image = s.strip->grab().toImage();
    EXPECT_EQ(PixelAt(image, 30, 20), kBody);
    EXPECT_EQ(PixelAt(image, 80, 20), 0x7D6A5D);
    EXPECT_EQ(PixelAt(image, 57, 12), kBehind);
}

TEST(UserControl1, PlacedControlsStayInFrontOfTheHeader)
{
    // A placed control at 420 twips reaches into Shape2 (315 to 465 twips).
    Strip s({"1"});
    for (int k : {3, 1}) {
        s.ClickLabel(k);
        const QObjectList& order = s.strip->children();  // back to front
        EXPECT_GT(order.indexOf(s.placed[0]), order.indexOf(&s.strip->Shape2)) << k;
    }
    const QImage image = s.window.grab().toImage();
    EXPECT_NE(PixelAt(image, 5, 29), kBody);  // the list's edge, not Shape2
}

TEST(UserControl1, KeepsTheHeadersWidthWhateverTheContainerGives)
{
    Strip s({});
    EXPECT_EQ(s.strip->Width(), 2790.f);
    for (vb::Single width : {1000.f, 6000.f}) {
        s.strip->SetWidth(width);
        EXPECT_EQ(s.strip->Width(), 2790.f) << width;
    }
    EXPECT_EQ(s.strip->Height(), 5610.f);
}

TEST(UserControl1, TheSidePanelsPicturesAreIconsWithTransparentCorners)
{
    vb::SetProgramFolder(testsupport::DeliveredPath());
    struct Row {
        const char* file;
        int size;
    };
    const Row rows[] = {{"tab_info.ico", 16},      {"tab_weather.ico", 14},   {"tab_plugins.ico", 14},
                        {"clouds_update.ico", 20}, {"clouds_play.ico", 20},   {"clouds_show.ico", 20},
                        {"clouds_hide.ico", 20},   {"tree_year.ico", 16},     {"tree_day.ico", 16}};
    for (const Row& r : rows) {
        const gdi::Picture picture = Модуль1::LoadProgramPicture(QString::fromLatin1(r.file));
        EXPECT_EQ(picture.Width(), r.size) << r.file;
        EXPECT_EQ(picture.Height(), r.size) << r.file;
        EXPECT_TRUE(picture.HasTransparency()) << r.file;
        EXPECT_EQ(qAlpha(picture.Image().pixel(0, 0)), 0) << r.file;
    }
    vb::SetProgramFolder(QString());
}
