#pragma once
// The Internet transfer control: OpenURL fetches a URL synchronously and returns its body as
// bytes; Cancel stops a transfer in progress. A failed transfer is a run-time error with the
// control's number: 35752 a malformed URL or another scheme than http and https, 35754 no
// connection, 35761 a time-out (the connection made, then too slow or too long), 35756 any
// other failure. An HTTP error status (400 and above) is a failed transfer too, 35756 with the
// status in the description ("Request to server failed: HTTP 404 Not Found"): its page is
// never handed out as the file asked for.
#include <QByteArray>
#include <QString>
#include <atomic>

namespace net {

enum class Outcome;
// The control's run-time error for a failed transfer.
[[noreturn]] void RaiseTransferError(Outcome outcome);

class Inet {
public:
    QByteArray OpenURL(const QString& url);
    void Cancel();
    // True while OpenURL runs.
    bool StillExecuting() const { return executing_; }
    // The HTTP status of the last answer and its status line ("404 Not Found"); 0 and "" when
    // no server answered.
    int ResponseCode() const { return responseCode_; }
    const QString& ResponseInfo() const { return responseInfo_; }

private:
    int responseCode_ = 0;
    QString responseInfo_;
    std::atomic<bool> cancel_{false};
    bool executing_ = false;
};

}  // namespace net
