#pragma once
// The Windows fonts that the windows, movies and skins name, and the installed fonts that stand
// for them. The layouts were measured in twips for the Windows fonts, so each stand-in has about
// the same widths (metric-compatible where such a font exists); a blind fontconfig fallback to a
// wider face would cut captions. The table is given to Qt's font substitutions when the platform
// library is loaded, so every QFont of a Windows name, made anywhere, finds its stand-in.
#include <QString>
#include <span>

namespace gdi {

struct FontStandIn {
    const char* windows;    // the name that the system uses
    const char* installed;  // the family of a Debian font package that install-deps installs
};

std::span<const FontStandIn> FontStandIns();

// The installed family that stands for a Windows font name; other names as they are.
QString InstalledFamily(const QString& windowsName);
// The Windows name to keep for an installed family. Several Windows names share one stand-in:
// the preferred name (the one the choice started from) wins when it stands for this family.
QString WindowsFamily(const QString& installed, const QString& preferred = QString());

}  // namespace gdi
