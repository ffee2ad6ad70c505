/*
 * Builds the parts that the screens of link stars share: labels, grounds, the title bar with its
 * edge, and the change from one screen to the next. The title bar has two uses: at the origin it
 * is a curtain over the whole window, and raised it leaves only its strip in view.
 */
#include "linkstars/widgets/LinkStyle.h"

#include "app/ScreenFit.h"
#include "app/text/LanguageUtil.h"
#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kTitleBarZ = 2;
constexpr Color kBarEdge{60, 60, 60};

}  // namespace

Label* makeLinkLabel(Words text, float chineseSize) {
    Label* label =
        Label::create(std::move(text), UN_FONT_NAME, chineseSize - (MainLayer::isLanguageChinese ? 0 : 2));
    label->setOutline();
    return label;
}

ColorLayer* makeLinkGround(Size size) {
    ColorLayer* ground = ColorLayer::create(kLinkGround, kOpaque, size);
    ground->add(coveringScreen(Sprite::create("flowRes/night.png")), size.center());
    return ground;
}

Sprite* makeTopStrip(Color tint) {
    Sprite* strip = Sprite::create("flowRes/top.png");
    strip->stretchTo({winSize().width, strip->height()});
    strip->setColor(tint);
    return strip;
}

ColorLayer* addTitleBar(Node& screen, const std::string& title, Vec2 titlePosition) {
    ColorLayer* bar = screen.add(ColorLayer::create(kLinkTeal, kOpaque), {0, 0}, kTitleBarZ);
    // Hangs upward from the bar's lower edge. It is scaled evenly to the window's width, so its
    // height changes in proportion.
    Sprite* curtain = bar->add(Sprite::create("flowRes/curtain.png"), {winSize().width / 2, 0});
    curtain->setAnchorPoint(anchor::kBottom);
    curtain->setScale(winSize().width / curtain->width());
    // The strip lies below the bar's lower edge, and titles therefore use negative heights such as
    // -17.
    bar->add(makeTopStrip(kLinkTeal), {winSize().width / 2, -23});
    bar->add(makeLinkLabel(title, 20), titlePosition)->setAnchorPoint(anchor::kLeft);
    return bar;
}

float raisedBarY() {
    return FitY(kLayoutHeight, upHeight);
}

Sprite* addBarEdge(Node& screen, int z) {
    return screen.add(makeTopStrip(kBarEdge), {winSize().width / 2, FitY(454, upHeight)}, z);
}

// Both screens are in the scene until the delay ends and the old one can still be tapped, so
// callers block a second call with a flag of their own.
void handOver(Node& screen, Node* next) {
    director().getRunningScene()->addChild(next);
    screen.scheduleOnce("removeSelf", kHandoverSeconds, [&screen] { screen.removeFromParent(); });
}
