#pragma once
// UserControl1: the side panel's three-tab strip. The header of tabs "Инфо", "Погода" and
// "Plugins" is drawn with shapes, labels and small pictures; the containing window places its own
// controls in the body below, each with the number of the tab that shows it in its Tag. A click on
// a tab's label or picture selects that tab and shows exactly the placed controls of that number.
#include "platform/win/controls/image.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/shape.h"
#include "platform/win/controls/usercontrol.h"

#include <QStringList>
#include <vector>

class UserControl1 : public win::UserControl {
    Q_OBJECT
public:
    explicit UserControl1(QWidget* parent = nullptr);

    win::Shape Shape3{this};  // the header's frame
    win::Shape Shape1{this};
    win::Shape Shape4{this};
    win::Shape Shape5{this};
    win::Shape Shape2{this};  // covers the tabs' lower edges
    win::Label Label6{this};
    win::Image Image1{this};
    win::Label Label7{this};
    win::Image Image2{this};
    win::Label Label1{this};
    win::Image Image3{this};

    void Label6_Click() { SelectTab(1); }
    void Image1_Click() { SelectTab(1); }
    void Label7_Click() { SelectTab(2); }
    void Image2_Click() { SelectTab(2); }
    void Label1_Click() { SelectTab(3); }
    void Image3_Click() { SelectTab(3); }

    // The header's elements by name, front to back.
    QStringList Stacking() const;

protected:
    void UserControl_Resize() override;

private:
    struct Tab {
        win::Shape* shape;
        win::Label* label;
        win::Image* picture;
    };
    void SelectTab(int k);
    void BringToFront(QWidget* element);
    // Stacks the header as order_ says, with the placed controls in front of all of it: they are
    // windows of their own, which the header's light controls never cover.
    void Restack();
    bool IsHeader(const QWidget* w) const;

    Tab tabs_[3];
    std::vector<QWidget*> order_;  // the header, front to back
};
