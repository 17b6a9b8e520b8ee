#include "platform/win/controls/listview.h"

#include "platform/vb/error.h"
#include "platform/win/controls/colors.h"

#include <QHeaderView>
#include <algorithm>

namespace win {

namespace {

[[noreturn]] void OutOfBounds() { vb::Raise(35600, QStringLiteral("Index out of bounds")); }

}  // namespace

ListView::ListView(QWidget* parent) : Control<QTreeWidget>(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    InitColors(vbWindowBackground, vbWindowText);
    showColumns();
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clicked(item); });
}

void ListView::showColumns()
{
    setColumnCount(std::max(1, ColumnCount()));
    QStringList labels = columns_;
    if (labels.isEmpty())
        labels << QString();
    setHeaderLabels(labels);
}

void ListView::ClearColumns()
{
    columns_.clear();
    showColumns();
}

void ListView::AddColumn(const QString& text, vb::Single widthTwips)
{
    columns_ << text;
    showColumns();
    setColumnWidth(ColumnCount() - 1, PixelsX(widthTwips));
}

QString ListView::ColumnText(int index) const
{
    return index >= 1 && index <= ColumnCount() ? columns_[index - 1] : QString();
}

void ListView::ClearItems() { clear(); }

int ListView::AddItem(const QString& text)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    return ListCount();
}

QTreeWidgetItem* ListView::row(int index) const
{
    if (index < 1 || index > ListCount())
        OutOfBounds();
    return topLevelItem(index - 1);
}

QString ListView::ItemText(int index) const { return row(index)->text(0); }

QString ListView::SubItem(int index, int sub) const
{
    if (sub < 1 || sub >= ColumnCount())
        OutOfBounds();
    return row(index)->text(sub);
}

void ListView::SetSubItem(int index, int sub, const QString& text)
{
    if (sub < 1 || sub >= ColumnCount())
        OutOfBounds();
    row(index)->setText(sub, text);
}

void ListView::ClickItem(int index)
{
    QTreeWidgetItem* item = row(index);
    setCurrentItem(item);
    clicked(item);
}

void ListView::clicked(QTreeWidgetItem* item)
{
    const int index = indexOfTopLevelItem(item);
    if (index >= 0)
        RaiseEvent(OnItemClick, index + 1);
}

}  // namespace win
