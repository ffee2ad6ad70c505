/*
 * Holds one pending video request, a node and its callback, from the moment the hub starts the
 * video until `videoCallBack` brings the result.
 */
#include "app/ads/AdBridge.h"

#include "app/Singleton.h"
#include "app/text/LanguageUtil.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kToastZ = 10000;

void showNoVideoToast() {
    if (Layer* screen = director().runningLayer<Layer>()) {
        screen->addChild(ZivarLoadingTips::create(localized("videoNochiance"), true, 1), kToastZ);
    }
}

}  // namespace

AdBridge* AdBridge::getInstance() {
    return Singleton<AdBridge>::get();
}

bool AdBridge::isVideoAvailable() {
    return MainLayer::getOpt("isvideoprepared") == "ok";
}

void AdBridge::playVideo(Node* target, Callback callback) {
    if (!isVideoAvailable()) return showNoVideoToast();
    target_ = target;
    callback_ = std::move(callback);
    MainLayer::onShowWatch();
    isFromPlayVideo = true;
}

void AdBridge::videoCallBack(bool success) {
    // Both members are emptied before the callback runs, so a callback that asks for another video
    // keeps its new request, and a second result finds nothing to call.
    const Node* target = std::exchange(target_, nullptr);
    const Callback callback = std::exchange(callback_, nullptr);
    if (target && target->isRunning()) callback(success ? 1 : 0);
}
