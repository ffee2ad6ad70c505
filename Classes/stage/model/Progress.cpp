/*
 * Loads and stores what outlasts a stage: unlocked stages, best scores, claimed gifts and the
 * tables they refer to. Init fills everything once, from the constructor. The small values lie in
 * the settings and the best scores in a file of their own, one integer for each stage. Star counts
 * are not stored but worked out from the scores.
 */
#include <bit>

#include "app/ads/AdvManager.h"
#include "app/storage/CryptoFile.h"
#include "classic/hub/MainLayer.h"
#include "events/model/ActiveCenterFile.h"
#include "stage/data/StageTables.h"
#include "stage/model/GameManager.h"
#include "stage/model/StageKeys.h"

namespace {

constexpr int kTestUnlockedStage = 120;
constexpr int kTestOldStarsCount = 360;

static_assert(std::endian::native == std::endian::little, "the best scores are stored as they lie in memory");

CryptoFile bestScoresFile() {
    return CryptoFile(files::writable("saveStageHS.dat"));
}

}  // namespace

void GameManager::Init() {
    bestScore = settings::getCount(stage::kBestScoreKey, settings::kLargestCount);
    // Must come before loadUnlocks and loadBestScores, which take their limits and sizes from the
    // stage count.
    stages = stage::loadStages();
    loadUnlocks();
    gifts = stage::loadGifts();
    claimedGifts_ = static_cast<std::uint32_t>(settings::getInt(stage::kClaimedGiftsKey));
    tips_ = stage::loadTips();
    loadBestScores();
}

void GameManager::loadUnlocks() {
    const bool test = MainLayer::isTest;
    // Without stages the limit is 0 instead of -1.
    const int lastStage = std::max(stageCount() - 1, 0);
    unlockedStage = test ? kTestUnlockedStage : settings::getCount(stage::kUnlockedKey, lastStage);
    oldStarsCount_ = test ? kTestOldStarsCount : settings::getCount(stage::kOldStarsKey, stageCount());
    if (!settings::getBool(stage::kOldStarsOpenKey, true)) return;
    // Runs until the flag is stored as false, so normally once. With stage index 12 unlocked,
    // stages 0 to 11 count as passed and get a star each.
    oldStarsCount_ = unlockedStage;
    settings::setInt(stage::kOldStarsKey, oldStarsCount_);
    settings::setBool(stage::kOldStarsOpenKey, false);
    settings::flush();
}

void GameManager::loadBestScores() {
    bestScores_.assign(stages.size(), 0);
    // A table of more stages than an older one leaves the new ones at nothing; part of a score is none.
    const std::size_t stored = bestScoresFile().read(std::as_writable_bytes(std::span(bestScores_)));
    // 40 bytes are ten scores, while 42 end inside the eleventh and the file is refused. The list
    // is then reset, because the read has already filled part of it.
    if (stored % sizeof(int) != 0) {
        bestScoresFile().refuse();
        bestScores_.assign(stages.size(), 0);
    }
    // Nothing was read, so a file of zeros is laid down.
    if (stored == 0) saveBestScores();
    // No play scores below nothing.
    std::ranges::replace_if(
        bestScores_, [](int best) { return best < 0; }, 0);
}

void GameManager::saveBestScores() const {
    bestScoresFile().write(std::as_bytes(std::span(bestScores_)));
}

void GameManager::recordScore() {
    // The index may equal the stage count after the last clear. An equal score is not written
    // again.
    if (stageIndex >= std::ssize(bestScores_) || score <= bestScores_[stageIndex]) return;
    bestScores_[stageIndex] = score;
    saveBestScores();
}

void GameManager::saveGame() {
    if (!layer_) return;
    ActiveCenterFile::saveData();
    AdvManager::getInstance()->saveData();
    // After a clear the index already points to the next stage: clearing stage 5 for the first
    // time unlocks 6, while replaying stage 2 changes nothing here.
    if (unlockedStage >= stageIndex) return;
    unlockedStage = stageIndex;
    settings::setInt(stage::kUnlockedKey, unlockedStage);
    settings::flush();
}

const STAGE_INFO& GameManager::infoOf(int index) const {
    static constexpr STAGE_INFO kNoStage;
    // Index -1 gives the first stage and the stage count gives the last. The empty table is
    // handled apart, as clamp must not get an upper bound below the lower one. kNoStage is static,
    // so the reference stays valid.
    return stages.empty() ? kNoStage : stages[std::clamp(index, 0, stageCount() - 1)];
}

int GameManager::getStageStars(int index) const {
    if (index < 0 || index >= std::ssize(bestScores_)) return 0;
    // An old stage whose score earns no star still counts one; a score that earns two counts two,
    // not three.
    return std::max(infoOf(index).starsFor(bestScores_[index]), index < oldStarsCount_ ? 1 : 0);
}

int GameManager::getStageAllStars() const {
    int stars = 0;
    for (int index = 0; index < stageCount(); ++index) stars += getStageStars(index);
    return stars;
}

std::string GameManager::getRandomTips() const {
    // An empty list must not reach roll, which would divide by zero.
    return tips_.empty() ? "" : tips_[roll(static_cast<int>(tips_.size()))];
}

void GameManager::claimGift(int index) {
    // The index must lie from 0 to 31. Claiming gift 3 sets the bit worth 8.
    claimedGifts_ |= 1U << index;
    settings::setInt(stage::kClaimedGiftsKey, static_cast<int>(claimedGifts_));
    settings::flush();
}

bool GameManager::hasGiftToClaim() const {
    const auto earned = [stars = getStageAllStars()](const STAGEPOINT_INFO& gift) {
        return gift.starsNeeded <= stars;
    };
    // Compares counts, not single gifts: three earned and two claimed leave one. This relies on
    // gifts being claimed only once they are earned.
    return std::popcount(claimedGifts_) < std::ranges::count_if(gifts, earned);
}
