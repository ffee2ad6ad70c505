/*
 * Shows up to two gift packs, one above the other, and sells them for lucky stars. Every update of
 * the panel has each item compare the clock with its pack's sale times, which renews the countdown
 * or closes the sale. A tap is passed to all items, and the one whose button was hit takes the
 * stars and then grants the rewards.
 */
#include "events/tabs/AGiftBagLayer.h"

#include "classic/hub/MainLayer.h"
#include "events/window/ActiveCenterLayer.h"
#include "events/window/ActiveTipLayer.h"
#include "events/window/Claims.h"

GiftBagItem::GiftBagItem(AgiftBagModel* pack, Size size) : pack_(pack) {
    setContentSize(size);
    Node* strip = add(anchored(eventSprite("gift_title_bg.png"), anchor::kTopLeft), {0, size.height - 10});
    strip->add(anchored(makeLabel(pack->name, 13, kEventYellow), {0.7, 0.5}), strip->middle());
    addContents(strip->boundingBox().minY() - 10);
    addMascot();
    addBuyButton();
}

void GiftBagItem::addContents(float top) {
    Node* band = NineSlice::create(activeImage("label_bg.png"), {0, 1, 0, 1}, {210.5, 75});
    add(anchored(band, anchor::kTopLeft), {-15, top});
    // The common point of three tiles: one ends 30 left of it, one is centred on it and one starts
    // 30 right of it. A pack must therefore hold at least three rewards.
    const Vec2 tiles{band->middle().x, band->height() - 5};
    band->add(anchored(propTile(pack_->rewards[0]), anchor::kTopRight), tiles - Vec2{30, 0});
    band->add(anchored(propTile(pack_->rewards[1]), anchor::kTop), tiles);
    band->add(anchored(propTile(pack_->rewards[2]), anchor::kTopLeft), tiles + Vec2{30, 0});

    Node* bar = band->add(anchored(makeNineSlice("bg_current_level.png", 6, {135, 14}), anchor::kBottom),
                          {tiles.x, 3});
    // The bar's own green would swallow the pink numbers.
    bar->setColor({70, 40, 150});
    countdown_ = bar->add(make<WordLine>(11, Color{255, 248, 227}, Color{255, 93, 169}), bar->middle());
}

void GiftBagItem::addMascot() {
    const Vec2 center{width() * 0.75 + 10, height() / 2 + 10};
    add(scaled(eventRays(), 0.4F), center);
    add(eventSprite("gift_star.png"), center + Vec2{2, 8});
    add(eventMascot(0.5F), center);
}

void GiftBagItem::addBuyButton() {
    buyButton_ = add(eventButton(), {width() / 2, 24});
    const Vec2 middle = buyButton_->middle();
    buyButton_->add(scaled(makeSprite("lucky_star.png"), 0.5F), {middle.x / 2 - 2, middle.y});
    buyButton_->add(fitted(makeOutlinedLabel(std::to_string(pack_->stars), 15), 36), middle + Vec2{8, 0});
}

void GiftBagItem::updateLabelPos() {
    const std::int64_t now = wallClock();
    // Both bounds are exclusive: at the very second of `end` the sale is over. With 60 seconds to
    // go, `end - now` hands 60 to the countdown.
    if (pack_->begin < now && now < pack_->end) {
        countdown_->show(countdownPieces("倒计时", pack_->end - now, "结束"));
        return;
    }
    // Nothing sets this back to true, so the item stays closed even if the clock is turned back.
    canBuy_ = false;
    buyButton_->setColor(kEventGrey);
    countdown_->show({"活动结束"});
}

void GiftBagItem::onTap(const Touch& touch) {
    if (canBuy_ && hits(buyButton_, touch)) onItem();
}

void GiftBagItem::onItem() {
    logInfo("GiftBagItem");
    MainLayer::trackEvent(fmt::format("点击礼包{}购买按钮", pack_->name));
    // The rewards depend on the answer of removeProp: they are granted when the stars were taken,
    // and otherwise the player is told that there are too few.
    if (g_mainLayer->removeProp(kPropLuckyStars, pack_->stars)) {
        grantAndAnnounce(pack_->rewards, congratulateOn(pack_->rewards));
    } else {
        ActiveCenterLayer::addActiveCenterLayer(ActiveTipLayer::create("幸运星不足哦！", true));
    }
}

bool AGiftBagLayer::init() {
    constexpr std::array kNames{"套餐A", "套餐B"};
    // Each item is 2 short of half the height, which leaves a gap of 4 for the divider. At a
    // height of 317 an item is 156.5 high, and the upper one starts at 160.5.
    const Size itemSize{size_.width, size_.height / 2 - 2};
    ground_->add(eventDivider(size_.width - 32), size_.center());
    for (std::size_t i = 0; i < std::min(kNames.size(), model().giftPacks.size()); ++i) {
        AgiftBagModel* pack = model().giftPacks[i];
        // The name comes from here, not from the server. It must be set before the item is made,
        // because the item's constructor puts it on the strip.
        pack->name = kNames[i];
        items_.push_back(ground_->add(make<GiftBagItem>(pack, itemSize),
                                      {0, i == 0 ? size_.height - itemSize.height : 0}));
    }
    return true;
}

void AGiftBagLayer::update(float /*seconds*/) {
    for (GiftBagItem* item : items_) item->updateLabelPos();
}

void AGiftBagLayer::onTap(const Touch& touch) {
    for (GiftBagItem* item : items_) item->onTap(touch);
}
