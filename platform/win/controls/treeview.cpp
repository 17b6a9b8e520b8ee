#include "platform/win/controls/treeview.h"

#include "platform/vb/error.h"
#include "platform/win/controls/colors.h"

#include <QHeaderView>
#include <QPixmap>

namespace win {

TreeView::TreeView(QWidget* parent) : Control<QTreeWidget>(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Top-level nodes without lines or buttons, as the common control's default line style draws
    // them; texts are never shortened, a horizontal scroll bar shows what does not fit.
    setRootIsDecorated(false);
    setIndentation(16);
    setTextElideMode(Qt::ElideNone);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setFrameShape(QFrame::StyledPanel);
    InitColors(vbWindowBackground, vbWindowText);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clicked(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { selectionMoved(); });
}

QTreeWidgetItem* TreeView::node(int index) const
{
    if (index < 1 || index > NodeCount())
        vb::Raise(35600);
    return nodes_[static_cast<size_t>(index - 1)];
}

int TreeView::indexOf(const QTreeWidgetItem* item) const
{
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i] == item)
            return static_cast<int>(i) + 1;
    return 0;
}

int TreeView::AddNode(const QString& text, int parent, int image, int selectedImage)
{
    QTreeWidgetItem* under = parent == 0 ? nullptr : node(parent);
    const auto icon = [this](int number) {
        return number == 0 || !images_ ? QIcon() : QIcon(QPixmap::fromImage(images_->ListImage(number).Image()));
    };
    const QIcon normal = icon(image), selected = icon(selectedImage);
    auto* item = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setIcon(0, normal);
    nodes_.push_back(item);
    icons_.emplace_back(normal, selected);
    return NodeCount();
}

void TreeView::Clear()
{
    clear();
    nodes_.clear();
    icons_.clear();
}

QString TreeView::NodeText(int index) const { return node(index)->text(0); }

void TreeView::EnsureVisible(int index)
{
    QTreeWidgetItem* item = node(index);
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    scrollToItem(item);
}

bool TreeView::Expanded(int index) const { return node(index)->isExpanded(); }

int TreeView::SelectedNode() const { return indexOf(currentItem()); }

void TreeView::SelectNode(int index) { setCurrentItem(node(index)); }

void TreeView::ClickNode(int index)
{
    QTreeWidgetItem* item = node(index);
    setCurrentItem(item);
    clicked(item);
}

// The selected node shows its selected icon, the others their normal one.
void TreeView::selectionMoved()
{
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const auto& [normal, selected] = icons_[i];
        nodes_[i]->setIcon(0, nodes_[i] == currentItem() && !selected.isNull() ? selected : normal);
    }
}

void TreeView::clicked(QTreeWidgetItem* item)
{
    if (const int index = indexOf(item))
        RaiseEvent(OnNodeClick, index);
}

}  // namespace win
