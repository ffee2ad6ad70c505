/// Makes the stage mode's stage and gift tables, and a page of the rates measured on each stage.

#include <string>

#include "tools/levels/Output.h"
#include "tools/levels/stages/Campaign.h"
#include "tools/levels/stages/Tuning.h"

namespace {

// A fixed seed makes a repeated run draw the same stages. Changing it changes the whole campaign.
constexpr std::uint64_t kSeed = 120;

std::string stageTable(std::span<const TunedStage> stages) {
    std::string text = "rows,cols,endRow,target,colours,stones,twoStars,threeStars,moveLeft\n";
    for (const TunedStage& stage : stages) {
        const STAGE_INFO& info = stage.info;
        // The values must follow the order of the heading above. `{:d}` writes the flag as 1 or 0
        // instead of a word.
        text += fmt::format("{},{},{},{},{},{},{},{},{:d}\n", info.rows, info.cols, info.endRow, info.target,
                            info.colours, info.stones, info.twoStarScore, info.threeStarScore, info.moveLeft);
    }
    return text;
}

std::string giftTable() {
    std::string text = "stars,prop,count\n";
    // The names bind by position, so they depend on the order of the members in `STAGEPOINT_INFO`.
    for (const auto& [stars, prop, count] : planGifts())
        text += fmt::format("{},{},{}\n", stars, prop, count);
    return text;
}

// Fills two columns of the page, as the text has a column bar of its own. That is how nine values
// in `ratesPage` make up a row of eleven columns. Shares become whole percentages: 0.944 shows as
// 94.
std::string rateColumns(const Rates& rates) {
    return fmt::format("{:.0f} / {:.0f} / {:.0f} | {:.1f}", 100 * rates.cleared, 100 * rates.twoStars,
                       100 * rates.threeStars, rates.pops);
}

std::string ratesPage(std::span<const TunedStage> stages) {
    std::string text =
        "# Measured rates of the stages\n\n"
        "Written by `make-stages`; [the stage mode](stage.md) describes the two players. The rates are the\n"
        "percentages of games that earned at least one, two and three stars.\n\n"
        "| stage | width | colours | stones | limit | slides | target | greedy | pops | planner | pops |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n";
    // Counts from 1, as players see the stages, though the tuning counts from 0.
    for (int number = 1; const auto& [info, greedy, planner] : stages) {
        text += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", number++, info.cols,
                            info.colours, info.stones, info.endRow, info.moveLeft ? "yes" : "no", info.target,
                            rateColumns(greedy), rateColumns(planner));
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path root = outputRoot(argc, argv);
    // One generator serves all the stages in turn, so a stage that takes more or fewer draws
    // alters the ones after it.
    Random random(kSeed);
    std::vector<TunedStage> stages;
    while (stages.size() < kStageCount) stages.push_back(tuneNextStage(stages, random));
    // Writing starts once the whole campaign is tuned, so a run that gives up on a stage leaves
    // the tables as they were.
    writeFile(root / "assets/stageData.csv", stageTable(stages));
    writeFile(root / "assets/stagePoint.csv", giftTable());
    writeFile(root / "docs/stage-rates.md", ratesPage(stages));
}
