#pragma once
// The class Data that every plug-in library declares: its members by kind, in the order of the
// interface's slots, and the argument list of Plugin. A library derives its Data from one of the
// two kinds and hands it to ATLAS_PLUGIN_CLASS:
//
//   class Data : public plugins::WindowData {
//   public:
//       Data() : WindowData("Sorva(Moon)", plugins::WindowOf<Moons>(), [] { ShowAbout(); }) {}
//   };
//   ATLAS_PLUGIN_CLASS(Data)
//
// No member handles errors: a run-time error inside one, or inside the window load it starts,
// goes back to the host's call as that error.
#include "plugins/skinned_window.h"
#include "platform/com/object.h"
#include "platform/vb/types.h"
#include "platform/win/form.h"

#include <QString>
#include <functional>

namespace plugins {

// TipPl's values.
enum : vb::Integer { kInternalPlugin = 0, kWindowPlugin = 1 };

inline constexpr int kPluginArguments = 11;

// Plugin's arguments as the plug-in receives them. The host passes the picture's width and
// height as Single; they arrive rounded to the nearest whole number (error 6 beyond the 16-bit
// range) before any plug-in code runs.
struct PluginArgs {
    vb::Long HDCKarta = 0;
    QString NameKarta, X1K, Y1K, X2K, Y2K, FileImageK, FileListGor;
    vb::Integer WHi = 0, Hig = 0;
    QString SkinFile;
};

// Converts the eleven arguments: 13 for a value of no such meaning, 6 beyond a type's range.
PluginArgs ReadPluginArgs(const QVariantList& args);

// A window class's default instance (loading it when needed) and, for a page, its unload.
struct WindowRef {
    std::function<SkinnedWindow&()> instance;
};
struct PageRef {
    std::function<win::Form&()> instance;
    std::function<void()> unload;
};

template <class Window>
WindowRef WindowOf()
{
    return {[]() -> SkinnedWindow& { return win::DefaultInstance<Window>(); }};
}

template <class Page>
PageRef PageOf()
{
    return {[]() -> win::Form& { return win::DefaultInstance<Page>(); }, [] { win::Unload<Page>(); }};
}

// A window plug-in (kind 1): Plugin shows its main window and applies the skin, AddWIND gives
// the main window's handle, loading it hidden; Options is the plug-in's own. FilSkk is kept and
// read by no one.
class WindowData : public com::AutomationObject {
public:
    WindowData(const QString& name, WindowRef mainWindow, std::function<void()> options);

private:
    QString FilSkk;
};

// An internal plug-in (kind 0): called on every map repaint, with a page for the settings
// window. AddWIND loads the page hidden at the top left of whatever parent it is given next,
// Options shows it, KillWind unloads it.
class InternalData : public com::AutomationObject {
public:
    // draw: what Plugin does with the map (nothing for a plug-in that only shows a page).
    InternalData(const QString& name, PageRef page, std::function<void(const PluginArgs&)> draw = nullptr);
};

}  // namespace plugins
