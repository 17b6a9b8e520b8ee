#pragma once
// The HTTP client proper lives in its own library, libatlashttp.so, with libcurl and its TLS,
// Kerberos and LDAP chain, so that a run that downloads nothing never loads them: Get loads it
// at the first request. Its one entry performs a request with the time-outs in force.
#include "platform/net/http.h"

namespace net {

inline constexpr const char* kHttpLibrary = "libatlashttp.so";
inline constexpr const char* kHttpEntry = "atlas_http_perform";
using PerformEntry = void (*)(const Request& request, const Timeouts& timeouts, Response& response);

// Inside the library: the request, as Get returns it.
Response Perform(const Request& request, const Timeouts& timeouts);

}  // namespace net
