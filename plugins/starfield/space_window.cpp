#include "plugins/starfield/space_window.h"

#include "plugins/starfield/library.h"

namespace starfield {

SpaceWindow::SpaceWindow(bool clampDrag) : clampDrag_(clampDrag)
{
    NameControls({{&Picture1, "Picture1"}, {&Text1, "Text1"}, {&Text2, "Text2"}, {&Text3, "Text3"}});
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(gdi::RGB(0, 0, 0));
    Picture1.SetForeColor(gdi::RGB(255, 255, 255));
    Picture1.SetAutoRedraw(true);
    Picture1.OnMouseDown = [this](vb::Integer, vb::Integer, vb::Single x, vb::Single y) { drag.Press(x, y, angles); };
    Picture1.OnMouseMove = [this](vb::Integer, vb::Integer, vb::Single x, vb::Single y) {
        if (drag.Move(x, y, angles, clampDrag_))
            DrawStars();
    };
    Picture1.OnMouseUp = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) { drag.Release(); };
}

void SpaceWindow::Form_Load()
{
    LoadOrUnload(*this, [this] {
        SetView(Picture1.Canvas(), ViewHalf);
        ReadStars(LibraryFile(QStringLiteral("data1.txt")), stars);
        DrawStars();
    });
}

void SpaceWindow::DrawStars()
{
    starfield::DrawStars(Picture1.Canvas(), stars, angles, CurrentLayers());
    Picture1.Refresh();
    Text1.SetText(AngleText(angles.AngA));
    Text2.SetText(AngleText(angles.AngB));
}

void SpaceWindow::TurnA()
{
    angles.AngA = TurnByOne(angles.AngA);
    Text1.SetText(AngleText(angles.AngA));
    DrawStars();
}

void SpaceWindow::TurnB()
{
    angles.AngB = TurnByOne(angles.AngB);
    Text2.SetText(AngleText(angles.AngB));
    DrawStars();
}

void SpaceWindow::TurnC()
{
    angles.AngC = float(TurnByOne(angles.AngC));
    Text3.SetText(AngleText(angles.AngC));
    DrawStars();
}

void SpaceWindow::ZoomIn() { SetViewHalf(starfield::ZoomIn(ViewHalf)); }
void SpaceWindow::ZoomOut() { SetViewHalf(starfield::ZoomOut(ViewHalf)); }

void SpaceWindow::SetViewHalf(float half)
{
    ViewHalf = half;
    SetView(Picture1.Canvas(), ViewHalf);
    DrawStars();
}

}  // namespace starfield
