/*
 * Builds a menu item with a nine-slice face, then lays a label and two glint lines over it.
 */
#include "linkstars/widgets/ButtonImg.h"

#include "linkstars/widgets/LinkStyle.h"

Button::Button(const std::string& path, std::string name)
    : MenuItem(NineSlice::create(path), nullptr, nullptr), name_(std::move(name)) {}

ButtonImg::ButtonImg(const std::string& path, const std::string& text, float fontSize, std::string name)
    : Button(path, std::move(name)), label_(add(makeLinkLabel(text, fontSize), middle(), 1)) {
    addLine(height() / 2 - 1);
    addLine(5 - height() / 2);
}

void ButtonImg::addLine(float y) {
    Sprite* line = Sprite::create("flowRes/bagButLine.png");
    const float spare = width() - line->width();
    // A line wider than the button gets a larger shift: spare widths of 20 and -30 both give 25.
    add(line, {spare + (spare < 0 ? 55 : 5), y}, 1);
}
