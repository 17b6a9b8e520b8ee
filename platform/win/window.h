#pragma once
// Window placement, shape and moving: SetWindowPos, GetWindowRect, SetWindowRgn, ReleaseCapture
// and the caption drag that a window starts by sending itself WM_NCLBUTTONDOWN with HTCAPTION.
#include "platform/gdi/types.h"

#include <QRect>

namespace win {

// SetWindowPos's place in the z-order (only these two are known here) and its flags.
inline constexpr qint32 HWND_TOPMOST = -1;
inline constexpr qint32 HWND_NOTOPMOST = -2;
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOZORDER = 0x0004;
inline constexpr unsigned SWP_NOACTIVATE = 0x0010;

// Places and sizes the window (pixels, relative to its parent's client area or the screen) and,
// for a top-level window, keeps it above all others (HWND_TOPMOST) or not (HWND_NOTOPMOST).
// A topmost window is raised again whenever another window of the program is shown or raised,
// so it stays above them where the window manager ignores the hint (or there is none). The
// window is never activated by it. False for an unknown window.
bool SetWindowPos(qint32 hWnd, qint32 insertAfter, int x, int y, int cx, int cy, unsigned flags);

// The window's frame in screen pixels; false (rect untouched) for an unknown window.
bool GetWindowRect(qint32 hWnd, QRect& rect);

// Gives the window the shape of the region (window pixels, its top left at 0, 0): only the
// region's pixels are drawn and take the mouse. The window owns the region from then on: it is
// deleted here, and the caller must not use the handle again. Region 0 gives the window back its
// whole rectangle. 0 for an unknown window or region (the region is then left to the caller).
int SetWindowRgn(qint32 hWnd, gdi::HRGN region, bool redraw);

// Lets go of the mouse for whoever holds it. Always true here: Qt lends the pressed widget the
// mouse only until the button is released, and the caption drag below takes it over.
bool ReleaseCapture();

inline constexpr unsigned WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr int HTCAPTION = 2;

// Only WM_NCLBUTTONDOWN with HTCAPTION is understood: the window (on the screen, or inside its
// parent when it is a child) moves with the mouse while a button is held, as if dragged by its
// caption. The call returns at once, 0, and the drag goes on in the events that follow.
qint32 SendMessage(qint32 hWnd, unsigned msg, qint32 wParam, qint32 lParam);

}  // namespace win
