#pragma once
// One blocking HTTP GET with libcurl, under WinINet's calls and the Internet transfer control.
// The callers wait on the user-interface thread, so no server may hold them for ever: a
// connection that is not made within the connect time-out, a transfer that receives nothing
// for the stall time-out, one that stays below the minimum speed, and one that is not done
// within the total time limit, each end as a failure. While a request made on that thread
// waits, the windows go on painting and the timers ticking (user input waits until it ends).
// Only http and https are fetched (redirects too), bodies are bounded, and requests to this
// computer never go through a proxy.
#include <QByteArray>
#include <QString>
#include <atomic>

namespace net {

struct Timeouts {
    int connectMs = 15000;
    int stallMs = 60000;  // no byte received for this long
    int totalMs = 60000;  // the whole request, however the bytes come
    // Slower than this many bytes a second over lowSpeedSeconds is a time-out too.
    int minBytesPerSecond = 100;
    int lowSpeedSeconds = 20;
};
Timeouts CurrentTimeouts();
// Tests shorten them so that a silent server costs a second, not a minute.
void SetTimeouts(const Timeouts& timeouts);
void ResetTimeouts();

// A body beyond this ends the transfer as a failure with what came so far.
constexpr qint64 kMaxBody = 64ll * 1024 * 1024;

enum class Outcome {
    Ok,
    BadUrl,         // malformed, or a scheme other than http and https
    CannotConnect,  // name not resolved, connection refused, connect time-out
    TimedOut,       // connected, then nothing came for the stall time-out
    Failed,         // any other failure of the transfer, a body beyond kMaxBody included
    Cancelled,
};

struct Response {
    Outcome outcome = Outcome::Failed;
    bool answered = false;  // the server sent a status line
    int status = 0;         // the HTTP status of the last answer (after redirects)
    QString statusLine;     // that answer's status line without the version ("404 Not Found")
    QByteArray body;        // what came, also when the transfer failed later
    bool IsHttpError() const { return status >= 400; }
};

struct Request {
    QString url;
    QString agent;
    bool reload = false;  // ask caches on the way for a fresh copy
    const std::atomic<bool>* cancel = nullptr;
};

// HTTP error statuses are answers: their body is returned as WinINet returns it.
Response Get(const Request& request);

}  // namespace net
