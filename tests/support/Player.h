#pragma once

#include <source_location>

#include "app/Prelude.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Inspect.h"

/// Someone playing the game in a test, through the driver. Points are those of the scene (y up, as from
/// `convertToWorldSpace`). A `name` is a whole text on display, or the end of a picture's path, with or
/// without its language: "ok.png" finds "Images-android/ok_en.png".
///
/// What cannot be done (nothing to tap, a wait that runs out) fails the test at the calling line.
class Player : private drive::Driver {
public:
    using Caller = std::source_location;
    static constexpr double kPatienceSeconds = 60;

    using Driver::Driver;

    // Time

    using Driver::secondsPlayed;
    using Driver::skipClock;
    using Driver::step;
    using Driver::wait;
    /// Steps until the condition holds, and answers whether it came to.
    bool waitUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds,
                   Caller caller = Caller::current());
    /// Steps until `name` is on display and no scene is changing. Null if it never is.
    Node* waitFor(std::string_view name, double seconds = kPatienceSeconds,
                  Caller caller = Caller::current());
    /// Steps to the end of a change of scene.
    void waitForScene(Caller caller = Caller::current());

    // Input. Each is followed by one step.

    void tap(Vec2 point);
    /// At the node's middle.
    void tap(const Node* node, Caller caller = Caller::current());
    /// Waits a few seconds at most for `name` to show and to stop sliding, then taps the topmost.
    void tap(std::string_view name, Caller caller = Caller::current());
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release(Vec2 point);
    /// Lifts the finger without pressing what lies under it, as losing focus does.
    void cancelTouch() { cancel(); }
    /// Presses at the first point, moves through the rest and lets go at the last.
    void drag(const std::vector<Vec2>& path);
    void drag(Vec2 from, Vec2 to) { drag(std::vector{from, to}); }
    void pressBack() { key(Key::Back); }
    void pressMenu() { key(Key::Menu); }
    using Driver::background;
    using Driver::foreground;
    using Driver::reply;

    // The host's video

    bool seesVideo() const;
    /// Sits through the video that is up or about to be, and until its reward has been routed.
    void watchVideo(Caller caller = Caller::current());
    void skipVideo(Caller caller = Caller::current());

    // Looking

    bool sees(std::string_view name) const { return find(name) != nullptr; }
    bool seesTextWith(std::string_view part) const;
    /// The topmost; null if there is none.
    Node* find(std::string_view name) const;
    /// In drawing order.
    std::vector<Node*> findAll(std::string_view name) const;
    std::vector<std::string> texts() const;

    /// The picture or colour layer drawn on top at the point, if any. A text lies on what is under it
    /// without covering it.
    Node* pictureOnTopAt(Vec2 point) const;
    /// The same among the nodes that `drive::visibleNodes` gave, for many points of one frame.
    static Node* pictureOnTopAt(const std::vector<Node*>& shown, Vec2 point);
    /// The button that the picture on top at the point belongs to, if any.
    MenuItem* buttonOnTopAt(Vec2 point) const;
    /// The button that a picture belongs to, if any.
    static MenuItem* buttonOf(Node* picture);
    /// The button that a touch beginning at the point presses or sets off, if any. The touch is then
    /// cancelled, so a menu's button does not act.
    MenuItem* buttonAnswering(Vec2 point);

    /// The nodes of a class that are not hidden, wherever they are, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : drive::unhiddenNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    template <class T>
    bool sees() const {
        return find<T>() != nullptr;
    }

    // What has happened since the launch, or since `forgetEvents`

    const std::vector<drive::PlayedSound>& sounds() { return events().sounds; }
    /// `file` is the end of the sound's path: "select.mp3".
    bool heard(std::string_view file);
    const std::vector<int>& mailbox() { return events().mailbox; }
    /// The events' names, Chinese and English; `events().analytics` has their labels too.
    std::vector<std::string> analytics();
    using Driver::events;
    void forgetEvents() { events() = {}; }
    /// The game has asked its host to quit.
    using Driver::hasQuit;

    /// Shows a screen of `tools/drive/screens` and gives it a second to arrive.
    void open(const std::string& screen, Caller caller = Caller::current());

    /// Draws the frame; given a file name, also into that PNG.
    drive::Shot shot(const std::string& file = {});
};
