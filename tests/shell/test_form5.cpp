#include "tests/shell/main_window.h"
#include "tests/support/events.h"

#include <QStringList>

namespace {

using testsupport::Place;

class SearchTest : public testsupport::PanelTest {
protected:
    Form5& Search() { return win::DefaultInstance<Form5>(); }

    QStringList Rows()
    {
        QStringList rows;
        for (int i = 1; i <= Search().ListView1.ListCount(); ++i)
            rows << Search().ListView1.ItemText(i);
        return rows;
    }
    QStringList Columns()
    {
        QStringList columns;
        for (int i = 1; i <= Search().ListView1.ColumnCount(); ++i)
            columns << Search().ListView1.ColumnText(i);
        return columns;
    }
    // The panel in front of the other: 2 (name) or 3 (coordinates).
    int FrontPanel()
    {
        const QObjectList& stack = Search().children();
        return stack.indexOf(&Search().TAB_OPT(2)) > stack.indexOf(&Search().TAB_OPT(3)) ? 2 : 3;
    }
    QStringList NameSearch(const QString& text)
    {
        Search().Text1.SetText(text);
        Search().Command5.click();
        return Rows();
    }
    QStringList BoxSearch(const QString& lon1, const QString& lon2, const QString& lat1, const QString& lat2)
    {
        Search().Text4.SetText(lon1);
        Search().Text6.SetText(lon2);
        Search().Text5.SetText(lat1);
        Search().Text7.SetText(lat2);
        Search().Command4.click();
        return Rows();
    }
};

TEST_F(SearchTest, LoadShowsTheEightHeadersTheModeTreeAndTheCoordinatePanel)
{
    Form5& f = Search();
    EXPECT_EQ(Columns().join(','),
              QStringLiteral("Название,Адм устройство,Столица,Содружества,Язык,Религия,Ден единица,Праздник"));
    EXPECT_EQ(f.ListView1.ListCount(), 0);
    const char* const texts[] = {"Поиск по названию", "Поиск по координаты", "Списки", "Алфовит",
                                 "Часовой пояс", "Ден. единица", "Сохранения"};
    ASSERT_EQ(f.TreeView1.NodeCount(), 7);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(f.TreeView1.NodeText(i), QString::fromUtf8(texts[i - 1])) << i;
    EXPECT_TRUE(f.TreeView1.Expanded(3));
    EXPECT_EQ(f.ImageList1.Count(), 4);
    EXPECT_EQ(FrontPanel(), 3);
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("*"));
    EXPECT_EQ(f.Text4.Text(), QString());
    EXPECT_EQ(f.Text7.Text(), QStringLiteral(" "));
    EXPECT_FALSE(f.Timer1.Enabled());
    // The tree lies inside the borders and under the caption bar.
    EXPECT_EQ(f.Picture1.x(), f.JSBORDER1.width());
    EXPECT_EQ(f.Picture1.y(), f.JSCAPTION1.height());
}

TEST_F(SearchTest, NodesOneThreeAndFourShowTheNamePanelTwoTheCoordinatesTheOthersNothing)
{
    struct Step {
        int node, front;
    };
    const Step steps[] = {{1, 2}, {5, 2}, {6, 2}, {7, 2}, {2, 3}, {5, 3}, {6, 3}, {7, 3}, {3, 2}, {2, 3}, {4, 2}};
    for (const Step& s : steps) {
        Search().TreeView1.ClickNode(s.node);
        EXPECT_EQ(FrontPanel(), s.front) << "node " << s.node;
    }
}

TEST_F(SearchTest, NameSearchMatchesAPrefixBeforeTheStarOrTheWholeNameInAnyLetterCase)
{
    Модуль1::MasGor = {Place("Москва", 55.75f, 37.62f, 3), Place("Осло", 59.9f, 10.7f, 1),
                       Place("МОСТАР", 43.3f, 17.8f, 1),    Place("москва", 1, 2, 3),
                       Place("Мос", 0, 0, 0),                Place("Moscow", 0, 0, 0)};
    struct Case {
        const char* text;
        const char* rows;
    };
    const Case cases[] = {
        {"*", "Москва,Осло,МОСТАР,москва,Мос,Moscow"},
        {"мос*ква", "Москва,МОСТАР,москва,Мос"},  // what follows the star plays no part
        {"москва", "Москва,москва"},
        {"МосКВА", "Москва,москва"},
        {"мос", "Мос"},
        {"MOSC*", "Moscow"},
        {"москв", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameSearch(QString::fromUtf8(c.text)).join(','), QString::fromUtf8(c.rows)) << c.text;
        EXPECT_EQ(Columns().join(','), QStringLiteral("Название,Широта,Долгота,Час. пояс"));
    }
    NameSearch(QStringLiteral("Москва"));
    EXPECT_EQ(Search().ListView1.SubItem(1, 1), QStringLiteral("55.75"));
    EXPECT_EQ(Search().ListView1.SubItem(1, 2), QStringLiteral("37.62"));
    EXPECT_EQ(Search().ListView1.SubItem(1, 3), QStringLiteral("3"));
}

