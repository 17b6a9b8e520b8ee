#pragma once
// What every star plug-in needs of its library: the folder it was loaded from (where its star
// file lies), a window load that unloads the window again when it fails, and the author credit
// that Options shows.
#include "platform/win/form.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

namespace starfield {

// The folder of the library this code is linked into, without a trailing separator.
QString LibraryFolder();
// A file beside the library.
QString LibraryFile(const QString& name);

// Runs a window's load work; when it raises, the window is unloaded and the error goes on to
// the caller, so that the next start loads a fresh window and reads its file again.
void LoadOrUnload(win::Form& form, const std::function<void()>& load);

// Gives controls their names, so that a window's parts can be found by them.
void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

// Options of the star plug-ins: the author credit, OK only, titled with the plug-in's name.
void ShowCredit(const QString& pluginName);

}  // namespace starfield
