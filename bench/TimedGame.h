#pragma once

#include <limits>

#include "app/Prelude.h"
#include "bench/Launch.h"
#include "tools/drive/Driver.h"

namespace bench {

/// The game on its main menu, with a sound device and a surface to draw on. Once timing has begun, each step
/// is timed together with the touch that came before it, and is followed by a frame. Points are the scene's.
class TimedGame {
public:
    /// Later frames are played, but neither drawn nor timed.
    static inline std::size_t mostFrames = std::numeric_limits<std::size_t>::max();

    explicit TimedGame(const desktop::Options& options);

    void open(const std::string& screen);
    /// Before the scene is put on stage, so that its first frame, which uploads its pictures, counts too.
    void beginTiming();

    void step();
    void wait(double seconds);
    /// Gives up after a minute of the game's time.
    void waitUntil(const std::function<bool()>& condition);
    void tap(Vec2 point);
    void drag(const std::vector<Vec2>& path);

    /// Draws a frame, waits until it is finished and answers its draw calls.
    static int draw();

    /// Of the steps and frames since timing began.
    Results timings() const;
    /// Takes steps, neither drawn nor timed otherwise, and answers the median of their logic.
    Results restingSteps();

private:
    void time(const std::function<void()>& inputAndStep);
    void touch(void (drive::Driver::*action)(Vec2), Vec2 point);

    std::optional<drive::Driver> driver_;
    /// The director's own, which always holds the latest frame. Null until timing begins.
    const Canvas* canvas_ = nullptr;
    std::vector<double> steps_;
    std::vector<double> stepsCpu_;
    double framesTotal_ = 0;
    double slowestFrame_ = 0;
    double slowestFrameBare_ = 0;
    double bareTotal_ = 0;
};

/// Opens the surface and the sound device.
void openSurface();
void openSpeakers();

bool hubIsUp();
/// Leads the hub's guide through its steps to the end.
void finishGuides();

}  // namespace bench
