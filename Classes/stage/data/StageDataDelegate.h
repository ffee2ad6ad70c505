/*
 * Declares the delegate that owns its request and hands itself over as the receiver of the reply.
 */
#pragma once

#include "app/GameConfig.h"
#include "app/Singleton.h"
#include "app/net/PushHttpRequest.h"

/// Fetches a newer stage table, which takes effect at the next start.
class StageDataDelegate : public Singleton<StageDataDelegate>, public PushHttpRequestDelegate {
public:
    explicit StageDataDelegate(std::string server = gameConfig().contentServer);
    // The request was given `this`, so its target is dropped before the members go.
    ~StageDataDelegate() override { request_->destoryTarget(); }

    void requesData(int version);
    void requestFinish(std::string_view body, std::string_view tag) override;
    void requestFailed(std::string_view error, std::string_view tag) override;

private:
    std::string server_;
    Ref<PushHttpRequest> request_;
    // Kept from the request until requestFinish stores it.
    int version_ = 0;
};
