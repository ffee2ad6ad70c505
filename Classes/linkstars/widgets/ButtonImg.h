#pragma once

#include "app/Prelude.h"

/// A named button with a nine-slice face. Outside a menu it is only a picture.
class Button : public MenuItem {
public:
    static Button* create(const std::string& path) { return make<Button>(path); }
    explicit Button(const std::string& path, std::string name = {});

    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

/// A package's title on a tinted picture, with a glint along its upper and lower edge.
class ButtonImg : public Button {
public:
    static ButtonImg* create(const std::string& path, const std::string& text, float fontSize,
                             std::string name) {
        return make<ButtonImg>(path, text, fontSize, std::move(name));
    }
    ButtonImg(const std::string& path, const std::string& text, float fontSize, std::string name);

    void setSpriteColor(Color tint) { getFace()->setColor(tint); }
    void setLabelString(const std::string& text) { label_->setString(text); }
    /// Moves the label by the opposite of `offset`.
    void setLabelPosition(Vec2 offset) { label_->setPosition(label_->getPosition() - offset); }

private:
    void addLine(float y);

    Label* label_;
};
