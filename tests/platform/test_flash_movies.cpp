// The delivered movies keep every variable, clip, frame and command word the program's windows
// use; each check works the movie as a user does, by clicking its buttons.
#include "platform/flash/movie_parser.h"
#include "platform/flash/shockwave_flash.h"
#include "tests/platform/flash_util.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

using flash::ShockwaveFlash;

namespace {

QString Data(const char* name) { return QStringLiteral(ATLAS_SOURCE_DIR "/data/") + name; }

struct Player {
    explicit Player(const char* movie)
    {
        w.SetMovie(Data(movie));
        def = flash::LoadMovieFile(Data(movie)).movie;
        flashtest::FitToMovie(w);
        QObject::connect(&w, &ShockwaveFlash::FSCommand,
                         [this](const QString& c, const QString&) { sent.push_back(c); });
    }
    QImage Picture() { return w.grab().toImage(); }

    ShockwaveFlash w;
    std::shared_ptr<const flash::MovieDef> def;
    std::vector<QString> sent;
};

// The words the control panel's window acts on (compared in lower case).
const std::set<QString> kPanelWords = {"m_line", "m1_zplus", "m1_zmin", "m1_znon"};

QImage Part(const QImage& img, QPointF centre, int w, int h)
{
    return img.copy(QRect(int(centre.x()) - w / 2, int(centre.y()) - h / 2, w, h));
}

}  // namespace

TEST(FlashMovies, ControlPanelTogglesKeepTheirPathsFramesAndWords)
{
    struct Row { const char* clip; const char* var; const char* word; };  // word "" = not fixed
    const Row rows[] = {
        {"/kn0", "/:m_kn0", ""}, {"/kn1", "/:m_kn1", ""}, {"/kn2", "/:m_kn2", ""},
        {"/kn3", "/:m_kn3", ""}, {"/kn4", "/:m_kn4", ""}, {"/kn5", "/:m_kn5", ""},
        {"/kn6", "/:m_kn6", ""}, {"/kn7", "/:m_kn7", ""}, {"/kn8", "/:m_kn8", ""},
        {"/kn9", "/:m_kn9", ""}, {"/kn10", "/:m_kn10", "m_line"}, {"/kn_uvel", "/:m1_zv", ""},
    };
    Player p("mnsm.swf");
    ASSERT_EQ(p.w.LoadError(), QString());
    EXPECT_EQ(p.w.MovieSize(), QSize(77, 300));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clip);
        EXPECT_EQ(p.w.GetVariable(r.var), "0") << "a toggle reads 0 or 1 from the start";
        const int off = p.w.TCurrentFrame(r.clip);
        ASSERT_NE(off, -1) << "no clip";
        ASSERT_NE(off, 10);
        const auto button = flashtest::ButtonOfClip(*p.def, r.clip);
        ASSERT_TRUE(button);

        const QImage offLook = Part(p.Picture(), button->centre, 16, 12);
        p.sent.clear();
        flashtest::Click(p.w, button->centre);
        EXPECT_EQ(p.w.GetVariable(r.var), "1");
        EXPECT_EQ(p.w.TCurrentFrame(r.clip), 10);
        ASSERT_EQ(p.sent.size(), 1u);
        const QString word = p.sent[0];
        if (*r.word)
            EXPECT_EQ(word, r.word);
        else
            EXPECT_FALSE(kPanelWords.count(word.toLower())) << word.toStdString() << " would zoom or reset the ruler";

        flashtest::Mouse(p.w, QEvent::MouseMove, {0, 0});  // away, so that no hover look remains
        p.w.TGotoFrame(r.clip, 10);
        EXPECT_NE(Part(p.Picture(), button->centre, 16, 12), offLook) << "frame 10 must look switched on";

        flashtest::Click(p.w, button->centre);
        EXPECT_EQ(p.w.GetVariable(r.var), "0");
        EXPECT_EQ(p.w.TCurrentFrame(r.clip), off);
        ASSERT_EQ(p.sent.size(), 2u);
        EXPECT_EQ(p.sent[1], word);
        flashtest::Mouse(p.w, QEvent::MouseMove, {0, 0});
    }
}

TEST(FlashMovies, ControlPanelToggleSetOnByTheProgramSwitchesOffOnClick)
{
    Player p("mnsm.swf");
    p.w.SetVariable("/:m_kn7", "1");
    p.w.TGotoFrame("/kn7", 10);
    const auto button = flashtest::ButtonOfClip(*p.def, "/kn7");
    ASSERT_TRUE(button);
    flashtest::Click(p.w, button->centre);
    EXPECT_EQ(p.w.GetVariable("/:m_kn7"), "0");
    EXPECT_NE(p.w.TCurrentFrame("/kn7"), 10);
}

