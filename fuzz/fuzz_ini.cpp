// INI files: main.ini read by the settings loader, and the profile routines reading and writing
// keys of an arbitrary file.
#include "core/options.h"
#include "fuzz/harness.h"
#include "platform/ini/profile.h"

void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("main.ini"), input);
    OPTIONS::Reset();
    OPTIONS::LoadOptions();
    const QString section = QString::fromLatin1(input.left(8));
    ini::GetPrivateProfileString(section, QStringLiteral("Size"), QStringLiteral("x"), 100, path);
    ini::WritePrivateProfileString(QStringLiteral("WORLD"), QStringLiteral("Size"), QStringLiteral("12"), path);
    ini::WritePrivateProfileString(section, QString(), QString(), path);
    ini::GetPrivateProfileString(QStringLiteral("WORLD"), QStringLiteral("Size"), QString(), 3, path);
}
