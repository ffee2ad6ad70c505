#pragma once

#include "app/Prelude.h"

/// A bolt of lightning that takes a new jagged path at every step.
class Lighting : public Layer {
public:
    static Lighting* create() { return make<Lighting>(); }

    bool init() override;
    void update(float seconds) override;
    const std::string& pictureName() const override { return texture_->name(); }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    void addSegment(Vec2 from, Vec2 to, float displacement);

    std::vector<Vec2> points_;
    TexturePtr texture_;
};
