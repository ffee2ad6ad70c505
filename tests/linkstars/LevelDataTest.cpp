/*
 * Checks the data side of link stars, first with small made-up tables, progress strings and
 * boards, then with the shipped packages, themes and language files. The fixture tests go through
 * withoutGame() when data is enough and through play() when stars have to be drawn and read back
 * as pixels. Colour distances and star silhouettes meet in one test: two colours may look alike
 * only if their stars differ in shape. LevelData is a shared instance, so a package must be chosen
 * with levelBag() before its levels are loaded.
 */
#include <cmath>
#include <set>

#include "classic/hub/MainLayer.h"
#include "linkstars/data/LangUtil.h"
#include "linkstars/data/LevelData.h"
#include "linkstars/play/Brick.h"
#include "linkstars/rules/BoardLayout.h"
#include "tests/support/GameTest.h"
#include "tools/levels/links/Shape.h"
#include "tools/levels/links/Solver.h"

namespace {

// The closing quote itself ends a field, so the comma after it starts an empty one: "x,1",y reads
// as x,1, then nothing, then y. Without a closing quote the last character is dropped in its
// place, so "open gives ope. Fields that the line lacks read as empty.
TEST(LinkTables, FieldsAreCutAtCommasAndClosingQuotes) {
    const std::pair<const char*, std::array<std::string, 3>> cases[] = {
        {"a,b,c\r", {"a", "b", "c"}},   {"a,,", {"a", "", ""}}, {"\"x,1\",y", {"x,1", "", "y"}},
        {"a,\"open", {"a", "ope", ""}}, {"\"", {"", "", ""}},
    };
    for (const auto& [line, fields] : cases) {
        // The blank lines between header and data must not count as rows, and the carriage return
        // must not stick to the last column's name.
        const CsvHelper table(fmt::format("p,q,r\r\n\n\n{}\n", line));
        EXPECT_EQ(table.rowCount(), 1);
        EXPECT_EQ((std::array{table.getData(0, "p"), table.getData(0, "q"), table.getData(0, "r")}), fields);
        // Joining the two checks both at once: an unknown column and a row past the end each read
        // as empty.
        EXPECT_EQ(table.getData(0, "absent") + table.getData(1, "p"), "");
    }
}

// A colour is written as hue|saturation|brightness. Pure red as Line keeps 80% of its saturation
// and 75% of its brightness: 255 * 0.75 is 191, and 191 * 0.2 is 38. Hue 360 does not wrap round
// to red but gives black, while an empty text gives light grey.
TEST(LinkTables, AColourHasThreeShadesAndADefault) {
    const PathColor red = PathColor::parse("0|100|100");
    EXPECT_EQ(red.inShade(PathShade::Dot), (Color{255, 0, 0}));
    EXPECT_EQ(red.inShade(PathShade::Line), (Color{191, 38, 38}));
    EXPECT_EQ(red.inShade(PathShade::Ground), (Color{128, 51, 51}));
    EXPECT_EQ(PathColor::parse("210|100|100").inShade(PathShade::Dot), (Color{0, 128, 255}));
    EXPECT_EQ(PathColor::parse("360|100|100").inShade(PathShade::Dot), kBlack);
    EXPECT_EQ(PathColor::parse("").inShade(PathShade::Dot), (Color{204, 204, 204}));
}

TEST(LinkProgress, AWinOpensTheNextLevelAndLowersNothing) {
    struct Case {
        const char* before;
        int level;
        LinkResult result;
        const char* after;
    };
    // In turn: a win stores 1 and opens the next level with 0; a worse result leaves a better one,
    // and the next level's own, alone; keys are written in text order, so level10 precedes level2;
    // the last of 30 levels opens no level31; entries that cannot be read are dropped.
    const Case cases[] = {
        {"level1|0", 1, kLevelPassed, "level1|1;level2|0"},
        {"level1|2;level2|1", 1, kLevelPassed, "level1|2;level2|1"},
        {"level2|2;level9|0", 9, kLevelPerfect, "level10|0;level2|2;level9|2"},
        {"level30|0", 30, kLevelPerfect, "level30|2"},
        {"junk;;level1|1", 1, kLevelPerfect, "level1|2;level2|0"},
    };
    for (const Case& each : cases) {
        PackageProgress progress(each.before);
        progress.record(each.level, each.result, 30);
        EXPECT_EQ(progress.toString(), each.after);
    }
}

// Stored values outside the known results, among them one too large for a 32-bit int, count as an
// open level without a win, so damaged progress never locks a level that was reached.
TEST(LinkProgress, ResultsThatPlayNeverStoresOpenTheLevelAndNoMore) {
    const PackageProgress progress("level1|7;level2|-1;level3|2147483648;level4|2;level99|2;level0|2");
    for (const int level : {1, 2, 3}) EXPECT_EQ(progress.resultOf(level), kLevelOpen) << level;
    EXPECT_EQ(progress.resultOf(4), kLevelPerfect);
    EXPECT_EQ(progress.perfectCount(30), 1) << "only the package's own levels count";
}

TEST(LinkLevels, OnlyAnExactCoverByUnbrokenPathsIsPlayable) {
    EXPECT_TRUE((LinkLevel{2, 2, {{0, 1}, {3, 2}}}.isPlayable()));
    // A valid cover in itself, a row of two cells to each path, so that the one path above the
    // limit is the only ground for refusal.
    LinkLevel tooColourful{LinkLevel::kMaxPaths + 1, 2};
    for (int row = 0; row < tooColourful.rows; ++row) tooColourful.paths.push_back({2 * row, 2 * row + 1});
    // On a 2 by 2 board the cells are 0 1 over 2 3. The faults are, in order: cell 2 left empty,
    // cell 1 used twice, a diagonal step from 0 to 3, a path of a single cell, a cell 4 outside
    // the board, a board without cells, and too many paths.
    const LinkLevel refused[] = {
        {2, 2, {{0, 1, 3}}},
        {2, 2, {{0, 1}, {1, 3}}},
        {2, 2, {{0, 3}, {1, 2}}},
        {2, 2, {{0, 1, 3}, {2}}},
        {2, 2, {{0, 1}, {4, 2}}},
        {0, 0, {{0, 1}}},
        tooColourful,
    };
    for (const LinkLevel& level : refused)
        EXPECT_FALSE(level.isPlayable()) << testing::PrintToString(level.paths);
}

// In the second board one path runs from 0 to 8 through all nine cells. Its mirror image 0, 3, 6,
// 7, 4, 1, 2, 5, 8 joins the same dots, so the cover is not unique.
TEST(LinkLevels, TheSolverNoticesASecondCover) {
    EXPECT_TRUE(hasOneCover({3, 3, {{0, 1, 2, 5, 8}, {4, 3, 6, 7}}}));
    EXPECT_FALSE(hasOneCover({3, 3, {{0, 1, 2, 5, 4, 3, 6, 7, 8}}}));
}

using ShippedLinks = GameTest;

TEST_F(ShippedLinks, PackagesOpenInTurnAndTheirLevelsAreWellShapedDistinctAndEverHarder) {
    withoutGame([] {
        constexpr int kLargestQuickToSolve = 9;
        LevelData& data = *LevelData::getInstance();
        // Kept across all packages, so a level repeated in another package is caught too.
        std::set<std::vector<int>> seen;
        ASSERT_EQ(LevelData::bagData().size(), 10u);
        // The size grows by one with each package, from 5 to 14, so the order of the bags matters:
        // package 1 is 5 by 5 and package 10 is 14 by 14.
        for (int size = 5; const Bag& bag : LevelData::bagData()) {
            const int position = size - 4;
            EXPECT_EQ(bag.content, fmt::format("Gamelevel{:02}", position));
            EXPECT_EQ(bag.isFree(), position <= 3);
            // For a package that is not free, state_value names the package just before it, which
            // has to be reached first.
            EXPECT_TRUE(bag.isFree() || (bag.isUnlockable() && bag.state_value == position - 1));
            // Selects the package that loadLevelData() reads from and sets levelCount, so it must
            // come before both are used.
            data.levelBag(bag.content);
            EXPECT_EQ(data.levelCount, bag.count);
            EXPECT_EQ(bag.count, 30);
            for (int number = 1, hardest = 0; number <= bag.count; ++number) {
                SCOPED_TRACE(fmt::format("{} level {}", bag.content, number));
                // Loading also sets step and board on the shared data, which are checked below
                // against the level just returned.
                const LinkLevel level = data.loadLevelData(number);
                ASSERT_EQ(level.cellCount(), size * size);
                EXPECT_EQ(data.step, level.pathCount());
                EXPECT_EQ(data.board, 100);
                EXPECT_LE(level.pathCount(), 20);
                EXPECT_TRUE(isWellShaped(level));
                EXPECT_TRUE(seen.insert(fingerprintOf(level)).second);
                // std::exchange hands back the previous level's difficulty while storing this
                // one's, so neighbours are compared. Equal difficulty is allowed, and the 0 at the
                // start lets the first level pass.
                EXPECT_LE(std::exchange(hardest, difficultyOf(level)), difficultyOf(level));
                // Larger boards skip the solver, whose search would take too long here; for them
                // uniqueness is not checked.
                EXPECT_TRUE(size > kLargestQuickToSolve || hasOneCover(level));
            }
            ++size;
        }
    });
}

/// How far apart two colours look, with green weighed most and red and blue by how red they are.
double apart(Color one, Color other) {
    // The mean red shifts weight between red and blue: both get about 2.5 when it is in the
    // middle, red nearly 3 when it is high. Black and white come out about 765 apart, the largest
    // distance there is.
    const double red = (one.r + other.r) / 2.0;
    const double dr = one.r - other.r, dg = one.g - other.g, db = one.b - other.b;
    return std::sqrt((2 + red / 256) * dr * dr + 4 * dg * dg + (2 + (255 - red) / 256) * db * db);
}

TEST_F(ShippedLinks, TheThemesTwentyPathColoursCanBeToldApartTheMostDistinctFirst) {
    withoutGame([] {
        const CsvHelper theme = CsvHelper::openAndResolveFile("flowRes/data/Topic.csv");
        std::vector<Color> lines;
        for (int path = 1; path <= 20; ++path) {
            // Row 0 is the first theme; the others are not covered by this test.
            const std::string cell = theme.getData(0, fmt::format("bcolor{}", path));
            ASSERT_FALSE(cell.empty()) << path;
            lines.push_back(PathColor::parse(cell).inShade(PathShade::Line));
        }
        // The smallest distance between any two of the first `count` colours. It starts at 1000,
        // above any real distance, and can only fall as colours are added.
        const auto nearestOfFirst = [&](std::size_t count) {
            double nearest = 1000;
            for (std::size_t i = 0; i < count; ++i) {
                for (std::size_t j = i + 1; j < count; ++j)
                    nearest = std::min(nearest, apart(lines[i], lines[j]));
            }
            return nearest;
        };
        EXPECT_GT(nearestOfFirst(20), 60);
        // Strictly falling values mean that the closest pairs sit late in the list, so a board
        // with few paths gets colours that are easier to tell apart.
        EXPECT_GT(nearestOfFirst(5), nearestOfFirst(10));
        EXPECT_GT(nearestOfFirst(10), nearestOfFirst(20));
    });
}

/// CIE L*a*b* under daylight, in which a distance of about 2.3 is just noticeable.
std::array<double, 3> cieLab(Color color) {
    // Undoes the sRGB curve, since the matrix below holds only for linear light.
    const auto linear = [](std::uint8_t byte) {
        const double share = byte / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    const double r = linear(color.r), g = linear(color.g), b = linear(color.b);
    // A cube root, replaced near zero by a straight line, because the root's slope grows without
    // bound there and would exaggerate differences between dark colours.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    // X and Z are divided by those of daylight white, so that white yields 1 on all three axes and
    // hence a lightness of 100 with a and b near 0.
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

// The plain straight-line distance in L*a*b*, the oldest of the CIE difference formulas.
double deltaE76(Color one, Color other) {
    const auto [l1, a1, b1] = cieLab(one);
    const auto [l2, a2, b2] = cieLab(other);
    return std::hypot(l1 - l2, a1 - a2, b1 - b2);
}

/// The cells of a dot's star, as drawn at that scale, in a square of `side` pixels round its middle.
using Silhouette = std::vector<bool>;

// Cells covered by both stars divided by cells covered by either: 8 shared out of 10 gives 0.8,
// and identical stars give 1. Both silhouettes must have the same length, and at least one must
// have a cell set.
double overlap(const Silhouette& one, const Silhouette& other) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        both += one[i] && other[i];
        either += one[i] || other[i];
    }
    return static_cast<double>(both) / either;
}

TEST_F(ShippedLinks, ColoursThatLieCloseHaveStarsOfShapesApartAtTheSizeOfTheLargestBoard) {
    // Closer than this, two small stars on a dark board can be taken for each other by their colour.
    constexpr double kNearColours = 40;
    // The share of two stars' outlines that may coincide: a little for near colours, most for any others.
    constexpr double kMostSharedByNear = 0.8;
    constexpr double kMostShared = 0.95;
    constexpr int kColours = 20;
    constexpr int kAcross = 5;
    play([&](Player& player) {
        // The largest board has the smallest stars, where shapes are hardest to tell apart.
        const float scale = BoardLayout(14, 14).boardScale;
        // An opaque black sheet above the game and below the stars, so that any bright pixel in a
        // star's box belongs to the star.
        g_mainLayer->add(ColorLayer::create(kBlack, kOpaque), {0, 0}, 1000);
        std::vector<Sprite*> stars;
        for (int colour = 1; colour <= kColours; ++colour) {
            // Five to a row, 60 apart, from the top down: colour 7 is in column 1 of row 1, at
            // (100, 380).
            const Vec2 place{40 + 60.0F * ((colour - 1) % kAcross), 440 - 60.0F * ((colour - 1) / kAcross)};
            stars.push_back(g_mainLayer->add(Brick::makeDot(colour), place, 1001));
            stars.back()->setScale(scale);
        }
        const drive::Picture shot = player.shot().picture;
        std::vector<Silhouette> shapes;
        for (const Sprite* star : stars) {
            const Rect box = star->worldBox();
            // Scene y grows upwards and frame y downwards, so maxY is the top edge of the box in
            // the picture.
            const Vec2 corner = director().sceneToFrame()({box.minX(), box.maxY()});
            const int side = static_cast<int>(director().sceneToFrame()({box.maxX(), 0}).x - corner.x);
            Silhouette& shape = shapes.emplace_back();
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    shape.push_back(
                        shot.at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y)[0] > 40);
                }
            }
        }

