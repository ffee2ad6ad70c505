#pragma once

#include "app/Prelude.h"

/// A pop-up that ignores its buttons for two seconds after each press.
class BaseLayer : public Layer {
protected:
    virtual void onClickButton(MenuItem* button) = 0;

    /// False while the buttons are locked; otherwise it locks them.
    bool takePress();
    void startLock();
    void delayUnLock() { locked_ = false; }
    void delayRemoveSelf() { removeFromParent(); }

private:
    bool locked_ = false;
};
