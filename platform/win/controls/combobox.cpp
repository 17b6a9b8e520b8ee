#include "platform/win/controls/combobox.h"

#include "platform/vb/error.h"
#include "platform/win/controls/colors.h"
#include "platform/win/controls/listbox.h"

#include <QLineEdit>
#include <QStyle>

namespace win {

ComboBox::ComboBox(QWidget* parent) : Control<QComboBox>(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    InitColors(vbWindowBackground, vbWindowText);
    SetStyle(0);
    connect(this, &QComboBox::activated, this, &ComboBox::picked);
}

void ComboBox::SetStyle(int style)
{
    if (style < 0 || style > 2)
        vb::Raise(380);
    style_ = style;
    const QString text = Text();
    setEditable(style != 2);
    if (QLineEdit* edit = lineEdit()) {
        setCompleter(nullptr);
        connect(edit, &QLineEdit::textEdited, this, &ComboBox::edited, Qt::UniqueConnection);
        quietly([&] { setEditText(text); });
    }
}

void ComboBox::quietly(const std::function<void()>& change)
{
    ++quiet_;
    change();
    --quiet_;
    last_ = Text();
}

void ComboBox::picked(int)
{
    last_ = Text();
    RaiseEvent(OnClick);
}

void ComboBox::edited(const QString& text)
{
    if (quiet_ || text == last_)
        return;
    last_ = text;
    RaiseEvent(OnChange);
}

void ComboBox::AddItem(const QString& item, std::optional<int> index)
{
    if (index && (*index < 0 || *index > count()))
        vb::Raise(5);
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    const int at = index ? *index : sorted_ ? SortedPosition(items, item) : count();
    const bool wasEmpty = count() == 0;
    const QString text = Text();
    quietly([&] {
        insertItem(at, item);
        // Qt selects the first item put into an empty box; VB leaves the text alone.
        if (wasEmpty) {
            setCurrentIndex(-1);
            if (isEditable())
                setEditText(text);
        }
    });
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        vb::Raise(5);
    const bool current = index == currentIndex();
    const QString text = Text();
    quietly([&] {
        removeItem(index);
        if (current) {
            setCurrentIndex(-1);
            if (isEditable())
                setEditText(text);
        }
    });
}

void ComboBox::Clear()
{
    const QString before = Text();
    quietly([&] {
        clear();
        if (isEditable())
            setEditText(QString());
    });
    if (!before.isEmpty())
        RaiseEvent(OnChange);
}

QString ComboBox::List(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

int ComboBox::ListIndex() const
{
    const int current = currentIndex();
    if (!isEditable() || (current >= 0 && itemText(current) == currentText()))
        return current;
    for (int i = 0; i < count(); ++i) {
        if (QString::compare(itemText(i), currentText(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ComboBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        vb::Raise(380);
    quietly([&] {
        setCurrentIndex(index);
        if (isEditable())
            setEditText(List(index));
    });
}

QString ComboBox::Text() const { return currentText(); }

void ComboBox::SetText(const QString& text)
{
    int match = -1;
    for (int i = 0; i < count() && match < 0; ++i) {
        if (QString::compare(itemText(i), text, Qt::CaseInsensitive) == 0)
            match = i;
    }
    if (!isEditable()) {
        if (match < 0)
            vb::Raise(383);
        quietly([&] { setCurrentIndex(match); });
        return;
    }
    const QString before = Text();
    quietly([&] {
        setCurrentIndex(match);
        setEditText(text);
    });
    if (lineEdit())
        ShowTextFromStart(*lineEdit(), width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (text != before)
        RaiseEvent(OnChange);
}

}  // namespace win
