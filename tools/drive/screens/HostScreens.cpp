/*
 * Lists openers that call static functions of MainLayer, so none of them goes through g_mainLayer
 * here.
 */
#include "classic/hub/MainLayer.h"
#include "tools/drive/Screens.h"

namespace {

const drive::ScreenList kScreens{
    {"host-achievements", MainLayer::onShowAchievementsRequested},
    {"host-leaderboard", MainLayer::onShowLeaderboardRequested},
    {"host-toast", [] { MainLayer::getOpt("toast:Kelvara"); }},
    {"host-video", MainLayer::onShowWatch},
};

}  // namespace
