#pragma once

#include <memory>
#include <string>
#include <vector>

/// An HTTP server on a free loopback port. It answers 404 unless told otherwise.
/// In a `GameTest` make it inside `play`, since threads do not survive a fork.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Answers every GET of `path` ("/levels.csv"), whatever its query.
    void serve(const std::string& path, std::string body, int status = 200);

    /// "http://127.0.0.1:port" followed by `path`.
    std::string url(const std::string& path = "/") const;

    /// The path and query of each request so far, as they were sent.
    std::vector<std::string> requests() const;

    /// An address on which nothing listens.
    static std::string refusingUrl();

private:
    struct State;
    std::unique_ptr<State> state_;
};
