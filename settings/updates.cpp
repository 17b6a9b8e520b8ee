#include "settings/updates.h"

#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/net/inet.h"
#include "platform/net/wininet.h"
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

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace updates {

namespace {

constexpr int kMaxLinks = 40;  // as the system's own bound on a chain of links

// An absolute path with every link on it resolved, dangling ones included (whose targets are
// not there yet), as the write would follow them; lastIsLink tells whether its last step was a
// link. "" for a chain of links that does not end.
QString ResolveLinks(const QString& absolute, bool& lastIsLink)
{
    QStringList pending = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString done;  // resolved so far, no link in it; "" is the root
    int links = 0;
    lastIsLink = false;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            done = done.left(std::max<qsizetype>(done.lastIndexOf(QLatin1Char('/')), 0));
            continue;
        }
        const QString next = done + QLatin1Char('/') + part;
        std::error_code error;
        const std::filesystem::path target =
            std::filesystem::read_symlink(QFile::encodeName(next).toStdString(), error);
        if (error) {  // no link (or nothing there yet): the step stands as written
            done = next;
            continue;
        }
        if (++links > kMaxLinks)
            return QString();
        lastIsLink = pending.isEmpty();
        const QString to = QFile::decodeName(QByteArray::fromStdString(target.string()));
        pending = to.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
        if (to.startsWith(QLatin1Char('/')))
            done.clear();
    }
    return done.isEmpty() ? QStringLiteral("/") : done;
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
    bool lastIsLink = false;
    const QString local = ResolveLinks(vb::CurDir() + QLatin1Char('/') + mapped, lastIsLink);
    // A link as the file itself would be written through, wherever it points.
    if (root.isEmpty() || local.isEmpty() || lastIsLink || !local.startsWith(root + QLatin1Char('/')))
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
        const QString body = Form10::OpenURL(UpListUrl());
        // A server that cannot be reached is said so, rather than shown as an empty list, and a
        // list cut short by a time-out is no list.
        if (net::LastOpenUrlOutcome() != net::Outcome::Ok)
            net::RaiseTransferError(net::LastOpenUrlOutcome());
        masUpdate = vb::Split(body, QStringLiteral("|"));
        list.Clear();
        ListUpdates(masUpdate, list);
    } catch (const vb::Error& e) {
        win::MsgBox(e.Description() + QStringLiteral("\r\n") + Form10::kNotConnected, win::vbOKOnly);
    }
}

void DownloadUpdate(QStringList& masUpdate, win::ListBox& list, net::Inet& inet)
{
    bool requested = false;
    try {
        const qsizetype k = list.ListIndex();
        const QString url = vb::At(masUpdate, 4 * k + 3);
        const QString path = vb::At(masUpdate, 4 * k + 1);
        // The list comes from outside: it may not write anywhere but the program folder.
        const QString local = SafeLocalPath(path);
        if (local.isEmpty()) {
            win::MsgBox(QStringLiteral("Обновление не загружено: путь \"") + path
                            + QStringLiteral("\" лежит вне папки программы или ведёт через ссылку."),
                        win::vbOKOnly);
            return;
        }
        win::MsgBox(url, win::vbOKOnly);
        inet.Cancel();
        requested = true;
        const QByteArray bytes = inet.OpenURL(url);
        if (!bytes.isEmpty())
            vb::WriteAllBytes(local, bytes);
        CheckUpdates(masUpdate, list);
    } catch (const vb::Error&) {
        inet.Cancel();
        // The download is silent but for an error page, which the user must hear of: it is
        // not the update, and the installed file stays as it was.
        if (requested && inet.ResponseCode() >= 400)
            win::MsgBox(QStringLiteral("Обновление не загружено: сервер ответил \"") + inet.ResponseInfo()
                            + QStringLiteral("\"."),
                        win::vbOKOnly);
    }
}

}  // namespace updates
