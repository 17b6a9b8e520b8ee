#pragma once
// The Windows fonts that the windows, movies and skins name, and the installed fonts that stand
// for them. The layouts were measured in twips for the Windows fonts, so each stand-in has about
// the same widths (metric-compatible where such a font exists); a blind fontconfig fallback to a
// wider face would cut captions. The table is given to Qt's font substitutions when the platform
// library is loaded, so every QFont of a Windows name, made anywhere, finds its stand-in.
#include <span>
#include <thread>

namespace gdi {

struct FontStandIn {
    const char* windows;    // the name that the system uses
    const char* installed;  // the family of a Debian font package that install-deps installs
};

std::span<const FontStandIn> FontStandIns();

// The first text measured fills the font database (every installed face and the fallbacks of a
// family), some milliseconds that start-up would spend before its first window shows. While one
// of these lives, a thread of its own measures a caption in the windows' default font, so that
// the start-up finds that work done or under way; it is joined when the object goes. Make it
// after the application object.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace gdi
