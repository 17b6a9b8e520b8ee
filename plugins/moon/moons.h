#pragma once
// The Moon window: the full-Moon picture with the phase's shadow, the time and date pickers,
// ">" (the phase at the picked date and time), "T" (the phase of now) and "?" (the about window).
#include "plugins/skinned_window.h"

#include "platform/win/controls/buttons.h"
#include "platform/win/controls/dtpicker.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/shape.h"

namespace Moon {

class Moons : public plugins::SkinnedWindow {
    Q_OBJECT
public:
    Moons();

    win::PictureBox ThePhase{this};
    win::CommandButton Command2{QStringLiteral("?"), this};
    win::Shape Shape1{this};
    win::Label Label2{this};
    win::DTPicker DTPicker2{this};
    win::DTPicker DTPicker1{this};
    win::CommandButton Command1{QStringLiteral(">"), this};
    win::CommandButton Command3{QStringLiteral("T"), this};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Load() override;

private:
    void ShowNow();
};

}  // namespace Moon
