#pragma once
// The world map opened as the user opens it: the chooser's start-up on the program folder set
// before, then a double click on the world map's thumbnail. The main window with its panels and
// the map window is then on the (offscreen) screen. Shared by the benchmarks of the running program.
#include "platform/win/form.h"
#include "shell/form1.h"
#include "shell/form6.h"

#include <QApplication>

namespace worldmap {

inline void OpenThroughChooser()
{
    ConnectMapChooser();
    Form6& chooser = win::DefaultInstance<Form6>();
    chooser.Show();
    chooser.UserControl41_DblClick(QStringLiteral("Карта Мира"), 0, QStringLiteral("КартаМира"), 1, 0);
    QApplication::processEvents();
}

}  // namespace worldmap
