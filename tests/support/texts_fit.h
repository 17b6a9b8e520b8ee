#pragma once
// Whether the texts of a window fit their controls in the fonts that stand for the Windows
// fonts: captions of buttons, check boxes, option buttons, frames, labels and caption bars.
#include "platform/skin/caption.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/label.h"
#include "platform/win/form.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// One text that does not fit, for the failure message.
struct Misfit {
    QString where;
    QString text;
    QSizeF needed, room;
};

struct Report {
    std::vector<Misfit> misfits;
    QStringList checked;
};

inline std::string Describe(const std::vector<Misfit>& misfits)
{
    QString out;
    for (const Misfit& m : misfits)
        out += QStringLiteral("\n  %1 \"%2\": needs %3 x %4, has %5 x %6")
                   .arg(m.where, m.text)
                   .arg(m.needed.width())
                   .arg(m.needed.height())
                   .arg(m.room.width())
                   .arg(m.room.height());
    return out.toStdString();
}

// The text laid out in the room with the flags (word wrap or not) must stay inside it. Below the
// last line only the ink counts: a label as high as its digits, whose descent the box cuts off,
// shows them whole, as on Windows.
inline void Check(Report& report, const QString& where, const QFont& font, const QRectF& room, int flags,
                  const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    report.checked << text;
    const QFontMetricsF metrics(font);
    const QRectF needed = metrics.boundingRect(room, flags, text);
    const double inkBelow = std::max(0.0, metrics.tightBoundingRect(text).bottom());
    const double height = needed.height() - metrics.descent() + inkBelow;
    constexpr double kSlack = 0.5;  // fractional advances that round into the last pixel
    if (needed.width() > room.width() + kSlack || height > room.height() + kSlack)
        report.misfits.push_back({where, text, QSizeF(needed.width(), height), room.size()});
}

// The window that holds the control (hosted windows sit inside the main window's picture).
inline const QWidget& FormOf(const QWidget& w)
{
    const QWidget* top = &w;
    while (top->parentWidget() && !qobject_cast<const win::Form*>(top))
        top = top->parentWidget();
    return *top;
}

// The room for the caption of a check or option button in the graphical style, which draws it as
// a button face; nullptr for any other control.
inline std::optional<QRect> GraphicalRoom(QWidget* w)
{
    const auto inside = [](const QRect& rect, const gdi::Picture& picture) {
        QRect room = rect.adjusted(3, 3, -3, -3);
        if (!picture.IsEmpty())
            room.setTop(room.top() + picture.Height());
        return room;
    };
    if (auto* c = qobject_cast<win::CheckBox*>(w); c && c->Style() == win::vbButtonGraphical)
        return inside(c->rect(), c->Picture());
    if (auto* o = qobject_cast<win::OptionButton*>(w); o && o->Style() == win::vbButtonGraphical)
        return inside(o->rect(), o->Picture());
    return std::nullopt;
}

// The controls of one window, those of the windows it hosts left to their own walk. A control
// hidden itself is left out; one on a page that is not shown now is checked as well.
inline void CheckWidgets(Report& report, QWidget& form)
{
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->isHidden() || &FormOf(*w) != &form)
            continue;
        const QString where = QString::fromLatin1(form.metaObject()->className()) + QStringLiteral(" ") +
                              QString::fromLatin1(w->metaObject()->className());
        if (auto* b = qobject_cast<win::CommandButton*>(w)) {
            if (b->icon().isNull())
                Check(report, where, b->font(), b->CaptionRect(), win::CommandButton::kCaptionFlags, b->text());
        } else if (const std::optional<QRect> g = GraphicalRoom(w)) {
            // A button face: the caption wraps under the picture inside the bevel.
            Check(report, where, w->font(), *g, int(Qt::TextWordWrap), static_cast<QAbstractButton*>(w)->text());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* a = static_cast<QAbstractButton*>(w);
            report.checked << a->text();
            if (!a->text().isEmpty() && a->sizeHint().width() > a->width())
                report.misfits.push_back({where, a->text(), a->sizeHint(), a->size()});
        } else if (auto* l = qobject_cast<win::Label*>(w)) {
            Check(report, where, l->font(), l->rect(), l->AutoSize() ? 0 : int(Qt::TextWordWrap),
                  win::WithoutMnemonics(l->Caption()));
        } else if (auto* f = qobject_cast<win::Frame*>(w)) {
            // The title stands on the frame's top line, between its corners.
            Check(report, where, f->font(), f->rect().adjusted(8, 0, -8, 0), 0, f->Caption());
        } else if (auto* c = qobject_cast<skin::JSCaption*>(w)) {
            const skin::CaptionLook look = c->Look();
            const int left = skin::TextLeft(c->rect(), look), right = skin::TextRight(c->rect(), look);
            Check(report, where, look.font, QRectF(left, 0, right - left, c->height()), 0, look.text);
        }
    }
}

}  // namespace testsupport
