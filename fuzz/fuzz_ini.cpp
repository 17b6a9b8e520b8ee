// INI files: main.ini read by the settings loader, and the profile routines reading and writing
// keys of an arbitrary file; a value written reads back.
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
    if (ini::WritePrivateProfileString(QStringLiteral("WORLD"), QStringLiteral("Size"), QStringLiteral("12"), path)
        && ini::GetPrivateProfileString(QStringLiteral("WORLD"), QStringLiteral("Size"), QString(), 100, path) != "12")
        qFatal("a value written does not read back");
    // A key and value from the input: what is written must read back, trimmed as the reader does.
    const QString value = QString::fromLatin1(input.mid(8, 16)).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    if (ini::WritePrivateProfileString(section, QStringLiteral("Key"), value, path)
        && ini::GetPrivateProfileString(section, QStringLiteral("Key"), QString(), 100, path) != value.trimmed())
        qFatal("a value from the input does not read back");
    ini::WritePrivateProfileString(section, QString(), QString(), path);
    ini::GetPrivateProfileString(QStringLiteral("WORLD"), QStringLiteral("Size"), QString(), 3, path);
}
