#pragma once
// ListView in report view: column headers over rows, each row a text and sub-items for the
// further columns, rows numbered from 1. ItemClick(Index) comes when the user clicks a row.
#include "platform/vb/types.h"
#include "platform/win/controls/control.h"

#include <QStringList>
#include <QTreeWidget>
#include <functional>

namespace win {

class ListView : public Control<QTreeWidget> {
    Q_OBJECT
public:
    std::function<void(vb::Integer Index)> OnItemClick;

    explicit ListView(QWidget* parent = nullptr);

    // ColumnHeaders: the default width is 1440 twips, as the common control's.
    void ClearColumns();
    void AddColumn(const QString& text, vb::Single widthTwips = 1440);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    QString ColumnText(int index) const;  // 1-based; "" outside

    // ListItems: the row's number; sub-items 1.. fill the columns after the first.
    void ClearItems();
    int AddItem(const QString& text);
    int ListCount() const { return topLevelItemCount(); }
    // Error 35600 for a row or sub-item outside the list.
    QString ItemText(int index) const;
    QString SubItem(int index, int sub) const;
    void SetSubItem(int index, int sub, const QString& text);
    // Selects the row as a click does, and raises ItemClick.
    void ClickItem(int index);

private:
    QTreeWidgetItem* row(int index) const;
    void clicked(QTreeWidgetItem* item);
    void showColumns();

    QStringList columns_;
};

}  // namespace win
