#include "rewards/views/CreditLayer.h"

#include "app/ui/Builders.h"

namespace {

constexpr int kDimOpacity = 200;
constexpr int kZOrder = 200;
/// Behind the layer's own darkness.
constexpr int kBackdropZ = -1;
constexpr int kTouchPriority = -150;
constexpr float kSecondsPerPoint = 0.02F;

/// The credits are kept scrambled, so that they cannot be found and changed in the built library.
using Scrambled = std::array<unsigned char, 192>;
constexpr unsigned char kShift = 23;

/// A text that is too long does not compile; a shorter one is padded with zeros.
consteval Scrambled scramble(std::string_view text) {
    Scrambled bytes{};
    std::ranges::copy(text, bytes.begin());
    for (unsigned char& byte : bytes) byte += kShift;
    return bytes;
}

std::string unscramble(const Scrambled& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += static_cast<char>(byte - kShift);
    return text.substr(0, text.find('\0'));
}

constexpr Scrambled kEnglish = scramble(
    "KELVARA\n\n\nGame, pictures and sounds\nby the makers of Kelvara\n\n"
    "Lettering\nDosis\nWenQuanYi Micro Hei\n\nStarring\nfive colours of stars\n\n\nThank you for playing!");
constexpr Scrambled kSimplified = scramble(
    "KELVARA\n\n\n游戏、美术与音效\nKelvara "
    "制作组\n\n字体\nDosis\n文泉驿微米黑\n\n主演\n五色星星\n\n\n感谢你的陪伴！");
constexpr Scrambled kTraditional = scramble(
    "KELVARA\n\n\n遊戲、美術與音效\nKelvara "
    "製作組\n\n字型\nDosis\n文泉驛微米黑\n\n主演\n五色星星\n\n\n感謝你的陪伴！");

const Scrambled& credits() {
    switch (LanguageUtil::_currLanguageType) {
        case kLanguageSimplifiedChinese: return kSimplified;
        case kLanguageTraditionalChinese: return kTraditional;
        default: return kEnglish;
    }
}

}  // namespace

creditLayer::creditLayer() : ColorLayer(kBlack, kDimOpacity) {}

bool creditLayer::init() {
    setZOrder(kZOrder);
    enableTouch(TouchMode::Swallow, kTouchPriority);
    setCoversMenus(true);
    // The credits roll over a night of their own, darkened, rather than across the buttons of the screen.
    addChild(makeBackdrop("background_layer0.png"), kBackdropZ);

    const Vec2 start{windowCenter().x, 0};
    Label* text = add(anchored(Label::create(unscramble(credits()), "Droid", 22), anchor::kTop), start);
    text->setOutline();
    const float way = text->height() + winSize().height;
    text->runAction(act::repeatForever(
        act::sequence(act::moveTo(way * kSecondsPerPoint, {start.x, way + 10}), act::place(start))));
    return true;
}
