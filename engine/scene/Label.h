#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text that takes a null C string as empty.
struct Words : std::string {
    Words(const char* text) : std::string(text ? text : "") {}
    Words(std::string text) : std::string(std::move(text)) {}
    Words(std::string_view text) : std::string(text) {}
};

/// Text, anchored at its centre and white until `setColor` tints it. Every font name maps onto the
/// game's one pair of typefaces. The label is rasterised for the size it has on screen.
class Label : public Node {
public:
    static constexpr Color kInk{20, 15, 53};

    /// A box with a width wraps the text; text too tall for a box with a height is set smaller.
    static Label* create(Words text, const Words& font, float fontSize, Size box = {},
                         HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Top);
    Label(Words text, const Words& font, float fontSize);

    const std::string& getString() const { return block_.text; }
    void setString(Words text);
    float getFontSize() const { return block_.fontSize; }
    void setFontSize(float size);
    const std::string& getFontName() const { return font_; }
    void setDimensions(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// A text wider than this is set smaller to fit.
    void setMaxWidth(float width);
    /// A line around the letters, by default in proportion to their size. It takes the tint too.
    void setOutline(Color color = kInk, std::optional<float> width = {});

    Size getContentSize() const override;
    std::string shownText() const override { return block_.text; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    void invalidate();
    void fitPictureTo(float pixelsPerPoint);

    TextBlock block_;
    std::string font_;
    mutable std::optional<Size> measured_;
    TextPicture picture_;
    float pictureScale_ = 0;
    float lastScale_ = 0;
    /// It has shown one text and been given another, as a counter is.
    bool changes_ = false;
};

/// Characters cut from a strip of equal cells that runs in character order from `first`.
/// Anchored at its lower left corner.
class DigitLabel : public Node {
public:
    static DigitLabel* create(Words text, const std::string& path, Size cell, char first) {
        return make<DigitLabel>(std::move(text), path, cell, first);
    }
    DigitLabel(Words text, const std::string& path, Size cell, char first);

    const std::string& getString() const { return text_; }
    void setString(Words text);
    const std::string& pictureName() const override { return strip_.name; }
    std::string shownText() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    SpriteFrame strip_;
    Size cell_;
    char first_;
    std::string text_;
};

}  // namespace engine
