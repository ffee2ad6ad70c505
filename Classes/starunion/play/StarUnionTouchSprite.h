#pragma once

#include "app/Prelude.h"
#include "app/ResourcePath.h"

/// A picture that hears of every touch that begins, wherever it lands, and takes none away.
class StarUnionTouchSprite : public Sprite {
public:
    using Callback = std::function<void(StarUnionTouchSprite&)>;

    static StarUnionTouchSprite* spriteInterWithFile(std::string_view picture, Callback onTouch) {
        return make<StarUnionTouchSprite>(ResourcePath::makeImagePath(picture), std::move(onTouch));
    }

    StarUnionTouchSprite(const std::string& path, Callback onTouch)
        : Sprite(path), onTouch_(std::move(onTouch)) {
        enableTouch(TouchMode::Share);
    }

    bool onTouchBegan(const Touch& /*touch*/) override {
        onTouch_(*this);
        return true;
    }

private:
    Callback onTouch_;
};
