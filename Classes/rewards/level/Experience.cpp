#include "rewards/level/Experience.h"

#include <array>

namespace {

struct Bonus {
    unsigned fromStars;
    unsigned experience;
};

constexpr std::array<Bonus, 4> kBonuses{{{31, 50}, {21, 20}, {11, 10}, {5, 2}}};

/// The first levels are set by hand; after them each needs a share more than the one before.
constexpr auto loadExpTable() {
    constexpr std::size_t kHandSet = 11;
    constexpr std::size_t kFirstSteep = 50;
    std::array<unsigned, 99> needs{200, 260, 338, 439, 571, 742, 965, 1255, 1632, 2122, 2228};
    for (std::size_t index = kHandSet; index < needs.size(); ++index) {
        const double growth = index < kFirstSteep ? 1.05 : 1.2;
        // Positive, so adding a half rounds; std::lround could not run at compile time.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        needs[index] = static_cast<unsigned>(needs[index - 1] * growth + 0.5);
    }
    return needs;
}

constexpr auto kNeeds = loadExpTable();

}  // namespace

unsigned experienceForStars(unsigned stars) {
    for (const Bonus& bonus : kBonuses) {
        if (stars >= bonus.fromStars) return stars + bonus.experience;
    }
    return stars;
}

unsigned experienceNeededAt(unsigned level) {
    return kNeeds.at(level - 1);
}
