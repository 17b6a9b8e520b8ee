#include "platform/media/sound_library.h"

#include "platform/media/mci.h"
#include "platform/win/library.h"

namespace media::detail {

// Without the library (a build without Qt Multimedia, or a library missing here) nothing can
// play, as without an audio output.
std::unique_ptr<Sound> MakeSound(const QString& file, DeviceType type, vb::Long& error)
{
    error = MCIERR_HARDWARE;
#ifdef ATLAS_HAVE_MULTIMEDIA
    static const auto make = reinterpret_cast<NewSoundEntry>(win::OwnLibraryEntry(kSoundLibrary, kSoundEntry));
    if (make)
        return std::unique_ptr<Sound>(make(file, type, error));
#else
    Q_UNUSED(file);
    Q_UNUSED(type);
#endif
    return nullptr;
}

}  // namespace media::detail
