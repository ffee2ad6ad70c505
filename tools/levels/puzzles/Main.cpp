/// Makes the hundred puzzles and a solution to each, and prints how hard they came out.

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "tools/levels/Output.h"
#include "tools/levels/puzzles/Judge.h"
#include "tools/levels/puzzles/Ornament.h"
#include "tools/levels/puzzles/Pictures.h"

namespace {

constexpr std::uint64_t kSeed = 7000;
// This bounds all designs, including those turned away early or seen before; the next limit counts
// only the different boards that were judged.
constexpr int kMostDesigns = 400000;
constexpr std::size_t kMostJudged = 10000;

using Puzzles = std::array<std::optional<Puzzle>, kPuzzleCount>;

/// Each stage has a seed of its own, so changing one leaves the others as they are.
std::optional<Puzzle> makePuzzle(int stage) {
    Random random(kSeed + stage);
    const Plan plan = planOf(stage);
    std::set<PStageData> judged;
    for (int design = 0; design < kMostDesigns && judged.size() < kMostJudged; ++design) {
        const std::optional<PStageData> picture = designPicture(stage, random);
        // Where there is no picture for the stage, an ornament is made from the plan. Pictures
        // skip the check of composition but are judged like the rest.
        const PStageData board = picture ? *picture : designOrnament(plan, random);
        if (!picture && !isWellComposed(board, plan)) continue;
        if (!judged.insert(board).second) continue;
        // Judging draws from the same random source as designing, so any change in the number of
        // draws alters the designs that follow.
        if (auto puzzle = judge(board, plan, random)) return puzzle;
    }
    return std::nullopt;
}

Puzzles makePuzzles() {
    Puzzles puzzles;
    std::atomic<int> left = kPuzzleCount;
    const auto work = [&] {
        // Each thread takes the next number from the shared counter, from 100 down to 1, so no
        // stage is made twice. Every stage has its own slot in the array, and the results need no
        // lock.
        for (int stage; (stage = left--) > 0;) puzzles[stage - 1] = makePuzzle(stage);
    };
    // hardware_concurrency() may return 0 when the number is unknown, and at least one worker is
    // needed.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    // The workers use `left` and `puzzles` by reference, so they must all end before this function
    // returns.
    for (std::thread& worker : workers) worker.join();
    return puzzles;
}

std::string lineOf(const Taps& taps) {
    std::string line;
    for (const GridCell tap : taps) line += fmt::format("{},{} ", tap.row, tap.col);
    // Replaces the last space, so taps at 0,3 and 2,5 give "0,3 2,5" and a line break. There must
    // be at least one tap.
    line.back() = '\n';
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path root = outputRoot(argc, argv);
    std::string solutions;
    std::string unmade;
    int stage = 0;
    fmt::print("stage  taps  random games per win\n");
    for (const std::optional<Puzzle>& puzzle : makePuzzles()) {
        ++stage;
        if (!puzzle) {
            // A missing stage does not stop the loop, so the boards of the other stages are still
            // written and all missing numbers are reported together.
            unmade += fmt::format(" {}", stage);
            continue;
        }
        fmt::print("{:5}  {:4}  {:.1f}\n", stage, puzzle->solution.size(), puzzle->gamesPerWin);
        writeFile(root / "assets" / puzzleFileOf(stage), puzzle->board.toText(','));
        solutions += lineOf(puzzle->solution);
    }
    // The solutions file has one line per stage and no stage numbers, so it is written only when
    // no stage is missing.
    if (!unmade.empty()) giveUp("no design meets the plan of stage" + unmade);
    writeFile(root / "tests/data/puzzle_solutions.txt", solutions);
}
