#pragma once

#include "app/Prelude.h"

/// Hears the answer to a `PushHttpRequest`, on the game thread.
class PushHttpRequestDelegate {
public:
    virtual ~PushHttpRequestDelegate() = default;

    virtual void requestFinish(std::string_view body, std::string_view tag) = 0;
    /// The error is empty when the server answered, but not with 200.
    virtual void requestFailed(std::string_view error, std::string_view tag) = 0;
};

/// Sends requests without blocking. It lives until its answers are delivered, so a delegate that may go first
/// calls `destoryTarget` when it does.
class PushHttpRequest : public Object {
public:
    static PushHttpRequest* create() { return make<PushHttpRequest>(); }

    void getUrlString(std::string url, PushHttpRequestDelegate* delegate, std::string tag);
    void postUrlString(std::string url, PushHttpRequestDelegate* delegate, std::string body, std::string tag);
    /// Drops the answers still to come.
    void destoryTarget() { delegate_ = nullptr; }

private:
    void send(HttpRequest request, PushHttpRequestDelegate* delegate, std::string tag);
    void onHttpRequestCompleted(const HttpResponse& response, const std::string& tag);

    PushHttpRequestDelegate* delegate_ = nullptr;
};
