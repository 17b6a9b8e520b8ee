#include "platform/net/wininet.h"

#include "platform/net/http.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <map>
#include <variant>

namespace net {

namespace {

struct Session {
    QString agent;
};

struct OpenUrl {
    QByteArray body;
    qsizetype pos = 0;
};

std::map<HINTERNET, std::variant<Session, OpenUrl>> handles;
Outcome lastOpen = Outcome::Ok;
HINTERNET nextHandle = 0xCC0000;

HINTERNET NewHandle(std::variant<Session, OpenUrl> entry)
{
    do
        nextHandle = nextHandle == 0x7FFFFFFF ? 0xCC0000 : nextHandle + 1;
    while (handles.count(nextHandle));
    handles.emplace(nextHandle, std::move(entry));
    return nextHandle;
}

template <class T>
T* Find(HINTERNET h)
{
    const auto it = handles.find(h);
    return it == handles.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

HINTERNET InternetOpenA(const QString& lpszAgent, vb::Long, const QString&, const QString&, vb::Long)
{
    return NewHandle(Session{lpszAgent});
}

HINTERNET InternetOpenUrlA(HINTERNET hInternet, const QString& lpszUrl, const QString&, vb::Long,
                           vb::Long dwFlags, vb::Long)
{
    const Session* session = Find<Session>(hInternet);
    lastOpen = Outcome::Failed;
    if (!session)
        return 0;
    Request request;
    request.url = lpszUrl;
    request.agent = session->agent;
    request.reload = (dwFlags & INTERNET_FLAG_RELOAD) != 0;
    Response response = Get(request);
    lastOpen = response.outcome;
    if (!response.answered)
        return 0;
    // A transfer cut short still hands out what came before the failure.
    return NewHandle(OpenUrl{std::move(response.body)});
}

vb::Boolean InternetReadFile(HINTERNET hFile, char* lpBuffer, vb::Long dwNumberOfBytesToRead,
                             vb::Long& lNumberOfBytesRead)
{
    lNumberOfBytesRead = 0;
    OpenUrl* url = Find<OpenUrl>(hFile);
    if (!url || !lpBuffer || dwNumberOfBytesToRead < 0)
        return false;
    const qsizetype n = std::min<qsizetype>(dwNumberOfBytesToRead, url->body.size() - url->pos);
    std::memcpy(lpBuffer, url->body.constData() + url->pos, static_cast<size_t>(n));
    url->pos += n;
    lNumberOfBytesRead = static_cast<vb::Long>(n);
    return true;
}

vb::Boolean InternetCloseHandle(HINTERNET hInet) { return handles.erase(hInet) > 0; }

Outcome LastOpenUrlOutcome() { return lastOpen; }

namespace testing {
int OpenHandles() { return static_cast<int>(handles.size()); }
}  // namespace testing

}  // namespace net
