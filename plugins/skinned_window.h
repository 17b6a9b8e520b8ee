#pragma once
// The main window of a window plug-in: borderless, without a taskbar button, placed by the
// system when it is first shown, with the skin kit's caption bar (close button only) and three
// border strips. The caption bar moves the window and its close button unloads it; the next
// Plugin or AddWIND loads a fresh one.
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/win/form.h"

namespace plugins {

class SkinnedWindow : public win::Form {
    Q_OBJECT
public:
    SkinnedWindow();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Bottom, this};

    // Takes the skin file for the caption bar, then the bottom, right and left borders.
    void ЗагрузкаСкина(QString& path);
};

}  // namespace plugins
