// Skin files and their description files.
#include "fuzz/harness.h"
#include "platform/skin/skinfile.h"

void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("Skins/s.jss"), input);
    skin::LoadSkin(path);
    skin::DecodeSkinText(input);
}
