#pragma once
// The small pictures of the planetarium's buttons and boxes, drawn when the window is made.
#include "platform/gdi/picture.h"

namespace planetarium {

enum class Icon { ZoomIn, ZoomOut, TurnA, TurnB, TurnC, Axes, Greys, Names, MouseTurn, MouseMove, MouseZoom };

gdi::Picture PictureOf(Icon icon);

}  // namespace planetarium
