/*
 * Turns a touch on the board into a hammer blow, a recolouring, a rocket or the popping of a
 * colour group. The tutorial sees the touch first, then playTap() chooses by the tool in hand and
 * after that by the type of block. A group is found through the visited marks on the blocks, which
 * tapGroup() clears and sets again for each tap. Popping a group and firing a rocket by tap both
 * put a snapshot into the history before any block is hit.
 */
#include "app/ui/Builders.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/select/puzzleManager.h"

namespace {

constexpr float kRocketSecondsPerCell = 0.05f;
constexpr int kFlameFrames = 2;

/// The first pops of a group come one by one, the others in quick succession.
constexpr float popDelay(int place) {
    // Both branches give 0.15 s at place 3, so the pace changes without a jump: place 4 follows at
    // 0.175 s.
    return place <= 3 ? place * 0.05f : 0.075f + place * 0.025f;
}

}  // namespace

bool DororAvuruzScene::onTouchBegan(const Touch& touch) {
    if (isBesideTheTutorialsGroup(convertToNodeSpace(touch.location))) return true;
    // This has to run before the isAtRest() test, because a true answer sends the touch to the
    // board whatever its state.
    const bool playedByTutorial = firstPlay_ && advanceTutorial();
    if (!playedByTutorial && !isAtRest()) return true;
    return playTap(convertToNodeSpace(touch.location));
}

/// False when there is no block at the point.
bool DororAvuruzScene::playTap(Vec2 point) {
    PStar* const star = findPStarAt(point);
    if (!star) return false;
    // The tool is tested before the type, so a hammer used on a rocket strikes it instead of
    // firing it.
    if (tool_ == kPropHammer) {
        handleHammer(star->cell());
    } else if (tool_ == kPropBrush) {
        handleColor(star->cell());
    } else if (isRocket(star->type())) {
        DestroyOneLine(star, true);
    } else if (isColoured(star->type())) {
        tapGroup(star);
    }
    return true;
}

void DororAvuruzScene::tapGroup(PStar* tapped) {
    if (!tapped->isSelected()) unselectAllPStars();
    // Marks left by an earlier tap would end up in the new group, since the filter below keeps
    // every visited block.
    resetPStars();
    if (visitSamePStars(tapped) < 2) return;
    std::vector<PStar*> group = stars();
    std::erase_if(group, [](const PStar* star) { return !star->visited; });

    const bool twoTaps = puzzleManager::getInstance()->isDoubleClick;
    if (twoTaps) playSound(Sound::Select);
    // With two taps, the first one selects the group and a tap on a selected block pops it.
    if (!twoTaps || tapped->isSelected()) return popGroup(std::move(group));
    for (PStar* star : group) star->select(true);
    playSound(Sound::Select);
}

void DororAvuruzScene::popGroup(std::vector<PStar*> group) {
    addHistroy(getSnap());
    // A Fisher-Yates shuffle, so the blocks pop in random order.
    for (std::size_t index = 1; index < group.size(); ++index) {
        std::swap(group[index], group[lrand48() % (index + 1)]);
    }
    for (int place = 0; PStar * star : group) hit(star, popDelay(place++));
}

/// A block under ice loses only that.
void DororAvuruzScene::hit(PStar* star, float delay) {
    isIced(star->type()) ? star->destroyIce(delay) : star->destroy(delay);
    popping_ = true;
}

/// Marks the star's group and counts it.
int DororAvuruzScene::visitSamePStars(PStar* star) {
    const std::vector<GridCell> group = groupAt(getSnap(), star->cell());
    for (const GridCell cell : group) board_[cell]->visited = true;
    return static_cast<int>(group.size());
}

void DororAvuruzScene::resetPStars() {
    for (PStar* star : stars()) star->visited = false;
}

/// Fires a rocket. It takes everything in its line, and a rocket that it takes does not fire.
void DororAvuruzScene::DestroyOneLine(PStar* rocket, bool record) {
    const PStageData before = getSnap();
    const GridCell start = rocket->cell();
    if (record) {
        addHistroy(before);
        popping_ = true;
    }
    unselectAllPStars();
    runRocketAnimation(rocket->getPosition(), rocket->type() == PStarType::RowRocket);
    // The line comes from the snapshot taken on entry, so blocks destroyed in this loop cannot
    // change it. A block three cells away goes after 0.15 s, in step with the flying rocket.
    for (const GridCell cell : rocketLine(before, start)) {
        if (board_[cell]->state() == PStar::State::Popping) continue;
        const int distance = std::abs(cell.row - start.row) + std::abs(cell.col - start.col);
        board_[cell]->destroy(distance * kRocketSecondsPerCell);
    }
}

void DororAvuruzScene::runRocketAnimation(Vec2 from, bool horizontal) {
    const Vec2 ahead = fromBottom(352, 352) - from;
    // Both differences are lengths towards an edge; the direction passed below carries the sign.
    const Vec2 behind = from - fromBottom(-32, 18);
    if (horizontal) {
        launchRocket(from, {1, 0}, ahead.x, 90);
        launchRocket(from, {-1, 0}, behind.x, -90);
    } else {
        launchRocket(from, {0, 1}, ahead.y, 0);
        launchRocket(from, {0, -1}, behind.y, 180);
    }
}

void DororAvuruzScene::launchRocket(Vec2 from, Vec2 direction, float distance, float degrees) {
    // One fired from the top row is already past the end of its way.
    distance = std::max(distance, 0.0f);
    Sprite* const rocket = rockets_->add(Sprite::createWithFrame("rocket001.png"), from);
    rocket->setRotation(degrees);
    rocket->runAction(act::repeatForever(LoadAnimate("rocket", 1, kFlameFrames)));
    rocket->runAction(
        act::sequence(act::moveBy(distance / PStar::kCellSize * kRocketSecondsPerCell, direction * distance),
                      act::call(this, &DororAvuruzScene::RocketAnimaitionCallback), act::removeSelf()));
    ++rocketsInFlight_;
}
