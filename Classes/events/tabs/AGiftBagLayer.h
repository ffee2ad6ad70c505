#pragma once

#include "events/tabs/EventPanel.h"
#include "events/window/WordLine.h"

/// One pack on offer, with its countdown and its price.
class GiftBagItem : public Node {
public:
    GiftBagItem(AgiftBagModel* pack, Size size);

    /// Counts down. Once the pack has been seen outside its sale it cannot be bought from this item again.
    void updateLabelPos();
    void onTap(const Touch& touch);

private:
    void addContents(float top);
    void addMascot();
    void addBuyButton();
    void onItem();

    Ref<AgiftBagModel> pack_;
    bool canBuy_ = true;
    Node* buyButton_ = nullptr;
    WordLine* countdown_ = nullptr;
};

/// The tab that sells the first two gift packs.
class AGiftBagLayer : public EventPanel {
public:
    using EventPanel::EventPanel;

    bool init() override;
    void update(float seconds) override;

private:
    void onTap(const Touch& touch) override;

    std::vector<GiftBagItem*> items_;
};
