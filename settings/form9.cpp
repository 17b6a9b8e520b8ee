#include "settings/form9.h"

#include "core/options.h"
#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"
#include "platform/win/controls/mouse.h"
#include "platform/win/handles.h"
#include "platform/win/twips.h"
#include "platform/win/window.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// Where there is no taskbar clock the ticker takes this size, which keeps the click spot inside.
constexpr int kWidth = 100;
constexpr int kHeight = 42;
// A tray-like blue on which both the white moving and the black waiting text read well.
constexpr gdi::COLORREF kBack = gdi::RGB(96, 144, 208);
constexpr gdi::COLORREF kMoving = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF kWaiting = gdi::RGB(0, 0, 0);
constexpr vb::Long kPauseTick = 1500;

}  // namespace

vb::Long TickerInterval(const QString& speed)
{
    vb::Double ms = 0;
    try {
        ms = vb::RoundHalfEven(vb::CDbl(speed));
    } catch (const vb::Error&) {
        return 0;
    }
    return ms >= 0 && ms <= 65535 ? static_cast<vb::Long>(ms) : 0;
}

Form9::Form9() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Бегущая строка"));
    // Like a clock of the taskbar, the ticker never takes the focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kWidth, kHeight);
    canvas_.SetAutoRedraw(true);
    canvas_.SetBackColor(kBack);
    canvas_.SetForeColor(kWaiting);
    // Small enough that a city and its time, in the widest figures, fit where the line waits.
    canvas_.SetFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 7.5));

    Image1.Move(win::TwipsX(67), win::TwipsY(31), win::TwipsX(11), win::TwipsY(11));
    Image1.OnClick = [this] { Image1_Click(); };

    Timer1.SetInterval(1);  // until the load sets the speed
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer2.SetInterval(kPauseTick);
    Timer2.OnTimer = [this] { Timer2_Timer(); };
}

void Form9::Form_Load()
{
    Timer1.SetInterval(TickerInterval(OPTIONS::OptSpeedBStr));
    Embed();
    ActivLoadScript(OPTIONS::OptScript);
    NomStr = 0;
    PosY = -10;
}

void Form9::Embed()
{
    const qint32 tray = win::FindWindowEx(0, 0, QStringLiteral("Shell_TrayWnd"), QString());
    const qint32 notify = win::FindWindowEx(tray, 0, QStringLiteral("TrayNotifyWnd"), QString());
    const qint32 clock = win::FindWindowEx(notify, 0, QStringLiteral("TrayClockWClass"), QString());
    QRect rect;
    if (clock == 0 || !win::GetWindowRect(clock, rect)) {
        // No clock to live in: stand where a taskbar clock would be.
        const QRect area = win::WorkArea();
        win::SetWindowPos(hWnd(), win::HWND_TOPMOST, area.x() + area.width() - kWidth,
                          area.y() + area.height() - kHeight, kWidth, kHeight, win::SWP_NOACTIVATE);
        return;
    }
    move(0, 0);
    resize(rect.size());
    win::SetParent(hWnd(), clock);
}

void Form9::ActivLoadScript(const QString& ffil)
{
    QString text;
    try {
        text = vb::ReadAllText(vb::ProgramFolder() + QStringLiteral("\\") + ffil);
    } catch (const vb::Error&) {
        // A script that cannot be read plays as no text: an empty pass, over and over.
    }
    ActivLoadScriptMASIV(text);
}

void Form9::ActivLoadScriptMASIV(const QString& TTTMas)
{
    MasScript = vb::Split(TTTMas, QStringLiteral("\r\n"));
    if (MasScript.isEmpty())
        MasScript = QStringList{QString()};
    NomStr = 0;
    PosY = -10;
}

void Form9::Timer1_Timer()
{
    fitCanvas();
    canvas_.Cls();
    const float height = canvas_.ScaleHeight();
    canvas_.SetCurrentY(static_cast<float>(PosY + 1));
    canvas_.SetCurrentX(static_cast<float>(std::fabs(-std::sin((PosY + 12) / 20.0) * 10 + 14) + 1));
    canvas_.Print(ScrVip(vb::At(MasScript, NomStr)));
    Refresh();

    if (static_cast<float>(PosY) > height / 2 - 8 && !PauzaEnd) {
        // A pause timer that already counts goes on counting.
        if (!Timer2.Enabled())
            Timer2.SetEnabled(true);
        canvas_.SetForeColor(kWaiting);
    } else {
        ++PosY;
        canvas_.SetForeColor(kMoving);
    }
    if (static_cast<float>(PosY) > height) {
        PauzaEnd = false;
        PosY = -10;
        ++NomStr;
        if (NomStr > vb::UBound(MasScript))
            NomStr = 0;
    }
}

void Form9::Timer2_Timer()
{
    ++PauzaTik;
    if (PauzaTik == 2) {
        PauzaTik = 0;
        PauzaEnd = true;
        Timer2.SetEnabled(false);
    }
}

void Form9::Image1_Click() { PauzaEnd = true; }

void Form9::Form_DblClick()
{
    win::SetParent(hWnd(), 0);
    win::SetWindowPos(hWnd(), win::HWND_TOPMOST, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

void Form9::Form_MouseDown(vb::Integer, vb::Integer, vb::Single, vb::Single)
{
    win::ReleaseCapture();
    win::SendMessage(hWnd(), win::WM_NCLBUTTONDOWN, win::HTCAPTION, 0);
}

void Form9::Refresh() { update(); }

void Form9::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Image());
}

void Form9::resizeEvent(QResizeEvent*) { fitCanvas(); }

// A window that was never shown has had no resize event yet: the steps size the picture too.
void Form9::fitCanvas()
{
    if (canvas_.PixelWidth() != width() || canvas_.PixelHeight() != height())
        canvas_.Resize(width(), height());
}

void Form9::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    Form_MouseDown(win::VbButton(event->button()), win::VbShift(event->modifiers()),
                   static_cast<vb::Single>(at.x()), static_cast<vb::Single>(at.y()));
}

void Form9::mouseDoubleClickEvent(QMouseEvent*) { Form_DblClick(); }
