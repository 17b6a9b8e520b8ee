#pragma once
// The map window: its picture Picture1 is the map canvas that the repaint paints; two scroll bars
// pan the zoomed map; the status strip Picture2 shows the zoom, the ruler distance and the
// coordinates under the pointer. The mouse on the map picks places, zooms into a rectangle,
// measures with the ruler, drags the zoomed map and edits the code of the region under it. The
// repaint timer runs from the window's load to its unload.
#include "core/modul1.h"
#include "core/redraw.h"
#include "platform/flash/shockwave_flash.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/scrollbar.h"
#include "platform/win/controls/textbox.h"
#include "platform/win/form.h"
#include "settings/usercontrol2.h"

#include <functional>

class Form3 : public win::Form {
    Q_OBJECT
public:
    Form3();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Bottom, this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Right, this};
    win::PictureBox Picture1{this};
    win::HScrollBar HScroll1{this};
    win::VScrollBar VScroll1{this};
    // The picture-skinned bar under the map: never shown, none of its events handled; the
    // layout only places it and sets its range.
    UserControl2 UserControl21{this, &UserControl21Properties()};
    win::PictureBox Picture2{this};  // the status strip
    win::TextBox Text1{&Picture2};
    win::Label Label4{&Picture2};
    win::Label Label1{&Picture2};
    win::Label Label2{&Picture2};
    win::PictureBox Pic_bgf_1{this};
    win::PictureBox Pic_bgf_2{this};
    win::PictureBox PicSol{this};
    win::PictureBox PicSoll{this};

    // The state of the mouse tools, read by the control panel and the new-city wizard.
    vb::Integer Peretask = 0;  // 1 from a press until the release: the drag is armed
    vb::Single Peret_X = 0, Peret_Y = 0;            // the pointer at that press
    vb::Single Peret_Coor_X = 0, Peret_Coor_Y = 0;  // ScrollX and ScrollY at that press
    vb::Integer UVELRazz = 0;                       // zoom rectangle: 1 once its first corner is set
    vb::Single IZ_P_X = 0, IZ_P_Y = 0;              // its first corner
    vb::Single IZ2_P_X = 0, IZ2_P_Y = 0;            // its moving corner
    vb::Single Lineika = 0;  // ruler press count, 0 before the ruler's start
    vb::Single LineikaGGRX = 0, LineikaGGRY = 0;  // the ruler's start in degrees
    vb::Single LineikaIzX = 0, LineikaIzY = 0;    // and in picture pixels
    vb::Single Xзапись = 0, Yзапись = 0;          // the point of the last right click
    QString MESTO;                                // and the place text it gave

    // The side panel's information movie, whose place window a left press writes into. The
    // side panel sets this; while it is empty the press only selects the place.
    static inline std::function<flash::ShockwaveFlash*()> InfoMovie;
    // Shows the place, its name and weather, in that movie's place window (the map's own click
    // and the search's pick).
    static void ShowPlaceInfo(const Модуль1::GorodRec& place);

    // The caption and the layout from the skin controls' present sizes.
    void ЗагрузкаКарты();
    // The labels and the grid's figures are written in the map font of the settings ([WORLD]);
    // without a name or a size there the canvas keeps the font it has.
    void ApplyMapFont();
    // Enables both scroll bars while the map is zoomed in.
    void УстонПрокрутки();

    // A point of Picture1 in degrees, from the header's bounds (error 13 for a bound that is no
    // number) and the view state.
    struct MapPoint {
        vb::Single lon = 0;
        vb::Single lat = 0;
    };
    MapPoint ScreenToMap(vb::Single x, vb::Single y);
    // A point of Picture1 at the base scale of the region polygons, rounded half to even.
    struct BasePoint {
        vb::Long x = 0;
        vb::Long y = 0;
    };
    BasePoint BasePixel(vb::Single x, vb::Single y);

    void HScroll1_Scroll();
    void VScroll1_Scroll();
    void Picture1_MouseDown(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y);
    void Picture1_MouseMove(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y);
    void Picture1_MouseUp(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y);

    Модуль1::KartaPictures Pictures();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // UserControl21's properties as the window keeps them.
    static const win::PropertyBag& UserControl21Properties();

    void PickPlace(vb::Single x, vb::Single y);
    void ZoomRectanglePress(vb::Single x, vb::Single y);
    void DrawRubberBand(vb::Single x, vb::Single y);
    void DrawRuler(vb::Single x, vb::Single y, const MapPoint& pointer);
    void DragPan(vb::Single x, vb::Single y);
    void ScrollTo(vb::Single x, vb::Single y);
    void ShowCoordinates(const MapPoint& pointer);
    void RegionOptions(vb::Single x, vb::Single y);
};
