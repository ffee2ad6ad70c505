/*
 * Builds the pieces that the reward pop-ups share: texts, titled panels, captioned buttons and the
 * toast for prizes. The functions keep no state of their own. The makers return nodes for the
 * caller to place, while `announcePrizes` adds its toast to the hub itself, so the toast does not
 * hang on the pop-up that asked for it.
 */
#include "rewards/Popups.h"

#include "app/ui/Builders.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/MainLayer.h"

float byLanguage(float chinese, float other) {
    return MainLayer::isLanguageChinese ? chinese : other;
}

std::string timesText(int count) {
    return fmt::format("×{}", count);
}

std::string propName(PROPTYPE kind) {
    // The number of the enum value is part of the text's key, so renumbering PROPTYPE would change
    // the names shown.
    return localized(fmt::format("props{}", static_cast<int>(kind)));
}

Node* makeTitledPanel(Size size, std::string_view titlePicture, float stripWidth, float stripDrop) {
    Node* panel = makeNineSlice("bk_image_2.png", 44, size);
    panel->setCoversMenus(true);
    addTitleStrip(panel, titlePicture, stripWidth, stripDrop);
    return panel;
}

void addTitleStrip(Node* panel, std::string_view titlePicture, float stripWidth, float stripDrop) {
    Node* strip = NineSlice::create(ResourcePath::makeImagePath("title_image.png"), {.left = 13, .right = 13},
                                    {stripWidth, 26});
    panel->add(strip, {panel->width() / 2, panel->height() - stripDrop});
    Sprite* title = strip->add(makeSprite(titlePicture), strip->middle());
    // The titles of the larger dialogs are taller than the strip.
    if (title->height() > strip->height()) title->setScale(strip->height() / title->height());
}

MenuItem* makeCaptionedButton(std::string_view captionPicture, PressHandler onPress) {
    MenuItem* button = makeButton("bg_button1.png", std::move(onPress));
    button->add(makeSprite(captionPicture), button->middle(), 1);
    return button;
}

void announcePrizes(std::span<const Prize> prizes) {
    constexpr int kToastZ = 10000;
    std::string text = localized("congratulations");
    // The separator starts empty and `exchange` hands out its old value, so a comma stands before
    // the second prize and later ones but not before the first.
    for (std::string_view separator; const Prize& prize : prizes) {
        const std::string name = propName(prize.kind);
        text +=
            fmt::format("{}{}{}{}", std::exchange(separator, ", "), prize.count, localized("amount"), name);
    }
    g_mainLayer->addChild(ZivarLoadingTips::create(text, true, 1), kToastZ);
}
