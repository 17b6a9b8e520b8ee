#pragma once
// ListView in report view: column headers over rows, each row a text and sub-items for the
// further columns, rows numbered from 1. Headers may carry pictures of ColumnHeaderIcons and
// sub-items pictures of SmallIcons and tooltips. ItemClick(Index) comes when the user clicks a
// row, ColumnClick(Index) when the user clicks a header; the view sorts nothing by itself on a
// click. While Sorted is on, the rows stand in order of column SortKey + 1 (0 the row's text),
// compared as text with letter case ignored, ascending for SortOrder 0 and descending for 1;
// rows that compare equal keep their order, and a row's number is its place.
#include "platform/vb/types.h"
#include "platform/win/controls/control.h"
#include "platform/win/controls/imagelist.h"

#include <QList>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

namespace win {

class ListView : public Control<QTreeWidget> {
    Q_OBJECT
public:
    std::function<void(vb::Integer Index)> OnItemClick;
    std::function<void(vb::Integer ColumnHeaderIndex)> OnColumnClick;

    explicit ListView(QWidget* parent = nullptr);

    void SetColumnHeaderIcons(const ImageList* images) { headerIcons_ = images; }
    void SetSmallIcons(const ImageList* images) { smallIcons_ = images; }

    // ColumnHeaders: the default width is 1440 twips, as the common control's; icon is a
    // picture of ColumnHeaderIcons, 0 for none.
    void ClearColumns();
    void AddColumn(const QString& text, vb::Single widthTwips = 1440, int icon = 0);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    QString ColumnText(int index) const;  // 1-based; "" outside
    // Error 35600 for a column outside the headers.
    vb::Single ColumnWidth(int index) const;
    int ColumnIcon(int index) const;

    // ListItems: the row's number; sub-items 1.. fill the columns after the first.
    void ClearItems();
    int AddItem(const QString& text);
    int ListCount() const { return topLevelItemCount(); }
    // Error 35600 for a row or sub-item outside the list.
    QString ItemText(int index) const;
    QString SubItem(int index, int sub) const;
    void SetSubItem(int index, int sub, const QString& text);
    // A sub-item's picture (of SmallIcons, 0 none) and tooltip.
    void SetSubItemIcon(int index, int sub, int icon);
    int SubItemIcon(int index, int sub) const;
    void SetSubItemToolTip(int index, int sub, const QString& text);
    QString SubItemToolTip(int index, int sub) const;
    // Selects the row as a click does, and raises ItemClick.
    void ClickItem(int index);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);
    int SortKey() const { return sortKey_; }
    void SetSortKey(int key);  // below 0 is error 380
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);  // other than 0 and 1 is error 380

private:
    QTreeWidgetItem* row(int index) const;
    int subColumn(int sub) const;
    void clicked(QTreeWidgetItem* item);
    void showColumns();
    void sortRows();

    QStringList columns_;
    QList<int> columnIcons_;
    const ImageList* headerIcons_ = nullptr;
    const ImageList* smallIcons_ = nullptr;
    bool sorted_ = false;
    int sortKey_ = 0;
    int sortOrder_ = 0;
};

}  // namespace win
