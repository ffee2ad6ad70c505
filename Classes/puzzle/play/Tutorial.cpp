#include "app/ui/Builders.h"
#include "app/widgets/NewPlayerGuide.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/select/puzzleManager.h"

namespace {

enum Step { kWelcome = 4, kPopAGroup = 5, kTheProps = 6 };

/// The step on show over `screen`, if any.
int stepOver(const Node* screen) {
    const NewPlayerGuide& guide = *NewPlayerGuide::getInstance();
    return guide.owner() == screen ? guide.guideId() : NewPlayerGuide::kNoGuide;
}

void showStep(Node* screen, Step step, Size size, Vec2 centre) {
    NewPlayerGuide& guide = *NewPlayerGuide::getInstance();
    guide.finishGuide(screen);
    guide.addGuide(screen, size, centre, step);
}

/// Frames four blocks by two: on the first stage, the flag.
void pointAtGroup(Node* screen, int stage) {
    const Vec2 cell = stage == 1 ? PStar::xy2Position(5, 8) : PStar::xy2Position(8, 3);
    const Size unit = makeSprite("tut_rect1.png")->getContentSize();
    showStep(screen, kPopAGroup, {4 * unit.width + 3, 2 * unit.height},
             cell + Vec2(0.5f, -0.5f) * PStar::kCellSize);
}

}  // namespace

void DororAvuruzScene::beginTutorial() {
    showStep(this, kWelcome, {}, {0, 0});
    popupShown_ = true;
    MainLayer::hideVesko();
}

/// The step of the tutorial that asks for the framed group takes only the touches inside the frame. Its
/// dimmer keeps the others from the buttons, and they must not move the tutorial on either.
bool DororAvuruzScene::isBesideTheTutorialsGroup(Vec2 point) const {
    return firstPlay_ && stepOver(this) == kPopAGroup &&
           !NewPlayerGuide::getInstance()->highlight().contains(point);
}

/// Moves the tutorial on by one touch. True if that touch is to be played on the board whatever its state.
bool DororAvuruzScene::advanceTutorial() {
    const int step = stepOver(this);
    if (step == NewPlayerGuide::kNoGuide) return false;
    puzzleManager::getInstance()->setDoubleClick(false);
    if (step == kWelcome) {
        pointAtGroup(this, stage_);
    } else if (step == kPopAGroup) {
        const Vec2 brush = propButtons_[kPropBrush]->getPosition();
        showStep(this, kTheProps, {120, 30}, brush - Vec2(12, 0));
    } else {
        endTutorialAtLastStep();
        MainLayer::showVesko(VESKO::PuzzlePlay);
    }
    return step == kPopAGroup;
}

void DororAvuruzScene::endTutorialAtLastStep() {
    if (stepOver(this) != kTheProps) return;
    NewPlayerGuide::getInstance()->finishGuide(this);
    puzzleManager::finishFirstPlay();
    firstPlay_ = popupShown_ = false;
}
