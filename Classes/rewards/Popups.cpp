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

Node* makeTitledPanel(Size size, std::string_view titlePicture, float stripWidth) {
    Node* panel = makeNineSlice("bk_image_2.png", 44, size);
    addTitleStrip(panel, titlePicture, stripWidth);
    return panel;
}

void addTitleStrip(Node* panel, std::string_view titlePicture, float stripWidth) {
    Node* strip = NineSlice::create(ResourcePath::makeImagePath("title_image.png"), {.left = 13, .right = 13},
                                    {stripWidth, 26});
    panel->add(strip, {panel->width() / 2, panel->height() - 5});
    strip->add(makeSprite(titlePicture), strip->middle());
}

MenuItem* makeCaptionedButton(std::string_view captionPicture, PressHandler onPress) {
    MenuItem* button = makeButton("bg_button1.png", std::move(onPress));
    button->add(makeSprite(captionPicture), button->middle(), 1);
    return button;
}

void announcePrizes(std::span<const Prize> prizes) {
    constexpr int kToastZ = 10000;
    std::string text = localized("congratulations");
    for (std::string_view separator; const Prize& prize : prizes) {
        const std::string name = localized(fmt::format("props{}", static_cast<int>(prize.kind)));
        text +=
            fmt::format("{}{}{}{}", std::exchange(separator, ", "), prize.count, localized("amount"), name);
    }
    g_mainLayer->addChild(ZivarLoadingTips::create(text, true, 1), kToastZ);
}
