// Writes the link-stars packages: the list and one file of levels for each board size.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "tools/levels/Output.h"
#include "tools/levels/links/Shape.h"
#include "tools/levels/links/Solver.h"
#include "tools/levels/links/Weaver.h"

namespace {

// The board size is added to this, so the 5x5 package draws from seed 7105 and no package depends
// on another.
constexpr int kSeed = 7100;
constexpr int kFreePackages = 3;
constexpr int kLevelsPerPackage = 30;

/// Levels are picked from this many candidates, so that they spread from easy to hard.
constexpr int kCandidates = 88;

/// Proving that a cover is the only one takes about ten times longer with each further column.
constexpr int kLargestProven = 12;
// The solver keeps its loose ends in an array of fixed size, so a wider board would run past it.
static_assert(kLargestProven <= kWidestSolvable);

struct Package {
    int size;
    int fewestPaths;
    int mostPaths;
};

// The position in this list gives the package its id, its file name and whether it is locked. The
// path counts must be within reach of the weaver, because the search for candidates has no limit
// on tries.
constexpr std::array<Package, 10> kPackages{{{5, 4, 5},
                                             {6, 4, 7},
                                             {7, 5, 8},
                                             {8, 6, 9},
                                             {9, 7, 11},
                                             {10, 8, 12},
                                             {11, 10, 14},
                                             {12, 11, 15},
                                             {13, 12, 17},
                                             {14, 13, 18}}};

std::vector<LinkLevel> findCandidates(const Package& package) {
    Random random(kSeed + package.size);
    std::set<std::vector<int>> seen;
    std::vector<LinkLevel> found;
    while (std::ssize(found) < kCandidates) {
        const int paths = random.between(package.fewestPaths, package.mostPaths);
        std::optional<LinkLevel> level = Weaver(package.size, paths, random).weave();
        // The fingerprint is stored before the slow proof, so a level that fails it is not proven
        // again when it turns up turned or mirrored.
        if (!level || !seen.insert(fingerprintOf(*level)).second) continue;
        if (package.size <= kLargestProven && !hasOneCover(*level)) continue;
        // The fingerprint does not depend on the order of the paths, so shuffling them here cannot
        // hide a duplicate.
        random.shuffle(level->paths);
        found.push_back(std::move(*level));
    }
    return found;
}

std::string rowOf(const LinkLevel& level) {
    std::vector<std::string> paths;
    // The path is a copy, so counting cells from 1 leaves the level alone. Cells 0, 1 and 6 are
    // written as "1|2|7".
    for (LinkPath path : level.paths) {
        for (int& cell : path) ++cell;
        paths.push_back(fmt::format("{}", fmt::join(path, "|")));
    }
    return fmt::format("{},{},{},100,{}\n", level.rows, level.cols, level.pathCount(), fmt::join(paths, ";"));
}

std::string levelTable(const Package& package) {
    std::vector<LinkLevel> levels = findCandidates(package);
    // Levels of equal difficulty keep the order in which they were found, so that the same seed
    // gives the same table.
    std::ranges::stable_sort(levels, {}, difficultyOf);
    std::string table = "row,col,step,board,data\n";
    // The index runs evenly over the sorted candidates: 0, 3, 6 and so on up to 87, so both the
    // easiest and the hardest are taken.
    for (int i = 0; i < kLevelsPerPackage; ++i)
        table += rowOf(levels[i * (kCandidates - 1) / (kLevelsPerPackage - 1)]);
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = outputRoot(argc, argv) / "assets/flowRes/data";
    std::string list = "id,name,content,state,state_value,count\n";
    for (int id = 1; const Package& package : kPackages) {
        const std::string key = fmt::format("Gamelevel{:02}", id);
        const bool locked = id > kFreePackages;
        writeFile(folder / (key + ".csv"), levelTable(package));
        // Package 4 becomes "4,8x8,Gamelevel04,1,3,30": it is locked, and its state value is the
        // id before it. Open packages get 0 for both.
        list += fmt::format("{0},{1}x{1},{2},{3:d},{4},{5}\n", id, package.size, key, locked,
                            locked ? id - 1 : 0, kLevelsPerPackage);
        fmt::print("{}\n", key);
        ++id;
    }
    // A failed write ends the program, so by now the file of every package in the list has been
    // written.
    writeFile(folder / "Package.csv", list);
}
