#pragma once
// The main window that planetarium and starspace share: the black view Picture1 with the angle
// boxes Text1 (AngA), Text2 (AngB) and Text3 (AngC), the stars read at load, the turn buttons'
// and the zoom's steps, and the mouse drag. Each plug-in adds its own buttons and boxes, places
// everything and says which layers are on.
#include "plugins/skinned_window.h"
#include "plugins/starfield/space.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/textbox.h"

namespace starfield {

class SpaceWindow : public plugins::SkinnedWindow {
    Q_OBJECT
public:
    // clampDrag: the drag stops AngB and AngC at 0 and 359.
    explicit SpaceWindow(bool clampDrag);

    win::PictureBox Picture1{this};
    win::TextBox Text1{this};
    win::TextBox Text2{this};
    win::TextBox Text3{this};

    Stars stars;
    ViewAngles angles;
    float ViewHalf = kStartHalf;
    Drag drag;

    // Draws the view and shows AngA and AngB in their boxes.
    void DrawStars();
    // The buttons: one more degree of an angle, shown in its box, then a drawing.
    void TurnA();
    void TurnB();
    void TurnC();
    void ZoomIn();
    void ZoomOut();

protected:
    virtual Layers CurrentLayers() const = 0;
    // Reads data1.txt beside the library and draws; a failed read unloads the window.
    void Form_Load() override;

private:
    void SetViewHalf(float half);
    bool clampDrag_;
};

}  // namespace starfield
