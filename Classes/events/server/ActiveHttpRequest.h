#pragma once

#include "app/net/PushHttpRequest.h"

/// Fetches the events from the configuration server, and sends a prize winner's phone number.
class ActiveHttpRequest : public PushHttpRequestDelegate {
public:
    static ActiveHttpRequest* getInstance();
    /// The hub's step after a new configuration: if a tab is on, asks for the events unless the stored ones
    /// are current.
    static void refreshEvents();

    void requestActive();
    void uploadPhoneNumber(std::string_view mobile, std::string_view type);

    void requestFinish(std::string_view body, std::string_view tag) override;
    void requestFailed(std::string_view error, std::string_view tag) override;

private:
    Ref<PushHttpRequest> sender_ = PushHttpRequest::create();
};
