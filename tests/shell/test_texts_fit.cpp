// Every text that a window or movie shows fits the box of its control in the fonts that stand for
// the Windows fonts: captions of buttons, check boxes, labels and caption bars of every window,
// the chooser's captions, and the texts of every delivered movie.
#include "core/form11.h"
#include "core/form2.h"
#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "platform/flash/movie_parser.h"
#include "platform/flash/painter.h"
#include "platform/gdi/fonts.h"
#include "platform/skin/caption.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/label.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/openmap.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/program_state.h"
#include "tests/support/texts_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>

namespace {

using testsupport::Check;
using testsupport::CheckWidgets;
using testsupport::Describe;
using testsupport::Report;

// Every text of a movie: drawn texts of clips, frames, buttons and symbols, and the fields'
// starting values, in their own fonts and boxes.
struct MovieWalk {
    const flash::MovieDef& movie;
    QString name;
    Report& report;

    void Items(const flash::DrawList& items)
    {
        for (const flash::DrawItem& d : items)
            if (d.kind == flash::DrawItem::Text)
                Check(report, name, flash::FontOf(d.style), d.box, d.style.wrap ? int(Qt::TextWordWrap) : 0,
                      d.text);
    }
    void Layer(const flash::Layer& layer, const flash::ClipDef& clip)
    {
        Items(layer.draw);
        for (const flash::Button& b : layer.buttons)
            for (const flash::DrawList* list : {&b.normal, &b.hover, &b.pressed, &b.content})
                Items(*list);
        for (const flash::Field& f : layer.fields) {
            const QString var = f.var.section(QLatin1Char(':'), -1);
            const auto it = clip.vars.find(var);
            if (it != clip.vars.end() && !f.html)
                Check(report, name + QStringLiteral(" field ") + f.var, flash::FontOf(f.style), f.box,
                      f.style.wrap ? int(Qt::TextWordWrap) : 0, it->second);
        }
    }
    void Clip(const flash::ClipDef& clip)
    {
        Layer(clip.layer, clip);
        for (const auto& [n, frame] : clip.frames)
            Layer(frame.layer, clip);
        for (const flash::ClipDef& c : clip.clips)
            Clip(c);
    }
    void Run()
    {
        for (const flash::DrawList& s : movie.symbols)
            Items(s);
        Clip(movie.root);
    }
};

}  // namespace

// The table's stand-ins are installed, and a Windows name resolves to its stand-in.
TEST(TextsFit, EveryWindowsFontNameResolvesToItsInstalledStandIn)
{
    for (const gdi::FontStandIn& f : gdi::FontStandIns()) {
        SCOPED_TRACE(f.windows);
        QFont font(QString::fromLatin1(f.windows));
        font.setPixelSize(11);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(f.installed));
    }
}

TEST(TextsFit, EveryTextOfEveryDeliveredMovieFitsItsBox)
{
    const QStringList movies = QDir(testsupport::DeliveredPath()).entryList({QStringLiteral("*.swf")}, QDir::Files);
    ASSERT_GE(movies.size(), 3);
    Report report;
    for (const QString& m : movies) {
        const flash::LoadResult r = flash::LoadMovieFile(testsupport::DeliveredPath(m));
        ASSERT_TRUE(r.movie) << r.error.toStdString();
        MovieWalk{*r.movie, m, report}.Run();
    }
    for (const char* text : {"Масштаб", "Слои карты", "90°", "меридианы", "Открыть", "О программе", "Информация"})
        EXPECT_TRUE(report.checked.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(report.misfits.empty()) << Describe(report.misfits);
}

class WindowTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        testsupport::CopyDeliveredTree(program.path());
        state.emplace(program.path(), [](int) {});
    }
    void TearDown() override
    {
        // The main window's unload takes every other window with it; before a map is open only
        // the chooser is loaded.
        win::Unload<Form1>();
        win::Unload<Form6>();
        win::testing::FlushUnloaded();
        state.reset();
    }
    QTemporaryDir program;
    std::optional<testsupport::ProgramState> state;
};

