#pragma once

#include "events/model/ActiveCenterModel.h"

/// The events window: a modal frame over the hub with one panel for each tab.
///
/// The first four tabs share the strip. Welfare and sign-in stand alone: they cover the strip with a heading
/// and a close button of their own.
class ActiveCenterLayer : public Layer {
public:
    static ActiveCenterLayer* create() { return make<ActiveCenterLayer>(); }
    static ActiveCenterLayer* openOverHub();
    /// The window that is on stage, if any.
    static ActiveCenterLayer* getActiveCenterLayer() { return open_; }
    /// Lays a pop-up over the window; without a window it is not shown.
    static void addActiveCenterLayer(Node* popup);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override {}

    void onActiveItem(kActiveItemType kind);
    /// Goes back from a standalone tab to the strip, or closes the window if the strip has little to offer.
    void leaveStandaloneTab(Node& panel);
    void removeSelf() { removeFromParent(); }

private:
    struct Tab {
        kActiveItemType kind;
        Node* panel;
        const char* event;
        Node* button = nullptr;
        /// Null for a standalone tab.
        Node* selection = nullptr;
    };

    void addPanels();
    void addTabButtons();
    void addFramedButton(kActiveItemType kind, std::string_view picture, float& left);
    void addBareButton(kActiveItemType kind, std::string_view picture, float& right);
    void selectFirstTab();
    Tab& tabOf(kActiveItemType kind) { return *std::ranges::find(tabs_, kind, &Tab::kind); }
    const Tab* tabAt(const Touch& touch) const;

    static inline ActiveCenterLayer* open_ = nullptr;

    Node* frame_ = nullptr;
    Node* strip_ = nullptr;
    Node* closeButton_ = nullptr;
    std::vector<Tab> tabs_;
    bool touchBeganOnButton_ = false;
};
