#pragma once
// Every control a window is built from. A form creates its controls as children, places them in
// twips and sets their handlers, which the form names after control and event:
//
//   Picture1 = new win::PictureBox(this);
//   Picture1->Move(180, 450, 9645, 7260);
//   Picture1->OnMouseDown = [this](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
//       Picture1_MouseDown(b, s, x, y);
//   };
//   Command2 = new win::CommandButton(QStringLiteral("Выход"), Picture1);
//   Command2->OnClick = [this] { Command2_Click(); };
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/colors.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/controls/control.h"
#include "platform/win/controls/dtpicker.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/image.h"
#include "platform/win/controls/imagelist.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/listbox.h"
#include "platform/win/controls/listview.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/scrollbar.h"
#include "platform/win/controls/shape.h"
#include "platform/win/controls/slider.h"
#include "platform/win/controls/textbox.h"
#include "platform/win/controls/timer.h"
#include "platform/win/controls/treeview.h"
