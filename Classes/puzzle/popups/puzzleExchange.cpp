/*
 * Lists the offers of the exchange and trades puzzle stars for props. Each row is built from one
 * entry of kOffers, and the tag of its button leads AlertOkClicked() back to that entry. While the
 * panel is open, the stage select below has its input switched off and is marked as covered;
 * closing undoes both.
 */
#include "puzzle/popups/puzzleExchange.h"

#include "app/ui/Builders.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/select/puzzleManager.h"
#include "puzzle/select/puzzleSelectLayer.h"

namespace {

constexpr int kDimmerOpacity = 128;
constexpr int kPanelZ = 1000;
/// The button of an offer is tagged with its row, from 1.
constexpr int kCloseTag = 0;

struct Offer {
    int puzzleStars;
    /// Null for the offer that is still locked.
    const char* caption;
    PROPTYPE kind;
    int count;
};

// The locked offer leaves its kind and count at zero, and trade() turns it down before either is
// read.
constexpr std::array kOffers{
    Offer{20, "3", kPropLuckyStars, 3},
    Offer{30, "锤子", kPropHammer, 1},
    Offer{45, "画笔", kPropBrush, 1},
    Offer{60, "12", kPropLuckyStars, 12},
    Offer{80, nullptr},
};

void trade(const Offer& offer) {
    // The caption is tested first, so a locked offer costs nothing. The prop is given only after
    // the stars have been spent.
    if (offer.caption && puzzleManager::getInstance()->spendPuzzleStars(offer.puzzleStars)) {
        g_mainLayer->addProp(offer.kind, offer.count);
    }
}

}  // namespace

puzzleExchange::puzzleExchange(AbstractWindow* parent) : PuzzlePopup(parent) {
    addChild(makeDimmer(kDimmerOpacity));
    Node* const panel = add(makeNineSlice("endLess/btn_blue.png", 24, {260, 270}), windowCenter(), kPanelZ);
    panel->setScale(Block::s_scale);
    Sprite* const header = panel->add(makeSprite("bg_gift1.png"), {panel->width() / 2, panel->height()});
    header->add(makeSprite("crazy/title_exchange.png"), header->middle() + Vec2(0, 5));
    addMenu(panel)->add(makeButton("endLess/btnClose.png", {this, &puzzleExchange::AlertOkClicked}),
                        panel->getContentSize().topRight() - Vec2(4, 4), 0, kCloseTag);
    for (int index = 0; index < std::ssize(kOffers); ++index) addRow(panel, index);

    if (auto* const select = parentAs<puzzleSelectLayer>()) select->setInputEnabled(false);
    coverParent(true);
}

void puzzleExchange::addRow(Node* panel, int index) {
    const Offer& offer = kOffers[index];
    Node* const row = makeNineSlice("crazy/bg_exchangeItem.png", 12, {230, 40});
    // On the panel of 270 points the five rows sit at heights 225, 180, 135, 90 and 45, with 5
    // points between rows 40 high.
    panel->add(row, {panel->width() / 2, panel->height() - 45 - 45 * index});
    if (offer.caption) {
        row->add(scaled(makeSprite("lucky_star.png"), 0.8f), {18, 20});
        // Three points right of the middle between the star and the price, so that a two-character caption
        // clears the star's points.
        row->add(makeOutlinedLabel(offer.caption, 14), {49, 20});
    } else {
        row->add(makeSprite("crazy/exchange_lock.png"), {32, 20});
    }
    row->add(makeLabel(fmt::format("消耗{}个星星", offer.puzzleStars), 16), {116, 20});
    // Index + 1 keeps tag 0 free for the close button. The locked row has a button too, which only
    // makes a sound.
    addMenu(row)->add(makeButton("crazy/btn_exchange.png", {this, &puzzleExchange::AlertOkClicked}),
                      {198, 20}, 0, index + 1);
}

void puzzleExchange::AlertOkClicked(MenuItem* button) {
    if (popupShown_) return;
    if (button->getTag() == kCloseTag) {
        // The constructor switched this off separately from coverParent(), so close() alone would
        // leave the stage select without input.
        if (auto* const select = parentAs<puzzleSelectLayer>()) select->setInputEnabled(true);
        close();
    } else {
        // Tag 3, for example, is kOffers[2], the brush for 45 stars. The panel stays open for
        // further trades.
        trade(kOffers[button->getTag() - 1]);
    }
    playSound(Sound::Button);
}
