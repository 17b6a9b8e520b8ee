#pragma once
// Start-up's first caption waits for work that Qt does once per run: filling the font database
// (every installed face, a family's fallback lists). While a WarmUp lives, a thread of its own
// does that work, so that the start-up finds it done or under way; the thread is joined when the
// object goes. Make it after the application object.
#include <thread>

namespace gdi {

class WarmUp {
public:
    WarmUp();
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace gdi
