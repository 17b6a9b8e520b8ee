#include "platform/net/http_library.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

namespace net {

namespace {

struct Transfer {
    using Clock = std::chrono::steady_clock;

    Response response;
    const std::atomic<bool>* cancel = nullptr;
    Clock::time_point lastByte = Clock::now();
    int stallMs = 0;
    bool stalled = false;
    bool tooBig = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->response.body.size() + static_cast<qint64>(n) > kMaxBody) {
        t->tooBig = true;
        return 0;  // ends the transfer
    }
    t->response.body.append(data, static_cast<qsizetype>(n));
    t->lastByte = Transfer::Clock::now();
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    t->response.answered = true;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    if (line.startsWith("HTTP/"))
        t->response.statusLine = QString::fromLatin1(line.mid(line.indexOf(' ') + 1)).left(200);
    t->lastByte = Transfer::Clock::now();
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (t->cancel && t->cancel->load())
        return 1;
    const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(Transfer::Clock::now() - t->lastByte);
    if (idle.count() >= t->stallMs) {
        t->stalled = true;
        return 1;
    }
    return 0;
}

// The environment's no_proxy list with this computer added to it.
std::string NoProxyList()
{
    QByteArray list = qgetenv("no_proxy");
    if (list.isEmpty())
        list = qgetenv("NO_PROXY");
    if (!list.isEmpty())
        list += ',';
    return (list + "localhost,127.0.0.1,::1").toStdString();
}

void EnsureGlobalInit()
{
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

Outcome OutcomeOf(CURLcode code, const Transfer& t)
{
    if (code == CURLE_OK)
        return Outcome::Ok;
    if (t.stalled)
        return Outcome::TimedOut;
    if (t.cancel && t.cancel->load())
        return Outcome::Cancelled;
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return Outcome::BadUrl;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return Outcome::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return t.response.answered ? Outcome::TimedOut : Outcome::CannotConnect;
    default:
        return Outcome::Failed;
    }
}

// Runs the transfer. On the user-interface thread it runs on a thread of its own while this one
// goes on with paint events and timers, so that the windows do not freeze while a server is slow;
// user input waits for the end, so that no second action starts in the middle of this one.
CURLcode Perform(CURL* h)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return curl_easy_perform(h);
    CURLcode code = CURLE_OK;
    QEventLoop loop;
    std::thread worker;
    try {
        worker = std::thread([&] {
            code = curl_easy_perform(h);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        return curl_easy_perform(h);  // no thread to be had: the window waits as before
    }
    struct Join {
        std::thread& t;
        ~Join() { t.join(); }
    } join{worker};
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return code;
}

}  // namespace

Response Perform(const Request& request, const Timeouts& timeouts)
{
    EnsureGlobalInit();
    Transfer t;
    t.cancel = request.cancel;
    t.stallMs = timeouts.stallMs;

    // libcurl would guess a scheme for a URL without one; WinINet takes none.
    const QString scheme = request.url.section(QLatin1Char(':'), 0, 0).toLower();
    if (!request.url.contains(QStringLiteral("://")) || (scheme != "http" && scheme != "https")) {
        t.response.outcome = Outcome::BadUrl;
        return t.response;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return t.response;
    CURL* h = curl.get();
    const std::string url = request.url.toStdString();
    const std::string agent = request.agent.toStdString();
    const std::string noProxy = NoProxyList();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.totalMs));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(timeouts.minBytesPerSecond));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.lowSpeedSeconds));
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBody));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    if (request.reload) {
        curl_slist* list = curl_slist_append(nullptr, "Cache-Control: no-cache");
        list = curl_slist_append(list, "Pragma: no-cache");
        headers.reset(list);
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, list);
    }
    t.lastByte = Transfer::Clock::now();
    const CURLcode code = Perform(h);
    long status = 0;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
        t.response.status = static_cast<int>(status);
    t.response.outcome = t.tooBig ? Outcome::Failed : OutcomeOf(code, t);
    return t.response;
}

}  // namespace net

extern "C" __attribute__((visibility("default"))) void atlas_http_perform(const net::Request& request,
                                                                          const net::Timeouts& timeouts,
                                                                          net::Response& response)
{
    response = net::Perform(request, timeouts);
}
