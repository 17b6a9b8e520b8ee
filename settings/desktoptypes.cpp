// The file types the freedesktop way: a shared MIME package and icons in the user's data folder,
// and a launcher that opens maps with the program, so that file managers know the three types.
#include "platform/shell/folders.h"
#include "platform/shell/shortcut.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"
#include "settings/filetypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace filetypes {

namespace {

// The database is rebuilt in well under a second; a tool that hangs must not hold the window.
constexpr int kRebuildWait = 30000;
// The delivered icons are small pictures; anything larger is not one of them.
constexpr qint64 kLargestIcon = 1024 * 1024;

QString DataFolder() { return shell::GetSpecFolder(shell::CSIDL_APPDATA); }

QString IconName(const FileType& type) { return QString(type.mimeType).replace(QLatin1Char('/'), QLatin1Char('-')); }

QString MimePackage()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const FileType& t : FileTypes()) {
        xml += QStringLiteral("  <mime-type type=\"%1\">\n").arg(t.mimeType);
        xml += QStringLiteral("    <comment>%1</comment>\n").arg(t.description.toHtmlEscaped());
        xml += QStringLiteral("    <icon name=\"%1\"/>\n").arg(IconName(t));
        xml += QStringLiteral("    <glob pattern=\"*%1\"/>\n").arg(t.extension);
        xml += QStringLiteral("  </mime-type>\n");
    }
    return xml + QStringLiteral("</mime-info>\n");
}

bool Write(const QString& file, const QByteArray& bytes)
{
    return QDir().mkpath(QFileInfo(file).path()) && vb::ReplaceFile(file, bytes) == vb::Replaced::Done;
}

QByteArray IconBytes(const QString& file)
{
    QFile f(file);
    if (f.size() > kLargestIcon || !f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Without the tool the package is read at the next login's rebuild, or by a desktop that runs it.
void RebuildMimeDatabase(const QString& mimeFolder)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty())
        return;
    QProcess run;
    // Its notes (a data folder outside XDG_DATA_DIRS, under a test) are for a terminal.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(tool, {mimeFolder});
    if (!run.waitForFinished(kRebuildWait)) {
        run.kill();
        run.waitForFinished(1000);
    }
}

}  // namespace

QString MimePackageFile()
{
    const QString data = DataFolder();
    return data.isEmpty() ? data : data + QStringLiteral("/mime/packages/atlasdesk.xml");
}

QString MimeIconFile(const FileType& type)
{
    const QString data = DataFolder();
    return data.isEmpty() ? data
                          : data + QStringLiteral("/icons/hicolor/48x48/mimetypes/") + IconName(type)
                                + QStringLiteral(".png");
}

QString OpenWithLauncherFile()
{
    const QString apps = shell::GetSpecFolder(shell::CSIDL_PROGRAMS);
    return apps.isEmpty() ? apps : apps + QStringLiteral("/Велмира.desktop");
}

QString RegisterDesktopTypes()
{
    QString failed;
    const auto write = [&failed](const QString& file, const QByteArray& bytes) {
        if (file.isEmpty() || bytes.isEmpty() || !Write(file, bytes)) {
            if (failed.isEmpty())
                failed = file.isEmpty() ? shell::XdgDataHome() : file;
        }
    };
    const QString package = MimePackageFile();
    write(package, MimePackage().toUtf8());
    for (const FileType& t : FileTypes())
        write(MimeIconFile(t), IconBytes(IconFile(t.icon)));

    shell::Shortcut launcher(OpenWithLauncherFile());
    launcher.TargetPath = ProgramFile();
    // The file manager hands the map's path over; the program starts as it always does.
    launcher.Arguments = QStringLiteral("%f");
    launcher.Description = QStringLiteral("Велмира V3.0");
    launcher.WorkingDirectory = vb::ProgramFolder();
    launcher.IconLocation = ProgramIconFile();
    for (const FileType& t : FileTypes())
        if (t.opens)
            launcher.MimeTypes << t.mimeType;
    // The menus list the program through its Start-menu launcher, once.
    launcher.NoDisplay = true;
    if (launcher.FullName().isEmpty() || !launcher.Save()) {
        if (failed.isEmpty())
            failed = launcher.FullName();
    }
    if (!package.isEmpty())
        RebuildMimeDatabase(QDir::cleanPath(DataFolder() + QStringLiteral("/mime")));
    return failed;
}

}  // namespace filetypes
