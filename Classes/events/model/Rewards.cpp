/*
 * Maps a reward's kind to what is granted, what it is called and which picture it gets. All three
 * go through paidAs, so the grant and the picture always agree, and a kind outside the table
 * becomes lucky stars in both.
 */
#include "app/ResourcePath.h"
#include "classic/hub/MainLayer.h"
#include "events/model/ActiveCenterModel.h"

namespace {

struct RewardKind {
    int kind;
    const char* name;
    std::string_view icon;
};

constexpr RewardKind kLuckyStars{kPropLuckyStars, "幸运星", "lucky_star.png"};

constexpr auto kProps = std::to_array<RewardKind>({
    {kPropHammer, "锤子道具", "cardRoom/hammer.png"},
    {kPropShuffle, "重排道具", "cardRoom/item_shuffle.png"},
    {kPropBrush, "画笔道具", "cardRoom/item_color.png"},
    {kPropRefresh, "刷新道具", "starLottery/su_refresh.png"},
    {kPropBomb, "炸弹道具", "starLottery/boom.png"},
    {kPropMagicCube, "魔方道具", "starLottery/magic.png"},
    {kPropRocket, "火箭道具", "starLottery/rocket.png"},
    {kPropUndo, "撤销道具", "starLottery/cancel.png"},
    {kPropFill, "填充道具", "starLottery/fill.png"},
    {kPropHint, "提示道具", "starLottery/promptBut.png"},
});

// Never fails: a kind that is not in kProps yields kLuckyStars, so callers need no check of their
// own.
const RewardKind& paidAs(int kind) {
    const auto* prop = std::ranges::find(kProps, kind, &RewardKind::kind);
    return prop != kProps.end() ? *prop : kLuckyStars;
}

}  // namespace

void ActiveCenterModel::provideRewards(int kind, int amount) {
    g_mainLayer->addProp(static_cast<PROPTYPE>(paidAs(kind).kind), amount);
}

const char* ActiveCenterModel::translateProps(int kind) {
    // The card is tested first because it has a name of its own but no entry in the table. Its
    // grant and its picture are those of lucky stars.
    return kind == kConstellationCard ? "星座卡片" : paidAs(kind).name;
}

TexturePtr ActiveCenterModel::getImageCarrier(int kind) {
    return textures::require(ResourcePath::makeImagePath(paidAs(kind).icon));
}
