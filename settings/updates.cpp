#include "settings/updates.h"

#include "platform/net/hosts.h"
#include "platform/net/inet.h"
#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"
#include "platform/win/controls/listbox.h"
#include "platform/win/msgbox.h"
#include "shell/form10.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace updates {

namespace {

// The path with its links resolved as far as it exists; the rest, not there yet, as written.
QString Resolved(const QString& path)
{
    QString existing = path;
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo fi(existing);
        const QString parent = fi.path();
        if (parent == existing)
            return path;
        rest = rest.isEmpty() ? fi.fileName() : fi.fileName() + QLatin1Char('/') + rest;
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest;
}

}  // namespace

QString UpListUrl() { return net::HttpUrl(net::UpdateHost(), QStringLiteral("/tvr/uplist.php")); }

QString SafeLocalPath(const QString& path)
{
    const QString mapped = vb::MapPath(path);
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (mapped.isEmpty() || QDir::isAbsolutePath(mapped) || drive.match(mapped).hasMatch())
        return QString();
    const QString root = QFileInfo(vb::ProgramFolder()).canonicalFilePath();
    const QString local = Resolved(QDir::cleanPath(vb::CurDir() + QLatin1Char('/') + mapped));
    if (root.isEmpty() || !local.startsWith(root + QLatin1Char('/')))
        return QString();
    return local;
}

bool IsInstalled(const QString& path, const QString& size)
{
    if (!vb::FileExists(path))
        return false;
    return static_cast<vb::Double>(vb::FileLen(path)) == vb::CDbl(size);
}

void ListUpdates(const QStringList& fields, win::ListBox& list)
{
    for (qsizetype k = 0; 4 * k < fields.size(); ++k) {
        const bool installed = IsInstalled(vb::At(fields, 4 * k + 1), vb::At(fields, 4 * k + 2));
        list.AddItem(fields[4 * k] + (installed ? QStringLiteral("  - Установлен") : QString()));
    }
}

void CheckUpdates(QStringList& masUpdate, win::ListBox& list)
{
    try {
        masUpdate = vb::Split(Form10::OpenURL(UpListUrl()), QStringLiteral("|"));
        list.Clear();
        ListUpdates(masUpdate, list);
    } catch (const vb::Error& e) {
        win::MsgBox(e.Description() + QStringLiteral("\r\n") + Form10::kNotConnected, win::vbOKOnly);
    }
}

void DownloadUpdate(QStringList& masUpdate, win::ListBox& list, net::Inet& inet)
{
    try {
        const qsizetype k = list.ListIndex();
        const QString url = vb::At(masUpdate, 4 * k + 3);
        const QString path = vb::At(masUpdate, 4 * k + 1);
        // The list comes from outside: it may not write anywhere but the program folder.
        const QString local = SafeLocalPath(path);
        if (local.isEmpty()) {
            win::MsgBox(QStringLiteral("Обновление не загружено: путь \"") + path
                            + QStringLiteral("\" лежит вне папки программы."),
                        win::vbOKOnly);
            return;
        }
        win::MsgBox(url, win::vbOKOnly);
        inet.Cancel();
        const QByteArray bytes = inet.OpenURL(url);
        if (!bytes.isEmpty())
            vb::WriteAllBytes(local, bytes);
        CheckUpdates(masUpdate, list);
    } catch (const vb::Error&) {
        inet.Cancel();
    }
}

}  // namespace updates
