// The two scores at the top of the play screen.

#include "app/ui/Builders.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

// One point per tick, so 20 points a second; a gain of 10 is counted up in about half a second.
constexpr float kCountInterval = 0.05F;
constexpr float kLeadingSize = 22;
constexpr float kTrailingSize = 17;
constexpr int kRecordBannerTag = 20150910;

}  // namespace

// Restarts the count from the score before this gain, even if an earlier count is still running.
// The sizes follow the real score, so a record shows before the number reaches it.
void StarUnionPlayUI::runCurAddAction(int scoreBefore) {
    shownScore = scoreBefore;
    checkScoreFontSize(true);
    schedule(&StarUnionPlayUI::runCurAddCallBack, kCountInterval);
}

void StarUnionPlayUI::runCurAddCallBack() {
    if (shownScore < starUnion().curScore) {
        ++shownScore;
    } else {
        unschedule(&StarUnionPlayUI::runCurAddCallBack);
    }
    scoreLabel->setString(std::to_string(shownScore));
}

void StarUnionPlayUI::checkScoreFontSize(bool animate) {
    // An equalled record doesn't count as beaten.
    const bool isRecord = starUnion().curScore > starUnion().highScore;
    scoreLabel->setFontSize(isRecord ? kLeadingSize : kTrailingSize);
    highScoreLabel->setFontSize(isRecord ? kTrailingSize : kLeadingSize);
    // The flag is exchanged last, so it is used up only when a celebration really follows. That
    // makes it one per game, and the silent call from initUI leaves the flag alone.
    if (isRecord && animate && std::exchange(isRecordAhead, false)) celebrateRecord();
}

void StarUnionPlayUI::celebrateRecord() {
    const Action blink = act::blink(0.6F, 6);
    scoreLabel->runAction(blink);
    // The banner blinks for 0.6 s, waits 0.5 s, then rises for 0.5 s and has faded after 0.45 s of
    // that, so it is gone from sight before it is removed.
    const Action flyOff = act::spawn(act::moveTo(0.5F, {windowCenter().x, winSize().height + 50}),
                                     act::sequence(act::delay(0.2F), act::fadeOut(0.25F)));
    add(makeSprite("un_beyond.png"), windowCenter(), kPanelZ, kRecordBannerTag)
        ->runAction(act::sequence(blink, act::delay(0.5F), flyOff, act::removeSelf()));
}
