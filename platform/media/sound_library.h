#pragma once
// The sounds themselves live in their own library, libatlassound.so, with Qt Multimedia and the
// audio system's libraries, so that a run that plays nothing never loads them: MakeSound loads
// it at the first sound opened. Its one entry makes a sound as MakeSound returns it.
#include "platform/media/sound.h"

namespace media::detail {

inline constexpr const char* kSoundLibrary = "libatlassound.so";
inline constexpr const char* kSoundEntry = "atlas_new_sound";
using NewSoundEntry = Sound* (*)(const QString& file, DeviceType type, vb::Long& error);

// Inside the library.
Sound* NewSound(const QString& file, DeviceType type, vb::Long& error);

}  // namespace media::detail
