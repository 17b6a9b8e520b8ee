#include "platform/win/controls/usercontrol.h"

namespace win {

void UserControl::resizeEvent(QResizeEvent*)
{
    RunGuarded([this] { sizeMaybeChanged(); });
}

// A size already laid out (the shown widget's resize event after Move) is not laid out twice.
void UserControl::sizeMaybeChanged()
{
    if (laidOut_ == size())
        return;
    laidOut_ = size();
    UserControl_Resize();
}

}  // namespace win
