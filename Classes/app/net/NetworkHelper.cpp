/*
 * Wraps the blocking `fetch` of one address, and runs it as a job for `download`.
 */
#include "app/net/NetworkHelper.h"

NetworkHelper::NetworkHelper(std::string url, std::stop_token stop)
    : url_(std::move(url)), stop_(std::move(stop)) {}

const HttpGetResult& NetworkHelper::getData() {
    // The reference handed out shows the latest reply only: the next call or `clear` overwrites
    // it.
    result_ = fetch({.url = url_}, stop_);
    return result_;
}

bool NetworkHelper::CheckConnection() const {
    return fetch({.url = url_, .connectTimeoutSeconds = 1, .connectOnly = true}, stop_).transferResult == 0;
}

void download(std::string url, std::function<void(const std::string& body)> apply) {
    // The first lambda returns by value, so the reply is copied before its temporary helper dies.
    runJob<HttpGetResult>(
        [url = std::move(url)](std::stop_token stop) { return NetworkHelper(url, stop).getData(); },
        [apply = std::move(apply)](const HttpGetResult& result) {
            if (result.succeeded() && !result.body.empty()) apply(result.body);
        });
}
