#pragma once

#include "app/Prelude.h"

/// The tips screen of the pause panels.
class HelpLayer : public Layer {
public:
    static constexpr int kZOrder = 300;

    static HelpLayer* create(std::function<void()> onClosed = {}) {
        return make<HelpLayer>(std::move(onClosed));
    }
    explicit HelpLayer(std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {}
    bool init() override;
    /// The back key closes it as its button does.
    void onBackKey() override { onPressedResume(); }

private:
    void addChineseTips();
    void addPicture();
    void addCloseButton(Node* panel, Node* face);
    void onPressedResume();

    std::function<void()> onClosed_;
};
