#include "settings/usercontrol3.h"

#include "platform/win/controls/colors.h"

#include <QPainter>

UserControl3::UserControl3(QWidget* parent) : win::UserControl(parent)
{
    // The design size; its first resize at once fixes the height and the lines' length.
    Move(0, 0, 2115, 180);
}

// Setting the height here brings one more resize, which finds the height as it wants it.
void UserControl3::UserControl_Resize()
{
    SetHeight(FixedHeight());
    Line1.X1 = Line2.X1 = 0;
    Line1.Y1 = Line1.Y2 = 0;
    Line2.Y1 = Line2.Y2 = 1;
    Line1.X2 = Line2.X2 = width();
    update();
}

void UserControl3::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Line* line : {&Line1, &Line2}) {
        const int x1 = int(line->X1), x2 = int(line->X2), y = int(line->Y1);
        p.fillRect(QRect(x1, y, x2 - x1, line->BorderWidth), win::ToQColor(qint32(line->BorderColor)));
    }
}
