#pragma once

#include "app/Prelude.h"

/// Lets any screen ask for a rewarded video with a callback of its own.
class AdBridge {
public:
    /// Is given 1 for a video that was watched.
    using Callback = std::function<void(float)>;

    /// The next watched video belongs to the bridge.
    static inline bool isFromPlayVideo = false;

    static AdBridge* getInstance();
    static bool isVideoAvailable();

    /// Replaces a pending request. With no video ready it shows a toast and never calls back; nor does it
    /// call back once `target` has left the stage.
    void playVideo(Node* target, Callback callback);
    void videoCallBack(bool success);

private:
    Weak<Node> target_;
    Callback callback_;
};
