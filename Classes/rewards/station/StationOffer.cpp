/*
 * Works out the prizes of a stage's station. A table gives the early milestones, a formula covers
 * every tenth stage from 50 on, and stationOfferAt turns the result into the two lists.
 */
#include "rewards/station/StationOffer.h"

namespace {

struct Milestone {
    int stage;
    int claimStars;
    int videoStars;
    Prize videoProp;
};

constexpr auto kEarlyMilestones = std::to_array<Milestone>({
    {4, 2, 10, {kPropHammer, 1}},
    {10, 3, 15, {kPropBrush, 1}},
    {15, 3, 20, {kPropShuffle, 1}},
    {20, 5, 25, {kPropHammer, 1}},
    {29, 8, 30, {kPropBrush, 1}},
    {40, 10, 35, {kPropShuffle, 1}},
});

/// From here on every tenth stage has a station, and the props take turns.
constexpr int kFirstRegularStage = 50;
constexpr std::array kRegularProps{kPropHammer, kPropShuffle, kPropBrush};

std::optional<Milestone> milestoneAt(int stage) {
    const auto* early = std::ranges::find(kEarlyMilestones, stage, &Milestone::stage);
    if (early != kEarlyMilestones.end()) return *early;
    if (stage < kFirstRegularStage || stage % 10 != 0) return std::nullopt;
    const int step = (stage - kFirstRegularStage) / 10;
    // Stage 80 is step 3: 30 stars at once, or 55 stars and 3 hammers after the video, as 3 % 3
    // picks the first prop and 3 / 3 + 2 gives the count.
    return Milestone{stage, 5 * step + 15, 5 * step + 40, {kRegularProps[step % 3], step / 3 + 2}};
}

}  // namespace

StationOffer stationOfferAt(int stage) {
    const std::optional<Milestone> milestone = milestoneAt(stage);
    if (!milestone) return {};
    return {.claim = {{kPropLuckyStars, milestone->claimStars}},
            .video = {{kPropLuckyStars, milestone->videoStars}, milestone->videoProp}};
}
