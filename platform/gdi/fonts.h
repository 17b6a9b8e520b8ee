#pragma once
// The Windows fonts that the windows, movies and skins name, and the installed fonts that stand
// for them. The layouts were measured in twips for the Windows fonts, so each stand-in has about
// the same widths (metric-compatible where such a font exists); a blind fontconfig fallback to a
// wider face would cut captions. The table is given to Qt's font substitutions when the platform
// library is loaded, so every QFont of a Windows name, made anywhere, finds its stand-in.
#include <span>

namespace gdi {

struct FontStandIn {
    const char* windows;    // the name that the system uses
    const char* installed;  // the family of a Debian font package that install-deps installs
};

std::span<const FontStandIn> FontStandIns();

}  // namespace gdi
