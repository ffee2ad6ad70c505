/*
 * Serves canned replies over HTTP from a background thread and records what was asked. The test's
 * thread and the server's handlers share the replies and the requests, so both sides take the
 * mutex in `State`.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kLoopback = "127.0.0.1";

struct Reply {
    std::string body;
    int status = 404;
};

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        // The target keeps the query, while the lookup below goes by the path: "/a.csv?v=2" is
        // recorded whole and answered as "/a.csv". An unknown path gets a default `Reply`, hence
        // the 404.
        requests.push_back(request.target);
        const Reply& reply = replies[request.path];
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A proxy named in the environment must not be asked for this machine's own ports.
    setenv("no_proxy", kLoopback, 1);
    State& state = *state_;
    // One request per connection, so none stays open waiting for another.
    state.server.set_keep_alive_max_count(1);
    state.server.Get(".*",
                     [&state](const auto& request, auto& response) { state.answer(request, response); });
    state.port = state.server.bind_to_any_port(kLoopback);
    // The port is bound before the thread starts, so `url` can already name it. The wait below
    // matters to the destructor: stopping a server that is not yet running does nothing, and
    // `join` would never return.
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (state.port > 0 && !state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state_->server.stop();
    state_->listener.join();
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = {std::move(body), status};
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kLoopback + ':' + std::to_string(state_->port) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

std::string LoopbackServer::refusingUrl() {
    // The text is built first. Then the temporary server is destroyed, which frees its port.
    return LoopbackServer().url();
}
