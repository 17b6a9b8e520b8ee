#pragma once
// The page "Обновление:": the update list (UpList) from the update server, the installed test
// of each update, and the download of one update into its local file.
//
// UpList is text cut at every "|" into fields, nothing trimmed; update k takes fields 4k to
// 4k + 3: display name, local path (relative ones from the current directory), expected size of
// the installed file in bytes (regional number format), URL.
#include <QString>
#include <QStringList>

namespace net {
class Inet;
}
namespace win {
class ListBox;
}

namespace updates {

// The update list's address on the update server.
QString UpListUrl();

// The local file of an update, absolute and with its links resolved, when the path lies inside
// the program folder (no absolute path, no ".." that leaves it, no link on the way that leads
// out, dangling ones included) and its last step is no link; "" otherwise.
QString SafeLocalPath(const QString& path);

// True when the file exists and its length equals the size field as a number; a size that is
// not a number is error 13.
bool IsInstalled(const QString& path, const QString& size);

// Lists update after update into list ("  - Установлен" after those installed); raises at the
// first group that lacks its path or size or whose size is not a number, the entries before it
// listed.
void ListUpdates(const QStringList& fields, win::ListBox& list);

// "Проверить обновления": fetches the list with the side panel's OpenURL into masUpdate and
// lists it; an error, a server that could not be reached or did not answer in time included,
// shows its description and the not-connected line in a message box.
void CheckUpdates(QStringList& masUpdate, win::ListBox& list);

// "Загрузить и установить": shows the selected update's URL, downloads it with the viewer's
// transfer control and writes what came to its local file (through a temporary file, so that a
// failed transfer leaves no truncated file), then checks again. Errors end it without a message,
// but an HTTP error status, whose page is not written and whose status a message names; a local
// path outside the program folder, or one whose file is a link, is refused with one message.
void DownloadUpdate(QStringList& masUpdate, win::ListBox& list, net::Inet& inet);

}  // namespace updates
