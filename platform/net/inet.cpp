#include "platform/net/inet.h"

#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/vb/error.h"

namespace net {

namespace {

[[noreturn]] void RaiseFor(Outcome outcome)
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

}  // namespace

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
    const Response response = Get(request);
    executing_ = false;
    if (response.outcome == Outcome::Cancelled)
        return {};
    if (response.outcome != Outcome::Ok)
        RaiseFor(response.outcome);
    return response.body;
}

void Inet::Cancel() { cancel_ = true; }

}  // namespace net
