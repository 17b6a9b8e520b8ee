#include "platform/win/controls/label.h"

#include "platform/win/controls/colors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace win {

Label::Label(QWidget* parent) : Control<QWidget>(parent)
{
    setMouseTracking(true);
    InitColors(vbButtonFace, vbButtonText);
}

void Label::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    fit();
    update();
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    fit();
}

void Label::SetBackStyle(int style)
{
    if (style != 0 && style != 1)
        vb::Raise(380);
    backStyle_ = style;
    update();
}

void Label::SetAlignment(int alignment)
{
    if (alignment < 0 || alignment > 2)
        vb::Raise(380);
    alignment_ = alignment;
    update();
}

QString WithoutMnemonics(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

QString Label::shownText() const
{
    QString text = caption_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

int Label::textFlags() const
{
    static constexpr int align[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    int flags = align[alignment_] | Qt::AlignTop | Qt::TextShowMnemonic;
    if (!autoSize_)
        flags |= Qt::TextWordWrap;
    return flags;
}

void Label::fit()
{
    if (!autoSize_)
        return;
    // The text's advance, as GDI measures it, line by line.
    const QFontMetrics fm(font());
    const QStringList lines = shownText().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(WithoutMnemonics(line)));
    // One line is a line high, as in GDI; more are as high as the painter lays them out, which
    // may be a fraction of a pixel more for each.
    int height = fm.height();
    if (lines.size() > 1)
        height = std::max(fm.height() * int(lines.size()),
                          fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), textFlags(), shownText()).height());
    resize(width, height);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fit();
    Control<QWidget>::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (backStyle_ == 1)
        p.fillRect(rect(), ToQColor(BackColor()));
    p.setPen(isEnabled() ? ToQColor(ForeColor()) : ToQColor(vbGrayText));
    p.setFont(font());
    p.drawText(rect(), textFlags(), shownText());
}

void Label::mousePressEvent(QMouseEvent* event) { MousePressed(*event, TwipsAt(*event)); }
void Label::mouseDoubleClickEvent(QMouseEvent* event) { MouseDoubleClicked(*event, TwipsAt(*event)); }
void Label::mouseMoveEvent(QMouseEvent* event) { MouseMoved(*event, TwipsAt(*event)); }

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    MouseReleased(*event, TwipsAt(*event), rect().contains(event->position().toPoint()));
}

}  // namespace win
