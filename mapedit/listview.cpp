#include "mapedit/listview.h"

#include "platform/win/controls/mouse.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace mapedit {

ListView::ListView(QWidget* parent) : Control<QTreeWidget>(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

QTreeWidgetItem* ListView::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? currentItem() : selected.front();
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = win::TwipsAt(*event);
    if (!win::RaiseEvent(OnMouseDown, win::VbButton(event->button()), win::VbShift(event->modifiers()),
                         vb::Single(at.x()), vb::Single(at.y())))
        return;
    QTreeWidget::mousePressEvent(event);
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint())) {
        setCurrentItem(item);
        win::RaiseEvent(OnItemClick, item);
    }
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    const QPointF at = win::TwipsAt(*event);
    win::RaiseEvent(OnMouseUp, win::VbButton(event->button()), win::VbShift(event->modifiers()),
                    vb::Single(at.x()), vb::Single(at.y()));
}

}  // namespace mapedit
