/*
 * Builds a small frameless window, a filled card with captions on it, entirely in the constructor.
 * The labels let the mouse through, so a press on the text still reaches the window's own handler,
 * which unloads it. ShowAbout works on the shared default instance, so callers hold no window of
 * their own.
 */
#include "plugins/moon/form1.h"

#include "platform/gdi/canvas.h"
#include "platform/gdi/types.h"
#include "platform/win/application.h"

#include <QPainter>

namespace Moon {
namespace {

void SetProductFont(win::Label& label)
{
    label.setFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 12, true));
    label.SetBackStyle(0);
    label.SetAutoSize(true);
    // Clicks go to the window, which closes on any of them.
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

Form1::Form1() : win::Form(Qt::Tool | Qt::FramelessWindowHint)
{
    resize(win::PixelsX(3420), win::PixelsY(1905));

    Shape1.SetKind(4);
    Shape1.SetFillStyle(0);
    Shape1.SetFillColor(gdi::RGB(255, 255, 192));
    Shape1.SetBorderColor(gdi::RGB(93, 106, 125));
    Shape1.Move(90, 450, 3210, 1275);

    // The grey copy sits 15 units left of the black one and 15 below it (120, 105 against 135,
    // 90). Label2 is declared before Label1, so the black text is stacked on top.
    SetProductFont(Label2);
    Label2.SetForeColor(gdi::RGB(128, 128, 128));
    Label2.Move(120, 105);
    Label2.SetCaption(QStringLiteral("Tavoro Studio"));
    SetProductFont(Label1);
    Label1.SetForeColor(gdi::RGB(0, 0, 0));
    Label1.Move(135, 90);
    Label1.SetCaption(QStringLiteral("Tavoro Studio"));

    Label3.SetBackStyle(0);
    Label3.SetAutoSize(true);
    Label3.setAttribute(Qt::WA_TransparentForMouseEvents);
    Label3.Move(270, 630);
    Label3.SetCaption(QStringLiteral("Фазы Луны по алгоритмам\nЖана Меёса (1991).\nСнимок Луны: НАСА,\nГеологическая служба США."));
}

void Form1::Form_Click() { Unload(); }

void Form1::mousePressEvent(QMouseEvent*)
{
    win::RunGuarded([this] { Form_Click(); });
}

// The single fixed border of a window without a caption.
void Form1::paintEvent(QPaintEvent* event)
{
    win::Form::paintEvent(event);
    QPainter p(this);
    p.setPen(QColor(0, 0, 0));
    // A one-pixel pen draws one pixel past the rectangle's right and bottom; without the -1 those
    // two sides would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowAbout() { win::DefaultInstance<Form1>().Show(); }

}  // namespace Moon
