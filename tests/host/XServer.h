#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A virtual X display of the test's own, for the programs to open windows on.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// As DISPLAY names it; empty if the server could not start.
    const std::string& name() const { return name_; }

    /// The windows that clients have made on the screen, outermost only.
    std::vector<unsigned long> windows() const;

    /// Destroys them, as another client may.
    void destroyWindows() const;

    /// Ends the server at once, as when it crashes.
    void kill();

private:
    pid_t process_ = 0;
    std::string name_;
};
