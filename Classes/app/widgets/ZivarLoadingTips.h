#pragma once

#include "app/Prelude.h"

/// The toast: a short message that takes every touch until it has faded. A new one replaces the old.
class ZivarLoadingTips : public ColorLayer {
public:
    /// Ahead of the menus, and of the tables that go ahead of them.
    static constexpr int kTouchPriority = -132;

    /// It stays for `seconds` and then fades for 1.5 more. The caller adds it to a layer.
    static ZivarLoadingTips* create(Words text, bool success, float seconds);
    ZivarLoadingTips(Words text, bool success, float seconds);

    /// Removes the toast on show, if any, for a message that would cover it.
    static void dismiss();
    /// Whether a toast is on the stage: a text that would lie on its own waits for it to go.
    static bool isShowing();

    void onEnter() override;
    void removeSelf() { removeFromParent(); }
};
