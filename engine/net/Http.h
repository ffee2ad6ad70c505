#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace engine {

/// Far above any reply that a server of the game sends.
inline constexpr std::size_t kLongestReply = 4 << 20;

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    /// 0 leaves the transport's own limit.
    int connectTimeoutSeconds = 0;
    /// Only connects, and sends nothing.
    bool connectOnly = false;
    /// A longer body ends the transfer as failed, and none of it is kept.
    std::size_t longestBody = kLongestReply;
};

struct HttpResponse {
    /// The transport's result code; 0 when the server answered, whatever it said.
    int transferResult = 0;
    /// Empty when the server answered.
    std::string error;
    int status = 0;
    std::string body;

    bool succeeded() const { return transferResult == 0 && status == 200; }
};

/// Blocks until the answer is there or a stop is requested, so it is for worker threads.
HttpResponse fetch(const HttpRequest& request, std::stop_token stop = {});

/// Fetches on a worker and calls `onResponse` on the game thread.
void sendHttpRequest(HttpRequest request, std::function<void(const HttpResponse&)> onResponse);

}  // namespace engine
