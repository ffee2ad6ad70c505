#pragma once

#include "app/Prelude.h"

/// Keeps a screen's controls whole beneath the pop-ups laid over it, the screen itself being a pop-up or
/// not. A pop-up begins with a cover (its veil or its panel); a control drawn before a cover that any
/// picture from that cover on would lie across in part is put aside, and it comes back once nothing lies
/// across it. A control that a veil alone dims stays in sight.
class UnderPopUps {
public:
    /// Puts aside those of `controls` that a later pop-up lies across, and brings back those that it put
    /// aside and that lie clear now.
    void keepWhole(const std::vector<Node*>& controls);
    /// Brings back all that it put aside.
    void showAll();

private:
    std::vector<Ref<Node>> putAside_;
};

/// The buttons and texts under `root`, shown or not, each a control whole: a button with its caption, a
/// text on its own. `isButton` tells the screen's own buttons that are not menu items.
std::vector<Node*> controlsIn(Node& root, const std::function<bool(const Node&)>& isButton = {});
