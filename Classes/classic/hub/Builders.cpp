// The dialog backgrounds and animations that the hub builds for every screen.

#include "app/ui/Builders.h"

#include "app/ConfigManager.h"
#include "app/ui/Motions.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"

namespace {

// About fifteen frames a second, so thirty frames last some two seconds.
constexpr float kStarSheetFrameSeconds = 0.0667F;

void addTitleStrip(Node* dialog, const std::string& titlePicture) {
    const auto [width, height] = dialog->getContentSize();
    Sprite* strip =
        makeSprite(fmt::format("ActiveCenter/bg_title_{}.png", ConfigManager::getInstance()->titleStripSkin));
    // Fits the strip to the dialog: a 200 wide picture on a 300 wide dialog gets 1.5. A picture
    // without width would mean a division by zero.
    if (strip->width() > 0) strip->setScale(width / strip->width());
    dialog->add(strip, {width / 2, height - 2});
    dialog->add(makeSprite(titlePicture), {width / 2, height + 15});
}

}  // namespace

NineSlice* MainLayer::MakeDialogBg(float width, float height, const std::string& titlePicture,
                                   bool withTitle) {
    NineSlice* frame = makeNineSlice("ActiveCenter/t_bg.png", 20, {width, height});
    frame->setScale(Block::s_scale);
    frame->setCoversMenus(true);
    // In a 300 by 400 frame the inner panel is 286 by 370. Standing 6 above the bottom edge, it
    // leaves 7 free at each side and 24 at the top for the title.
    NineSlice* inner = makeNineSlice("ActiveCenter/itemLayer_bg.png", 30, {width - 14, height - 30});
    frame->add(anchored(inner, anchor::kBottom), {width / 2, 6});
    if (withTitle) addTitleStrip(frame, titlePicture);
    return frame;
}

NineSlice* MainLayer::MakePanelBg(float width, float height) {
    return makeNineSlice("bg_blue7.png", 13, {width, height});
}

NineSlice* MainLayer::createScale9Sprite(const std::string& path, float inset, Size size) {
    return NineSlice::create(path, Insets::all(inset), size);
}

void MainLayer::animationScale(float seconds, Node* node, float first, float second, bool useBlockScale) {
    const auto scaleTo = [&](float scale) {
        return useBlockScale ? Block::scaleTo(seconds, scale) : act::scaleTo(seconds, scale);
    };
    // Each half takes `seconds`, so a full pulse lasts twice that. It runs until the node's
    // actions are stopped.
    node->runAction(act::repeatForever(act::sequence(scaleTo(first), scaleTo(second))));
    node->setAmbient(true);
}

void MainLayer::animationScale2(float seconds, Node* node, float scale) {
    // Each beat ends at `scale`, which should therefore be the node's resting size. The cycle is a
    // wait of 8 and two beats of 2, so 0.1 seconds gives a cycle of 1.2.
    const Action beat = act::sequence(act::scaleTo(seconds, scale + 0.2F), act::scaleTo(seconds, scale));
    node->runAction(act::repeatForever(act::sequence(act::delay(8 * seconds), beat, beat)));
}

Action MainLayer::LoadAnimate(const std::string& name, int first, int last) {
    // The sheet has to be loaded before its frames are looked up by name. Numbers are padded to
    // three digits, so frame 7 ends in "007.png".
    frames::addSheet("plist/blocks.plist");
    return animateNumbered(name + "{:03}.png", first, last, kStarSheetFrameSeconds);
}
