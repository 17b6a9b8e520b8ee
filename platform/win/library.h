#pragma once
// The program's own libraries that start-up does not load (the HTTP client with libcurl, the
// sound layer with Qt Multimedia): each lies beside the platform library and is loaded on its
// first use, then kept for the run.

namespace win {

// The address of entry in library (a file name beside the platform library), loading the library
// at the first call. nullptr when it cannot be loaded or lacks the entry; the dynamic loader's
// reason is then written to the standard error, once per library, as it would have been at start.
void* OwnLibraryEntry(const char* library, const char* entry);

}  // namespace win
