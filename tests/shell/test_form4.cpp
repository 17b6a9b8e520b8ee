#include "platform/vb/clock.h"
#include "platform/vb/cp1251.h"
#include "tests/shell/main_window.h"
#include "tests/support/events.h"
#include "tests/support/pixels.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <cmath>

namespace {

using testsupport::PixelAt;
using testsupport::Place;

constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0x33FF00;   // RGB(0, 255, 51)
constexpr int kYellow = 0x00FFFF;  // RGB(255, 255, 0)

QDateTime At(int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }

class ClockTest : public testsupport::PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Модуль1::MasGor = {Place("Лондон", 51.5f, 0, 0), Place("Сидней", -33.9f, 151.2f, 10), Place("Москва", 55.75f, 37.6f, 3),
                           Place("Рим", 41.9f, 12.5f, 1), Place("Рим", 41.9f, 12.5f, 2), Place("Акра", 5.6f, -0.2f, 0)};
    }

    Form4& Clock() { return win::DefaultInstance<Form4>(); }
    // As the user picks an item of the drop-down list.
    void Pick(const QString& name)
    {
        const int i = Clock().Combo1.findText(name, Qt::MatchExactly);
        ASSERT_GE(i, 0) << name.toStdString();
        Clock().Combo1.setCurrentIndex(i);
        emit Clock().Combo1.activated(i);
    }
    void TickAt(const QDateTime& now)
    {
        fixed.Set(now);
        Clock().Timer1_Timer();
    }
    const QImage& Dial() { return Clock().Picture1.Canvas().Image(); }
    // Whether the colour lies within a pixel of the point at distance r (dial units) from the
    // centre, at angle degrees clockwise from 12.
    bool HandColourAt(double degrees, double r, int colour)
    {
        const double a = degrees * M_PI / 180, unit = 50.0 / 12;
        const int x = int(std::lround(25 + r * unit * std::sin(a))), y = int(std::lround(25 - r * unit * std::cos(a)));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (PixelAt(Dial(), x + dx, y + dy) == colour)
                    return true;
        return false;
    }

    vb::FixedClock fixed{At(2026, 12, 23, 12, 0, 0)};
};

struct TickCase {
    QDateTime now;
    const char* place;  // nullptr: zone 0, as at start
    const char* time;
    int hourAngle, minAngle;
    const char *day, *month, *year, *weekday;
};

TEST_F(ClockTest, EachTickShowsThePlacesTimeAndDateFromZonePlusThree)
{
    const TickCase cases[] = {
        {At(2026, 12, 23, 14, 30, 15), nullptr, "11:30:15", 345, 180, "23", "Декабрь", "2026", "Среда"},
        // Before 03:00 zone 0 is still on the day before; the leaf turns back a month.
        {At(2026, 3, 1, 1, 10, 0), nullptr, "22:10:0", 30 * 22 + 5, 60, "28", "Февраль", "2026", "Суббота"},
        // Zone +10 is a day ahead from 20:00; the leaf turns to the next year.
        {At(2026, 12, 31, 20, 0, 0), "Сидней", "3:0:0", 90, 0, "1", "Январь", "2027", "Пятница"},
        // The hour hand moves with the minute: 6·3/12 = 1.5 goes to the even 2, 6/12 = 0.5 to 0.
        {At(2026, 12, 23, 9, 3, 7), "Москва", "9:3:7", 272, 18, "23", "Декабрь", "2026", "Среда"},
        {At(2026, 12, 23, 9, 1, 0), "Москва", "9:1:0", 270, 6, "23", "Декабрь", "2026", "Среда"},
        {At(2026, 12, 23, 9, 5, 0), "Москва", "9:5:0", 272, 30, "23", "Декабрь", "2026", "Среда"},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.time);
        Clock().ResetListG_CH();
        if (c.place)
            Pick(QString::fromUtf8(c.place));
        TickAt(c.now);
        EXPECT_EQ(Clock().Label3.Caption(), QString::fromUtf8(c.time));
        EXPECT_EQ(Clock().HourAngleShown(), c.hourAngle);
        EXPECT_EQ(Clock().MinAngleShown(), c.minAngle);
        EXPECT_EQ(Clock().Label2.Caption(), QString::fromUtf8(c.day));
        EXPECT_EQ(Clock().Label6.Caption(), QString::fromUtf8(c.month));
        EXPECT_EQ(Clock().Label4.Caption(), QString::fromUtf8(c.year));
        EXPECT_EQ(Clock().Label5.Caption(), QString::fromUtf8(c.weekday));
    }
}

