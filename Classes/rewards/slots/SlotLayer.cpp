/*
 * Runs the slot machine: it takes the price, draws an award, rolls three reels to it and pays it
 * out. The award is drawn before the reels start, so they only display a result that is already
 * settled. Two timers decide from when the reels may stop, `update` turns them and pays once all
 * three stand still, and the end of the tip opens the buttons again. The offer is charged with one
 * use in `init`, however many spins follow.
 */
#include "rewards/slots/SlotLayer.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "rewards/slots/Reel.h"

namespace {

/// The cells of the prize reel, from the top of its strip.
constexpr std::array itemArr{kPropHammer, kPropBrush, kPropLuckyStars, kPropShuffle};
/// The last price stays.
constexpr std::array priceArr{15, 20, 22, 25};

constexpr int kDigits = 10;
// The most that two digit reels can show. It limits the display, not the payout.
constexpr int kLargestShown = 99;
constexpr float kReelsY = 12;
constexpr float kGrowSeconds = 0.3F;
constexpr float kItemRollSeconds = 1.5F;
constexpr float kDigitRollSeconds = 2.5F;
constexpr float kTipWait = 0.3F;
constexpr float kTipFade = 0.5F;
constexpr float kTipHold = 2;
constexpr int kBusyOpacity = 180;
constexpr Color kOnOrange{126, 57, 57};
constexpr Color kOnGreen{39, 92, 77};

std::string slotPath(std::string_view picture) {
    return ResourcePath::makeImagePath("ui_slot", picture);
}

Sprite* makeSlotSprite(std::string_view picture) {
    return Sprite::create(slotPath(picture));
}

Label* makeLettering(Words text, float fontSize, float width, Color outline) {
    Label* label = fitted(makeLabel(std::move(text), fontSize), width);
    label->setOutline(outline);
    return label;
}

template <class T>
T* mirrored(T* sprite) {
    sprite->setFlipX(true);
    return sprite;
}

/// The digits are drawn mirrored on their strip.
Reel* makeDigitReel() {
    return mirrored(make<Reel>(slotPath("img_Num.png"), 23.5F, kDigits, kDigits - 1));
}

/// The picture has an icon at its left, and leaves the rest to the words.
Sprite* makeButtonLabel(std::string_view picture, std::string_view textKey) {
    Sprite* face = makeSlotSprite(picture);
    face->add(makeLettering(localized(textKey), 17, 72, kOnGreen), face->middle() + Vec2{12, 2});
    face->setCascadeOpacity(true);
    return face;
}

/// A number that names no prop stands for lucky stars, as in the other reward tables.
PROPTYPE kindOf(const Solts::AwardItem& award) {
    const bool isLaterProp = award.type >= kPropUndo && award.type <= kPropHint;
    return isLaterProp ? static_cast<PROPTYPE>(award.type) : MainLayer::getPropTypeByID(award.type);
}

}  // namespace

// `complete` was read before `init` counts this opening: an offer with 0 uses taken gives a free
// first spin, one with 1 or more does not.
SlotLayer::SlotLayer(const Solts::SoltsData& offer, int position)
    : isDouble(offer.isDouble), isFree(offer.complete < 1), price(offer.stars), pos(position) {}

bool SlotLayer::init() {
    isShowPop = true;
    machine_ = add(Node::create(), windowCenter());
    machine_->setScale(Block::s_scale);
    addCabinet();
    addReels();
    addButtons();
    addTip();
    priceLabel = machine_->add(fitted(makeLabel("", 12), 186), {0, -72});
    // Needs the two button faces and the price label, so it comes after they have been made.
    showPrice();
    scheduleUpdate();
    // The use is spent by opening the machine, even if it is closed without a spin.
    Solts::GetInstance()->finishOnce(pos);
    return true;
}

void SlotLayer::onEnter() {
    growIn(this, 0, kGrowSeconds);
}

void SlotLayer::addCabinet() {
    machine_->add(anchored(makeSlotSprite("img_bg.png"), anchor::kRight), {0, 0});
    machine_->add(anchored(mirrored(makeSlotSprite("img_bg.png")), anchor::kLeft), {0, 0});
}

void SlotLayer::addReels() {
    const int cells = itemArr.size();
    itemReel = machine_->add(make<Reel>(slotPath("img_spItem.png"), 36.F, cells, cells - 1), {-58, kReelsY});
    tensReel = machine_->add(makeDigitReel(), {22, kReelsY});
    onesReel = machine_->add(makeDigitReel(), {69, kReelsY});
    // Added after the reels, so that at the same z order it is drawn over them.
    machine_->add(makeSlotSprite("img_layer.png"), {0, 0});
    machine_->add(makeLettering(localized("slotTitle"), 22, 124, kOnOrange), {0, 104});
    machine_->add(makeSlotSprite("img_double.png"), {103, -27})->setVisible(isDouble);
}

void SlotLayer::addButtons() {
    Menu* menu = addMenu(machine_);
    menu->add(makeButton("quit_button.png", {this, &SlotLayer::onslotCancel}), {116, 104});
    spinButton = menu->add(makeButton("bg_button1.png", {this, &SlotLayer::onDrawBtn}), {0, -120});
    spinButton->setCascadeOpacity(true);
    getLabel = spinButton->add(makeButtonLabel("img_get.png", "slotSpin"), spinButton->middle());
    // Both faces lie on the same spot; `showPrice` shows one and hides the other.
    getFreeLabel = spinButton->add(makeButtonLabel("img_get_free.png", "slotSpinFree"), spinButton->middle());
}

