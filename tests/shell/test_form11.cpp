// The new-city wizard: its window, the words of its movie, the place it appends, and the menu
// button of the main window that opens it.
#include "core/map_changes.h"
#include "platform/vb/cp1251.h"
#include "tests/shell/main_window.h"
#include "tests/support/events.h"
#include "tests/support/pixels.h"

#include <QFile>
#include <QLineEdit>

namespace {

using testsupport::Place;

class WizardTest : public testsupport::PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Модуль1::MasGor = {Place("Лондон", 51.5f, 0, 0)};
    }

    // The map window as a right click at the point leaves it.
    Form3& RightClickAt(vb::Single lon, vb::Single lat)
    {
        Form3& map = win::DefaultInstance<Form3>();
        const Модуль1::MapFrame f = Модуль1::KartaFrame(map.Picture1.ScaleWidth(), map.Picture1.ScaleHeight());
        map.Xзапись = vb::Single(f.X(lon));
        map.Yзапись = vb::Single(f.Y(lat));
        map.MESTO = QStringLiteral("Место: Суша - СевАмер");
        return map;
    }
    Form11& Wizard() { return win::DefaultInstance<Form11>(); }
    void Word(const QString& word) { emit Wizard().ShockwaveFlash1.FSCommand(word, QString()); }
    QString Var(const QString& path) { return Wizard().ShockwaveFlash1.GetVariable(path); }
    void Set(const QString& path, const QString& value) { Wizard().ShockwaveFlash1.SetVariable(path, value); }
    int Page() { return Wizard().ShockwaveFlash1.TCurrentFrame("/"); }
    bool ErrorShown() { return Wizard().ShockwaveFlash1.TGetProperty("/osh", 7) == "1"; }
    // The fields as the user leaves them before the last word.
    void Fill(const QString& name, const QString& size, const QString& hour, const QString& min, const QString& sign)
    {
        Set("name_goro", name);
        Set("chis_pipl", size);
        Set("ch_hour", hour);
        Set("ch_min", min);
        Set("/:s3_r_gr", sign);
    }
};

TEST_F(WizardTest, LoadShowsThePlaceOnPageOneInARoundedWindowAboveTheScreensMiddle)
{
    RightClickAt(10, 10);
    Form11& f = Wizard();
    EXPECT_EQ(f.ShockwaveFlash1.LoadError(), QString());
    EXPECT_EQ(Var("men_t1"), QStringLiteral("<b>Место: Суша - СевАмер</b>"));
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(ErrorShown());
    EXPECT_EQ(f.size(), QSize(352, 252));
    EXPECT_EQ(f.ShockwaveFlash1.geometry(), QRect(0, 0, 350, 250));
    // The screen is 1024 x 768: centred across, the bottom edge on the middle line.
    EXPECT_EQ(f.pos(), QPoint(512 - 176, 384 - 252));
    const QRegion shape = f.mask();
    EXPECT_TRUE(shape.contains(QPoint(175, 125)));
    EXPECT_TRUE(shape.contains(QPoint(1, 125)));
    EXPECT_TRUE(shape.contains(QPoint(350, 125)));
    EXPECT_FALSE(shape.contains(QPoint(0, 125)));
    EXPECT_FALSE(shape.contains(QPoint(351, 125)));
    EXPECT_FALSE(shape.contains(QPoint(3, 3))) << "the corners are cut round";
    EXPECT_FALSE(shape.contains(QPoint(348, 248)));
}

TEST_F(WizardTest, MenuKn2FillsTheCoordinatesOfTheRightClickWithTheirSigns)
{
    RightClickAt(-73.5f, 40.75f);
    Word("menu_kn2");
    EXPECT_EQ(Page(), 2);
    const std::pair<const char*, const char*> expected[] = {
        {"d_g", " 73"}, {"d_g1", " 30"}, {"d_g2", " 0"}, {"/:s1_r_dol", "1"},
        {"s_g", " 40"}, {"s_g1", " 45"}, {"s_g2", " 0"}, {"/:s1_r_sh", "2"},
    };
    for (const auto& [var, value] : expected)
        EXPECT_EQ(Var(var), value) << var;
    EXPECT_EQ(Wizard().ShockwaveFlash1.TCurrentFrame("/m_dol"), 1);
    EXPECT_EQ(Wizard().ShockwaveFlash1.TCurrentFrame("/m_shi"), 2);

    RightClickAt(151.2f, -33.9f);
    Word("menu_kn2");
    EXPECT_EQ((Var("d_g") + "|" + Var("/:s1_r_dol")).toStdString(), " 151|2");
    EXPECT_EQ((Var("s_g") + "|" + Var("/:s1_r_sh")).toStdString(), " 33|1");
    EXPECT_EQ(Wizard().ShockwaveFlash1.TCurrentFrame("/m_dol"), 2);
    EXPECT_EQ(Wizard().ShockwaveFlash1.TCurrentFrame("/m_shi"), 1);
}

