#pragma once

#include "events/tabs/EventPanel.h"

/// The share tab. It shows the event; its button starts nothing in this edition.
class AshareLayer : public EventPanel {
public:
    using EventPanel::EventPanel;

    /// Reports that the player has shared: the panel on stage pays a moment later, once.
    static void provideAward();

    bool init() override;
    void onEnter() override { onStage_ = this; }
    void onExit() override { onStage_ = nullptr; }

private:
    void addContent();
    void addShareButton();
    void updateStarVisible();

    static inline AshareLayer* onStage_ = nullptr;

    /// Null when the stars had been paid before.
    Node* badge_ = nullptr;
};
