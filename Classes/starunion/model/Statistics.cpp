// The mode's analytics events.

#include "classic/hub/MainLayer.h"
#include "starunion/model/StarUnionManager.h"

namespace {

// The limit itself still counts: 6 lines are reported, while 0 or 7 send no event.
constexpr int kMostLinesAtOnce = 6;

/// A final score is reported as the highest of these that it exceeds.
constexpr std::array kScoreBuckets{100,   200,   300,   400,   500,   600,   700,   800,
                                   900,   1000,  1500,  2000,  2500,  3000,  3500,  4000,
                                   5000,  6000,  7000,  8000,  9000,  10000, 15000, 20000,
                                   30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000};

// Holds only events with a fixed text. Those whose text carries a number are built in
// statisticsData() and its two helpers.
const std::map<statistics, std::string_view> kEventTexts{
    {statistics::StartScreenContinue, "点击星块拼图按钮"},
    {statistics::NewGame, "点击拼图新游戏"},
    {statistics::Resume, "点击拼图继续游戏"},
    {statistics::Leave, "退出拼图界面"},
    {statistics::Shop, "点击星块拼图右上角商城"},
    {statistics::Pause, "点击拼图暂停按钮"},
    {statistics::Refresh, "点击拼图刷新道具"},
    {statistics::ContinueDeclined, "关闭继续通关1次"},
    {statistics::GameOverHome, "点击结束界面主菜单按钮"},
    {statistics::GameOverNewGame, "点击结束界面再玩一次"},
    {statistics::GameOverShop, "点击结束界面商城"},
    {statistics::GuideBegun, "开始刷新道具新手引导"},
    {statistics::FillGuideBegun, "开始填充道具新手引导"},
    {statistics::GuideFinished, "领取新手引导奖励"},
    {statistics::RewardTaken, "领取星块拼图高分活动奖励"},
    {statistics::RewardDeclined, "关闭星块拼图高分活动奖励"},
    {statistics::StarsPaid, "关闭星块拼图高分活动奖励"},
};

}  // namespace

// Three events use `value` and are dealt with first. The others ignore it and send their fixed
// text, and an event that has no text is dropped silently.
void StarUnionManager::statisticsData(statistics event, int value) {
    if (event == statistics::LinesCleared) return statisticsRemoveData(value);
    if (event == statistics::FinalScore) return statisticsClearingScore(value);
    if (event == statistics::Revives) return MainLayer::trackEvent(fmt::format("点击继续通关{}次", value));
    if (const auto text = kEventTexts.find(event); text != kEventTexts.end())
        MainLayer::trackEvent(text->second);
}

void StarUnionManager::statisticsRemoveData(int lines) {
    if (lines >= 1 && lines <= kMostLinesAtOnce) MainLayer::trackEvent(fmt::format("同时消除{}行", lines));
}

void StarUnionManager::statisticsClearingScore(int score) {
    // The search finds the first bucket that is not below the score, so the one before it is the
    // highest exceeded. 250 stops at 300 and reports 200, and exactly 200 reports 100. Scores up
    // to 100 stop at the first bucket and send nothing; above 100000 the search ends past the last
    // one and reports 100000. The buckets must stay in ascending order for this.
    const auto notExceeded = std::ranges::lower_bound(kScoreBuckets, score);
    if (notExceeded == kScoreBuckets.begin()) return;
    MainLayer::trackEvent(fmt::format("得分{}分及以上", *std::prev(notExceeded)));
}
