#pragma once

#include "app/Prelude.h"

/// A prop's button pulses for as long as the prop is armed.
inline void showArmed(Node* button, bool armed) {
    button->stopAllActions();
    button->setScale(1);
    if (armed)
        button->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5, 1.2), act::scaleTo(0.5, 1))));
}
