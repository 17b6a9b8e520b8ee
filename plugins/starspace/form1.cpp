#include "plugins/starspace/form1.h"

#include "plugins/starfield/library.h"
#include "core/window_look.h"

namespace starspace {

Form1::Form1() : SpaceWindow(true)
{
    setWindowTitle(kName);
    resize(win::PixelsX(7860), win::PixelsY(9390));
    look::SetBackColor(*this, QColor(205, 205, 205));

    starfield::NameControls({{&Command1, "Command1"}, {&Command2, "Command2"}, {&Command3, "Command3"},
                             {&Command4, "Command4"}, {&Command5, "Command5"}, {&Check1, "Check1"}});
    Picture1.Move(180, 495, 7500, 7500);
    Text1.Move(1635, 8295, 465, 285);
    Text2.Move(2220, 8295, 465, 285);
    Text3.Move(2805, 8295, 465, 285);
    Command1.Move(1635, 8655, 510, 465);
    Command2.Move(2220, 8655, 510, 465);
    Command5.Move(2805, 8655, 510, 465);
    Command3.Move(210, 8715, 1140, 375);
    Command4.Move(210, 8265, 1140, 375);
    Command1.OnClick = [this] { TurnA(); };
    Command2.OnClick = [this] { TurnB(); };
    Command5.OnClick = [this] { TurnC(); };
    // Both angles turn and show before the one drawing.
    Command3.OnClick = [this] {
        angles.AngA = starfield::TurnByOne(angles.AngA);
        angles.AngB = starfield::TurnByOne(angles.AngB);
        Text1.SetText(starfield::AngleText(angles.AngA));
        Text2.SetText(starfield::AngleText(angles.AngB));
        DrawStars();
    };
    Command4.OnClick = [this] { ZoomIn(); };

    Check1.Move(6645, 8385, 990, 630);
    Check1.SetStyle(win::vbButtonGraphical);
    Check1.SetValue(win::vbChecked);
    Check1.OnClick = [this] { DrawStars(); };
}

starfield::Layers Form1::CurrentLayers() const { return {Check1.Value() == win::vbChecked, true, false}; }

}  // namespace starspace