        const CsvHelper themes = CsvHelper::openAndResolveFile("flowRes/data/Topic.csv");
        // The shapes are the same in all themes, so one picture serves them all and only the
        // colours are read anew.
        for (int theme = 0; theme < themes.rowCount(); ++theme) {
            for (int one = 1; one <= kColours; ++one) {
                for (int other = one + 1; other <= kColours; ++other) {
                    const auto dotOf = [&](int colour) {
                        return PathColor::parse(themes.getData(theme, fmt::format("bcolor{}", colour)))
                            .inShade(PathShade::Dot);
                    };
                    const double apart = deltaE76(dotOf(one), dotOf(other));
                    const double shared = overlap(shapes[one - 1], shapes[other - 1]);
                    // With a colour distance of 35, an overlap of 0.85 fails; with a distance of
                    // 45 it passes.
                    EXPECT_LE(shared, apart < kNearColours ? kMostSharedByNear : kMostShared)
                        << "theme " << theme << ", colours " << one << " and " << other << ", ΔE " << apart;
                }
            }
        }
    });
}

TEST_F(ShippedLinks, EveryStarStandsClearOfItsCellsEdges) {
    constexpr int kShapes = 20;
    constexpr int kAcross = 4;
    // Pixels of the sheet, one to a pixel of the frame at this size: a star cut at the edge shows flat.
    constexpr float kMargin = 2;
    play([&](Player& player) {
        g_mainLayer->add(ColorLayer::create(kBlack, kOpaque), {0, 0}, 1000);
        std::vector<Sprite*> stars;
        for (int shape = 1; shape <= kShapes; ++shape) {
            const Vec2 place{40 + 80.0F * ((shape - 1) % kAcross), 440 - 80.0F * ((shape - 1) / kAcross)};
            stars.push_back(g_mainLayer->add(Brick::makeDot(shape), place, 1001));
        }
        const drive::Picture shot = player.shot().picture;
        for (int shape = 1; shape <= kShapes; ++shape) {
            // The stars keep their full scale here, unlike in the test above, so that the margin
            // can be measured in pixels of the sheet.
            const Rect box = stars[shape - 1]->worldBox();
            const Vec2 from = director().sceneToFrame()({box.minX(), box.maxY()});
            const Vec2 to = director().sceneToFrame()({box.maxX(), box.minY()});
            const Rect inner{from + Vec2{kMargin, kMargin},
                             Size{to.x - from.x - 2 * kMargin, to.y - from.y - 2 * kMargin}};
            int touching = 0;
            for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
                for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                    // Testing the pixel's middle puts it clearly inside or outside the inner box,
                    // even where the box's edge runs along a pixel boundary.
                    const Vec2 middle{x + 0.5F, y + 0.5F};
                    // Counts lit pixels in the border strip; even the faintest one is enough to
                    // fail.
                    touching += !inner.contains(middle) && shot.at(x, y)[0] > 0;
                }
            }
            EXPECT_EQ(touching, 0) << "spot" << shape << ".png";
        }
    });
}

// Only the keys are compared, with English as the reference, so a text missing from or added to
// one language shows up, but an untranslated one does not.
TEST_F(ShippedLinks, EveryLanguageHasTheSameTexts) {
    withoutGame([] {
        const auto keysOf = [](std::string_view language) {
            std::vector<std::string> keys;
            const auto contents = files::read(fmt::format("flowRes/Language_{}.txt", language));
            for (const auto& [key, text] : parseTextTable(contents.value())) keys.push_back(key);
            return keys;
        };
        EXPECT_EQ(keysOf("CHINA"), keysOf("English"));
        EXPECT_EQ(keysOf("CHINA_tra"), keysOf("English"));
    });
}

}  // namespace