void SlotLayer::addTip() {
    tip = machine_->add(makeSlotSprite("img_tip.png"), {0, -71}, 1);
    tipText_ = tip->add(makeLettering("", 19, 140, kOnOrange), tip->middle() + Vec2{18, 1});
    tip->setCascadeOpacity(true);
    tip->setOpacity(0);
}

void SlotLayer::showPrice() {
    getFreeLabel->setVisible(isFree);
    getLabel->setVisible(!isFree);
    priceLabel->setVisible(!isFree);
    priceLabel->setString(localized("slotPrice", nextPrice()));
}

int SlotLayer::nextPrice() const {
    // An offer's own price stays the same for each spin. Without one, successive paid spins cost
    // 15, 20, 22, 25 and then 25 again.
    return price > 0 ? price : priceArr[paidCount];
}

int SlotLayer::getItemPos(PROPTYPE kind) {
    const auto cell = std::ranges::find(itemArr, kind);
    return cell != itemArr.end() ? cell - itemArr.begin() : 0;
}

void SlotLayer::onDrawBtn() {
    // `isCando` is true while the machine is busy. It must be asked first, because `payForSpin`
    // already takes the stars.
    if (isCando() || !payForSpin()) return;
    award = Solts::GetInstance()->getAward();
    startReels();
    isFree = false;
    spinButton->setOpacity(kBusyOpacity);
}

bool SlotLayer::payForSpin() {
    if (isFree) return true;
    // When the stars cannot be taken there is no spin, and the price does not rise.
    if (!g_mainLayer->removeProp(kPropLuckyStars, nextPrice())) return false;
    // Stops at the last index, 3, which keeps `nextPrice` inside the table.
    paidCount = std::min<int>(paidCount + 1, priceArr.size() - 1);
    return true;
}

void SlotLayer::startReels() {
    // An award of 37 shows 3 and 7. One of 120 shows 99, while `payAward` still pays 120.
    const int shown = std::clamp(award.number, 0, kLargestShown);
    itemReel->spinTo(getItemPos(kindOf(award)));
    tensReel->spinTo(shown / kDigits);
    onesReel->spinTo(shown % kDigits);
    // The rolling flags make the reels pass their targets until the timers clear them. After that
    // a reel still turns on to its cell, which takes up to 24 calls for the four prizes and up to
    // 60 for the ten digits, at six calls a cell.
    itemRolling = numRolling = isSpinning = true;
    scheduleOnce(&SlotLayer::changePlayItem, kItemRollSeconds);
    scheduleOnce(&SlotLayer::changePlayNum, kDigitRollSeconds);
}

bool SlotLayer::isTurning() const {
    return itemReel->isTurning() || tensReel->isTurning() || onesReel->isTurning();
}

void SlotLayer::update(float /*seconds*/) {
    itemReel->turn(itemRolling);
    tensReel->turn(numRolling);
    onesReel->turn(numRolling);
    // Checked after the turns, so the payout comes in the same frame in which the last reel stops.
    if (isNotCando()) payAward();
}

void SlotLayer::payAward() {
    const int factor = isDouble ? 2 : 1;
    // Keeps the product within an `int`: doubled, the most is 1073741823 * 2 = 2147483646. A
    // negative number pays nothing.
    const int number = std::clamp(award.number, 0, std::numeric_limits<int>::max() / factor);
    const Prize prize{kindOf(award), number * factor};
    g_mainLayer->addProp(prize.kind, prize.count);
    // Without this the next `update` would pay the same award again.
    isSpinning = false;
    showPrice();
    playSound(Sound::LevelUp);
    showTip(prize);
}

void SlotLayer::showTip(Prize prize) {
    // Set in the same call as the payout, so the buttons stay locked without a gap between the
    // reels' stop and the tip.
    isTipShowing = true;
    tipText_->setString(fmt::format("{} {}", propName(prize.kind), timesText(prize.count)));
    tip->runAction(act::sequence(act::delay(kTipWait), act::fadeIn(kTipFade), act::delay(kTipHold),
                                 act::fadeOut(kTipFade), act::call(this, &SlotLayer::tipEndle)));
    // The tip lies over the price, which steps aside for it and comes back once it has gone.
    priceLabel->stopAllActions();
    // The price is gone at 0.3 seconds, just as the tip begins to appear, and starts to come back
    // at 3.3 seconds, when the tip has faded.
    priceLabel->runAction(
        act::sequence(act::fadeOut(kTipWait), act::delay(2 * kTipFade + kTipHold), act::fadeIn(kTipWait)));
}

void SlotLayer::tipEndle() {
    isTipShowing = false;
    spinButton->setOpacity(kOpaque);
}

void SlotLayer::onslotCancel() {
    // Closing in the middle of a spin would end the updates, and with them the payout of a spin
    // already paid for.
    if (isCando()) return;
    g_mainLayer->showPopup(false);
    isShowPop = false;
    // Comes last, since the removal may destroy this layer.
    removeFromParent();
}
