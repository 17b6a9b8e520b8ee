#include "platform/win/controls/textbox.h"

#include "platform/win/controls/colors.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace win {

TextBox::TextBox(QWidget* parent) : Control<QWidget>(parent)
{
    InitColors(vbWindowBackground, vbWindowText);
    build();
}

QWidget* TextBox::Editor() const
{
    if (line_)
        return line_;
    return lines_;
}

void TextBox::build()
{
    delete line_;
    delete lines_;
    line_ = nullptr;
    lines_ = nullptr;
    if (multiLine_) {
        lines_ = new QPlainTextEdit(this);
        QString text = last_;
        lines_->setPlainText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        lines_->setReadOnly(locked_);
        lines_->setFrameShape(borderStyle_ == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
        lines_->setVerticalScrollBarPolicy(scrollBars_ & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        lines_->setHorizontalScrollBarPolicy(scrollBars_ & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal bar a multi-line box wraps at words.
        lines_->setLineWrapMode(scrollBars_ & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        connect(lines_, &QPlainTextEdit::textChanged, this, &TextBox::edited);
    } else {
        line_ = new QLineEdit(last_, this);
        line_->setReadOnly(locked_);
        line_->setFrame(borderStyle_ == 1);
        connect(line_, &QLineEdit::textChanged, this, &TextBox::edited);
    }
    Editor()->setGeometry(rect());
    Editor()->show();
}

QString TextBox::Text() const
{
    if (line_)
        return line_->text();
    return lines_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TextBox::SetText(const QString& text)
{
    if (line_) {
        line_->setText(text);
        ShowTextFromStart(*line_, width());
        return;
    }
    QString plain = text;
    lines_->setPlainText(plain.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TextBox::edited()
{
    const QString now = Text();
    if (now == last_)
        return;
    last_ = now;
    RaiseEvent(OnChange);
}

void TextBox::SetLocked(bool locked)
{
    locked_ = locked;
    if (line_)
        line_->setReadOnly(locked);
    else
        lines_->setReadOnly(locked);
}

void TextBox::SetMultiLine(bool on)
{
    if (on == multiLine_)
        return;
    multiLine_ = on;
    build();
}

void TextBox::SetScrollBars(int bars)
{
    if (bars < 0 || bars > 3)
        vb::Raise(380);
    scrollBars_ = bars;
    if (multiLine_)
        build();
}

void TextBox::SetBorderStyle(int style)
{
    if (style != 0 && style != 1)
        vb::Raise(380);
    borderStyle_ = style;
    build();
}

void TextBox::resizeEvent(QResizeEvent*) { Editor()->setGeometry(rect()); }

}  // namespace win
