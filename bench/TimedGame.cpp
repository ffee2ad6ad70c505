/*
 * Plays the game step by step and measures what each step and its frame cost. Waits, taps and
 * drags all pass through `time`, which merely plays them until `beginTiming` has set the canvas.
 * From then on it clocks the step, draws the frame, and draws the same recorded canvas once more
 * to learn GL's part. The sums and samples gathered there are what `timings` reads, while
 * `restingSteps` goes straight to the driver and keeps its own samples.
 */
#include "bench/TimedGame.h"

#include <GLES2/gl2.h>

#include "app/widgets/NewPlayerGuide.h"
#include "bench/Stopwatch.h"
#include "classic/hub/MainLayer.h"
#include "engine/audio/Audio.h"

namespace bench {
namespace {

constexpr Viewport kViewport{0, 0, kFrameSize.width, kFrameSize.height};
constexpr double kPatienceSeconds = 60;
constexpr double kMenuArrivalSeconds = 2;

/// The least sample that this share of them does not exceed.
double percentile(std::vector<double> samples, double share) {
    // Sorts its own copy. With 150 samples and a share of 0.99, 148.5 rounds up to 149 and the
    // sample at index 148 is answered; a share of 1 gives the largest. Without samples `at`
    // throws.
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

}  // namespace

void openSurface() {
    if (!drive::openCanvas(kFrameSize)) giveUp("there is no surface to draw on");
}

void openSpeakers() {
    if (!audio::open(audio::Output::Speakers)) giveUp("there is no sound device");
}

void finishGuides() {
    while (NewPlayerGuide::getInstance()->isActive()) g_mainLayer->showGuide();
}

bool hubIsUp() {
    // During a change of scene the hub may be running already, yet not be ready.
    return director().runningLayer<MainLayer>() != nullptr && !director().isChangingScene();
}

TimedGame::TimedGame(const desktop::Options& options) {
    openSurface();
    openSpeakers();
    driver_.emplace(options);
    waitUntil(hubIsUp);
    wait(kMenuArrivalSeconds);
    // A first run's guide would take the taps that are meant for a board.
    finishGuides();
    draw();
}

void TimedGame::open(const std::string& screen) {
    if (!driver_->open(screen)) giveUp("cannot open " + screen);
}

void TimedGame::beginTiming() {
    draw();
    canvas_ = &director().record({kViewport.width, kViewport.height});
}

void TimedGame::step() {
    time([this] { driver_->step(); });
}

void TimedGame::wait(double seconds) {
    // Rounded, as a quotient just short of a whole number would otherwise lose a step.
    for (auto left = std::lround(seconds / kStepSeconds); left > 0; --left) step();
}

void TimedGame::waitUntil(const std::function<bool()>& condition) {
    // The limit is in game time, so a slow machine does not give up sooner.
    const double deadline = driver_->secondsPlayed() + kPatienceSeconds;
    while (!condition()) {
        if (driver_->secondsPlayed() > deadline) giveUp("the scene did not play as expected");
        step();
    }
}

void TimedGame::tap(Vec2 point) {
    touch(&drive::Driver::tap, point);
}

// Three points make a down, two moves and an up. The path must not be empty.
void TimedGame::drag(const std::vector<Vec2>& path) {
    touch(&drive::Driver::down, path.front());
    for (const Vec2 point : std::span(path).subspan(1)) touch(&drive::Driver::move, point);
    touch(&drive::Driver::up, path.back());
}

void TimedGame::touch(void (drive::Driver::*action)(Vec2), Vec2 point) {
    // The point is converted while the lambda is being made, before any stopwatch starts.
    time([&, pixel = director().sceneToFrame()(point)] { (*driver_.*action)(pixel); });
}

int TimedGame::draw() {
    const int drawCalls = director().draw(kViewport);
    // Without this the clock would stop once the commands were issued, not when they were done.
    glFinish();
    return drawCalls;
}

void TimedGame::time(const std::function<void()>& inputAndStep) {
    if (!canvas_ || steps_.size() >= mostFrames) return inputAndStep();
    const Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    const Stopwatch frame;
    inputAndStep();
    // Read before drawing, so this is the step alone; the same watch runs on to give step and
    // frame together.
    steps_.push_back(frame.milliseconds());
    stepsCpu_.push_back(cpu.milliseconds());
    draw();
    const double whole = frame.milliseconds();
    framesTotal_ += whole;

    // The vertices and textures of that frame are on the device now, so this is GL's share alone.
    const Stopwatch bare;
    GlDevice::get().draw(*canvas_, kViewport);
    glFinish();
    bareTotal_ += bare.milliseconds();
    if (whole > slowestFrame_) {
        slowestFrame_ = whole;
        // Belongs to the slowest frame and need not be the slowest bare one: frames of 20 and 12
        // with bare draws of 5 and 9 leave 20 and 5.
        slowestFrameBare_ = bare.milliseconds();
    }
}

Results TimedGame::restingSteps() {
    constexpr int kSteps = 600;
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int left = kSteps; left > 0; --left) {
        const Stopwatch processor(CLOCK_THREAD_CPUTIME_ID);
        const Stopwatch whole;
        driver_->step();
        // Milliseconds times 1000, so these samples are in microseconds.
        wall.push_back(whole.milliseconds() * 1000);
        cpu.push_back(processor.milliseconds() * 1000);
    }
    return {{kRestingStep.key, percentile(wall, 0.5)}, {kRestingStepCpu.key, percentile(cpu, 0.5)}};
}

// Needs at least one timed step, as `percentile` throws on none.
Results TimedGame::timings() const {
    const auto frames = static_cast<double>(steps_.size());
    return {{kStepP99.key, percentile(steps_, 0.99)},   {kStepCpuP99.key, percentile(stepsCpu_, 0.99)},
            {kSlowestStep.key, percentile(steps_, 1)},  {kSlowestFrame.key, slowestFrame_},
            {kSlowestFrameBare.key, slowestFrameBare_}, {kFrameToBare.key, framesTotal_ / bareTotal_},
            {kFrame.key, framesTotal_ / frames},        {"frames", frames}};
}

}  // namespace bench
