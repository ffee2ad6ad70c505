#pragma once

#include "app/Prelude.h"
#include "rewards/Popups.h"
#include "rewards/slots/Solts.h"

class Reel;

/// The slot machine: a reel of prizes and two of digits. No button leads to it. Whoever opens it locks the
/// hub, which it unlocks as it closes. Each opening takes one use of the offer.
class SlotLayer : public Layer {
public:
    static inline bool isShowPop = false;

    static SlotLayer* create(const Solts::SoltsData& offer, int pos) { return make<SlotLayer>(offer, pos); }
    SlotLayer(const Solts::SoltsData& offer, int position);
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

    /// The cell of the prize reel that shows a kind; the first for a kind that has none.
    static int getItemPos(PROPTYPE kind);
    /// The buttons are ignored from the start of a spin to the end of its tip.
    bool isCando() const { return isTurning() || itemRolling || numRolling || isTipShowing; }
    /// The reels have stopped on a prize that is still to be paid.
    bool isNotCando() const { return isSpinning && !isTurning(); }

private:
    void addCabinet();
    void addReels();
    void addButtons();
    void addTip();
    void showPrice();

    void onDrawBtn();
    void onslotCancel();
    int nextPrice() const;
    bool payForSpin();
    void startReels();
    bool isTurning() const;
    void changePlayItem() { itemRolling = false; }
    void changePlayNum() { numRolling = false; }
    void payAward();
    void showTip(Prize prize);
    void tipEndle();

    bool isSpinning = false;
    bool itemRolling = false;
    bool numRolling = false;
    bool isDouble;
    bool isFree;
    bool isTipShowing = false;
    /// 0 stands for the machine's own rising prices.
    int price;
    int pos;
    int paidCount = 0;
    Solts::AwardItem award;

    /// Its origin is the middle of the cabinet.
    Node* machine_ = nullptr;
    Reel* itemReel = nullptr;
    Reel* tensReel = nullptr;
    Reel* onesReel = nullptr;
    Sprite* getLabel = nullptr;
    Sprite* getFreeLabel = nullptr;
    MenuItem* spinButton = nullptr;
    Sprite* tip = nullptr;
    Label* tipText_ = nullptr;
    Label* priceLabel = nullptr;
};
