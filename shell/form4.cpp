#include "shell/form4.h"

#include "core/modul1.h"
#include "core/options.h"
#include "core/program_pictures.h"
#include "core/window_look.h"
#include "platform/gdi/canvas.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "shell/form1.h"
#include "platform/win/twips.h"

namespace {

// The clock refills its list after each places list the loader reads and after each place the
// new-city wizard appends.
void AttachToListGor()
{
    static const char key = 0;
    const auto refill = [] {
        if (win::IsLoaded<Form4>())
            win::DefaultInstance<Form4>().ResetListG_CH();
    };
    Модуль1::AttachAfterListGor(&key, refill);
    Модуль1::AttachAfterGorAdded(&key, refill);
}

QString Decimal(vb::Integer n) { return QString::number(n); }

}  // namespace

Form4::Form4() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Часы"));
    look::SetBackColor(*this, QColor(205, 205, 205));
    resize(win::PixelsX(2670), win::PixelsY(2505));
    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1.SetShowIcon(false);
    JSCAPTION1.SetCaptionFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 8.25));

    Label1.Move(180, 450, 2130, 240);
    Label1.SetBackStyle(0);
    Label1.setFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label1.SetCaption(QStringLiteral("Всемирное время:"));

    Shape1.Move(180, 720, 2310, 1230);
    Shape1.SetKind(4);
    Shape1.SetBorderColor(gdi::RGB(255, 255, 255));

    Picture1.SetBorderStyle(0);
    Picture1.SetAutoRedraw(true);
    Picture1.SetAutoSize(true);
    Picture1.SetBackColor(gdi::RGB(205, 205, 205));
    Picture1.Move(270, 855, 750, 750);

    Label3.Move(270, 1665, 795, 195);
    Label3.SetBackStyle(0);
    Label3.setFont(gdi::MakeFont(QStringLiteral("Arial"), 9.75));
    Label3.SetCaption(QStringLiteral("12:12:12"));

    Image1.Move(1260, 810, 1140, 1050);

    Label4.Move(1860, 855, 465, 195);
    Label4.SetBackStyle(0);
    Label4.SetAlignment(1);
    Label4.setFont(gdi::MakeFont(QStringLiteral("Small Fonts"), 6));
    Label4.SetCaption(QStringLiteral("2003"));

    Label6.Move(1410, 1035, 915, 195);
    Label6.SetBackStyle(0);
    Label6.SetAlignment(2);
    Label6.setFont(gdi::MakeFont(QStringLiteral("Small Fonts"), 6.75, true));
    Label6.SetCaption(QStringLiteral("Ноябрь"));

    Label2.Move(1635, 1200, 360, 360);
    Label2.SetBackStyle(0);
    Label2.SetAlignment(1);
    Label2.setFont(gdi::MakeFont(QStringLiteral("Arial"), 18, true));
    Label2.SetAutoSize(true);
    Label2.SetCaption(QStringLiteral("12"));

    Label5.Move(1335, 1545, 1005, 195);
    Label5.SetBackStyle(0);
    Label5.SetAlignment(2);
    Label5.setFont(gdi::MakeFont(QStringLiteral("Small Fonts"), 6.75, false, false, true));
    Label5.SetCaption(QStringLiteral("Пятница"));

    Combo1.Move(180, 2025, 2310, 315);
    Combo1.SetSorted(true);
    Combo1.SetBackColor(gdi::RGB(255, 255, 255));
    Combo1.SetText(QStringLiteral("Лондон"));
    Combo1.OnClick = [this] { Combo1_Click(); };

    Timer1.SetInterval(100);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void Form4::Form_Load()
{
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    Picture1.SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("clock_dial.bmp")));
    Image1.SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("clock_leaf.bmp")));
    AttachToListGor();
    // Opened again from the menu after it was closed, the clock lists the open map's places
    // at once instead of staying empty until the next map.
    ResetListG_CH();
    // Under the side panel at the right of the host, where it covers neither the control panel
    // nor the map window.
    SetLeft(win::DefaultInstance<Form1>().Width() - Width() - 280);
    SetTop(75 + 6135 + 75);
}

void Form4::ResetListG_CH()
{
    Combo1.Clear();
    for (const Модуль1::GorodRec& g : Модуль1::MasGor)
        Combo1.AddItem(g.GorName);
    Combo1.SetText(QStringLiteral("Лондон"));
    ClockZone = 0;
}

void Form4::Combo1_Click()
{
    const QString picked = Combo1.Text();
    for (const Модуль1::GorodRec& g : Модуль1::MasGor)
        if (g.GorName == picked)
            ClockZone = g.GorPoyas;
}

void Form4::Timer1_Timer()
{
    Picture1.Cls();
    const QDateTime now = vb::Clock::Now();
    const QTime t = now.time();
    ClockTime = Модуль1::TimeZoneKonv(t.hour(), t.minute(), t.second(), 3, ClockZone);
    Час(ClockTime.ZHour);
    Мин(ClockTime.ZMin);
    Cekund(ClockTime.ZSec);
    Picture1.Refresh();
    Label3.SetCaption(Decimal(ClockTime.ZHour) + ':' + Decimal(ClockTime.ZMin) + ':' + Decimal(ClockTime.ZSec));

    ClockDate = Модуль1::DateSdvig(now.date(), ClockTime.ZDay);
    Label2.SetForeColor(ClockDate.DWeekNum == 0 ? gdi::RGB(255, 0, 0) : gdi::RGB(0, 0, 0));
    Label2.SetCaption(Decimal(ClockDate.DDay));
    Label5.SetCaption(ClockDate.DWeekName);
    Label4.SetCaption(Decimal(ClockDate.DYear));
    Label6.SetCaption(Модуль1::NameMonth(ClockDate.DMonth));
}

void Form4::DrawHand(vb::Integer angle, vb::Single length, int width, qint32 color)
{
    gdi::Canvas& dial = Picture1.Canvas();
    dial.Scale(-6, 6, 6, -6);
    dial.SetDrawWidth(width);
    const double a = angle * 6.28 / 360;
    dial.Line(0, 0, static_cast<float>(length * std::sin(a)), static_cast<float>(length * std::cos(a)), color);
}

// The hour hand takes the minute of the same tick, so it moves on between the hours.
void Form4::Час(vb::Integer CSA)
{
    MinAngle = 6 * ClockTime.ZMin;
    HourAngle = vb::CInt(30 * CSA + MinAngle / 12.0);
    DrawHand(HourAngle, 1.8f, 2, gdi::RGB(255, 255, 255));
}

void Form4::Мин(vb::Integer& Minut)
{
    MinAngle = 6 * Minut;
    DrawHand(MinAngle, 3, 1, gdi::RGB(0, 255, 51));
}

void Form4::Cekund(vb::Integer Sec) { DrawHand(6 * Sec, 3.6f, 1, gdi::RGB(255, 255, 0)); }
