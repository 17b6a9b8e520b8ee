#pragma once
// The pictures the scroll bar control comes with: grey raised arrow buttons (left and right 16 by
// 21 pixels, up and down 21 by 16) and a plain grey raised thumb of 21 by 21.
#include "platform/gdi/picture.h"

namespace usercontrol2 {

enum class Arrow { Left, Right, Up, Down };

gdi::Picture ArrowPicture(Arrow arrow);
gdi::Picture ThumbPicture();

}  // namespace usercontrol2