TEST_F(WizardTest, WordsAreComparedInLowerCaseAndUnknownOnesDoNothing)
{
    RightClickAt(0, 0);
    Word("DALEE_1");
    EXPECT_EQ(Page(), 3);
    Word("dalee_5");
    Word("keysave");
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Модуль1::MasGor.size(), 1u);
    Word("OtMeNa");
    EXPECT_FALSE(win::IsLoaded<Form11>());
    EXPECT_EQ(Модуль1::MasGor.size(), 1u);
}

TEST_F(WizardTest, AnEmptyNameOrSizeShowsTheErrorBoxAndKeepsThePage)
{
    RightClickAt(0, 0);
    Word("dalee_1");
    Word("dalee_2");
    EXPECT_EQ(Page(), 3);
    EXPECT_TRUE(ErrorShown());
    EXPECT_EQ(Var("/osh:osh_t"), QStringLiteral("Вы не ввели имя города!!!"));
    Set("/:name_goro", QStringLiteral("Новгород"));
    Word("dalee_2");
    EXPECT_EQ(Page(), 4);

    for (const char* word : {"dalee_3", "auto_opredel_chasp"}) {
        SCOPED_TRACE(word);
        Wizard().ShockwaveFlash1.TSetProperty("/osh", 7, "0");
        Word(word);
        EXPECT_EQ(Page(), 4);
        EXPECT_TRUE(ErrorShown());
        EXPECT_EQ(Var("/osh:osh_t"), QStringLiteral("Вы не ввели размер города!!!"));
        EXPECT_EQ(Var("ch_hour"), QString());
    }
}

