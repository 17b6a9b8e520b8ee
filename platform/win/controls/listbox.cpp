#include "platform/win/controls/listbox.h"

#include "platform/vb/error.h"
#include "platform/win/controls/colors.h"

#include <QMouseEvent>

namespace win {
namespace {
[[noreturn]] void badIndex() { vb::Raise(381); }
}  // namespace

int SortedPosition(const QStringList& items, const QString& item)
{
    for (int i = 0; i < items.size(); ++i) {
        if (QString::compare(items[i], item, Qt::CaseInsensitive) > 0)
            return i;
    }
    return int(items.size());
}

ListBox::ListBox(QWidget* parent) : Control<QListWidget>(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    InitColors(vbWindowBackground, vbWindowText);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!quiet_ && !pressing_)
            RaiseEvent(OnClick);
    });
    connect(this, &QListWidget::itemChanged, this, &ListBox::checkChanged);
}

QStringList ListBox::texts() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all << item(i)->text();
    return all;
}

void ListBox::makeItem(QListWidgetItem* it)
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (style_ == 1) {
        flags |= Qt::ItemIsUserCheckable;
        if (it->data(Qt::CheckStateRole).isNull())
            it->setCheckState(Qt::Unchecked);
    } else {
        it->setData(Qt::CheckStateRole, QVariant());
    }
    it->setFlags(flags);
}

void ListBox::AddItem(const QString& text, std::optional<int> index)
{
    if (index && (*index < 0 || *index > count()))
        vb::Raise(5);
    const int at = index ? *index : sorted_ ? SortedPosition(texts(), text) : count();
    ++quiet_;
    auto* it = new QListWidgetItem(text);
    makeItem(it);
    insertItem(at, it);
    --quiet_;
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        vb::Raise(5);
    ++quiet_;
    delete takeItem(index);
    --quiet_;
}

void ListBox::Clear()
{
    ++quiet_;
    clear();
    --quiet_;
}

QString ListBox::List(int index) const
{
    return index >= 0 && index < count() ? item(index)->text() : QString();
}

void ListBox::SetList(int index, const QString& text)
{
    if (index < 0 || index >= count())
        badIndex();
    ++quiet_;
    item(index)->setText(text);
    --quiet_;
}

void ListBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        vb::Raise(380);
    ++quiet_;
    if (index < 0) {
        setCurrentItem(nullptr);
        clearSelection();
    } else {
        setCurrentRow(index);
    }
    --quiet_;
}

QString ListBox::Text() const { return List(currentRow()); }

void ListBox::SetStyle(int style)
{
    if (style != 0 && style != 1)
        vb::Raise(380);
    style_ = style;
    ++quiet_;
    for (int i = 0; i < count(); ++i)
        makeItem(item(i));
    --quiet_;
}

bool ListBox::Selected(int index) const
{
    if (index < 0 || index >= count())
        badIndex();
    const QListWidgetItem* it = item(index);
    return style_ == 1 ? it->checkState() == Qt::Checked : it->isSelected();
}

void ListBox::SetSelected(int index, bool on)
{
    if (index < 0 || index >= count())
        badIndex();
    ++quiet_;
    if (style_ == 1)
        item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    else if (on)
        setCurrentRow(index);
    else if (currentRow() == index)
        SetListIndex(-1);
    --quiet_;
}

void ListBox::checkChanged(QListWidgetItem* it)
{
    if (quiet_ || style_ != 1)
        return;
    RaiseEvent(OnItemCheck, vb::Integer(row(it)));
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // As in Windows' list boxes only the left button selects.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    pressing_ = true;
    QListWidget::mousePressEvent(event);
    pressing_ = false;
    if (itemAt(event->position().toPoint()))
        RaiseEvent(OnClick);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidgetItem* it = itemAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !it || row(it) != currentRow()) {
        mousePressEvent(event);
        return;
    }
    RaiseEvent(OnDblClick);
}

}  // namespace win
