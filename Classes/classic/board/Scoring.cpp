/*
 * Holds the arithmetic behind a classic game's bonus, score label, revive price and final award.
 * The functions keep no state, so callers pass in what has to be remembered, such as the bonus
 * left or the number shown.
 */
#include "classic/board/Scoring.h"

#include <algorithm>
#include <array>
#include <cmath>

int stageBonus(int starsLeft, bool revived) {
    const int full = revived ? kFullRevivedBonus : kFullBonus;
    // With a full bonus of 2000, three stars left cost 20 * 9 = 180 and leave 1820; from ten stars
    // on the result is 0.
    return std::max(0, full - full / 100 * starsLeft * starsLeft);
}

int bonusInstalment(int bonusLeft) {
    // A bonus of 2000 gives 300. At 6 or less the share rounds down to 0, so the rest is paid
    // whole and the bonus does run out.
    const int share = bonusLeft * 15 / 100;
    return share > 0 ? share : bonusLeft;
}

double countTowards(double shown, int score) {
    constexpr double kShareOfGap = 0.04;
    constexpr float kLeastStep = 0.05f;
    constexpr double kSnapDistance = 0.1;
    if (score == 0) return 0;
    const auto step = static_cast<float>((score - shown) * kShareOfGap);
    // A gap of 100 closes by 4. Below 1.25 the share would be under 0.05, so the least step takes
    // over until the snap ends the count.
    shown += std::copysign(std::max(std::abs(step), kLeastStep), step);
    return std::abs(score - shown) < kSnapDistance ? score : shown;
}

int reviveCost(int stageIndex, int revives) {
    constexpr int kHighestBase = 46;
    constexpr std::array kSurchargePercent{0, 30, 60, 100};
    // Whole groups of five stages count: index 9 gives 10 / 5 * 2 + 6 = 10, and after two revives
    // 60 percent more, 16.
    const int base = std::min((stageIndex + 1) / 5 * 2 + 6, kHighestBase);
    return base + base * kSurchargePercent[std::min<int>(revives, kSurchargePercent.size() - 1)] / 100;
}

int settlementAward(int score) {
    struct Band {
        int from;
        int luckyStars;
    };
    constexpr std::array<Band, 6> kBands{
        {{304530, 10}, {172550, 8}, {100000, 6}, {20000, 5}, {10000, 3}, {3000, 2}}};
    // The bands run from high to low, so the first match is the best one: 25000 pays 5, and less
    // than 3000 pays 1.
    const auto band = std::ranges::find_if(kBands, [&](Band each) { return score >= each.from; });
    return band == kBands.end() ? 1 : band->luckyStars;
}