TEST(FlashMovies, ControlPanelZoomButtonsSendTheirWords)
{
    Player p("mnsm.swf");
    std::multiset<QString> words;
    for (const flashtest::PlacedButton& b : flashtest::Buttons(*p.def)) {
        if (b.clip != "/")
            continue;
        p.sent.clear();
        flashtest::Click(p.w, b.centre);
        ASSERT_EQ(p.sent.size(), 1u);
        words.insert(p.sent[0]);
    }
    EXPECT_EQ(words, (std::multiset<QString>{"m1_zplus", "m1_zmin", "m1_znon"}));
}

TEST(FlashMovies, ZoomRectangleButtonComesUpAgainFromFrameEleven)
{
    Player p("mnsm.swf");
    const auto button = flashtest::ButtonOfClip(*p.def, "/kn_uvel");
    ASSERT_TRUE(button);
    const int normal = p.w.TCurrentFrame("/kn_uvel");
    flashtest::Click(p.w, button->centre);
    ASSERT_EQ(p.w.GetVariable("/:m1_zv"), "1");
    ASSERT_EQ(p.w.TCurrentFrame("/kn_uvel"), 10);

    // What the map window does after a rectangle zoom.
    p.w.SetVariable("/:m1_zv", "0");
    p.w.TGotoFrame("/kn_uvel", 11);
    p.w.TPlay("/kn_uvel");
    std::set<int> seen;
    for (int i = 0; i < 50 && p.w.IsPlaying("/kn_uvel"); ++i) {
        p.w.AdvanceFrame();
        seen.insert(p.w.TCurrentFrame("/kn_uvel"));
    }
    EXPECT_FALSE(p.w.IsPlaying("/kn_uvel"));
    EXPECT_EQ(p.w.TCurrentFrame("/kn_uvel"), normal);
    EXPECT_GE(seen.size(), 3u) << "a release animation, not a jump";

    flashtest::Click(p.w, button->centre);
    EXPECT_EQ(p.w.GetVariable("/:m1_zv"), "1");
    EXPECT_EQ(p.w.TCurrentFrame("/kn_uvel"), 10);
}

TEST(FlashMovies, MenuBarSendsEveryMenuWordOnce)
{
    Player p("menu.swf");
    ASSERT_EQ(p.w.LoadError(), QString());
    EXPECT_EQ(p.w.MovieSize(), QSize(700, 40));
    std::multiset<QString> words;
    for (const flashtest::PlacedButton& b : flashtest::Buttons(*p.def)) {
        p.sent.clear();
        flashtest::Click(p.w, b.centre);
        ASSERT_EQ(p.sent.size(), 1u);
        words.insert(p.sent[0]);
    }
    const std::multiset<QString> expected = {"keyopen", "keynastr", "keykart", "keyproperties",
                                             "keyclok", "keypoisk", "keyhelp", "keyinfoplug",
                                             "keyoprog", "keysave", "updata", "site", "keynewgor"};
    EXPECT_EQ(words, expected);
}

TEST(FlashMovies, InformationPageShowsThePlaceWindowOnFrameTwo)
{
    Player p("1__2.swf");
    ASSERT_EQ(p.w.LoadError(), QString());
    EXPECT_EQ(p.w.MovieSize(), QSize(178, 339));
    EXPECT_EQ(p.w.TCurrentFrame("/wint"), 0);
    EXPECT_EQ(p.w.GetVariable("/wint:text"), "");
    // Under the picture the page names the map, the world's until the program says which.
    EXPECT_EQ(p.w.GetVariable("karta"), "карта мира");
    const QImage world = p.Picture();
    p.w.SetVariable("karta", "Африка");
    EXPECT_NE(p.Picture(), world);
    p.w.SetVariable("karta", "карта мира");

    const QImage hidden = p.Picture();
    p.w.SetVariable("/wint:text", "Москва<br>");
    EXPECT_EQ(p.Picture(), hidden) << "frame 0 hides the place window and its text";

    p.w.TGotoFrame("/wint", 2);
    const QImage shown = p.Picture();
    EXPECT_NE(shown, hidden);
    p.w.SetVariable("/wint:text", "");
    EXPECT_NE(p.Picture(), shown) << "the text of /wint:text is on the page";
    p.w.TGotoFrame("/wint", 0);
    EXPECT_EQ(p.Picture(), hidden);
}

namespace {

// The words each page of the wizard's movie sends from its buttons ("" for a button that only
// moves within the movie, such as "Назад").
std::multiset<QString> PageWords(Player& p, int page)
{
    p.w.TGotoFrame("/", page);
    std::multiset<QString> words;
    for (const flash::Button& b : p.def->root.frames.at(page).layer.buttons) {
        p.sent.clear();
        p.w.TGotoFrame("/", page);
        flashtest::Click(p.w, b.box.center());
        words.insert(p.sent.empty() ? QString() : p.sent[0]);
    }
    return words;
}

std::set<QString> FieldVars(const flash::Layer& layer, bool input)
{
    std::set<QString> vars;
    for (const flash::Field& f : layer.fields)
        if (f.input == input)
            vars.insert(f.var);
    return vars;
}

}  // namespace

