#pragma once

#include "events/tabs/ClaimButton.h"
#include "events/tabs/EventPanel.h"
#include "events/window/WordLine.h"

/// The red-packet tab: one packet at a time. The device's clock decides what is shown, and the network's time
/// whether it is paid.
class RedPacketLayer : public EventPanel {
public:
    using EventPanel::EventPanel;

    bool init() override;
    void update(float /*seconds*/) override { updateLabelPos(); }

private:
    /// The first packet that is running and not claimed, or else the last of the list.
    static RedPacketModel* filter();
    static std::string spliceStr(const RedPacketModel& packet);

    void addContent(const RedPacketModel& first);
    void updateLabelPos();
    void onTap(const Touch& touch) override;
    void onItem();
    void delayShow();

    Ref<RedPacketModel> packet_;
    /// The packet that has passed the check and is about to be paid.
    Ref<RedPacketModel> claimed_;
    ClaimButton* button_ = nullptr;
    WordLine* countdown_ = nullptr;
};
