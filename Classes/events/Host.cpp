/*
 * Sends toasts and time queries to the host as text through MainLayer::getOpt; an unreadable time
 * counts as 0.
 */
#include "events/Host.h"

#include "classic/hub/MainLayer.h"

void showHostToast(std::string_view text) {
    MainLayer::getOpt(fmt::format("toast:{}", text));
}

std::int64_t requireNetworkTime() {
    const std::int64_t time = std::strtoll(MainLayer::getOpt("httptime").c_str(), nullptr, 10);
    logInfo("httptime ============ {}", time);
    if (time == 0) showHostToast("请检查网络");
    return time;
}
