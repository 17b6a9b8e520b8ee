#pragma once
// The places list: a report view with a check box and six columns a row. MouseDown comes before
// the press selects a row and ItemClick right after it, for either button, while the button is
// still down; MouseUp on the release.
#include "platform/win/controls/control.h"

#include <QTreeWidget>
#include <functional>

namespace mapedit {

class ListView : public win::Control<QTreeWidget> {
    Q_OBJECT
public:
    using MouseHandler = std::function<void(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y)>;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    std::function<void(QTreeWidgetItem* Item)> OnItemClick;

    explicit ListView(QWidget* parent = nullptr);

    // The selected row, or none.
    QTreeWidgetItem* SelectedItem() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mapedit
