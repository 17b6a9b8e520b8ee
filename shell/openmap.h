#pragma once
// Opening a map in the main window. The chooser reads the map's header, hides itself and loads
// the map's regions and places; what the main window does comes through this one hook, filled
// by the main window's code:
//   Show     before the map's data is loaded: show Form1 (its first load builds the main window
//            and the windows it hosts, which read KartaHead; later it only comes to the front);
//   Repaint  after LoadRegions and LoadListGor: ReDrawKarta;
//   Withdraw the first map failed to open: the main window goes again, the chooser stays.
// While it is empty, opening a map loads its data and shows nothing.
#include <functional>

enum class MapWindowStep { Show, Repaint, Withdraw };

inline std::function<void(MapWindowStep)> OpenMapWindow;
