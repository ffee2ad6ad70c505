/*
 * Builds the pieces that title windows are made of and pays out a title's awards. makeRow carries
 * the side-by-side layouts: makeAwardView and the Chinese form of makeHeadSentence line up their
 * nodes with it. claimTitle marks the title, stores the progress, hands the awards over and
 * returns a toast for the caller to show.
 */
#include "rewards/titles/TitleParts.h"

#include "app/ui/Builders.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/MainLayer.h"
#include "engine/io/SettingsBatch.h"
#include "events/model/ActiveCenterModel.h"
#include "rewards/Popups.h"

Sprite* titleSprite(std::string_view name) {
    return Sprite::create(achievementImage(name));
}

Node* makeTitlePanel(Size size, std::string_view heading) {
    constexpr Insets kInsets{.left = 20, .top = 40, .right = 20, .bottom = 20};
    Node* panel = NineSlice::create(activeImage("bg.png"), kInsets, size);
    panel->add(anchored(titleSprite(heading), {0.5, 0.7}), {size.width / 2, size.height});
    return panel;
}

MenuItem* makeCloseButton(PressHandler onPress) {
    return anchored(MenuItem::create(activeImage("quit.png"), std::move(onPress)), anchor::kTopRight);
}

Node* makeRow(const std::vector<Node*>& nodes, float gap) {
    Node* row = anchored(Node::create(), anchor::kLeft);
    float height = 0;
    // The tallest node must be known before any is placed, as each is centred on half that height.
    for (const Node* node : nodes) height = std::max(height, node->boundingBox().size.height);
    float x = 0;
    for (Node* node : nodes)
        x = row->add(anchored(node, anchor::kLeft), {x, height / 2})->boundingBox().maxX() + gap;
    // x has run one gap past the last node, which is taken off again: nodes 30 and 20 wide with a
    // gap of 5 leave x at 60, so the row is 55 wide. For an empty list the maximum keeps the width
    // from turning negative.
    row->setContentSize({std::max(x - gap, 0.0F), height});
    return row;
}

Node* makeHeadSentence(const HeadSentence& sentence, const std::string& head) {
    const std::string before = localized(sentence.keyBefore);
    const std::string after = localized(sentence.keyAfter);
    if (!MainLayer::isLanguageChinese) {
        return makeParagraph(before + head + after, sentence.fontSize, sentence.box, sentence.alignment,
                             VAlign::Center);
    }
    const float size = sentence.chineseFontSize;
    return makeRow({makeLabel(before, size), makeLabel(head, size, kHighlight), makeLabel(after, size)});
}

Node* makeAwardView(const taClassicAward& award, float iconScale, float fontSize) {
    Sprite* icon = Sprite::createWithTexture(ActiveCenterModel::getImageCarrier(award.type));
    return makeRow({scaled(icon, iconScale), makeOutlinedLabel(timesText(award.amount), fontSize)});
}

std::string progressText(int cleared, int target) {
    return fmt::format("{}/{} {}", cleared, target, localized("tachievement_level"));
}

// Does not look at awardState, so call it only for a title whose award is waiting. The title must
// be one that the manager holds, since saveUserData takes no argument.
Node* claimTitle(taClassicTask& task, int multiplier, std::string_view englishText) {
    ActiveCenterModel::getInstance();
    // Lives until the return, so the stored state and the rewards fall within the same batch.
    const settings::Batch payment;
    task.awardState = kTitleClaimed;
    titles().saveUserData();

    std::string text = localized("tachievement_tips8");
    for (std::string_view separator; const taClassicAward& award : task.awards) {
        const int amount = award.amount * multiplier;
        ActiveCenterModel::provideRewards(award.type, amount);
        text += fmt::format("{}{}{}", std::exchange(separator, ","), localized("tachievement_tips9", amount),
                            ActiveCenterModel::translateProps(award.type));
    }
    return ZivarLoadingTips::create(MainLayer::isLanguageChinese ? text : englishText, true, 1);
}