TEST_F(SearchTest, CoordinateSearchKeepsStrictlyInsideTheBox)
{
    Модуль1::MasGor = {Place("Край", 55, 40, 3), Place("Внутри", 55, 35, 3), Place("Низ", 50, 35, 3),
                       Place("Ещё", 59.9f, 30.1f, 3), Place("Запад", 55, -35, 3)};
    struct Case {
        const char *lon1, *lon2, *lat1, *lat2, *rows;
    };
    const Case cases[] = {
        {"30", "40", "50", "60", "Внутри,Ещё"},
        {"30abc", "40.0 градусов", "50", "6e1", "Внутри,Ещё"},  // the number at the start of each box
        {"", " ", " ", " ", ""},                             // as the boxes start: nothing
        {"40", "30", "50", "60", ""},                        // bounds the wrong way round
        {"-40", "-30", "50", "60", "Запад"},
        {"30", "41", "49.99", "60", "Край,Внутри,Низ,Ещё"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxSearch(c.lon1, c.lon2, c.lat1, c.lat2).join(','), QString::fromUtf8(c.rows))
            << c.lon1 << " " << c.lon2 << " " << c.lat1 << " " << c.lat2;
    EXPECT_EQ(Columns().size(), 4);
}

TEST_F(SearchTest, ARowClickBlinksTheLastPlaceOfThatNameForSevenTicksAndLeavesItSelected)
{
    Модуль1::MasGor = {Place("Рим", 41.9f, 12.5f, 1), Place("Осло", 59.9f, 10.7f, 1), Place("Рим", 1, 2, 5)};
    Form5& f = Search();
    NameSearch(QStringLiteral("*"));
    f.ListView1.ClickItem(1);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("Широта: 1   Долгота: 2   Час. пояс: 5"));
    QList<int> selected;
    for (int tick = 0; tick < 7; ++tick) {
        f.Timer1_Timer();
        selected << Модуль1::SelGor;
    }
    EXPECT_EQ(selected, QList<int>({2, -1, 2, -1, 2, -1, 2}));
    EXPECT_FALSE(f.Timer1.Enabled());
}

TEST_F(SearchTest, AClickDuringABlinkGoesOnWithTheNewPlaceUntilTheSeventhTick)
{
    Модуль1::MasGor = {Place("Рим", 41.9f, 12.5f, 1), Place("Осло", 59.9f, 10.7f, 1)};
    Form5& f = Search();
    NameSearch(QStringLiteral("*"));
    f.ListView1.ClickItem(1);
    QList<int> selected;
    for (int tick = 0; tick < 7; ++tick) {
        if (tick == 3)
            f.ListView1.ClickItem(2);
        f.Timer1_Timer();
        selected << Модуль1::SelGor;
    }
    EXPECT_EQ(selected, QList<int>({0, -1, 0, -1, 1, -1, 1}));
    EXPECT_FALSE(f.Timer1.Enabled());
    // A new click starts a new blink of seven ticks.
    f.ListView1.ClickItem(1);
    f.Timer1_Timer();
    EXPECT_EQ(Модуль1::SelGor, 0);
    EXPECT_TRUE(f.Timer1.Enabled());
}

TEST_F(SearchTest, TheBlinkRunsOnItsOwnTimerAndLeavesThePlaceSelected)
{
    Модуль1::MasGor = {Place("Рим", 41.9f, 12.5f, 1), Place("Осло", 59.9f, 10.7f, 1)};
    Form5& f = Search();
    EXPECT_EQ(f.Timer1.Interval(), 1);
    NameSearch(QStringLiteral("Осло"));
    f.ListView1.ClickItem(1);
    EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return !f.Timer1.Enabled(); }, 3000));
    EXPECT_EQ(Модуль1::SelGor, 1);
    EXPECT_TRUE(win::IsLoaded<Form3>());  // each tick repaints the map window
}

TEST_F(SearchTest, APickedRowIsThePlaceOfTheInformationPageAndANewSearchClearsItsLine)
{
    Модуль1::MasGor = {Place("Рим", 41.9f, 12.5f, 1), Place("Осло", 59.9f, 10.7f, 1), Place("Рим", 1, 2, 5)};
    Form5& f = Search();
    // The side panel's page, which the main window loaded, shows the place last clicked on the map.
    ASSERT_TRUE(win::IsLoaded<Form10>());
    flash::ShockwaveFlash& info = win::DefaultInstance<Form10>().ShockwaveFlash1;
    info.TGotoFrame("/wint", 2);
    info.SetVariable("/wint:text", "Осло<br>");
    NameSearch(QStringLiteral("*"));
    f.ListView1.ClickItem(1);
    EXPECT_EQ(info.TCurrentFrame("/wint"), 2);
    EXPECT_TRUE(info.GetVariable("/wint:text").startsWith("Рим<br>")) << info.GetVariable("/wint:text").toStdString();
    EXPECT_FALSE(f.Label5.Caption().isEmpty());

    EXPECT_EQ(NameSearch(QStringLiteral("Осло")), QStringList{"Осло"});
    EXPECT_EQ(f.Label5.Caption(), QString());
    f.ListView1.ClickItem(1);
    EXPECT_TRUE(f.Label5.Caption().startsWith("Широта: 59")) << f.Label5.Caption().toStdString();
    EXPECT_TRUE(info.GetVariable("/wint:text").startsWith("Осло<br>"));
    // Another map's places: the row's place is gone, and the line names none.
    Модуль1::MasGor = {Place("Рим", 41.9f, 12.5f, 1)};
    f.ListView1.ClickItem(1);
    EXPECT_EQ(f.Label5.Caption(), QString());
}

}  // namespace
