#pragma once

#include "app/Prelude.h"

/// The tips screen of the pause panels.
class HelpLayer : public Layer {
public:
    static constexpr int kZOrder = 300;

    static HelpLayer* create() { return make<HelpLayer>(); }
    bool init() override;

private:
    void addChineseTips();
    void addPicture();
    void addCloseButton(Node* panel, Node* face);
    void onPressedResume();
};