TEST(FlashMovies, WizardPagesSendTheirWordsAndHoldTheirFields)
{
    Player p("MasterNewObj.swf");
    ASSERT_EQ(p.w.LoadError(), QString());
    EXPECT_EQ(p.w.MovieSize(), QSize(350, 250));
    EXPECT_EQ(p.w.TCurrentFrame("/"), 1);
    const std::multiset<QString> words[] = {
        {"menu_kn2", "otmena"},
        {"dalee_1", "", "otmena"},
        {"dalee_2", "", "otmena"},
        {"dalee_3", "", "otmena"},
        {"dalee_4", "auto_opredel_chasp", "", "otmena"},
    };
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(PageWords(p, page), words[page - 1]);
    }
    // Inside a loaded movie a root variable's path is ":name".
    const auto& frames = p.def->root.frames;
    EXPECT_EQ(FieldVars(frames.at(1).layer, false), std::set<QString>{":men_t1"});
    EXPECT_EQ(FieldVars(frames.at(2).layer, true),
              (std::set<QString>{":d_g", ":d_g1", ":d_g2", ":s_g", ":s_g1", ":s_g2"}));
    EXPECT_EQ(FieldVars(frames.at(3).layer, true), std::set<QString>{":name_goro"});
    EXPECT_EQ(FieldVars(frames.at(4).layer, true), std::set<QString>{":chis_pipl"});
    EXPECT_EQ(FieldVars(frames.at(5).layer, true), (std::set<QString>{":ch_hour", ":ch_min"}));
    // The signs read as numbers from the start, so that the last word works on any page.
    for (const char* sign : {"/:s1_r_dol", "/:s1_r_sh", "/:s3_r_gr"})
        EXPECT_EQ(p.w.GetVariable(sign), "2") << sign;
}

TEST(FlashMovies, WizardSignClipsShowOnTheirPagesAndAClickTurnsTheSign)
{
    struct Row { const char* clip; const char* var; int page; };
    const Row rows[] = {{"/m_dol", "/:s1_r_dol", 2}, {"/m_shi", "/:s1_r_sh", 2}, {"/S3_g", "/:s3_r_gr", 5}};
    Player p("MasterNewObj.swf");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clip);
        p.w.TGotoFrame("/", 1);
        EXPECT_EQ(p.w.TGetProperty(r.clip, 7), "0");
        p.w.TGotoFrame("/", r.page);
        EXPECT_EQ(p.w.TGetProperty(r.clip, 7), "1");
        EXPECT_EQ(p.w.TCurrentFrame(r.clip), 2);
        const auto b = flashtest::ButtonOfClip(*p.def, r.clip);
        ASSERT_TRUE(b);
        flashtest::Click(p.w, b->centre);
        EXPECT_EQ(p.w.GetVariable(r.var), "1");
        EXPECT_EQ(p.w.TCurrentFrame(r.clip), 1);
        flashtest::Click(p.w, b->centre);
        EXPECT_EQ(p.w.GetVariable(r.var), "2");
        EXPECT_EQ(p.w.TCurrentFrame(r.clip), 2);
    }
}

TEST(FlashMovies, WizardErrorBoxHidesAtTheNextStepAndAPressOnTheWindowSendsTheMoveWord)
{
    Player p("MasterNewObj.swf");
    EXPECT_EQ(p.w.TGetProperty("/osh", 7), "0");
    p.w.SetVariable("/osh:osh_t", QStringLiteral("Вы не ввели имя города!!!"));
    p.w.TSetProperty("/osh", 7, "1");
    EXPECT_EQ(p.w.GetVariable("/osh:osh_t"), QStringLiteral("Вы не ввели имя города!!!"));
    p.w.TGotoFrame("/", 3);
    const flash::Button& next = p.def->root.frames.at(3).layer.buttons.back();
    flashtest::Click(p.w, next.box.center());
    EXPECT_EQ(p.w.TGetProperty("/osh", 7), "0");

    // The move word must come while the button is still held: the system drags from there.
    p.sent.clear();
    flashtest::Mouse(p.w, QEvent::MouseMove, QPointF(175, 120));
    flashtest::Mouse(p.w, QEvent::MouseButtonPress, QPointF(175, 120));
    EXPECT_EQ(p.sent, std::vector<QString>{"MasterNewObj.move"});
    flashtest::Mouse(p.w, QEvent::MouseButtonRelease, QPointF(175, 120));
    EXPECT_EQ(p.sent.size(), 1u);
}
