/*
 * Sends a request with or without a body and passes the answer to a delegate, along with the tag
 * that the caller gave.
 */
#include "app/net/PushHttpRequest.h"

namespace {

constexpr int kConnectTimeoutSeconds = 7;

}  // namespace

void PushHttpRequest::getUrlString(std::string url, PushHttpRequestDelegate* delegate, std::string tag) {
    send({.url = std::move(url)}, delegate, std::move(tag));
}

void PushHttpRequest::postUrlString(std::string url, PushHttpRequestDelegate* delegate, std::string body,
                                    std::string tag) {
    send({.url = std::move(url), .body = std::move(body)}, delegate, std::move(tag));
}

void PushHttpRequest::send(HttpRequest request, PushHttpRequestDelegate* delegate, std::string tag) {
    // One delegate serves the whole object, so a later request also redirects the answers still
    // awaited.
    delegate_ = delegate;
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    // The captured `Ref` keeps this object alive until the answer comes; the delegate is a plain
    // pointer and is not kept alive.
    sendHttpRequest(std::move(request),
                    [self = Ref<PushHttpRequest>(this), tag = std::move(tag)](const HttpResponse& response) {
                        self->onHttpRequestCompleted(response, tag);
                    });
}

void PushHttpRequest::onHttpRequestCompleted(const HttpResponse& response, const std::string& tag) {
    if (!tag.empty()) logInfo("type = {}", tag);
    // `destoryTarget` may have been called since the request was sent.
    if (!delegate_) return;
    if (response.succeeded()) {
        delegate_->requestFinish(response.body, tag);
    } else {
        delegate_->requestFailed(response.error, tag);
    }
}
