#pragma once
// The Animals page: a picture of the world's animals that the settings window shows among its
// pages. It has no events of its own; the plug-in's AddWIND, Options and KillWind drive it.
#include "platform/win/controls/frame.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/form.h"

namespace Animals {

class Form1 : public win::Form {
    Q_OBJECT
public:
    Form1();

    win::Frame Frame3{this};
    win::PictureBox Picture1{&Frame3};
    win::Label Label1{&Picture1};
};

}  // namespace Animals
