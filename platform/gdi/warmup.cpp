#include "platform/gdi/warmup.h"

#include "platform/gdi/canvas.h"

#include <QFontMetrics>

namespace gdi {

// The font database and its fallback lists are shared by every thread and guarded by Qt. The
// font is made here, so that its substitutions are in place before the thread looks anything up.
WarmUp::WarmUp()
    : thread_([font = MakeFont(QStringLiteral("MS Sans Serif"), 8.25)] {
          (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("Карта Мира"));
      })
{
}

WarmUp::~WarmUp() { thread_.join(); }

}  // namespace gdi
