#pragma once

#include "events/model/Records.h"

/// The events centre's modal pop-up: a message, the way to the shop, or a prize with a phone-number field.
class ActiveTipLayer : public Layer {
public:
    static inline bool isShowActiveTipLayer = false;

    /// With `shop` the button leads to the shop. Like the sign-in prize, it has the store write back.
    static ActiveTipLayer* create(const std::string& message, bool shop);
    /// Its button pays the welfare row or challenge.
    static ActiveTipLayer* create(GoalRecord* goal);
    /// The prize for all seven days of the sign-in.
    static ActiveTipLayer* create(const AtModel* events);

    /// The number that the host has collected.
    static void setPhoneText(std::string text);
    /// The outcome of sending it.
    static void requestCallBack(bool accepted);

    ActiveTipLayer() { isShowActiveTipLayer = true; }
    ~ActiveTipLayer() override { isShowActiveTipLayer = false; }

    bool init() override;
    void onEnter() override { open_ = this; }
    void onExit() override;
    void update(float seconds) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override {}

private:
    void addPanel(float height);
    void addButton(Node* caption, Vec2 position);
    void initMessage(const std::string& message);
    void initShopTip(const std::string& message);
    void initPrize(const std::string& message, Node* caption);
    void addPhoneField(float top);

    void onButton();
    void close();
    void removeSelf() { removeFromParent(); }

    static inline Weak<ActiveTipLayer> open_;
    static inline std::string phoneStr;
    static inline bool isNeedUpdate = false;

    Ref<GoalRecord> goal_;
    bool uploadDone_ = false;
    Node* panel_ = nullptr;
    Node* button_ = nullptr;
    // Each of these is null in the forms that do not have it.
    Node* closeButton_ = nullptr;
    Node* phoneField_ = nullptr;
    Label* placeholder_ = nullptr;
    Label* phoneLabel_ = nullptr;
    Node* submitButton_ = nullptr;
};
