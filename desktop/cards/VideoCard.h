#pragma once

#include "desktop/cards/Card.h"

namespace desktop {

/// The desktop's rewarded video: a short countdown. Skipping it with the back key earns nothing.
class VideoCard : public Card {
public:
    static constexpr int kSeconds = 3;

    explicit VideoCard(std::function<void()> onWatched);

private:
    void addFilm();
    void addCountdown();
    void countDown();

    std::function<void()> onWatched_;
    int secondsLeft_ = kSeconds;
    Label* counter_ = nullptr;
};

}  // namespace desktop
