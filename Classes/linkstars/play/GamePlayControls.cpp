/*
 * Lays out the heading, counters and buttons around the board and handles leaving the level and
 * opening the shop. Buttons made by `makeControl` share one gate, `isCheckTouch`, so the tutorial
 * and the end of play hold them all back. The labels made here are kept as members, which the
 * stroke and hint code updates later; they must therefore exist before the first refresh.
 */
#include "app/ResourcePath.h"
#include "app/ScreenFit.h"
#include "app/widgets/BalanceLabel.h"
#include "classic/hub/MainLayer.h"
#include "linkstars/data/LangUtil.h"
#include "linkstars/data/LevelData.h"
#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/nowLevelsLayer.h"
#include "linkstars/widgets/ButtonSprite.h"
#include "linkstars/widgets/LinkStyle.h"

namespace {

constexpr int kLabelZ = 2;
constexpr int kShopButtonTag = 1001;

constexpr Color kTitleColor{248, 231, 58};
constexpr Color kEnabledTint{170, 170, 170};
constexpr Color kDisabledTint{63, 63, 63};

}  // namespace

void GamePlay::addHeading() {
    // The heading hangs from the top edge, lowered by `topSpace`; title and board size are placed
    // from this one point.
    const Vec2 top{baseLayer->width() / 2, baseLayer->height() - 18 - topSpace};
    Label* title = makeLinkLabel(linkText("TEXT_LANGUAGE_016", levelNumber), 20);
    baseLayer->add(title, top - Vec2(70, 0), kLabelZ)->setColor(kTitleColor);
    baseLayer->add(makeLinkLabel(fmt::format("{}x{}", layout_.rowCount, layout_.colCount), 18), top, kLabelZ);
    add(makeControl("flowRes/return.png", &GamePlay::onReturn), fromTop(25, 462));
}

void GamePlay::addCounters() {
    joinedLabel = addCounter("TEXT_LANGUAGE_017", -110, 40);
    movesLabel = addCounter("TEXT_LANGUAGE_018", 0, 30);
    fillLabel = addCounter("TEXT_LANGUAGE_019", 90, 40);
    // The stroke code rewrites this label only when a stroke or hint ends, so it needs its
    // starting value here. The other two get theirs from the refresh below, which needs both
    // labels to be in place.
    joinedLabel->setString(fmt::format("0/{}", board_.pathCount()));
    refreshCounters();
}

/// Adds a caption `x` right of the middle, and returns the label for its value, `distance` further right.
Label* GamePlay::addCounter(std::string_view captionKey, float x, float distance) {
    // `x` and `distance` are offsets: the first caption stands 110 left of the middle and its
    // value 40 further right, at 70 left of it.
    const Vec2 place{baseLayer->width() / 2 + x, counterY()};
    baseLayer->add(makeLinkLabel(linkText(captionKey), 15), place, kLabelZ);
    return baseLayer->add(makeLinkLabel("", 15), place + Vec2(distance, 0), kLabelZ);
}

/// The two counters that run during a stroke.
void GamePlay::refreshCounters() {
    movesLabel->setString(std::to_string(board_.moveCount()));
    fillLabel->setString(fmt::format("{}%", board_.getfg()));
}

void GamePlay::addLevelButtons() {
    // Enabling and tint are set together, so a disabled button also looks darker.
    const auto addButton = [this](const std::string& picture, float x, void (GamePlay::*handler)(),
                                  bool enabled) {
        ButtonSprite* button =
            baseLayer->add(makeControl(picture, handler), {baseLayer->width() / 2 + x, buttonY()});
        button->setSpriteColor(enabled ? kEnabledTint : kDisabledTint);
        button->setEnabled(enabled);
    };
    // The next level is open once the stored progress holds some result for it; the absence of a
    // result means locked.
    const bool nextIsOpen = LevelData::getLevelList(packageKey).resultOf(levelNumber + 1).has_value();
    addButton("flowRes/return.png", -40, &GamePlay::onLevelReturn, levelNumber > 1);
    addButton("flowRes/reset.png", 0, &GamePlay::onLevelReset, true);
    addButton("flowRes/forward.png", 40, &GamePlay::onLevelForward, nextIsOpen);
}

void GamePlay::addHintButton() {
    hintButton = makeControl("flowRes/promptBut.png", &GamePlay::promptLine);
    baseLayer->add(hintButton, {baseLayer->width() / 2 + 110, buttonY()});
    // The count and the price bubble share this place, and the refresh methods show one of them at
    // a time. Both must be added before the refresh, which touches both.
    const Vec2 place = hintButton->middle() + Vec2(25, 0);
    hintCountLabel = hintButton->add(makeLinkLabel("", 15), place);
    hintPriceBubble = hintButton->add(Sprite::create("flowRes/promptViwe.png"), place);
    refreshHintCount();
}

void GamePlay::addShopButton() {
    ButtonSprite* shop = makeControl(ResourcePath::makeImagePath("shop.png"), &GamePlay::onClickShop);
    add(shop, fromTop(270, 463), 0, kShopButtonTag);
    BalanceLabel::addTo(shop)->setFontSize(14);
}

/// The handler runs only while play may go on.
ButtonSprite* GamePlay::makeControl(const std::string& picture, void (GamePlay::*handler)()) {
    // The check runs at the tap, not when the button is made. During the tutorial it moves the
    // tutorial on and the handler is skipped.
    return ButtonSprite::create(picture, [this, handler] {
        if (isCheckTouch()) (this->*handler)();
    });
}

void GamePlay::onReturn() {
    MainLayer::hideVesko();
    // Play is switched off before the screen is handed over, so further taps and touches during
    // the change are refused.
    playEnabled = false;
    LevelData::playEffect("back");
    LevelData::getInstance()->lastScreen = LinkScreen::GamePlay;
    handOver(*this, nowLevelsLayer::create(packageKey));
}

void GamePlay::onClickShop() {
    MainLayer::trackEvent("点击星星连线右上角商城  ");
    MainLayer::onShop();
}
