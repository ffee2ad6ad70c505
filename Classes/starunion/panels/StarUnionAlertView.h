#pragma once

#include "app/Prelude.h"

/// The mode's own two-button dialog, centred on the window. No screen opens it.
class StarUnionAlertView : public Layer {
public:
    using Answer = std::function<void()>;

    static StarUnionAlertView* create(Words title, Words message, Words firstText, Words secondText,
                                      Answer onFirst, Answer onSecond);

private:
    MenuItem* makeAnswer(Words text, Answer answer);
    void cleanUpCallback() { removeFromParent(); }
};
