/*
 * Turns what a test says in names and scene points into the driver's touches and steps. Names are
 * resolved by `findAll` against the nodes on display, and waiting goes through `stepUntil`, which
 * advances the game itself. A failure is reported at the caller's line with a list of what was
 * showing, and does not throw, so the test goes on after it.
 */
#include "tests/support/Player.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "desktop/cards/VideoCard.h"

namespace {

constexpr double kTapPatienceSeconds = 5;
/// What is still moving after this long is tapped on the move.
constexpr int kLongestSlideSteps = 90;
constexpr float kStillPoints = 0.05F;
constexpr double kRewardDelaySeconds = 0.3;

// The slash keeps "ok.png" from matching "ui/book.png", while "ui/ok.png" matches.
bool endsPath(std::string_view path, std::string_view name) {
    return path == name || path.ends_with(fmt::format("/{}", name));
}

bool showsPicture(const Node& node, std::string_view name) {
    const std::string picture = node.pictureName();
    if (picture.empty()) return false;
    // "ok.png" gives the stem "ok", and so "ok_en.png", "ok_ch.png" and "ok_ch_tra.png". Without
    // ".png", `rfind` finds nothing and the whole name is the stem.
    const std::string_view stem = name.substr(0, name.rfind(".png"));
    return endsPath(picture, name) ||
           std::ranges::any_of(std::array{"_en", "_ch", "_ch_tra"}, [&](const char* language) {
               return endsPath(picture, fmt::format("{}{}.png", stem, language));
           });
}

Vec2 middleOf(const Node& node) {
    return node.convertToWorldSpace(node.middle());
}

Vec2 pixelAt(Vec2 point) {
    return director().sceneToFrame()(point);
}

void fail(const Player::Caller& caller, std::string_view problem) {
    std::set<std::string> shown;
    for (const Node* node : drive::visibleNodes()) {
        const std::string picture = node->pictureName();
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole
        // name. Nodes with no picture or no text add an empty entry, erased below.
        shown.insert({picture.substr(picture.rfind('/') + 1), node->shownText()});
    }
    shown.erase("");
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
        << fmt::format("{}\nOn display: {}", problem, fmt::join(shown, ", "));
}

bool stepUntil(Player& player, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no time, and
    // once more when the time is up. Time is counted in steps of the game, not by a real clock.
    for (double waited = 0; !condition(); waited += kStepSeconds) {
        if (waited >= seconds) return false;
        player.step();
    }
    return true;
}

}  // namespace

bool Player::waitUntil(const std::function<bool()>& condition, double seconds, Caller caller) {
    if (stepUntil(*this, condition, seconds)) return true;
    fail(caller, fmt::format("Still waiting after {} s.", seconds));
    return false;
}

Node* Player::waitFor(std::string_view name, double seconds, Caller caller) {
    // During a change of scene the name might belong to the scene that is leaving.
    if (stepUntil(
            *this, [&] { return !director().isChangingScene() && sees(name); }, seconds))
        return find(name);
    fail(caller, fmt::format("\"{}\" did not show within {} s.", name, seconds));
    return nullptr;
}

void Player::waitForScene(Caller caller) {
    waitUntil([] { return !director().isChangingScene(); }, kPatienceSeconds, caller);
}

void Player::tap(Vec2 point) {
    Driver::tap(pixelAt(point));
}

void Player::tap(const Node* node, Caller caller) {
    if (!node) return fail(caller, "There is no node to tap.");
    tap(middleOf(*node));
}

void Player::tap(std::string_view name, Caller caller) {
    // Weak, because the steps below may remove the node.
    const Weak<Node> node = waitFor(name, kTapPatienceSeconds, caller);
    if (!node) return;
    for (int steps = 0; steps < kLongestSlideSteps; ++steps) {
        const Vec2 before = middleOf(*node);
        step();
        // Moving 3 points in a step keeps the loop going; 0.02 ends it, and so does the node's
        // removal.
        if (!node || glm::distance(before, middleOf(*node)) < kStillPoints) break;
    }
    // If the node went away, another of the same name may have replaced it. If none has, the null
    // pointer is reported as a failure by the overload that taps nodes.
    tap(node ? node.get() : find(name), caller);
}

void Player::press(Vec2 point) {
    down(pixelAt(point));
}

void Player::moveTo(Vec2 point) {
    move(pixelAt(point));
}

void Player::release(Vec2 point) {
    up(pixelAt(point));
}

void Player::drag(const std::vector<Vec2>& path) {
    // `at` throws on an empty path. For two points the finger goes down at the first, moves to the
    // second and lifts there; for one point there is no move.
    press(path.at(0));
    for (const Vec2 point : std::span(path).subspan(1)) moveTo(point);
    release(path.back());
}

