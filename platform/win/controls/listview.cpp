#include "platform/win/controls/listview.h"

#include "platform/vb/error.h"
#include "platform/win/controls/colors.h"

#include <QHeaderView>
#include <algorithm>

namespace win {

namespace {

constexpr int kIconRole = Qt::UserRole + 1;

[[noreturn]] void OutOfBounds() { vb::Raise(35600); }

}  // namespace

ListView::ListView(QWidget* parent) : Control<QTreeWidget>(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setMinimumSectionSize(0);  // a column is as narrow as the program sets it
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    InitColors(vbWindowBackground, vbWindowText);
    showColumns();
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clicked(item); });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int logical) {
        if (logical < ColumnCount())
            RaiseEvent(OnColumnClick, logical + 1);
    });
}

void ListView::showColumns()
{
    setColumnCount(std::max(1, ColumnCount()));
    QStringList labels = columns_;
    if (labels.isEmpty())
        labels << QString();
    setHeaderLabels(labels);
    for (int c = 0; c < std::max(1, ColumnCount()); ++c) {
        const int icon = c < ColumnCount() ? columnIcons_[c] : 0;
        headerItem()->setIcon(c, icon > 0 && headerIcons_ ? headerIcons_->Icon(icon) : QIcon());
    }
}

void ListView::ClearColumns()
{
    columns_.clear();
    columnIcons_.clear();
    showColumns();
}

void ListView::AddColumn(const QString& text, vb::Single widthTwips, int icon)
{
    if (icon > 0 && headerIcons_)
        headerIcons_->ListImage(icon);  // 35600 for a picture the list lacks
    columns_ << text;
    columnIcons_ << icon;
    showColumns();
    setColumnWidth(ColumnCount() - 1, PixelsX(widthTwips));
}

QString ListView::ColumnText(int index) const
{
    return index >= 1 && index <= ColumnCount() ? columns_[index - 1] : QString();
}

vb::Single ListView::ColumnWidth(int index) const
{
    if (index < 1 || index > ColumnCount())
        OutOfBounds();
    return TwipsX(columnWidth(index - 1));
}

int ListView::ColumnIcon(int index) const
{
    if (index < 1 || index > ColumnCount())
        OutOfBounds();
    return columnIcons_[index - 1];
}

void ListView::ClearItems() { clear(); }

int ListView::AddItem(const QString& text)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    if (sorted_)
        sortRows();
    return indexOfTopLevelItem(item) + 1;
}

QTreeWidgetItem* ListView::row(int index) const
{
    if (index < 1 || index > ListCount())
        OutOfBounds();
    return topLevelItem(index - 1);
}

int ListView::subColumn(int sub) const
{
    if (sub < 1 || sub >= ColumnCount())
        OutOfBounds();
    return sub;
}

QString ListView::ItemText(int index) const { return row(index)->text(0); }

QString ListView::SubItem(int index, int sub) const
{
    QTreeWidgetItem* item = row(index);
    return item->text(subColumn(sub));
}

void ListView::SetSubItem(int index, int sub, const QString& text)
{
    QTreeWidgetItem* item = row(index);
    item->setText(subColumn(sub), text);
    if (sorted_ && sortKey_ == sub)
        sortRows();
}

void ListView::SetSubItemIcon(int index, int sub, int icon)
{
    QTreeWidgetItem* item = row(index);
    const int col = subColumn(sub);
    if (icon > 0 && !smallIcons_)
        vb::Raise(35613);
    item->setIcon(col, icon > 0 ? smallIcons_->Icon(icon) : QIcon());
    item->setData(col, kIconRole, icon);
}

int ListView::SubItemIcon(int index, int sub) const
{
    QTreeWidgetItem* item = row(index);
    return item->data(subColumn(sub), kIconRole).toInt();
}

void ListView::SetSubItemToolTip(int index, int sub, const QString& text)
{
    QTreeWidgetItem* item = row(index);
    item->setToolTip(subColumn(sub), text);
}

QString ListView::SubItemToolTip(int index, int sub) const
{
    QTreeWidgetItem* item = row(index);
    return item->toolTip(subColumn(sub));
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

void ListView::SetSorted(bool on)
{
    sorted_ = on;
    if (sorted_)
        sortRows();
}

void ListView::SetSortKey(int key)
{
    if (key < 0)
        vb::Raise(380);
    sortKey_ = key;
    if (sorted_)
        sortRows();
}

void ListView::SetSortOrder(int order)
{
    if (order != 0 && order != 1)
        vb::Raise(380);
    sortOrder_ = order;
    if (sorted_)
        sortRows();
}

void ListView::sortRows()
{
    QList<QTreeWidgetItem*> rows;
    while (topLevelItemCount() > 0)
        rows.append(takeTopLevelItem(0));
    const int key = sortKey_;
    const bool descending = sortOrder_ == 1;
    std::stable_sort(rows.begin(), rows.end(), [key, descending](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int c = QString::compare(a->text(key), b->text(key), Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });
    addTopLevelItems(rows);
}

}  // namespace win
