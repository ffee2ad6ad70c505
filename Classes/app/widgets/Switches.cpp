/*
 * Rebuilds the changing parts of the pause panels' switches, stacks menu items in a column and
 * fills notice panels. The two update functions find their earlier children by tag and remove them
 * before adding new ones, so they can be called again after each change of setting.
 */
#include "app/widgets/Switches.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

enum Tag { kModeBadgeTag = 1000, kSoundLabelTag, kSoundMarkTag };

constexpr Color kBadgeDigitColor{134, 54, 47};

struct SoundLabelLayout {
    float x = 30;
    float scale = 0.6667F;
    /// Long words move the whole switch to the left.
    std::optional<float> switchX;
};

SoundLabelLayout soundLabelLayout() {
    // Values not named in a case keep the defaults above: English changes the scale alone and
    // stays at x 30.
    switch (LanguageUtil::_currLanguageType) {
        case kLanguageEnglish: return {.scale = 0.5F};
        case kLanguageSpanish: return {.x = 35, .scale = 0.4F, .switchX = -115};
        case kLanguageRussian:
        case kLanguageArabic: return {.switchX = -100};
        case kLanguageThai: return {.x = 26};
        default: return {};
    }
}

void addTick(MenuItem* item) {
    // The tick starts at scale 0, overshoots to 0.8, dips to 0.3 and settles at 0.5, all in 0.4
    // seconds.
    Sprite* tick = item->add(scaled(makeSprite("daily_mark.png"), 0), item->middle(), 1, kSoundMarkTag);
    tick->runAction(
        act::sequence(act::scaleTo(0.15F, 0.8F), act::scaleTo(0.15F, 0.3F), act::scaleTo(0.1F, 0.5F)));
}

}  // namespace

void updateSoundSwitch(MenuItem* item) {
    // Without these removals a second call would lay a new label over the old one, and the tick
    // would stay after sound is turned off.
    item->removeChildByTag(kSoundLabelTag);
    item->removeChildByTag(kSoundMarkTag);
    const bool on = SoundManager::sharedManager()->isSoundOn;
    if (on) addTick(item);

    const SoundLabelLayout layout = soundLabelLayout();
    // Languages without a shift leave the switch where the caller put it. `alignItems` sets x to
    // 0, so it has to run before this for the shift to last.
    if (layout.switchX) item->setPositionX(*layout.switchX);
    Label* state = makeOutlinedLabel(localized(on ? "on" : "off"), 20);
    item->add(scaled(state, layout.scale), {layout.x, item->height() / 2}, 1, kSoundLabelTag);
}

Sprite* updateModeSwitch(MenuItem* item, bool oneTap) {
    item->removeChildByTag(kModeBadgeTag);
    Sprite* badge = anchored(makeSprite("option_button41.png"), anchor::kRight);
    badge->add(makeLabel(oneTap ? "1" : "2", 12, kBadgeDigitColor), {15, 10});
    return item->add(badge, {item->width() - 8, item->height() / 2}, 1, kModeBadgeTag);
}

void alignItems(Menu* menu, float spacing) {
    // Heights are taken after scaling, so shrunken items close up.
    const auto heightOf = [](const Node* item) { return item->height() * item->getScaleY(); };
    std::vector<Node*> items;
    // Starting at minus one gap makes up for the loop adding a gap per item. Heights 40 and 60
    // with a spacing of 10 give 110, so the column runs from 55 to -55 and the items' middles lie
    // at 35 and -25.
    float total = -spacing;
    for (Node* item : menu->getChildren()) {
        // Hidden items keep their position and take no room in the column.
        if (!item->isVisible()) continue;
        items.push_back(item);
        total += heightOf(item) + spacing;
    }
    float top = total / 2;
    for (Node* item : items) {
        item->setPosition({0, top - heightOf(item) / 2});
        top -= heightOf(item) + spacing;
    }
}

Node* makeNotice(Words message, PressHandler onOk, Words okCaption) {
    Node* panel = MainLayer::MakeDialogBg(281, 167, "text_tishi.png", true);
    fillNotice(panel, std::move(message), std::move(onOk), std::move(okCaption));
    return panel;
}

void fillNotice(Node* panel, Words message, PressHandler onOk, Words okCaption) {
    const auto [width, height] = panel->getContentSize();
    Label* text = makeParagraph(std::move(message), 15, {width - 30, 0});
    if (LanguageUtil::_currLanguageType == kLanguageRussian) text->setScale(0.9F);
    panel->add(anchored(text, anchor::kTop), {width / 2, height - 50});
    panel->add(makeSprite("line.png"), {width / 2, height / 2 - 20});
    MenuItem* ok = makeButton("btn_long.png", std::move(okCaption), 20, std::move(onOk));
    addMenu(panel)->add(anchored(ok, anchor::kBottom), {width / 2, 15});
}
