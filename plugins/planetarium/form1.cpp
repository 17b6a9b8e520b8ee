/*
 * Lays out the planetarium window from small tables and ties its controls to the 3D view inherited
 * from SpaceWindow. A button click runs one zoom or turn step of that base, while a click on a box
 * redraws the stars. The boxes themselves hold the choice of layers: CurrentLayers reads them
 * afresh, so no second copy has to be kept in step.
 */
#include "plugins/planetarium/form1.h"

#include "plugins/planetarium/pictures.h"
#include "plugins/starfield/library.h"
#include "core/window_look.h"

namespace planetarium {

Form1::Form1() : SpaceWindow(false)
{
    setWindowTitle(QStringLiteral("Tavoro Studio: 3D Планетарий"));
    resize(win::PixelsX(8910), win::PixelsY(6795));
    look::SetBackColor(*this, QColor(205, 205, 205));

    starfield::NameControls({{&Command1, "Command1"}, {&Command2, "Command2"}, {&Command3, "Command3"},
                             {&Command4, "Command4"}, {&Command5, "Command5"}, {&Check1, "Check1"},
                             {&Check2, "Check2"}, {&Check3, "Check3"}});
    Picture1.Move(2685, 555, 6000, 6000);
    struct Place {
        win::CommandButton* button;
        float left, top;
        Icon icon;
        void (SpaceWindow::*step)();
    };
    const Place buttons[] = {{&Command1, 255, 555, Icon::ZoomIn, &SpaceWindow::ZoomIn},
                             {&Command2, 945, 555, Icon::ZoomOut, &SpaceWindow::ZoomOut},
                             {&Command3, 240, 1380, Icon::TurnB, &SpaceWindow::TurnB},
                             {&Command5, 930, 1380, Icon::TurnA, &SpaceWindow::TurnA},
                             {&Command4, 1620, 1380, Icon::TurnC, &SpaceWindow::TurnC}};
    for (const Place& p : buttons) {
        p.button->Move(p.left, p.top, 675, 675);
        p.button->SetPicture(PictureOf(p.icon));
        // One handler serves all five buttons. It copies the method pointer, since the table is
        // gone once the constructor ends.
        p.button->OnClick = [this, step = p.step] { (this->*step)(); };
    }
    struct Box {
        win::CheckBox* box;
        float left, top;
        Icon icon;
        int value;
    };
    const Box boxes[] = {{&Check1, 240, 2190, Icon::Axes, win::vbChecked},
                         {&Check3, 945, 2190, Icon::Greys, win::vbChecked},
                         {&Check2, 1635, 2205, Icon::Names, win::vbUnchecked}};
    for (const Box& b : boxes) {
        b.box->Move(b.left, b.top, 675, 675);
        b.box->SetStyle(win::vbButtonGraphical);
        b.box->SetPicture(PictureOf(b.icon));
        b.box->SetValue(b.value);
        // The handler is set after the starting value, so filling in the boxes cannot start a
        // redraw of a half-built window.
        b.box->OnClick = [this] { DrawStars(); };
    }
    Text3.Move(180, 5325, 465, 225);
    Text2.Move(705, 5325, 465, 225);
    Text1.Move(1230, 5325, 465, 225);

    Frame1.Move(165, 5595, 2400, 945);
    Frame1.SetCaption(QStringLiteral("Мышь:"));
    Frame1.SetBackColor(gdi::RGB(205, 205, 205));
    const Icon mice[] = {Icon::MouseTurn, Icon::MouseMove, Icon::MouseZoom};
    win::OptionButton* options[] = {&Option1, &Option2, &Option3};
    for (int k = 0; k < 3; ++k) {
        // Positions count from the frame's corner, as the options are its children; the third ends
        // at 120 + 1500 + 675 = 2295, inside the frame's 2400.
        options[k]->Move(120 + k * 750, 240, 675, 615);
        options[k]->SetStyle(win::vbButtonGraphical);
        options[k]->SetPicture(PictureOf(mice[k]));
    }
    Option1.SetValue(true);
}

starfield::Layers Form1::CurrentLayers() const
{
    // The order is axes, greys, names, not that of the box numbers; swapping two would still
    // compile and switch the wrong layer.
    return {Check1.Value() == win::vbChecked, Check3.Value() == win::vbChecked, Check2.Value() == win::vbChecked};
}

}  // namespace planetarium
