/*
 * Lays out a panel that promises six stars and sends both the play picture and the OK button to
 * the inherited `playVideo`.
 */
#include "app/ads/AdvVideoGuide.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"

bool AdvVideoGuide::init() {
    AdvVideoView::init();
    Sprite* panel = addPanel("video_title.png");
    const float centerX = panel->width() / 2;
    panel->add(MainLayer::MakePanelBg(250, 180), {centerX, 146});
    panel->add(scaled(makeSprite("bg_effect1.png"), 0.7F), {88, 162})->runAction(spinForever(12, -180));
    // The star ends at 196 and the amount begins at 198, so the 2-point gap holds whatever the
    // widths of the picture and the text.
    panel->add(anchored(makeSprite("lucky_star.png"), anchor::kRight), {196, 162});
    panel->add(anchored(makeOutlinedLabel("×6", 27), anchor::kLeft), {198, 162});
    panel->add(fitted(makeLabel(localized("watchVideoGetStars"), 13), 230), {centerX, 96});
    panel->add(fitted(makeLabel(localized("pleaseWatchVideoonWifi"), 9), 230), {centerX, 76});

    Menu* menu = addMenu(panel);
    menu->add(makeButton("video_play.png", {this, &AdvVideoGuide::playVideo}), {88, 162});
    menu->add(makeButton("daily_ok.png", {this, &AdvVideoGuide::playVideo}), {centerX, 30});
    return true;
}
