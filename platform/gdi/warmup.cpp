#include "platform/gdi/warmup.h"

#include "platform/gdi/canvas.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>

namespace gdi {

// The font database, its fallback lists and the plug-in loader are shared by every thread and
// guarded by Qt. The font is made here, so that its substitutions are in place before the thread
// looks anything up.
WarmUp::WarmUp()
    : thread_([font = MakeFont(QStringLiteral("MS Sans Serif"), 8.25)] {
          for (const char* kind : {"jpeg", "gif"}) {
              QBuffer nothing;
              QImageReader reader(&nothing, kind);
              reader.setAutoDetectImageFormat(false);
              (void)reader.canRead();
          }
          (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("Карта Мира"));
      })
{
}

WarmUp::~WarmUp() { thread_.join(); }

}  // namespace gdi
