// Starts a program under an X server and times it from exec to the mapping of its first window
// with a given title; optionally double-clicks into that window and waits for the next such window
// (the chooser opening a map), then reports the program's peak resident memory and ends it.
//
//   window_watch --title T [--open X,Y] [--settle MS] [--timeout MS] -- program [args...]
//
// Prints one line: "mapped_ms=<ms> libraries=<shared libraries mapped then> [opened_ms=<ms>]
// peak_kb=<VmHWM>". Exit status 0 when every window came, 2 on a time-out or a program that ended
// early.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

std::string Title(Display* dpy, Window w)
{
    static const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &rest, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (!title.empty())
            return title;
    }
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The window itself or, under a window manager's frame, one of its children.
std::optional<Window> Titled(Display* dpy, Window w, const std::string& title, int depth = 0)
{
    if (Title(dpy, w) == title)
        return w;
    if (depth >= 2)
        return std::nullopt;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < n && !found; ++i)
        found = Titled(dpy, children[i], title, depth + 1);
    if (children)
        XFree(children);
    return found;
}

// Waits for a window titled title to be mapped, other than skip; none on the time-out or when the
// program ended.
std::optional<Window> WaitMapped(Display* dpy, const std::string& title, Window skip, pid_t pid,
                                 Clock::time_point deadline)
{
    const int fd = ConnectionNumber(dpy);
    while (Clock::now() < deadline) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type != MapNotify)
                continue;
            XSync(dpy, False);
            const auto w = Titled(dpy, e.xmap.window, title);
            if (w && *w != skip)
                return w;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 20);
    }
    return std::nullopt;
}

// The shared libraries the process has mapped.
int Libraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string file = line.substr(slash);
        const auto name = file.rfind('/');
        if (file.find(".so", name) != std::string::npos || file.find(".dll", name) != std::string::npos)
            files.insert(file);
    }
    return static_cast<int>(files.size());
}

long PeakKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void Run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
}

pid_t Spawn(const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0)
        Run(args);
    return pid;
}

void End(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Usage()
{
    std::fprintf(stderr, "usage: window_watch --title T [--open X,Y] [--settle MS] [--timeout MS] -- program [args...]\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string title;
    std::optional<std::pair<int, int>> open;
    int settleMs = 1500, timeoutMs = 30000;
    std::vector<std::string> program;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            program.assign(argv + i + 1, argv + argc);
            break;
        }
        if (i + 1 >= argc)
            return Usage();
        const char* v = argv[++i];
        if (a == "--title")
            title = v;
        else if (a == "--open") {
            int x = 0, y = 0;
            if (std::sscanf(v, "%d,%d", &x, &y) != 2)
                return Usage();
            open = {x, y};
        } else if (a == "--settle")
            settleMs = std::atoi(v);
        else if (a == "--timeout")
            timeoutMs = std::atoi(v);
        else
            return Usage();
    }
    if (title.empty() || program.empty())
        return Usage();

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "window_watch: cannot open the display\n");
        return 1;
    }
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const auto t0 = Clock::now();
    const pid_t pid = Spawn(program);
    const auto deadline = t0 + std::chrono::milliseconds(timeoutMs);
    const auto first = WaitMapped(dpy, title, None, pid, deadline);
    if (!first) {
        std::fprintf(stderr, "window_watch: no window \"%s\" came\n", title.c_str());
        End(pid);
        return 2;
    }
    std::printf("mapped_ms=%.1f libraries=%d", MsSince(t0), Libraries(pid));
    if (open) {
        // Let the window take its first paint and input before the double click.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto t1 = Clock::now();
        const pid_t click = Spawn({"xdotool", "mousemove", "--window", std::to_string(*first),
                                   std::to_string(open->first), std::to_string(open->second),
                                   "click", "--repeat", "2", "--delay", "60", "1"});
        waitpid(click, nullptr, 0);
        const auto second = WaitMapped(dpy, title, *first, pid, deadline + std::chrono::milliseconds(timeoutMs));
        if (!second) {
            std::printf("\n");
            std::fprintf(stderr, "window_watch: the double click opened no second \"%s\"\n", title.c_str());
            End(pid);
            return 2;
        }
        std::printf(" opened_ms=%.1f", MsSince(t1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    std::printf(" peak_kb=%ld\n", PeakKb(pid));
    End(pid);
    XCloseDisplay(dpy);
    return 0;
}
