#pragma once

#include <stop_token>

#include "app/Prelude.h"

using HttpGetResult = HttpResponse;

/// A blocking GET into memory, for worker threads.
class NetworkHelper {
public:
    explicit NetworkHelper(std::string url, std::stop_token stop = {});

    const HttpGetResult& getData();
    /// Whether the server can be reached within a second.
    bool CheckConnection() const;
    void clear() { result_ = {}; }

private:
    std::string url_;
    std::stop_token stop_;
    HttpGetResult result_;
};

/// Fetches `url` on a worker and hands the body to `apply` on the game thread. Nothing is applied unless the
/// server answered 200 with a body.
void download(std::string url, std::function<void(const std::string& body)> apply);
