#pragma once
// The planetarium's window: the view and the angle boxes of the 3D views, with picture buttons
// to zoom and turn, boxes for the axes, the greys and the names, and the mouse frame.
#include "plugins/starfield/space_window.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/frame.h"

namespace planetarium {

class Form1 : public starfield::SpaceWindow {
    Q_OBJECT
public:
    Form1();

    win::CommandButton Command1{this};  // zoom in
    win::CommandButton Command2{this};  // zoom out
    win::CommandButton Command3{this};  // AngB + 1
    win::CommandButton Command5{this};  // AngA + 1
    win::CommandButton Command4{this};  // AngC + 1
    win::CheckBox Check1{this};         // axes
    win::CheckBox Check3{this};         // greys
    win::CheckBox Check2{this};         // names
    win::Frame Frame1{this};
    win::OptionButton Option1{&Frame1};
    win::OptionButton Option2{&Frame1};
    win::OptionButton Option3{&Frame1};

protected:
    starfield::Layers CurrentLayers() const override;
};

}  // namespace planetarium
