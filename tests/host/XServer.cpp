/*
 * Runs Xvfb as a child process and looks at its windows through an Xlib loaded at run time. The
 * constructor blocks until the server has written its display number into a pipe, or has gone
 * without one, which leaves the name empty. Each look at the windows opens and closes its own
 * connection.
 */
#include "tests/host/XServer.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

namespace {

/// The library is opened at run time, as the programs under test do: nothing of it is linked in.
struct Xlib {
    Xlib() : library(dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL)) {}

    // The headers supply the function's type through `decltype`, which needs no symbol at link
    // time.
    template <class Function>
    Function* get(const char* name) const {
        return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
    }

    void* library;
};

const Xlib& xlib() {
    static const Xlib loaded;
    return loaded;
}

/// Calls `each` on every outermost window, on a connection of its own.
template <class Each>
void forEachWindow(const std::string& name, Each each) {
    const auto open = xlib().get<decltype(XOpenDisplay)>("XOpenDisplay");
    Display* display = open ? open(name.c_str()) : nullptr;
    // Without the library `open` is null too, so the calls below are reached only once it is
    // loaded.
    if (!display) return;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    const Window top = xlib().get<decltype(XDefaultRootWindow)>("XDefaultRootWindow")(display);
    if (xlib().get<decltype(XQueryTree)>("XQueryTree")(display, top, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) each(display, children[i]);
        xlib().get<decltype(XFree)>("XFree")(children);
    }
    // Waits until the server has handled the requests, so destroyed windows are gone on return.
    xlib().get<decltype(XSync)>("XSync")(display, False);
    xlib().get<decltype(XCloseDisplay)>("XCloseDisplay")(display);
}

}  // namespace

XServer::XServer() {
    std::array<int, 2> number{};
    if (pipe(number.data()) != 0) return;
    process_ = fork();
    if (process_ == 0) {
        // The server dies with the test even if no destructor runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(number[0]);
        const std::string fd = std::to_string(number[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
               nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open here, the read below would never end if the server failed to
    // start.
    close(number[1]);
    std::string digits;
    for (char digit = 0; read(number[0], &digit, 1) == 1 && digit != '\n';) digits += digit;
    close(number[0]);
    if (!digits.empty()) name_ = ":" + digits;
}

XServer::~XServer() {
    kill();
}

std::vector<unsigned long> XServer::windows() const {
    std::vector<unsigned long> found;
    forEachWindow(name_, [&](Display*, Window window) { found.push_back(window); });
    return found;
}

void XServer::destroyWindows() const {
    const auto destroy = xlib().get<decltype(XDestroyWindow)>("XDestroyWindow");
    forEachWindow(name_, [&](Display* display, Window window) { destroy(display, window); });
}

void XServer::kill() {
    // Also covers a failed fork: signalling -1 would reach every process it may.
    if (process_ <= 0) return;
    ::kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    // The number may be reused once reaped; zero keeps the destructor from signalling it again.
    process_ = 0;
}
