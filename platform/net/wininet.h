#pragma once
// WinINet's four calls as the program makes them. InternetOpenUrlA makes the whole request (see
// platform/net/http.h for its time-outs); InternetReadFile hands the body out in the caller's
// portions. Handles are numbers from one table; 0 is no handle.
#include "platform/vb/types.h"

#include <QString>

namespace net {

using HINTERNET = vb::Long;

constexpr vb::Long INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr vb::Long INTERNET_FLAG_RELOAD = static_cast<vb::Long>(0x80000000u);

// A session carrying the agent name; 0 only when no handle is left.
HINTERNET InternetOpenA(const QString& lpszAgent, vb::Long dwAccessType, const QString& lpszProxyName,
                        const QString& lpszProxyBypass, vb::Long dwFlags);
// 0 when the session handle is not one, the URL is not http or https, or no server answered
// (no connection, a name that does not resolve, a silent server). Any answer, an HTTP error
// status included, gives a handle whose body can be read.
HINTERNET InternetOpenUrlA(HINTERNET hInternet, const QString& lpszUrl, const QString& lpszHeaders,
                           vb::Long dwHeadersLength, vb::Long dwFlags, vb::Long dwContext);
// Copies up to dwNumberOfBytesToRead bytes of the body into lpBuffer and sets
// lNumberOfBytesRead; 0 bytes at the end of the body. False, with 0 bytes, for a handle that
// is not an open URL.
vb::Boolean InternetReadFile(HINTERNET hFile, char* lpBuffer, vb::Long dwNumberOfBytesToRead,
                             vb::Long& lNumberOfBytesRead);
vb::Boolean InternetCloseHandle(HINTERNET hInet);

enum class Outcome;
// How the last InternetOpenUrlA went, as the program would ask GetLastError: a caller that got
// no text can tell a server that could not be reached from an empty answer.
Outcome LastOpenUrlOutcome();

namespace testing {
int OpenHandles();  // handles not closed yet
}

}  // namespace net