TEST_F(ClockTest, HandsAreDrawnInTheDialsScaleOverThePictureAndClearedEachTick)
{
    Form4& f = Clock();
    ASSERT_EQ(Dial().size(), QSize(50, 50));  // the dial picture sizes the box
    const QImage face = f.Picture1.Picture().Image().convertToFormat(QImage::Format_RGB32);
    TickAt(At(2026, 12, 23, 14, 30, 15));  // 11:30:15 at zone 0
    EXPECT_TRUE(HandColourAt(345, 1.2, kWhite));
    EXPECT_TRUE(HandColourAt(180, 2.4, kGreen));
    EXPECT_TRUE(HandColourAt(90, 3.3, kYellow));
    // The second hand ends at 3.6, the minute hand at 3.
    EXPECT_FALSE(HandColourAt(90, 4.2, kYellow));
    EXPECT_FALSE(HandColourAt(180, 3.5, kGreen));
    EXPECT_EQ(PixelAt(Dial(), 10, 40), testsupport::PixelAt(face, 10, 40));

    TickAt(At(2026, 12, 23, 14, 30, 45));  // the second hand now points to 9
    EXPECT_FALSE(HandColourAt(90, 3.3, kYellow));
    EXPECT_TRUE(HandColourAt(270, 3.3, kYellow));
}

TEST_F(ClockTest, TheDayIsRedOnSundaysAtThePlace)
{
    Form4& f = Clock();
    TickAt(At(2026, 12, 27, 12, 0, 0));  // Sunday
    EXPECT_EQ(f.Label2.ForeColor(), gdi::RGB(255, 0, 0));
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("Воскресенье"));
    TickAt(At(2026, 12, 28, 1, 0, 0));  // Monday at the computer, still Sunday at zone 0
    EXPECT_EQ(f.Label2.ForeColor(), gdi::RGB(255, 0, 0));
    TickAt(At(2026, 12, 28, 12, 0, 0));
    EXPECT_EQ(f.Label2.ForeColor(), gdi::RGB(0, 0, 0));
}

TEST_F(ClockTest, OnlyAPickedItemChangesThePlaceAndARepeatedNameTakesTheLaterZone)
{
    Form4& f = Clock();
    f.ResetListG_CH();
    // Sorted by name, every entry of MasGor, repeats included.
    QStringList items;
    for (int i = 0; i < f.Combo1.ListCount(); ++i)
        items << f.Combo1.List(i);
    EXPECT_EQ(items.join(','), QStringLiteral("Акра,Лондон,Москва,Рим,Рим,Сидней"));
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("Лондон"));

    Pick(QStringLiteral("Рим"));
    TickAt(At(2026, 12, 23, 12, 0, 0));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("11:0:0"));  // zone 2, the second Рим

    QLineEdit* edit = f.Combo1.lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    testsupport::TypeText(edit, QStringLiteral("Сидней"));
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("Сидней"));
    TickAt(At(2026, 12, 23, 12, 0, 0));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("11:0:0"));

    // A click on a text that no place has leaves the zone.
    f.Combo1.SetText(QStringLiteral("Нигде"));
    f.Combo1_Click();
    TickAt(At(2026, 12, 23, 12, 0, 0));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("11:0:0"));
}

TEST_F(ClockTest, ResetListGoesBackToLondonAndZoneZero)
{
    Form4& f = Clock();
    f.ResetListG_CH();
    Pick(QStringLiteral("Сидней"));
    TickAt(At(2026, 12, 23, 12, 0, 0));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("19:0:0"));
    f.ResetListG_CH();
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("Лондон"));
    TickAt(At(2026, 12, 23, 12, 0, 0));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("9:0:0"));
}

TEST_F(ClockTest, EveryPlacesListThatIsLoadedRefillsTheList)
{
    Form4& f = Clock();
    Pick(QStringLiteral("Сидней"));
    const QString path = work.filePath("Города.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(vb::EncodeCp1251(QStringLiteral("1##Омск##54.98##73.37##6##0##2##\r\n1##Ахен##50.77##6.08##1##0##2##\r\n")));
    file.close();
    Модуль1::LoadListGor(path);
    EXPECT_EQ(f.Combo1.ListCount(), 2);
    EXPECT_EQ(f.Combo1.List(0), QStringLiteral("Ахен"));
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("Лондон"));
    TickAt(At(2026, 12, 23, 12, 0, 0));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("9:0:0"));

    // Loaded again, the clock lists the places at once and is attached to the loader only once.
    win::Unload<Form4>();
    win::testing::FlushUnloaded();
    EXPECT_EQ(Clock().Combo1.ListCount(), 2);
    int resets = 0;
    QObject::connect(&Clock().Combo1, &QComboBox::editTextChanged, [&](const QString& t) { resets += t == "Лондон"; });
    Модуль1::LoadListGor(path);
    EXPECT_EQ(resets, 1);
}

TEST_F(ClockTest, TheTimerTicksEveryHundredMillisecondsFromTheLoad)
{
    Form4& f = Clock();
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 100);
    fixed.Set(At(2026, 12, 23, 5, 6, 7));
    EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return f.Label3.Caption() == QStringLiteral("2:6:7"); }, 2000));
}

}  // namespace
