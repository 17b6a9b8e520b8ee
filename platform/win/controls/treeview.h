#pragma once
// TreeView: nodes numbered from 1 in the order they were added, each under a parent node or at
// the top, with an icon of the tree's ImageList for its normal and for its selected state.
// NodeClick(Index) comes when the user clicks a node; code that selects a node raises nothing.
#include "platform/vb/types.h"
#include "platform/win/controls/control.h"
#include "platform/win/controls/imagelist.h"

#include <QTreeWidget>
#include <functional>
#include <vector>

namespace win {

class TreeView : public Control<QTreeWidget> {
    Q_OBJECT
public:
    std::function<void(vb::Integer Index)> OnNodeClick;

    explicit TreeView(QWidget* parent = nullptr);

    // The list must outlive the tree; its pictures are taken when a node is added.
    void SetImageList(const ImageList* images) { images_ = images; }
    // Adds a node under parent (0 for the top) and returns its number. Icons are numbers in the
    // ImageList, 0 for none; a parent that is no node is error 35600.
    int AddNode(const QString& text, int parent = 0, int image = 0, int selectedImage = 0);
    void Clear();
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    QString NodeText(int index) const;
    // Expands the node's parents and scrolls it into view.
    void EnsureVisible(int index);
    bool Expanded(int index) const;
    // The selected node's number, 0 when none.
    int SelectedNode() const;
    // Selects the node (VB's Selected = True); raises nothing.
    void SelectNode(int index);
    // Selects the node as a click does, and raises NodeClick (tests and keyboard-free callers).
    void ClickNode(int index);

private:
    QTreeWidgetItem* node(int index) const;
    int indexOf(const QTreeWidgetItem* item) const;
    void selectionMoved();
    void clicked(QTreeWidgetItem* item);

    const ImageList* images_ = nullptr;
    std::vector<QTreeWidgetItem*> nodes_;
    std::vector<std::pair<QIcon, QIcon>> icons_;
};

}  // namespace win