// The program opened on the world map as a user opens it, then every other window shown.
TEST_F(WindowTexts, EveryCaptionButtonAndLabelOfEveryWindowFitsItsControl)
{
    testsupport::CurrentDirectory here(program.path());
    ConnectMapChooser();
    Form6& chooser = win::DefaultInstance<Form6>();
    chooser.Show();
    Report report;
    CheckWidgets(report, chooser);
    chooser.UserControl41_DblClick(QStringLiteral("Карта Мира"), 0, QStringLiteral("КартаМира"), 1, 0);
    std::vector<win::Form*> forms = {&win::DefaultInstance<Form1>(),  &win::DefaultInstance<Form2>(),
                                     &win::DefaultInstance<Form3>(),  &win::DefaultInstance<Form4>(),
                                     &win::DefaultInstance<Form5>(),  &win::DefaultInstance<Form7>(),
                                     &win::DefaultInstance<Form8>(),  &win::DefaultInstance<Form10>(),
                                     &win::DefaultInstance<Form11>(), &win::DefaultInstance<Form12>()};
    for (win::Form* f : forms) {
        f->Show();
        CheckWidgets(report, *f);
    }
    for (const char* text : {"Комп. карту", "WEB-CAM", "Выход", "Упровление", "Карта Мира", "Tavoro Studio"})
        EXPECT_TRUE(report.checked.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(report.misfits.empty()) << Describe(report.misfits);
}

// The chooser prints two caption lines centred under each thumbnail: none may run out of its
// picture on the left or under its scroll bar on the right, where the ink would be lost.
TEST_F(WindowTexts, TheChoosersCaptionsFitBesideItsScrollBar)
{
    testsupport::CurrentDirectory here(program.path());
    Form6& chooser = win::DefaultInstance<Form6>();
    chooser.Show();
    UserControl4& list = *chooser.UserControl41;
    const QImage& image = list.Picture1->Canvas().Image();
    const int bar = list.VScroll1->geometry().left() - list.Picture1->geometry().left();
    ASSERT_GT(bar, 200);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                continue;
            ++ink;
            EXPECT_TRUE(x > 0 && x < bar - 1) << "caption ink at " << x << ", " << y;
        }
    EXPECT_GT(ink, 100);  // the captions were printed
}

namespace {

// The part of a tab that the tab to its right leaves uncovered when that one is in front.
QRect Uncovered(const QWidget& tab, const QWidget* next)
{
    QRect r = tab.geometry();
    if (next)
        r.setRight(next->geometry().left() - 1);
    return r;
}

}  // namespace

// Each tab's caption and picture stand whole in the part of the tab that no other tab covers,
// without touching each other, whichever tab is in front.
TEST_F(WindowTexts, TheSidePanelsTabCaptionsStandInsideTheirOwnTabs)
{
    testsupport::CurrentDirectory here(program.path());
    ConnectMapChooser();
    Form6& chooser = win::DefaultInstance<Form6>();
    chooser.Show();
    chooser.UserControl41_DblClick(QStringLiteral("Карта Мира"), 0, QStringLiteral("КартаМира"), 1, 0);
    UserControl1& strip = win::DefaultInstance<Form10>().UserControl11;
    const struct {
        const QWidget* shape;
        const win::Label* label;
        const QWidget* picture;
        const QWidget* next;
    } tabs[] = {{&strip.Shape1, &strip.Label6, &strip.Image1, &strip.Shape4},
                {&strip.Shape4, &strip.Label7, &strip.Image2, &strip.Shape5},
                {&strip.Shape5, &strip.Label1, &strip.Image3, nullptr}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.label->Caption().toStdString());
        const QRect room = Uncovered(*t.shape, t.next).adjusted(1, 1, -1, 0);
        const QRect ink = QFontMetrics(t.label->font()).boundingRect(t.label->Caption()).translated(
            t.label->pos() + QPoint(0, QFontMetrics(t.label->font()).ascent()));
        EXPECT_TRUE(room.contains(ink.united(t.picture->geometry())))
            << "caption ink " << ink.left() << ".." << ink.right() << ", picture " << t.picture->geometry().left()
            << ", room " << room.left() << ".." << room.right();
        EXPECT_FALSE(t.picture->geometry().intersects(ink));
    }
}

// The weather page's date line stands below the table's last whole row.
TEST_F(WindowTexts, TheWeatherDateLineCoversNoRowOfTheTable)
{
    testsupport::CurrentDirectory here(program.path());
    ConnectMapChooser();
    Form6& chooser = win::DefaultInstance<Form6>();
    chooser.Show();
    chooser.UserControl41_DblClick(QStringLiteral("Карта Мира"), 0, QStringLiteral("КартаМира"), 1, 0);
    Form10& panel = win::DefaultInstance<Form10>();
    panel.UserControl11.Label7_Click();
    ASSERT_GT(panel.ListView1.ListCount(), 10);
    EXPECT_GT(panel.Label6.y(), panel.ListView1.geometry().bottom());
    const int row = panel.ListView1.sizeHintForRow(0);
    const int rowsRoom = panel.ListView1.viewport()->height();
    EXPECT_EQ(rowsRoom % row, 0) << "a row of the table is cut: " << rowsRoom << " for rows of " << row;
}
