/*
 * Builds the rules page of either mode and hands control back to the play screen beneath it. The
 * mode given at creation decides which intro and rule rows go into the shared dialog, which has to
 * exist before they are added. On closing, the parent's class, not that mode, decides which play
 * screen is told, so the layer has to be a direct child of that screen.
 */
#include "stage/popups/GuideLayer.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "stage/play/EndlessLayer.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr float kWidth = 279;
constexpr float kHeight = 370;
constexpr float kRowHeight = 80;
constexpr float kFontSize = 13;
constexpr Color kTitleGold{255, 210, 0};

enum Z { kIntroZ = 1, kRuleZ = 2 };

}  // namespace

struct GuideLayer::Rule {
    std::string_view titleKey;
    std::string_view textKey;
    std::string_view picture;
};

bool GuideLayer::init() {
    dialog_ =
        add(MainLayer::MakeDialogBg(kWidth, kHeight, "endLess/text_play_guide.png", true), windowCenter());
    // The panel spans y 45 to 345, which leaves the strip under it free for the button at y 25.
    dialog_->add(MainLayer::MakePanelBg(260, 300), {kWidth / 2, kHeight / 2 + 10});
    if (type_ == MoreGameType::StageMode) {
        addIntro("endlesstip1");
        addRule(0, {"endlesstip2", "endlesstip3", "endLess/endless_guide1.png"});
        addRule(1, {"endlesstip4", "endlesstip5", "endLess/endless_guide2.png"});
        addRule(2, {"endlesstip6", "endlesstip7", "endLess/endless_guide3.png"});
    } else {
        addIntro("staruniontips1");
        addRule(0, {"staruniontips2", "staruniontips4", "endLess/starunion_guide1.png"});
        addRule(1, {"staruniontips3", "staruniontips5", "endLess/starunion_guide2.png"});
    }
    MenuItem* ok = scaled(makeButton("ok_mission.png", {this, &GuideLayer::onPressedResume}), 0.9F);
    addMenu(dialog_, kRuleZ)->add(ok, {kWidth / 2, 25});
    return true;
}

void GuideLayer::addIntro(std::string_view key) {
    Label* intro = makeParagraph(localized(key), kFontSize, {236, 52}, HAlign::Left, VAlign::Center);
    // The box hangs from y 340 and is 52 high, so it ends at 288, above the first rule's title at
    // 270.
    dialog_->add(anchored(intro, anchor::kTop), {kWidth / 2, 340}, kIntroZ);
}

void GuideLayer::addRule(int row, const Rule& rule) {
    // Rows go down from the top: row 0 stands at y 270, row 1 at 190 and row 2 at 110. The text
    // box starts 8 under that line and is 54 high, so it ends 18 above the next title's line.
    const float top = kHeight - 100 - kRowHeight * row;
    const float left = 0.15F * kWidth - 20;
    Label* title = fitted(makeLabel(localized(rule.titleKey), kFontSize, kTitleGold), 110);
    dialog_->add(anchored(title, anchor::kLeft), {left, top}, kRuleZ);
    Label* text = makeParagraph(localized(rule.textKey), kFontSize, {108, 54}, HAlign::Left);
    dialog_->add(anchored(text, anchor::kTopLeft), {left, top - 8}, kRuleZ);
    dialog_->add(makeSprite(rule.picture), {0.7F * kWidth, top - 20}, kRuleZ);
}

void GuideLayer::onPressedResume() {
    g_mainLayer->subPanelOpen = false;
    if (auto* stagePlay = dynamic_cast<EndlessLayer*>(getParent())) {
        stagePlay->showPopup(false);
        MainLayer::showVesko(VESKO::StageMode);
    } else if (auto* unionPlay = dynamic_cast<StarUnionPlayUI*>(getParent())) {
        unionPlay->removeGuideLayerDone();
        MainLayer::showVesko(VESKO::StarUnion);
    }
    // This comes last because the casts above need the parent, which a removed layer no longer
    // has.
    removeFromParent();
}
