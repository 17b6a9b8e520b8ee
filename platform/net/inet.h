#pragma once
// The Internet transfer control: OpenURL fetches a URL synchronously and returns its body as
// bytes; Cancel stops a transfer in progress. A failed transfer is a run-time error with the
// control's number: 35752 a malformed URL or another scheme than http and https, 35754 no
// connection, 35761 a time-out, 35756 any other failure. An HTTP error status is an answer: its
// body is returned.
#include <QByteArray>
#include <QString>
#include <atomic>

namespace net {

class Inet {
public:
    QByteArray OpenURL(const QString& url);
    void Cancel();
    // True while OpenURL runs.
    bool StillExecuting() const { return executing_; }

private:
    std::atomic<bool> cancel_{false};
    bool executing_ = false;
};

}  // namespace net
