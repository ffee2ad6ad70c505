/*
 * Shows the share event and pays its stars once. The outside caller does not need the panel:
 * provideAward finds it through onStage_, which is set while the panel is on stage, and schedules
 * the payment. The badge on the button doubles as the mark that stars are still due.
 */
#include "events/tabs/AshareLayer.h"

#include "classic/hub/PropType.h"
#include "events/window/Claims.h"

void AshareLayer::provideAward() {
    // With no panel on stage the report is dropped, and nothing is paid later for it.
    if (onStage_) onStage_->scheduleOnce(&AshareLayer::updateStarVisible, 0.3F);
}

bool AshareLayer::init() {
    if (events_) {
        addContent();
    } else {
        addErrorLine();
    }
    return true;
}

void AshareLayer::addContent() {
    const Vec2 center = size_.center();
    ground_->add(anchored(eventSprite("o_title_bg.png"), anchor::kBottom), center + Vec2{0, 35});
    ground_->add(eventRays(), center + Vec2{0, 10});
    ground_->add(eventSprite("share_stars.png"), center + Vec2{0, 40});

    const float width = size_.width - 20;
    Label* title = fitted(makeLabel(events_->share_title, 13, kEventPaleBlue), width);
    // Two lines above the share button.
    Label* tip = makeParagraph(events_->share_tip, 13, {width, 22});
    tip->setColor(kEventPaleBlue);
    // The title stands on this point and the tip hangs from it, so neither can push into the
    // other.
    const Vec2 betweenLines{center.x, size_.height / 3 - 8};
    ground_->add(anchored(title, anchor::kBottom), betweenLines);
    ground_->add(anchored(tip, anchor::kTop), betweenLines);
    addShareButton();
}

void AshareLayer::addShareButton() {
    Node* button = ground_->add(eventButton(), {size_.width / 2, 40});
    button->add(eventSprite("text_share.png"), button->middle());
    // Leaves badge_ null, which updateStarVisible takes as nothing to pay.
    if (events_->isShare) return;
    badge_ = button->add(anchored(eventSprite("share_star_bg.png"), {0.4, 0.2}),
                         button->getContentSize().topRight());
    Label* amount = fitted(makeLabel(fmt::format("+{}", events_->share_star), 13), badge_->middle().x + 1);
    badge_->add(anchored(amount, anchor::kLeft), badge_->middle() + Vec2{-4, 2});
}

void AshareLayer::updateStarVisible() {
    // Also covers the panel without events: it has no badge, so events_ is not reached.
    if (!badge_ || !badge_->isVisible()) return;
    // Hidden before the grant, so a second report finds no visible badge and pays nothing.
    badge_->setVisible(false);
    events_->isShare = true;
    grantAndAnnounce(std::array{Reward{kPropLuckyStars, events_->share_star}},
                     fmt::format("恭喜您获得了{}枚幸运星", events_->share_star));
}
