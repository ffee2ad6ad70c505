#pragma once

#include "app/Prelude.h"

/// A picture that can be tapped. It swallows nothing, so a list under it still scrolls.
class ButtonSprite : public Sprite {
public:
    using Handler = std::function<void()>;

    static ButtonSprite* create(const std::string& path) { return make<ButtonSprite>(path); }
    static ButtonSprite* create(const std::string& path, Handler handler, int priority = 0);
    explicit ButtonSprite(const std::string& path) : Sprite(path) { setControl(true); }

    /// Until this is called the sprite takes no touches.
    void registerScriptTapHandler(Handler handler, int priority = 0);
    void setSpriteColor(Color tint) { setColor(tint); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Touches that begin above this height of the screen are ignored.
    void setYLimit(float limit) { yLimit_ = limit; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { tapping_ = false; }
    void onExit() override { tapping_ = false; }

protected:
    void beginDrawing(Canvas& canvas, Pen& pen) override;

private:
    Handler handler_;
    std::optional<float> yLimit_;
    bool enabled_ = true;
    bool tapping_ = false;
};
