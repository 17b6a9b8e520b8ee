#pragma once
// The star space's window: a larger view of the 3D views' stars, always in their greys and
// never named, turned by text buttons and by a drag that stops at 0 and 359 degrees, zoomed in
// only, with one box for the axes.
#include "plugins/starfield/space_window.h"
#include "platform/win/controls/buttons.h"

namespace starspace {

// The plug-in's display name, which its window's caption bar shows too.
inline const QString kName = QStringLiteral("Звезды 3D");

class Form1 : public starfield::SpaceWindow {
    Q_OBJECT
public:
    Form1();

    win::CommandButton Command1{QStringLiteral("x+"), this};
    win::CommandButton Command2{QStringLiteral("y+"), this};
    win::CommandButton Command5{QStringLiteral("z+"), this};
    win::CommandButton Command3{QStringLiteral("xy+"), this};
    win::CommandButton Command4{QStringLiteral("zoom+"), this};
    win::CheckBox Check1{QStringLiteral("Система координат"), this};

protected:
    starfield::Layers CurrentLayers() const override;
};

}  // namespace starspace
