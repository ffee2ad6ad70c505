#pragma once

#include "app/Prelude.h"

/// The best score of one classic stage.
struct StageData {
    /// The store holds these numbers.
    enum State { kSeen, kNew };

    int stage = 0;
    int score = 0;
    State state = kSeen;
    std::int64_t timestamp = 0;
};

/// The store of the stage archive, "stagedatas.db". Nothing in this edition records scores in it.
/// Reach it through `Singleton`.
class StageManager {
public:
    /// The score that a stage which was never recorded is entered with.
    static int getClearScore(int stage);
    /// The lucky stars that a start at this stage costs.
    static int getPriceByStage(int stage);

    StageManager();

    /// Keeps the score if it is the stage's best. The first record also fills in the stages before it.
    bool addStageScore(int stage, int score);
    /// Marks every stage as seen.
    bool undateNew();

    /// In the order of the stages.
    std::vector<StageData> db_query_all();
    /// All zeros for a stage that is not stored.
    StageData getStageData(int stage);
    int getScoreByStage(int stage) { return getStageData(stage).score; }
    int getStageCount() { return static_cast<int>(db_query_all().size()); }
    bool hasNewState();

private:
    bool db_createTable();
    bool db_insert(int stage, int score);
    bool db_update(int stage, int score, StageData::State state);

    Database database_;
};
