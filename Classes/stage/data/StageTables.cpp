/*
 * Turns the stage mode's CSV files into lists of structs and strings. Stages come from a
 * downloaded table if it passes isPlayable and otherwise from the bundled asset, while gifts and
 * tips have the asset alone. The loaders read cells by position and start at row 1.
 */
#include "stage/data/StageTables.h"

#include "app/Prelude.h"
#include "app/net/ReplyNumbers.h"
#include "app/text/Strings.h"

namespace stage {
namespace {

constexpr std::string_view kGiftTableFile = "stagePoint.csv";
constexpr std::string_view kTipsFile = "stagetips3.csv";
constexpr std::string_view kTipPrefix = "小提示:";

// A file that does not open is reported but still returned, so the loaders go on with whatever
// rows the object has.
HCSVFile openAsset(std::string_view name) {
    HCSVFile file;
    if (!file.openFile(name)) reportMissing(name);
    return file;
}

}  // namespace

std::vector<STAGE_INFO> stagesOf(const HCSVFile& file) {
    std::vector<STAGE_INFO> stages;
    for (int row = 1; row < file.getRows(); ++row) {
        const auto field = [&](int col) { return getIntValue(file.getData(row, col)); };
        // The column number alone decides the meaning of a cell, so the order of the columns in
        // the file must match this list.
        stages.push_back({.rows = field(0),
                          .cols = field(1),
                          .endRow = field(2),
                          .target = field(3),
                          .colours = field(4),
                          .stones = field(5),
                          .twoStarScore = field(6),
                          .threeStarScore = field(7),
                          .moveLeft = field(8) != 0});
    }
    return stages;
}

// Scores of 1000, 1500 and 2000 pass, while 1000, 900 and 2000 fail. The range is checked for the
// three-star score alone, since the other two cannot be larger.
bool isPlayable(std::span<const STAGE_INFO> stages) {
    return !stages.empty() && std::ranges::all_of(stages, [](const STAGE_INFO& info) {
        return info.rows > 0 && info.cols > 0 && info.endRow > 0 && info.target > 0 &&
               info.twoStarScore >= info.target && info.threeStarScore >= info.twoStarScore &&
               reply_range::kScore.holds(info.threeStarScore);
    });
}

std::vector<STAGE_INFO> loadStages() {
    if (HCSVFile downloaded; downloaded.openFile(files::writable(kStageTableFile))) {
        if (std::vector<STAGE_INFO> stages = stagesOf(downloaded); isPlayable(stages)) return stages;
        logError("The downloaded {} cannot be played and is ignored", kStageTableFile);
        files::keepBeforeReplacing(files::writable(kStageTableFile));
    }
    // The bundled table is not put through isPlayable, so the result may be empty, which
    // GameManager::infoOf allows for.
    return stagesOf(openAsset(kStageTableFile));
}

std::vector<STAGEPOINT_INFO> loadGifts() {
    const HCSVFile file = openAsset(kGiftTableFile);
    std::vector<STAGEPOINT_INFO> gifts;
    // Row 1 becomes gift 0, so row 32 is the last one read and gift 31 takes the highest bit of
    // the record.
    for (int row = 1; row < file.getRows() && gifts.size() < kMaxGifts; ++row) {
        const auto field = [&](int col) { return getIntValue(file.getData(row, col)); };
        gifts.push_back({.starsNeeded = field(0), .propId = field(1), .count = field(2)});
    }
    return gifts;
}

std::vector<std::string> loadTips() {
    const HCSVFile file = openAsset(kTipsFile);
    std::vector<std::string> tips;
    for (int row = 1; row < file.getRows(); ++row) {
        tips.push_back(fmt::format("{}{}", kTipPrefix, file.getData(row, 0)));
    }
    return tips;
}

}  // namespace stage
