#include "classic/board/ClassicsScore.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kPlainTargets{1000, 2500, 4500, 7000, 9000, 11500, 13530, 15590, 17680};
constexpr std::array kVariantTargets{2000, 4000, 6000, 8000, 10000, 13000, 16000, 19000, 22000};

/// Up to this index each plain stage asks 30 points more than the one before; then the rise is even.
constexpr int kLastCurvedStage = 78;

}  // namespace

int ClassicsScore::getClearScore(int stageIndex) const {
    const int i = std::max(stageIndex, 0);
    const bool plain = type_ == 0;
    if (i < std::ssize(kPlainTargets)) return plain ? kPlainTargets[i] : kVariantTargets[i];
    if (!plain) return 3000 * i - 2000;
    if (i <= kLastCurvedStage) return 30 * ((i - 4) * (i - 5) / 2) + 2000 * i + 1500;
    return 3000 * i + 4530;
}
