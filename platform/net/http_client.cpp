#include "platform/net/http_library.h"

#include "platform/win/library.h"

namespace net {

namespace {

Timeouts timeouts;

}  // namespace

Timeouts CurrentTimeouts() { return timeouts; }
void SetTimeouts(const Timeouts& t) { timeouts = t; }
void ResetTimeouts() { timeouts = Timeouts{}; }

// Without the library (or libcurl) the request fails as a transfer does, after the loader's
// message; the callers report it as they report any failed download.
Response Get(const Request& request)
{
    static const auto perform = reinterpret_cast<PerformEntry>(win::OwnLibraryEntry(kHttpLibrary, kHttpEntry));
    Response response;
    if (perform)
        perform(request, timeouts, response);
    return response;
}

}  // namespace net
