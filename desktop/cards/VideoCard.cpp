/*
 * Plays a short animation beside a countdown and calls onWatched_ when the count runs out. The
 * progress bar and the number run on their own: the bar is an action, while the number changes in
 * countDown, which alone ends the card as watched. The back key goes straight to close and so
 * passes the callback by.
 */
#include "desktop/cards/VideoCard.h"

#include "app/ui/Builders.h"

namespace desktop {
namespace {

constexpr float kHopSeconds = 0.75F;
constexpr float kHopHeight = 14;
constexpr float kRaysTurnSeconds = 14;

}  // namespace

VideoCard::VideoCard(std::function<void()> onWatched)
    : Card("host_video_title"), onWatched_(std::move(onWatched)) {
    addFilm();
    // countDown writes to counter_, so the label has to exist before the schedule starts.
    addCountdown();
    schedule(&VideoCard::countDown, 1, kSeconds);
}

void VideoCard::addFilm() {
    Node* film = panel().add(makeSprite("host/film.png"), {panel().middle().x, 190});
    Node* rays = film->add(makeSprite("host/rays.png"), film->middle());
    rays->runAction(act::repeatForever(act::rotateBy(kRaysTurnSeconds, 360)));
    // Starting 7 below the middle, a hop of 14 peaks 7 above it.
    Node* mascot = film->add(makeSprite("host/mascot.png"), film->middle() - Vec2(0, kHopHeight / 2));
    mascot->runAction(act::repeatForever(act::jumpBy(kHopSeconds, {0, 0}, kHopHeight)));
}

void VideoCard::addCountdown() {
    const float centre = panel().middle().x;
    Node* track = panel().add(makeSprite("host/track.png"), {centre - 18, 92});
    track
        ->add(ProgressTimer::create(ResourcePath::makeImagePath("host/progress.png"),
                                    ProgressTimer::Fill::FromLeft),
              track->middle())
        ->runTo(kSeconds, 100);
    counter_ = panel().add(makeLabel(std::to_string(secondsLeft_), 26, kGold), {centre + 104, 93});
    panel().add(makeLabel(localized("host_video_wait"), 16), {centre, 61})->setMaxWidth(230);
    panel().add(makeLabel(localized("host_video_skip"), 12, kMuted), {centre, 37})->setMaxWidth(230);
}

void VideoCard::countDown() {
    counter_->setString(std::to_string(--secondsLeft_));
    // From 3 the calls show 2, 1 and 0, and the third goes on to the end.
    if (secondsLeft_ > 0) return;
    close();
    onWatched_();
}

}  // namespace desktop
