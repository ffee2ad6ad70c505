#pragma once

#include "app/tutorial/TutorialsManager.h"

/// One step of the older tutorial. It darkens the screen around one element, and takes every touch outside
/// it.
class TutorialLayer : public Layer {
public:
    using Step = TutorialsManager::TutorialEvent;

    static TutorialLayer* create(Step step) { return make<TutorialLayer>(step); }
    explicit TutorialLayer(Step step) : step_(step) {}
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void addWelcome();
    void addFarewell();
    Node* addPanel(std::string_view titlePicture);
    /// Frames a button of the screen below, and points at it: the arrow and the words stand above or below
    /// it, or, for a button with others close above it, the words stand just above it and the arrow beside.
    void pointAt(Vec2 center, Size size, std::string_view textKey, bool crowded = false);
    /// The dark reaches `overlap` points under the node's edges.
    void addTouchNode(Node* node, float overlap = 0);
    void commandMenuItem(MenuItem* item);

    Step step_;
    Node* touchNode_ = nullptr;
};
