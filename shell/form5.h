#pragma once
// The search over the places of the open map, by name or by a box of coordinates: a framed
// window that the main window hosts. A click on a found place makes it blink on the map and
// stay selected.
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/vb/types.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/imagelist.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/listview.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/shape.h"
#include "platform/win/controls/textbox.h"
#include "platform/win/controls/timer.h"
#include "platform/win/controls/treeview.h"
#include "platform/win/form.h"

class Form5 : public win::Form {
    Q_OBJECT
public:
    Form5();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Bottom, this};
    win::ImageList ImageList1;
    win::PictureBox Picture1{this};
    win::TreeView TreeView1{&Picture1};
    win::ListView ListView1{this};
    // The place picked in the list, on one line under it.
    win::Label Label5{this};

    // The control array TAB_OPT: the panels lie on one place, the one made last in front.
    win::PictureBox TAB_OPT2{this};
    win::PictureBox TAB_OPT3{this};
    win::PictureBox& TAB_OPT(int index) { return index == 2 ? TAB_OPT2 : TAB_OPT3; }

    // The name panel, TAB_OPT(2).
    win::Label Label1{&TAB_OPT2};
    win::TextBox Text1{&TAB_OPT2};
    win::CommandButton Command5{QStringLiteral("Поиск >>"), &TAB_OPT2};
    win::Label Label2{&TAB_OPT2};

    // The coordinate panel, TAB_OPT(3).
    win::Label Label3{&TAB_OPT3};
    win::TextBox Text4{&TAB_OPT3};
    win::TextBox Text6{&TAB_OPT3};
    win::Label Label4{&TAB_OPT3};
    win::TextBox Text5{&TAB_OPT3};
    win::TextBox Text7{&TAB_OPT3};
    win::Shape Shape1{&TAB_OPT3};
    win::CommandButton Command4{QStringLiteral("Поиск >>"), &TAB_OPT3};

    win::Timer Timer1{this};

    void TreeView1_NodeClick(vb::Integer index);
    void Command5_Click();
    void Command4_Click();
    void ListView1_ItemClick(vb::Integer index);
    void Timer1_Timer();

protected:
    void Form_Load() override;

private:
    // Empties the list and gives it the result columns.
    void StartResults();
    // A found place as a row: name, latitude, longitude, zone.
    void AddResult(int place);

    vb::Integer BlinkCount = 0;
    vb::Integer BlinkPlace = 0;
};
