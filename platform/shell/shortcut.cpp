#include "platform/shell/shortcut.h"

#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

// A string value of a desktop entry keeps to one line; "\" escapes.
QString EntryValue(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return text;
}

}  // namespace

Shortcut::Shortcut(const QString& file) : file_(vb::MapPath(file)) {}

QString ExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A field code such as %f would be expanded by the launcher: a literal percent sign is doubled.
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Shortcut::Text() const
{
    QString exec = ExecArgument(vb::MapPath(TargetPath));
    if (!Arguments.isEmpty())
        exec += QLatin1Char(' ') + Arguments;
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + EntryValue(QFileInfo(file_).completeBaseName()) + QLatin1Char('\n');
    if (!Description.isEmpty())
        text += QStringLiteral("Comment=") + EntryValue(Description) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + EntryValue(exec) + QLatin1Char('\n');
    if (!WorkingDirectory.isEmpty())
        text += QStringLiteral("Path=") + EntryValue(vb::MapPath(WorkingDirectory)) + QLatin1Char('\n');
    if (!IconLocation.isEmpty())
        text += QStringLiteral("Icon=") + EntryValue(vb::MapPath(IconLocation)) + QLatin1Char('\n');
    if (!MimeTypes.isEmpty())
        text += QStringLiteral("MimeType=") + EntryValue(MimeTypes.join(QLatin1Char(';'))) + QStringLiteral(";\n");
    if (NoDisplay)
        text += QStringLiteral("NoDisplay=true\n");
    text += QStringLiteral("Terminal=false\n");
    return text;
}

bool Shortcut::Save() const
{
    if (vb::ReplaceFile(file_, Text().toUtf8()) != vb::Replaced::Done)
        return false;
    QFile(file_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                | QFileDevice::ExeOther);
    return true;
}

}  // namespace shell
