/*
 * Builds the toast complete with its timed exit, and keeps a weak pointer to the one on show. The
 * pointer is set on entering the stage, not on creation, and `dismiss`, `isShowing` and the
 * replacement of an older toast all go by it.
 */
#include "app/widgets/ZivarLoadingTips.h"

#include "app/ui/Builders.h"
#include "classic/board/Block.h"

namespace {

constexpr int kDimOpacity = 128;
constexpr float kFadeSeconds = 1.5F;
constexpr Color kTextColor{127, 74, 27};

Weak<ZivarLoadingTips> shownToast;

}  // namespace

ZivarLoadingTips* ZivarLoadingTips::create(Words text, bool success, float seconds) {
    dismiss();
    return make<ZivarLoadingTips>(std::move(text), success, seconds);
}

ZivarLoadingTips::ZivarLoadingTips(Words text, bool success, float seconds)
    : ColorLayer(kBlack, kDimOpacity) {
    Sprite* panel = add(makeSprite("MailBox/tips_bg.png"), windowCenter());
    panel->setScale(Block::s_scale);
    // The fade below runs on the panel alone; cascading carries it to the icon and the message.
    panel->setCascadeOpacity(true);

    Sprite* icon = makeSprite(success ? "MailBox/tips_success.png" : "MailBox/tips_fail.png");
    panel->add(anchored(icon, anchor::kBottomLeft), {10, 1.5});
    Label* message = makeEvenParagraph(std::move(text), 12.5F, {190, 50}, HAlign::Center, VAlign::Center);
    panel->add(message, panel->middle() + Vec2{35, 0})->setColor(kTextColor);

    // The actions run on the panel, but the last one removes the whole layer, and with it the
    // dimming and the hold on touches.
    panel->runAction(
        act::sequence(act::delay(seconds), act::fadeOut(kFadeSeconds), act::call([this] { removeSelf(); })));
    enableTouch(TouchMode::Swallow, kTouchPriority);
    setCoversMenus(true);
}

void ZivarLoadingTips::dismiss() {
    if (shownToast) shownToast->removeSelf();
}

bool ZivarLoadingTips::isShowing() {
    return shownToast && shownToast->isRunning();
}

void ZivarLoadingTips::onEnter() {
    // `create` has already dismissed the toast then on show, but two may be created before either
    // is added, and then the later to enter replaces the other. The comparison keeps a toast that
    // enters again from removing itself.
    if (shownToast && shownToast != this) shownToast->removeSelf();
    shownToast = this;
}
