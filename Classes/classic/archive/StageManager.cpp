/*
 * Keeps one row per stage in a small database, with the best score at which that stage was
 * reached, and works out the target scores and star prices. Reading goes through `db_query_all`,
 * which drops rows that no game could have produced, so single lookups and the check for new
 * records see the same filtered list. `addStageScore` decides between keeping, updating and
 * inserting.
 */
#include "classic/archive/StageManager.h"

#include "classic/board/Scoring.h"

namespace {

/// Every game starts at the first stage anyway.
constexpr int kFirstArchivedStage = 2;
constexpr std::array kEarlyTargets{0, 1000, 3000, 6000, 8000, 10000, 13000, 15000, 17000, 20000};
/// For the first stage of each ten; each further one costs a star more.
constexpr std::array kDecadePrices{2, 3, 4, 5, 6, 8, 10, 12, 14, 16};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS STAGEDATAS(STAGE INT PRIMARY KEY NOT NULL, SCORE INT NOT NULL, "
    "TIMESTAMP INT NOT NULL, STATE INT NOT NULL)";

/// Archived stages count from 1. A row that no game can have reached is left out.
bool isReachable(int stage, int score) {
    // A game reaches a stage by finishing the one before, so the score is measured against the
    // most that can be had through `stage - 1`. For the same reason the range ends one past the
    // last stage.
    return stage >= kFirstArchivedStage && stage <= kLastStage + 1 && score >= 0 &&
           score <= mostScoreThrough(stage - 1);
}

}  // namespace

StageManager::StageManager() : database_(files::writable("stagedatas.db"), {kCreateTable}) {
    db_createTable();
}

int StageManager::getClearScore(int stage) {
    // The table covers stages up to 9, and a negative stage counts as 0. From 10 on the formula
    // takes over: stage 10 needs 24000, 4000 more than stage 9.
    return stage < std::ssize(kEarlyTargets) ? kEarlyTargets[std::max(stage, 0)] : 4000 * stage - 16000;
}

int StageManager::getPriceByStage(int stage) {
    const int index = std::max(stage, 1) - 1;
    // Stage 12 has index 11, so it costs 3 for its ten plus 1, which is 4. Past stage 100 the last
    // price serves as the base again: stage 100 costs 25 and stage 101 costs 16.
    return kDecadePrices[std::min<int>(index / 10, kDecadePrices.size() - 1)] + index % 10;
}

bool StageManager::addStageScore(int stage, int score) {
    if (stage < kFirstArchivedStage) return true;
    if (const StageData stored = getStageData(stage); stored.stage == stage) {
        // A score that is no better counts as success without a write. A better one makes the
        // record new again.
        return stored.score >= score || db_update(stage, score, StageData::kNew);
    }
    // The first record of an empty archive also fills the stages before it with their clear
    // scores: reaching stage 5 first adds 3000, 6000 and 8000 for stages 2 to 4. Later records add
    // just their own stage.
    const int firstToFill = getStageCount() == 0 ? kFirstArchivedStage : stage;
    return database_.transaction([&] {
        for (int earlier = firstToFill; earlier < stage; ++earlier) {
            if (!db_insert(earlier, getClearScore(earlier))) return false;
        }
        return db_insert(stage, score);
    });
}

bool StageManager::undateNew() {
    // Without a condition this marks every row as seen; scores and times stay as they are.
    return database_.execute("UPDATE STAGEDATAS SET STATE = ?", {StageData::kSeen});
}

std::vector<StageData> StageManager::db_query_all() {
    std::vector<StageData> stages;
    for (const SqlRow& row :
         database_.query("SELECT STAGE, SCORE, STATE, TIMESTAMP FROM STAGEDATAS ORDER BY STAGE ASC")) {
        // Any stored value other than `kNew` is read as seen.
        const auto state = row[2].asInt() == StageData::kNew ? StageData::kNew : StageData::kSeen;
        const int stage = row[0].asInt();
        const int score = row[1].asInt();
        if (isReachable(stage, score)) stages.push_back({stage, score, state, row[3].asInt64()});
    }
    return stages;
}

StageData StageManager::getStageData(int stage) {
    const std::vector<StageData> stages = db_query_all();
    const auto found = std::ranges::find(stages, stage, &StageData::stage);
    return found != stages.end() ? *found : StageData{};
}

bool StageManager::hasNewState() {
    return std::ranges::count(db_query_all(), StageData::kNew, &StageData::state) > 0;
}

bool StageManager::db_createTable() {
    return database_.createTables();
}

// A new row starts as `kNew`. The stage is the primary key, so inserting it twice fails, which is
// why `addStageScore` looks for a stored row first.
bool StageManager::db_insert(int stage, int score) {
    return database_.execute("INSERT INTO STAGEDATAS(STAGE, SCORE, TIMESTAMP, STATE) VALUES(?, ?, ?, ?)",
                             {stage, score, wallClock(), StageData::kNew});
}

bool StageManager::db_update(int stage, int score, StageData::State state) {
    return database_.execute("UPDATE STAGEDATAS SET SCORE = ?, TIMESTAMP = ?, STATE = ? WHERE STAGE = ?",
                             {score, wallClock(), state, stage});
}
