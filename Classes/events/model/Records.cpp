#include "events/model/Records.h"

void ChallengeCellModel::updateProgress() {
    target = number > 0 ? number : stage > 0 ? stage : score;
}

void ChallengeCellModel::updateStageWithScore(int stageReached, std::int64_t scoreReached) {
    if (number > 0) {
        // A count read back from the store may be anywhere; past its target it counts no further.
        const bool counts = (stage > 0 && stageReached == stage) || (score > 0 && scoreReached >= score);
        if (counts && progress < number) ++progress;
    } else if (stage > 0 && progress <= stageReached && stageReached <= stage) {
        progress = stageReached;
    } else if (score > 0 && scoreReached >= progress) {
        progress = scoreReached;
    }
}
