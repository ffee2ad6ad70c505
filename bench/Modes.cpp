// The busiest scene of each mode. A board is set up directly, and from then on played by touches.

#include "bench/Measurements.h"
#include "bench/TimedGame.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsManager.h"
#include "linkstars/data/LevelData.h"
#include "linkstars/play/Brick.h"
#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/MainScene.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/select/puzzleManager.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"
#include "tests/puzzle/Solutions.h"
#include "tools/drive/Inspect.h"

namespace bench {
namespace {

/// Ten columns, ten rows and stones.
constexpr int kWidestStage = 91;
/// A full board with ice, stones and rockets, and one of the longest solutions.
constexpr int kLongPuzzle = 95;
constexpr const char* kLargestPackage = "Gamelevel10";
constexpr int kLastLinkLevel = 30;
constexpr double kCelebrationSeconds = 3;

// Writes a saved game into the front slot and resumes it, so the board comes up filled without
// being played to that point. `deal` is called once for each cell: a constant gives a board of one
// colour, a random one a mixed board.
void resumeClassicWith(TimedGame& game, const std::function<BlockColor()>& deal) {
    ClassicsData& slot = ClassicsManager::getInstance().slots.front();
    slot.inProgress = true;
    slot.state = ResumePoint::Play;
    std::ranges::generate(slot.cells, deal);
    g_mainLayer->initBatchNode();
    ClassicsManager::getInstance().startGame(0, true);
    // Until the board is idle and touches are enabled, a tap could be lost, so callers get the
    // game back only then.
    game.waitUntil([] { return !g_mainLayer->isBoardBusy && g_mainLayer->isTouchEnabled(); });
}

// The cells of a path are indices into the bricks in the order in which the scene lists them. A
// path 0, 1 gives the centres of the first two. An index past the last brick throws.
std::vector<Vec2> pointsOf(const LinkPath& path) {
    std::vector<Node*> bricks = drive::unhiddenNodes();
    // Other nodes have to go first, as each would shift the indices of the bricks after it.
    std::erase_if(bricks, [](Node* node) { return !dynamic_cast<Brick*>(node); });
    std::vector<Vec2> points;
    for (const int cell : path) points.push_back(bricks.at(cell)->worldBox().center());
    return points;
}

void enterLargestLinkLevel(TimedGame& game) {
    MainScene* scene = MainScene::createWithNowLevelsLayer();
    // The level takes the place of the scene's last child, so the scene must come with at least
    // one.
    scene->getChildren().back()->removeFromParent();
    scene->addChild(GamePlay::create(kLastLinkLevel, LevelEntry::AtOnce, kLargestPackage));
    director().pushScene(scene);
    game.wait(1);
}

// Drags along each stored path in turn, looking up the bricks afresh each time. Any result short
// of perfect ends the run, so no timings are reported for a level that was only partly solved.
void solveLinkLevel(TimedGame& game) {
    for (const LinkPath& path : LevelData::getInstance()->loadLevelData(kLastLinkLevel).paths)
        game.drag(pointsOf(path));
    if (LevelData::getLevelList(kLargestPackage).resultOf(kLastLinkLevel) != kLevelPerfect)
        giveUp("the level was not solved");
}

}  // namespace

/// One tap pops all hundred stars, and each of the twenty fireworks goes up again as soon as it has burnt
/// out.
Results playClassic(const desktop::Options& options) {
    TimedGame game(options);
    game.beginTiming();
    resumeClassicWith(game, [] { return BlockColor::Red; });
    // With every stone red the whole board is one group, so any cell would do.
    game.tap(MainLayer::originBlockPositionAtRow(0, 0));
    // The condition does work too: `waitUntil` calls it before each step, so fireworks are asked
    // for again on every step until the board is empty.
    game.waitUntil([] {
        g_mainLayer->createFireworks(1, 0);
        return g_mainLayer->numberOfBlocks() == 0;
    });
    game.wait(kCelebrationSeconds);
    return game.timings();
}

Results restClassic(const desktop::Options& options) {
    TimedGame game(options);
    resumeClassicWith(game, randomBlockColor);
    // Timing has not begun, so these steps are not drawn. The one frame whose draw calls are
    // answered is drawn after them.
    game.wait(kCelebrationSeconds);
    return {{kDrawCalls.key, TimedGame::draw()}};
}

Results stepStageAtRest(const desktop::Options& options) {
    TimedGame game(options);
    GameManager& model = *GameManager::get();
    model.stageIndex = kWidestStage;
    director().pushScene(EndlessLayer::scene());
    game.wait(1);
    // The current layer may still be null while the scene comes in, hence the test before it is
    // asked.
    game.waitUntil([&] { return model.getCurLayer() && model.getCurLayer()->takesInput(); });
    game.wait(1);
    return game.restingSteps();
}

/// Pops the largest group as soon as the board takes a tap, until the stage has ended.
Results playStage(const desktop::Options& options) {
    TimedGame game(options);
    GameManager& model = *GameManager::get();
    model.stageIndex = kWidestStage;
    game.beginTiming();
    director().pushScene(EndlessLayer::scene());
    // The end of the stage counts as settled as well. Otherwise the wait after the last pop could
    // run on until it gives up.
    const auto settled = [&] {
        return model.stageOver || (model.getCurLayer() && model.getCurLayer()->takesInput());
    };
    game.wait(1);
    game.waitUntil(settled);
    while (!model.stageOver) {
        // The group is worked out anew from the present layout, since each pop changes it. One
        // cell of the group is enough to tap.
        const auto [row, col] = stage::largestGroup(model.layout()).at(0);
        game.tap(GameManager::originEBlockPositionAtRow(row, col));
        game.waitUntil(settled);
    }
    game.wait(kCelebrationSeconds);
    return game.timings();
}

Results playPuzzle(const desktop::Options& options) {
    // Set before the game is made. The loop below sends a single tap for each cell of the
    // solution.
    settings::setBool("isDoubleClickPuzzle", false);
    TimedGame game(options);
    puzzleManager::finishFirstPlay();
    // Making the scene is not measured, because only steps and their frames are timed.
    Scene* const scene = DororAvuruzScene::scene(kLongPuzzle);
    game.beginTiming();
    director().pushScene(scene);
    const auto* const screen = scene->firstChild<DororAvuruzScene>();
    game.waitUntil([&] { return screen->isAtRest(); });
    // The solution names the row first, `xy2Position` the column: the pair 2, 5 is tapped at (5,
    // 2).
    for (const auto [row, col] : solutionOf(kLongPuzzle)) {
        game.waitUntil([&] { return screen->isAtRest(); });
        game.tap(PStar::xy2Position(col, row));
    }
    // A solution that does not win ends here in giving up, not in a result.
    game.waitUntil([&] { return verdictOf(screen->getSnap()) == PGameResult::Win; });
    game.wait(kCelebrationSeconds);
    return game.timings();
}

/// The finger crosses a whole cell in every step.
Results playLinkStars(const desktop::Options& options) {
    TimedGame game(options);
    game.beginTiming();
    enterLargestLinkLevel(game);
    solveLinkLevel(game);
    // Counted right after the last drag, before the celebration plays, and added to the timings
    // afterwards because they hold no draw calls.
    const int drawCalls = TimedGame::draw();
    game.wait(kCelebrationSeconds);
    Results results = game.timings();
    results[kDrawCalls.key] = drawCalls;
    return results;
}

}  // namespace bench
