#include "platform/win/controls/control.h"

#include "platform/gdi/canvas.h"
#include "platform/win/controls/colors.h"

#include <QCursor>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

namespace win {

QPoint ClientOrigin(const QWidget* container)
{
    const auto* c = dynamic_cast<const Container*>(container);
    return c ? c->ClientOrigin() : QPoint();
}

namespace detail {

QFont DefaultFont() { return gdi::MakeFont(QStringLiteral("MS Sans Serif"), 8.25); }

void ApplyPointer(QWidget* widget, int pointer, const gdi::Picture& icon)
{
    static const struct { int vb; Qt::CursorShape qt; } shapes[] = {
        {vbArrow, Qt::ArrowCursor},        {vbCrosshair, Qt::CrossCursor},
        {vbIbeam, Qt::IBeamCursor},        {vbIconPointer, Qt::ArrowCursor},
        {vbSizePointer, Qt::SizeAllCursor}, {vbSizeNESW, Qt::SizeBDiagCursor},
        {vbSizeNS, Qt::SizeVerCursor},     {vbSizeNWSE, Qt::SizeFDiagCursor},
        {vbSizeWE, Qt::SizeHorCursor},     {vbUpArrow, Qt::UpArrowCursor},
        {vbHourglass, Qt::WaitCursor},     {vbNoDrop, Qt::ForbiddenCursor},
        {vbArrowHourglass, Qt::BusyCursor}, {vbArrowQuestion, Qt::WhatsThisCursor},
        {vbSizeAll, Qt::SizeAllCursor},
    };
    if (pointer == vbCustom) {
        if (icon.IsEmpty())
            widget->setCursor(Qt::ArrowCursor);
        else
            widget->setCursor(QCursor(QPixmap::fromImage(icon.Image())));
        return;
    }
    for (const auto& s : shapes) {
        if (s.vb == pointer) {
            widget->setCursor(s.qt);
            return;
        }
    }
    widget->unsetCursor();
}

void ApplyColors(QWidget* widget, qint32 back, qint32 fore, bool fill)
{
    QPalette p = widget->palette();
    const QColor b = ToQColor(back);
    const QColor f = ToQColor(fore);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, b);
        p.setColor(group, QPalette::Base, b);
        p.setColor(group, QPalette::Button, b);
    }
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, f);
        p.setColor(group, QPalette::Text, f);
        p.setColor(group, QPalette::ButtonText, f);
    }
    const QColor grey = ToQColor(vbGrayText);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    widget->setPalette(p);
    widget->setAutoFillBackground(fill);
}

}  // namespace detail
void ShowTextFromStart(QLineEdit& edit, int boxWidth)
{
    constexpr int kMargins = 6;  // the box's frame and the line's own margins
    if (edit.fontMetrics().horizontalAdvance(edit.text()) > boxWidth - kMargins)
        edit.setCursorPosition(0);
}

}  // namespace win
