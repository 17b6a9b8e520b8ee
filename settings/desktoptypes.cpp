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
// mimeapps.list holds a line per file type a user has set; a larger file is not one.
constexpr qint64 kLargestMimeApps = 1024 * 1024;
const QString kAdded = QStringLiteral("[Added Associations]");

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

// Runs the desktop's own tool on the folder when it is installed; without it the folder is read
// at the next rebuild that the desktop runs itself.
void RunDesktopTool(const QString& name, const QString& folder)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return;
    QProcess run;
    // Its notes (a data folder outside XDG_DATA_DIRS, under a test) are for a terminal.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(tool, {folder});
    if (!run.waitForFinished(kRebuildWait)) {
        run.kill();
        run.waitForFinished(1000);
    }
}

// The lines of the file with the launcher added to the type's line of [Added Associations] (made
// when missing); every other line as it was. Empty when nothing is to change.
QStringList WithAssociation(QStringList lines, const QString& mimeType, const QString& desktopId)
{
    qsizetype section = -1;
    for (qsizetype i = 0; i < lines.size() && section < 0; ++i)
        if (lines[i].trimmed() == kAdded)
            section = i;
    if (section < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        return lines << kAdded << mimeType + QLatin1Char('=') + desktopId + QLatin1Char(';');
    }
    qsizetype end = section + 1;
    for (; end < lines.size() && !lines[end].trimmed().startsWith(QLatin1Char('[')); ++end) {
        const qsizetype eq = lines[end].indexOf(QLatin1Char('='));
        if (eq < 0 || lines[end].left(eq).trimmed() != mimeType)
            continue;
        QStringList ids = lines[end].mid(eq + 1).trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (ids.contains(desktopId))
            return {};
        ids << desktopId;
        lines[end] = mimeType + QLatin1Char('=') + ids.join(QLatin1Char(';')) + QLatin1Char(';');
        return lines;
    }
    while (end > section + 1 && lines[end - 1].trimmed().isEmpty())
        --end;
    lines.insert(end, mimeType + QLatin1Char('=') + desktopId + QLatin1Char(';'));
    return lines;
}

// The user's list of applications per file type learns that the launcher opens the type, as the
// desktop's own "open with" does; a file that cannot be read is left alone.
bool AddAssociation(const QString& listFile, const QString& mimeType, const QString& desktopId)
{
    QStringList lines;
    QFile file(listFile);
    if (file.exists()) {
        if (file.size() > kLargestMimeApps || !file.open(QIODevice::ReadOnly))
            return false;
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    const QStringList changed = WithAssociation(lines, mimeType, desktopId);
    return changed.isEmpty() || Write(listFile, (changed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace

QString MimeAppsFile() { return shell::ConfigFolder() + QStringLiteral("/mimeapps.list"); }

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
    } else {
        for (const QString& type : launcher.MimeTypes)
            if (!AddAssociation(MimeAppsFile(), type, QFileInfo(launcher.FullName()).fileName()) && failed.isEmpty())
                failed = MimeAppsFile();
        RunDesktopTool(QStringLiteral("update-desktop-database"), QFileInfo(launcher.FullName()).path());
    }
    if (!package.isEmpty())
        RunDesktopTool(QStringLiteral("update-mime-database"), QDir::cleanPath(DataFolder() + QStringLiteral("/mime")));
    return failed;
}

}  // namespace filetypes
