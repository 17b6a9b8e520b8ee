#include "platform/net/inet.h"

#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/vb/error.h"

namespace net {

[[noreturn]] void RaiseTransferError(Outcome outcome)
{
    switch (outcome) {
    case Outcome::BadUrl:
        vb::Raise(35752);
    case Outcome::CannotConnect:
        vb::Raise(35754);
    case Outcome::TimedOut:
        vb::Raise(35761);
    default:
        vb::Raise(35756);
    }
}

QByteArray Inet::OpenURL(const QString& url)
{
    if (executing_)
        vb::Raise(35764);
    cancel_ = false;
    executing_ = true;
    Request request;
    request.url = url;
    request.agent = AgentName();
    request.cancel = &cancel_;
    responseCode_ = 0;
    responseInfo_.clear();
    const Response response = Get(request);
    executing_ = false;
    responseCode_ = response.status;
    responseInfo_ = response.statusLine;
    if (response.outcome == Outcome::Cancelled)
        return {};
    if (response.outcome != Outcome::Ok)
        RaiseTransferError(response.outcome);
    // An error page is no file: whoever writes the body to one must keep the old file.
    if (response.IsHttpError())
        vb::Raise(35756, vb::StandardDescription(35756) + QStringLiteral(": HTTP ") + response.statusLine);
    return response.body;
}

void Inet::Cancel() { cancel_ = true; }

}  // namespace net
