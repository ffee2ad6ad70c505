/*
 * Shows screens of several areas by adding a layer to the hub, pushing a scene or running a
 * tutorial step. Dialogs opened with showSample are taken away by closeSample, which finds them by
 * a shared tag. Where a screen needs data or a running game, the opener prepares that first and
 * creates the screen last.
 */
#include "app/Singleton.h"
#include "app/ads/AdvRewardView.h"
#include "app/ads/AdvVideoGuide.h"
#include "app/tutorial/TutorialsManager.h"
#include "app/ui/Builders.h"
#include "app/widgets/CustomPageView.h"
#include "app/widgets/PopupLayer.h"
#include "app/widgets/SharePopupView.h"
#include "classic/archive/StageLoaderLayer.h"
#include "classic/episodes/KelvaraEpisode.h"
#include "classic/hub/MainLayer.h"
#include "classic/pause/OptionLayer.h"
#include "classic/saves/ClassicsManager.h"
#include "tools/drive/Screens.h"

namespace {

/// The z order and the tag of a sample on the hub.
constexpr int kSample = 500;

// Declares a popup on the hub before adding the sample; closeSample undoes both. The same number
// is passed as z order and as tag, and the tag is what the removal goes by.
void showSample(Node* sample) {
    g_mainLayer->showPopup(true);
    g_mainLayer->addChild(sample, kSample, kSample);
}

void closeSample() {
    g_mainLayer->showPopup(false);
    g_mainLayer->removeChildByTag(kSample);
}

/// A dialog with a page for each of the episodes' props.
class PagedSample : public Layer, public CustomPageViewDelegate {
public:
    bool init() override {
        Node* dialog = add(MainLayer::MakeDialogBg(240, 230, "title_xiaotishi.png", true), windowCenter());
        // The label has to exist before pageViewDidScroll runs, since that method writes to it.
        pageNumber_ = dialog->add(makeLabel("", 12), {120, 20});
        auto* view = dialog->add(CustomPageView::create(pageSize(), this, kNames.size()), {10, 32});
        // Numbers start at 1 to match the picture names: "ufoplay", the third, gets planet_3.png
        // and play_icon_3.png.
        for (int number = 1; const char* name : kNames) view->addPage(makePage(number++, name));
        addMenu(dialog)->add(makeButton("quit_button.png", closeSample), {230, 225});
        // Called by hand to fill in the label without waiting for a scroll; an offset of 0 gives
        // "1 / 3".
        pageViewDidScroll(*view);
        return true;
    }

    Size pageSize() override { return {220, 160}; }
    void pageViewDidScroll(CustomPageView& view) override {
        // Rounds to the nearest page, so the number changes halfway. With pages 160 high, an
        // offset of 100 is 0.625 pages, rounds to 1 and shows "2 / 3".
        const long page = std::lround(view.getContentOffset().y / pageSize().height);
        pageNumber_->setString(fmt::format("{} / {}", page + 1, kNames.size()));
    }

private:
    static constexpr std::array kNames{"rocketplay", "boomplay", "ufoplay"};

    // Puts the planet, its play icon and the localized name on a plain node. The icon shares the
    // planet's position and is added after it.
    static Node* makePage(int number, const char* name) {
        Node* page = Node::create();
        page->add(makeSprite(fmt::format("Episode/planet_{}.png", number)), {110, 94});
        page->add(makeSprite(fmt::format("Episode/play_icon_{}.png", number)), {110, 94});
        page->add(makeLabel(localized(name), 18), {110, 28});
        return page;
    }

    Label* pageNumber_ = nullptr;
};

void startGame() {
    g_mainLayer->initBatchNode();
    ClassicsManager::getInstance().startGame(0, false);
}

// The game is started on the hub first, so the pause screen is pushed over a game and not over the
// menu.
void openPauseScreen() {
    startGame();
    director().pushScene(OptionLayer::scene());
}

void teach(TutorialsManager::TutorialEvent step) {
    TutorialsManager::GetInstance().runTutorialEvent(step, g_mainLayer);
}

void teachPauseButton() {
    startGame();
    g_mainLayer->enableOptionButton();
    teach(TutorialsManager::kPauseButton);
}

/// The pause screen goes on from the step before its own.
void teachTapMode() {
    teach(TutorialsManager::kPauseButton);
    // The step is run and stopped at once, before the game starts, so that only its after-effects
    // remain when the pause screen opens.
    TutorialsManager::GetInstance().stopTutorialEvent(TutorialsManager::kPauseButton);
    openPauseScreen();
}

/// The first slot has come far enough to open the second.
void openEpisodeMap() {
    // Set before the scene is created, so the map is built with this progress already in the slot.
    ClassicsManager::getInstance().slots.front().maxStage = 5;
    director().pushScene(KelvaraEpisode::scene());
}

void openArchive() {
    // Here the number is only the z order. No tag is passed and no popup is declared, unlike in
    // showSample.
    g_mainLayer->addChild(StageLoaderLayer::create(), kSample);
}

void openFilledArchive() {
    // The scores go into the shared store before the layer is created. The call between them
    // splits the two: the score of 43210 is added before it and the score of 7480 after it.
    StageManager& store = *Singleton<StageManager>::get();
    store.addStageScore(14, 43210);
    store.undateNew();
    store.addStageScore(3, 7480);
    openArchive();
}

const drive::ScreenList kScreens{
    {"episode-map", openEpisodeMap},
    {"page-view", [] { showSample(make<PagedSample>()); }},
    {"pause-overlay", openPauseScreen},
    {"share-score", [] { g_mainLayer->addChild(SharePopupView::create(), kSample); }},
    {"stage-archive", openFilledArchive},
    {"stage-archive-empty", openArchive},
    {"tutorial-farewell", [] { teach(TutorialsManager::kFarewell); }},
    {"tutorial-pause-button", teachPauseButton},
    {"tutorial-tap-mode", teachTapMode},
    {"tutorial-welcome", [] { teach(TutorialsManager::kWelcome); }},
    {"video-guide", [] { AdvVideoGuide::create(g_mainLayer)->showOn(g_mainLayer); }},
    {"video-reward", [] { AdvRewardView::create(g_mainLayer)->showOn(g_mainLayer); }},
    {"yes-no",
     [] {
         // Both answers get closeSample, so either one only takes the dialog away.
         showSample(PopupLayer::create(localized("doYouWantToExistGame"), closeSample, closeSample, true));
     }},
};

}  // namespace
