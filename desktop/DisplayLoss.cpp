#include "desktop/DisplayLoss.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace desktop {
namespace {

using IoErrorHandler = int (*)(Display*);
using ErrorHandler = int (*)(Display*, XErrorEvent*);

std::function<void()> closing;
Window ours = 0;
int connection = -1;
ErrorHandler earlier = nullptr;

[[noreturn]] void closeAndEnd() {
    if (const auto close = std::exchange(closing, nullptr)) close();
    std::fflush(nullptr);
    // Destructors of statics would use the display that is gone.
    _exit(EXIT_SUCCESS);
}

int onBrokenConnection(Display* /*display*/) {
    engine::logInfo("host: the display is gone");
    closeAndEnd();
}

/// A request on a window that another client has destroyed fails as on a window or a drawable that does not
/// exist; that is the news of its loss, which may come before the event that says so.
int onError(Display* display, XErrorEvent* error) {
    const bool onOurs = error->resourceid == ours;
    if (onOurs && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        engine::logInfo("host: the window is gone");
        closeAndEnd();
    }
    return earlier ? earlier(display, error) : 0;
}

template <class Handler>
Handler install(void* library, const char* setter, Handler handler) {
    void* set = library ? dlsym(library, setter) : nullptr;
    return set ? reinterpret_cast<Handler (*)(Handler)>(set)(handler) : nullptr;
}

}  // namespace

void closeOnDisplayLoss(SDL_Window* window, std::function<void()> close) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Loaded already by the video driver.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    closing = std::move(close);
    ours = info.info.x11.window;
    using ConnectionNumber = int (*)(Display*);
    const auto number =
        library ? reinterpret_cast<ConnectionNumber>(dlsym(library, "XConnectionNumber")) : nullptr;
    connection = number ? number(info.info.x11.display) : -1;
    install<IoErrorHandler>(library, "XSetIOErrorHandler", onBrokenConnection);
    earlier = install<ErrorHandler>(library, "XSetErrorHandler", onError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void closeIfDisplayLost() {
    pollfd end{.fd = connection, .events = 0, .revents = 0};
    if (connection < 0 || poll(&end, 1, 0) <= 0 || (end.revents & (POLLHUP | POLLERR)) == 0) return;
    engine::logInfo("host: the display is gone");
    closeAndEnd();
}

bool isWindowLost(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& happened = event.syswm.msg->msg.x11.event;
    return happened.type == DestroyNotify && happened.xdestroywindow.window == ours;
}

}  // namespace desktop