bool Player::seesVideo() const {
    return sees<desktop::VideoCard>();
}

void Player::watchVideo(Caller caller) {
    // The patience is short for the video to appear and long for it to end.
    if (!waitUntil([this] { return seesVideo(); }, kTapPatienceSeconds, caller)) return;
    waitUntil([this] { return !seesVideo(); }, kPatienceSeconds, caller);
    wait(kRewardDelaySeconds);
}

void Player::skipVideo(Caller caller) {
    if (waitUntil([this] { return seesVideo(); }, kTapPatienceSeconds, caller)) pressBack();
}

bool Player::seesTextWith(std::string_view part) const {
    return std::ranges::any_of(texts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

Node* Player::find(std::string_view name) const {
    const auto found = findAll(name);
    // The last one drawn is the topmost.
    return found.empty() ? nullptr : found.back();
}

std::vector<Node*> Player::findAll(std::string_view name) const {
    auto nodes = drive::visibleNodes();
    std::erase_if(nodes, [&](const Node* node) {
        // An empty name must match nothing, or it would find every node that shows no text.
        const bool matches = !name.empty() && (node->shownText() == name || showsPicture(*node, name));
        // The middle is where a tap would land, so a node that is not shown there does not count
        // as found, even if its edges are.
        return !matches || node->worldBox().size.width <= 0 || !node->isShownAt(middleOf(*node));
    });
    return nodes;
}

Node* Player::pictureOnTopAt(Vec2 point) const {
    return pictureOnTopAt(drive::visibleNodes(), point);
}

Node* Player::pictureOnTopAt(const std::vector<Node*>& shown, Vec2 point) {
    // Backwards through the drawing order, so the first hit is the one on top. A fully transparent
    // colour layer is passed over, since it hides nothing.
    for (auto node = shown.rbegin(); node != shown.rend(); ++node) {
        const auto* dimmer = dynamic_cast<ColorLayer*>(*node);
        const bool picture = dynamic_cast<Sprite*>(*node) || dynamic_cast<NineSlice*>(*node) ||
                             (dimmer && dimmer->getOpacity() > 0);
        if (picture && (*node)->containsWorldPoint(point) && (*node)->isShownAt(point)) return *node;
    }
    return nullptr;
}

MenuItem* Player::buttonOnTopAt(Vec2 point) const {
    return buttonOf(pictureOnTopAt(point));
}

MenuItem* Player::buttonOf(Node* picture) {
    MenuItem* button = nullptr;
    // Starts at the picture itself and stops at the nearest button among its ancestors. A null
    // picture gives null.
    for (Node* holder = picture; holder && !button; holder = holder->getParent())
        button = dynamic_cast<MenuItem*>(holder);
    return button;
}

MenuItem* Player::buttonAnswering(Vec2 point) {
    const auto pressedNow = [this] {
        auto buttons = findAll<MenuItem>();
        std::erase_if(buttons, [](const MenuItem* button) { return !button->isPressed(); });
        return buttons;
    };
    // Both states are taken before the press, so that only what this touch changes is counted.
    const auto pressedBefore = pressedNow();
    const std::size_t actedBefore = events().buttons.size();
    press(point);
    MenuItem* answering = nullptr;
    if (events().buttons.size() > actedBefore) {
        // A button that acts as soon as it is touched shows up in the log of events. With 4
        // entries before, entry 4 is the first new one.
        answering = events().buttons[actedBefore].button.get();
    } else {
        for (MenuItem* button : pressedNow()) {
            // If several are newly pressed, the last in drawing order is kept.
            if (std::ranges::count(pressedBefore, button) == 0) answering = button;
        }
    }
    // Only now, since lifting the finger earlier would lose the pressed state just read.
    cancelTouch();
    return answering;
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> shown;
    for (const Node* node : drive::visibleNodes()) shown.push_back(node->shownText());
    std::erase(shown, "");
    return shown;
}

bool Player::heard(std::string_view file) {
    return std::ranges::any_of(sounds(), [&](const auto& sound) { return endsPath(sound.file, file); });
}

std::vector<std::string> Player::analytics() {
    std::vector<std::string> names;
    for (const auto& event : events().analytics) names.push_back(event.name);
    return names;
}

void Player::open(const std::string& screen, Caller caller) {
    if (!Driver::open(screen)) return fail(caller, fmt::format("Cannot open \"{}\".", screen));
    wait(1);
}

drive::Shot Player::shot(const std::string& file) {
    drive::Shot taken = Driver::shot().value();
    // Without a file name nothing is written. A failed write fails the test, but the shot is still
    // returned.
    EXPECT_TRUE(file.empty() || taken.picture.savePng(file)) << "cannot write " << file;
    return taken;
}
