#pragma once

#include "app/Prelude.h"

/// Keeps a screen's controls whole beneath its pop-ups. A pop-up begins with a cover (its veil or its panel);
/// a control drawn before it that any of the pop-up's pictures would lie across in part is hidden instead,
/// and it shows again once nothing lies across it. A control that the veil alone dims stays in sight.
class UnderPopUps {
public:
    /// Hides those of `controls` that what is drawn from the scene's first cover on lies across, and shows
    /// again those that it hid and that lie clear now.
    void keepWhole(const std::vector<Node*>& controls);
    /// Shows again all that it hid.
    void showAll();

private:
    std::vector<Ref<Node>> hidden_;
};
