/*
 * Builds a card over a dimmed screen, showing either a level's result or a notice about videos,
 * and carries out what its buttons ask for. The manager keeps the current popup in a weak pointer
 * and closes it before showing the next. Replay and next close the popup and then open a level in
 * the current play layer. Leaving for the package list takes longer: after a short delay the whole
 * running scene is emptied and a new list is put into it.
 */
#include "linkstars/screens/PopupBase.h"

#include <glm/common.hpp>

#include "app/Singleton.h"
#include "classic/hub/MainLayer.h"
#include "linkstars/data/LangUtil.h"
#include "linkstars/data/LevelData.h"
#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/SelectBagLayer.h"
#include "linkstars/widgets/ButtonSprite.h"
#include "linkstars/widgets/LinkStyle.h"
#include "linkstars/widgets/ResultStar.h"

namespace {

constexpr int kPopupZ = 1000;
constexpr Color kDimmer{25, 25, 25};
constexpr int kDimmerOpacity = 191;
constexpr Color kCard{98, 98, 98};
constexpr int kCardOpacity = 193;
constexpr float kOpenSeconds = 0.3F;
constexpr float kSettleSeconds = 0.26F;

constexpr Color kForwardTint{54, 128, 214};
constexpr Color kReplayTint{222, 68, 143};

void addButton(Node& card, float y, std::string_view textKey, Color tint, ButtonSprite::Handler handler) {
    ButtonSprite* button = ButtonSprite::create("flowRes/overbgButton.png", std::move(handler));
    button->setSpriteColor(tint);
    button->add(makeLinkLabel(linkText(textKey), 20), button->middle());
    card.add(button, {card.width() / 2, y});
}

void closeWith(std::string_view sound) {
    PopupMngr::GetInstance()->ClosePopup();
    LevelData::playEffect(sound);
}

}  // namespace

std::vector<std::string> PopupBase::pictures() {
    return {"flowRes/card.png",         "flowRes/cardWide.png", "flowRes/popupClose.png",
            "flowRes/overbgButton.png", star::kEmptyPicture,    star::kFullPicture};
}

bool PopupBase::init() {
    enableTouch(TouchMode::Swallow);
    Node& panel = *addPanel();
    switch (type_) {
        case LinkPopup::LevelComplete: addLevelComplete(panel); break;
        case LinkPopup::VideoNotice: addVideoNotice(panel); break;
    }
    return true;
}

Node* PopupBase::addPanel() {
    // The panel is a child of the dimmer and only the panel is scaled, so the card bounces while
    // the dimmer covers the whole visible area from the start.
    Node* dimmer = add(ColorLayer::create(kDimmer, kDimmerOpacity, visibleSize()), visibleOrigin());
    Layer* panel = dimmer->add(Layer::create(), {0, 0});
    panel->setContentSize(visibleSize());
    panel->setScale(0.5F);
    panel->runAction(
        act::sequence(act::easeSineIn(act::scaleTo(kOpenSeconds, 1.02F)), act::scaleTo(kSettleSeconds, 1)));
    return panel;
}

void PopupBase::addLevelComplete(Node& panel) {
    Node& card = *addCard(panel, {200, 215}, "flowRes/card.png", "TEXT_LANGUAGE_020");
    card.add(star::create(), {card.width() / 2, card.height() - 60})->runToProgress(outcome_.result);
    // After the last level there is nothing to go on to, so the forward button leads to the
    // package list instead.
    if (isLastLevel()) {
        addButton(card, 110, "TEXT_LANGUAGE_024", kForwardTint, [this] { selectBag(); });
    } else {
        addButton(card, 110, "TEXT_LANGUAGE_021", kForwardTint, [this] { nextGamePlay(); });
    }
    addButton(card, 70, "TEXT_LANGUAGE_022", kReplayTint, [this] { nowGamePlay(); });
}

void PopupBase::addVideoNotice(Node& panel) {
    Node& card = *addCard(panel, {214, 160}, "flowRes/cardWide.png", "TEXT_LANGUAGE_029");
    card.add(makeLinkLabel(linkText("TEXT_LANGUAGE_030"), 16), {card.width() / 2, 88});
    // Does the same as this card's close button, but with the click sound.
    addButton(card, 32, "TEXT_LANGUAGE_031", kForwardTint, [] { closeWith("click"); });
}

Node* PopupBase::addCard(Node& panel, Size size, const std::string& frame, std::string_view titleKey) {
    // Half the card's size, rounded down, is taken from the panel's middle, which keeps the shift
    // in whole units: a card of 200 by 215 is shifted by 100 and 107, not 107.5.
    Node* card = panel.add(ColorLayer::create(kCard, 0, size), panel.middle() - glm::floor(size.center()));
    card->runAction(act::fadeTo(kOpenSeconds, kCardOpacity));
    card->add(Sprite::create(frame), size.center());
    card->add(makeLinkLabel(linkText(titleKey), 20), {size.width / 2, size.height - 20});
    ButtonSprite* close = ButtonSprite::create("flowRes/popupClose.png", [this] { OVClosePopup(); });
    card->add(close, size.topRight() - close->middle() + Vec2(12, 12));
    return card;
}

bool PopupBase::isLastLevel() const {
    // Levels count from 1, so with a levelCount of 30 level 29 still has a next one and level 30
    // does not.
    return outcome_.level >= LevelData::getInstance()->levelCount;
}

// Closing takes this popup off its parent, so nothing after it reads a member; the level arrives
// by value for that reason to hold.
void PopupBase::playLevel(int level) {
    closeWith("back");
    if (GamePlay* play = GamePlay::currentPlayLayer) play->openLevel(level, LevelEntry::FromRight);
}

void PopupBase::selectBag() {
    scheduleOnce(&PopupBase::removeSelf, kHandoverSeconds);
}

// Closing a result card does not return to the finished board: it leads to the package list.
void PopupBase::OVClosePopup() {
    if (type_ == LinkPopup::LevelComplete) {
        selectBag();
    } else {
        closeWith("back");
    }
}

void PopupBase::removeSelf() {
    // Reads outcome_, so it has to run before closeWith takes the popup down.
    if (isLastLevel()) MainLayer::purchase(Request::Interstitial);
    MainLayer::hideVesko();
    closeWith("back");
    // The popup has left the scene by now, so the scene comes from the director and not from the
    // popup's parent.
    Scene& scene = *director().getRunningScene();
    scene.removeAllChildren();
    scene.addChild(SelectBagLayer::create());
}

PopupMngr* PopupMngr::GetInstance() {
    return Singleton<PopupMngr>::get();
}

// Without a running scene the old popup is still closed, but no new one is shown and popup_ stays
// empty.
void PopupMngr::ShowPopup(LinkPopup type, LevelOutcome outcome) {
    ClosePopup();
    if (Scene* scene = director().getRunningScene())
        popup_ = scene->add(make<PopupBase>(type, outcome), {0, 0}, kPopupZ);
}

void PopupMngr::ClosePopup() {
    // popup_ is emptied before the removal, so a second call finds nothing and does nothing.
    if (PopupBase* popup = std::exchange(popup_, nullptr)) popup->removeFromParent();
}
