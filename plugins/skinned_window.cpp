/*
 * Fixes the look of the caption bar when the window is made and leaves the skin file to a later
 * ЗагрузкаСкина call, which passes the bar and the three borders on together, so that all four get
 * the same path.
 */
#include "plugins/skinned_window.h"

#include "core/window_look.h"
#include "platform/gdi/canvas.h"

namespace plugins {

SkinnedWindow::SkinnedWindow() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    JSCAPTION1.setObjectName(QStringLiteral("JSCAPTION1"));
    JSBORDER1.setObjectName(QStringLiteral("JSBORDER1"));
    JSBORDER2.setObjectName(QStringLiteral("JSBORDER2"));
    JSBORDER3.setObjectName(QStringLiteral("JSBORDER3"));
    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1.SetShowIcon(false);
    // The caption font's Cyrillic character set is the font's own here.
    JSCAPTION1.SetCaptionFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
}

void SkinnedWindow::ЗагрузкаСкина(QString& path)
{
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, path);
}

}  // namespace plugins