TEST_F(WizardTest, ANameThePlacesListCannotKeepNamesItsCharacterAndAppendsNothing)
{
    const struct {
        QString name;
        QString named;
    } cases[] = {{"Нью##Йорк", "\"##\""}, {"Нью\rЙорк", "перевод строки"}, {"Нью\nЙорк", "перевод строки"}, {"Café", "\"é\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        RightClickAt(-74, 40.7f);
        Word("dalee_1");
        Set("/:name_goro", c.name);
        Word("dalee_2");
        EXPECT_EQ(Page(), 3);
        EXPECT_TRUE(ErrorShown());
        EXPECT_TRUE(Var("/osh:osh_t").contains(c.named)) << Var("/osh:osh_t").toStdString();
        // The last word may come from any page: it appends nothing either.
        Fill(c.name, " 3", " 5", "00", "1");
        Word("dalee_4");
        EXPECT_EQ(Модуль1::MasGor.size(), 1u);
        EXPECT_TRUE(win::IsLoaded<Form11>());
        win::Unload<Form11>();
    }
}

TEST_F(WizardTest, TypingTheMissingNameOrSizeTakesItsErrorBoxAway)
{
    // The one edit box of the page shown.
    const auto box = [this]() -> QLineEdit* {
        for (QLineEdit* e : Wizard().ShockwaveFlash1.findChildren<QLineEdit*>())
            if (!e->isHidden())
                return e;
        return nullptr;
    };
    RightClickAt(0, 0);
    Word("dalee_1");
    Word("dalee_2");
    ASSERT_TRUE(ErrorShown());
    // Setting the field from the program is no typing.
    Set("/:name_goro", QString());
    EXPECT_TRUE(ErrorShown());
    ASSERT_NE(box(), nullptr);
    testsupport::TypeText(box(), QStringLiteral("Н"));
    EXPECT_EQ(Var("/:name_goro"), QStringLiteral("Н"));
    EXPECT_FALSE(ErrorShown());

    Word("dalee_2");
    Word("dalee_3");
    ASSERT_EQ(Page(), 4);
    ASSERT_TRUE(ErrorShown());
    ASSERT_NE(box(), nullptr);
    testsupport::TypeText(box(), QStringLiteral("3"));
    EXPECT_EQ(Var("/:chis_pipl"), QStringLiteral("3"));
    EXPECT_FALSE(ErrorShown());
}

TEST_F(WizardTest, TheZoneIsFoundFromTheFieldsCoordinatesAndTheirSigns)
{
    Модуль1::LoadPoyasa(vb::ProgramFolder() + "\\datchp.txt");
    RightClickAt(-73.5f, 40.75f);  // New York
    Word("menu_kn2");
    Set("/:chis_pipl", "2");
    Word("dalee_3");
    EXPECT_EQ(Page(), 5);
    EXPECT_EQ(Var("ch_hour"), " 5");
    EXPECT_EQ(Var("ch_min"), "00");
    EXPECT_EQ(Var("/:s3_r_gr"), "1");
    EXPECT_EQ(Wizard().ShockwaveFlash1.TCurrentFrame("/S3_g"), 1);

    // The user turns the longitude east: Beijing's zone, found again.
    Set("d_g", " 116");
    Set("d_g1", "23");
    Set("/:s1_r_dol", "2");
    Set("s_g", "39.9");
    Set("s_g1", "");
    Word("auto_opredel_chasp");
    EXPECT_EQ(Var("ch_hour"), " 8");
    EXPECT_EQ(Var("/:s3_r_gr"), "2");
    EXPECT_EQ(Wizard().ShockwaveFlash1.TCurrentFrame("/S3_g"), 2);

    // Fields that hold no number read as 0: the open sea at 0, 0 has no zone.
    for (const char* v : {"d_g", "d_g1", "d_g2", "s_g", "s_g1", "s_g2"})
        Set(v, "юг");
    Word("dalee_3");
    EXPECT_EQ(Var("ch_hour"), " 0");
    EXPECT_EQ(Var("/:s3_r_gr"), "2");
}

TEST_F(WizardTest, TheLastWordAppendsThePlaceWithTheZoneRoundedHalfToEven)
{
    const struct {
        const char *hour, *min, *sign;
        vb::Integer zone;
    } cases[] = {{" 5", "30", "1", -5}, {" 4", "50", "2", 4}, {" 3", "00", "2", 3}, {" 5", "50", "1", -6}, {"", "", "2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hour) + "." + c.min);
        RightClickAt(-73.5f, 40.75f);
        Word("menu_kn2");
        Fill(QStringLiteral("Новгород"), "3", c.hour, c.min, c.sign);
        Word("dalee_4");
        EXPECT_FALSE(win::IsLoaded<Form11>());
        win::testing::FlushUnloaded();
        const Модуль1::GorodRec& g = Модуль1::MasGor.back();
        EXPECT_TRUE(g.GorShow);
        EXPECT_EQ(g.GorName, QStringLiteral("Новгород"));
        EXPECT_FLOAT_EQ(g.GorLon, -73.5f);
        EXPECT_FLOAT_EQ(g.GorLat, 40.75f);
        EXPECT_EQ(g.GorPoyas, c.zone);
        EXPECT_EQ(g.GorTemper, QString());
        EXPECT_EQ(g.GorRazmer, 3);
        EXPECT_EQ(g.GorText7, QString());
    }
    EXPECT_EQ(Модуль1::MasGor.size(), 6u);
}

TEST_F(WizardTest, ASizeThatIsNoWholeNumberKeepsTheWizardOpenAndAppendsNothing)
{
    const struct {
        const char* size;
        int razmer;  // -1: refused
    } cases[] = {{"abc", -1}, {"", -1}, {"99999", -1}, {"2.5", 2}, {"3.5", 4}, {" 2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        RightClickAt(0, 0);
        const size_t before = Модуль1::MasGor.size();
        Fill(QStringLiteral("Посёлок"), c.size, " 1", "00", "2");
        Word("dalee_4");
        if (c.razmer < 0) {
            EXPECT_TRUE(win::IsLoaded<Form11>());
            EXPECT_TRUE(ErrorShown());
            EXPECT_EQ(Var("/osh:osh_t"), QStringLiteral("Вы не ввели размер города!!!"));
            EXPECT_EQ(Модуль1::MasGor.size(), before);
            Word("otmena");
        } else {
            ASSERT_EQ(Модуль1::MasGor.size(), before + 1);
            EXPECT_EQ(Модуль1::MasGor.back().GorRazmer, c.razmer);
        }
        win::testing::FlushUnloaded();
    }
    EXPECT_TRUE(ended.empty());
}

// A field the place cannot take keeps the wizard open on its page with the error box of the
// step the field belongs to, and appends nothing: a zone beyond the world's, a point off the
// globe, a size beyond any whole number.
TEST_F(WizardTest, AFieldThatCannotBeTakenShowsItsStepsErrorAndAppendsNothing)
{
    const QString zone = QStringLiteral("Вы не ввели часовой пояс города!!!");
    const QString point = QStringLiteral("Вы не ввели координаты города!!!");
    const QString size = QStringLiteral("Вы не ввели размер города!!!");
    const struct {
        const char* word;
        const char* field;
        const char* value;
        QString text;
    } cases[] = {
        {"dalee_4", "ch_hour", "40000", zone},    {"dalee_4", "ch_hour", " 15", zone},
        {"dalee_4", "ch_hour", "1e400", zone},    {"dalee_4", "d_g", "1e9", point},
        {"dalee_4", "s_g", " 91", point},         {"dalee_4", "d_g2", "1e400", point},
        {"dalee_4", "chis_pipl", "1e400", size},  {"dalee_3", "d_g", "1e9", point},
        {"dalee_3", "chis_pipl", "1e400", size},  {"auto_opredel_chasp", "s_g1", "1e400", point},
        {"dalee_1", "d_g", "-181", point},        {"dalee_1", "s_g", "1e400", point},
        {"dalee_4", "s_g", "1e300", point},
    };
    Модуль1::LoadPoyasa(vb::ProgramFolder() + "\\datchp.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.field + "=" + c.value);
        RightClickAt(-73.5f, 40.75f);
        Word("menu_kn2");
        Fill(QStringLiteral("Новгород"), "2", " 5", "00", "1");
        Set(c.field, c.value);
        Wizard().ShockwaveFlash1.TGotoFrame("/", 4);
        const size_t before = Модуль1::MasGor.size();
        Word(c.word);
        EXPECT_TRUE(win::IsLoaded<Form11>());
        EXPECT_TRUE(ErrorShown());
        EXPECT_EQ(Var("/osh:osh_t"), c.text);
        EXPECT_EQ(Page(), 4);
        EXPECT_EQ(Модуль1::MasGor.size(), before);
        EXPECT_FALSE(Модуль1::UnsavedPlaces);
        Word("otmena");
        win::testing::FlushUnloaded();
    }
    EXPECT_TRUE(ended.empty());
}

TEST_F(WizardTest, AnAppendedPlaceJoinsTheClocksListShowsOnTheMapAndIsSavedLast)
{
    Form1& main = win::DefaultInstance<Form1>();
    Form4& clock = win::DefaultInstance<Form4>();
    ASSERT_EQ(clock.Combo1.ListCount(), 1);
    Form3& map = RightClickAt(-73.5f, 40.75f);
    const QPoint at(qRound(map.Xзапись), qRound(map.Yзапись));
    const auto redAround = [&] {
        int red = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                red += testsupport::PixelAt(map.Picture1.Canvas().Image(), at.x() + dx, at.y() + dy) == 0x0000FF;
        return red;
    };
    Модуль1::ReDrawKarta();
    EXPECT_EQ(redAround(), 0);
    Word("menu_kn2");
    Fill(QStringLiteral("Новгород"), "2", " 5", "00", "1");
    Word("dalee_4");
    ASSERT_EQ(clock.Combo1.ListCount(), 2);
    EXPECT_EQ(clock.Combo1.List(1), QStringLiteral("Новгород"));
    EXPECT_EQ(redAround(), 1) << "the new place's point";

    emit main.ShockwaveFlash1.FSCommand("keysave", QString());
    QFile file(Модуль1::KartaHead.KListGor);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = vb::DecodeCp1251(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.last(), QStringLiteral("1##Новгород##40.75##-73.5##-5####2##"));
}

TEST_F(WizardTest, TheMenuButtonAsksForARightClickFirstAndThenOpensTheWizardForIt)
{
    Form1& main = win::DefaultInstance<Form1>();
    emit main.ShockwaveFlash1.FSCommand("keynewgor", QString());
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains(QStringLiteral("правой кнопкой")));
    EXPECT_EQ(win::testing::MessageLog()[0].title, QStringLiteral("Новый город"));
    EXPECT_FALSE(win::IsLoaded<Form11>());
    win::testing::Clear();

    RightClickAt(-73.5f, 40.75f);
    emit main.ShockwaveFlash1.FSCommand("keynewgor", QString());
    ASSERT_TRUE(win::IsLoaded<Form11>());
    EXPECT_TRUE(Wizard().isVisible());
    EXPECT_EQ(Wizard().parentWidget(), &main) << "the wizard stays with the main window";
    EXPECT_TRUE(Wizard().isWindow());
    EXPECT_EQ(Wizard().pos(), QPoint(512 - 176, 384 - 252));

    // A second press starts the wizard again for the newest click.
    Word("dalee_1");
    win::DefaultInstance<Form3>().MESTO = QStringLiteral("Место: Окенан");
    emit main.ShockwaveFlash1.FSCommand("keynewgor", QString());
    win::testing::FlushUnloaded();
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Var("men_t1"), QStringLiteral("<b>Место: Окенан</b>"));
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

}  // namespace
