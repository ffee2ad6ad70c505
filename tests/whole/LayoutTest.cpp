#include <glm/common.hpp>
#include <set>

#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/board/PStar.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenCases.h"
#include "tools/drive/Screens.h"

namespace {

/// Something a player brings up over what is in sight, and is then weighed with it.
struct PopUp {
    std::string name;
    std::function<void(Player&)> open;
    /// Waits, where it must, for the screen to let the pop-up come: what changes meanwhile is the screen's.
    std::function<void(Player&)> ready = {};
};

/// A screen of the driver, or the main menu where there is none, and the pop-ups then brought up over it,
/// each over the one before. The failure toast comes up last over every one: a write may fail anywhere.
struct Opening {
    std::string screen;
    std::vector<PopUp> popUps;
    /// Opened as the menu first comes in, its buttons still growing.
    bool fromSplash = false;
};

/// The options of the classic game, from its pause button, once a challenge's intro has made way for play.
const PopUp kClassicOptions{"options",
                            [](Player& player) {
                                player.tap("option_button.png");
                                player.waitFor("text_xiaotishi.png");
                                player.wait(1);
                            },
                            [](Player& player) {
                                player.waitUntil([] {
                                    return g_mainLayer->getCurStateId() == StateId::Play &&
                                           !g_mainLayer->isBoardBusy;
                                });
                                player.waitFor("option_button.png");
                            }};

/// How to Play, from the options.
const PopUp kHowToPlay{"help", [](Player& player) {
                           player.tap("text_xiaotishi.png");
                           player.wait(1);
                       }};

/// A screen of the driver's that opens over whatever is in sight, such as a card of the host's.
PopUp listed(const std::string& screen) {
    return {screen, [=](Player& player) {
                drive::listedScreens().at(screen)();
                player.wait(1);
            }};
}

/// The shop's Free Stars button: the host's video card, then the offer that the watched video brings.
const PopUp kShopVideo{"video", [](Player& player) {
                           player.tap("video_shop.png");
                           player.waitUntil([&] { return player.seesVideo(); });
                           player.wait(1);
                       }};
const PopUp kShopFreeStars{"free-stars", [](Player& player) {
                               player.watchVideo();
                               player.wait(1);
                           }};

/// The first stage's guide, a step on: its frame goes from the first pair to the line and then to a prop.
PopUp nextGuideStep(const std::string& name, std::string_view tapped) {
    return {name, [=](Player& player) {
                player.tap(tapped);
                player.wait(1);
            }};
}

const PopUp kBrushATopRowPiece{
    "brush", [](Player& player) {
        player.waitUntil([&] { return player.find<DororAvuruzScene>()->isAtRest(); });
        player.tap("item_color.png");
        const auto pieces = player.findAll<PStar>();
        player.tap(
            *std::ranges::max_element(pieces, {}, [](const PStar* piece) { return piece->getPositionY(); }));
    }};

/// The failure toast, as a failed write brings it up over the screen in sight, whatever is up there.
const PopUp kSaveToast = listed("toast-failure");

/// The pop-ups that only taps bring up, and the screens that they open on; those that come up as the menu
/// does.
const std::vector<Opening> kTappedPopUps{
    {"", {listed("host-achievements")}},
    {"", {listed("host-leaderboard")}},
    {"classic-play", {kClassicOptions, kHowToPlay}},
    {"classic-cleared", {kClassicOptions, kHowToPlay}},
    {"classic-hearts", {kClassicOptions, kHowToPlay}},
    {"classic-refill", {kClassicOptions, kHowToPlay}},
    {"classic-revive-video", {listed("host-video")}},
    {"free-stars", {listed("host-video")}},
    {"links-letters", {listed("host-toast")}},
    {"events-challenges", {listed("host-toast")}},
    {"puzzle-select", {listed("host-achievements")}},
    {"puzzle-fail-free-stars", {listed("host-video")}},
    {"puzzle-play", {kBrushATopRowPiece}},
    {"stage-first-play-guide",
     {nextGuideStep("pair", "bg_actguide.png"), nextGuideStep("line", "tut_rect1.png"),
      nextGuideStep("prop", "tut_rect1.png")}},
    {"shop", {kShopVideo, kShopFreeStars}},
    {"level-up", {}, true},
};

/// Names a case after its screen and pop-ups: "classic_play_options_help".
std::string nameOf(const Opening& opening) {
    std::string name = opening.screen.empty() ? "menu" : opening.screen;
    if (opening.fromSplash) name += "_from_splash";
    for (const PopUp& popUp : opening.popUps) name += "_" + popUp.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << nameOf(opening);
}

std::vector<Opening> allOpenings() {
    std::vector<Opening> openings;
    for (const auto& [screen, opener] : drive::listedScreens()) openings.push_back({screen, {}});
    std::ranges::copy(kTappedPopUps, std::back_inserter(openings));
    return openings;
}

/// What a player reads or presses.
bool isButtonOrText(const Node& node) {
    if (dynamic_cast<const MenuItem*>(&node)) return true;
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && !label->shownText().empty();
}

bool isPicture(const Node& node) {
    return !node.pictureName().empty() || dynamic_cast<const ColorLayer*>(&node);
}

/// The box of what a picture hides, in the world's points: its transparent rims are left out. Null if it
/// hides nothing.
std::optional<Rect> hidingBox(const Node& node) {
    const Rect opaque = node.opaqueBox();
    if (opaque.size.width <= 0 || opaque.size.height <= 0) return std::nullopt;
    return node.toWorld()(opaque);
}

/// A button's box is that of the picture it shows.
std::optional<Rect> seenBox(const Node& node) {
    if (dynamic_cast<const MenuItem*>(&node)) {
        for (const Node* child : node.getChildren()) {
            if (child->isVisible() && !child->pictureName().empty()) return hidingBox(*child);
        }
    }
    return isPicture(node) ? hidingBox(node) : node.worldBox();
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() && outer.minY() <= inner.minY() &&
           inner.maxY() <= outer.maxY();
}

/// A veil or a panel that a pop-up lays over the screen, or the dimmer of a guide: what is drawn from it
/// on lies over what was drawn before it.
bool startsALayer(const Node& node) {
    const Rect screen{visibleOrigin(), visibleSize()};
    return node.coversMenus() || (dynamic_cast<const ColorLayer*>(&node) && holds(node.worldBox(), screen));
}

/// A translucent colour layer, or a translucent picture stretched across the screen: as the game weighs it.
bool isVeil(const Node& node) {
    return !covering::hidesWhatIsUnder(node, node.worldBox());
}

/// What a button shows; any other node shows itself.
const Node& faceOf(const Node& node) {
    if (dynamic_cast<const MenuItem*>(&node)) {
        for (const Node* child : node.getChildren()) {
            if (child->isVisible() && !child->pictureName().empty()) return *child;
        }
    }
    return node;
}

/// Whether a scroll view or a clipping node around the node, or the node itself, may cut it off somewhere.
bool mayBeCutOff(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (at->clipsChildren()) return true;
    }
    return false;
}

struct Drawn {
    const Node* node;
    /// Where it shows or hides what is under it.
    Rect box;
    /// How many layers were laid before it, itself included.
    int layer;
    /// The picture it shows, and the way from the world to the picture's points.
    const Node* face;
    Affine fromWorld;
    bool mayBeCutOff = false;
};

Drawn drawnAs(const Node& node, const Rect& box, int layer) {
    const Node& face = faceOf(node);
    return {&node, box, layer, &face, face.toWorld().inverse(), mayBeCutOff(node)};
}

std::vector<Drawn> drawnInOrder() {
    std::vector<Drawn> drawn;
    int layers = 0;
    for (const Node* node : drive::visibleNodes()) {
        if (startsALayer(*node)) ++layers;
        if (!isButtonOrText(*node) && !isPicture(*node)) continue;
        const std::optional<Rect> box = seenBox(*node);
        if (box && box->size.width > 0 && box->size.height > 0 && node->isShownAt(node->worldBox().center()))
            drawn.push_back(drawnAs(*node, *box, layers));
    }
    return drawn;
}

std::string describe(const Drawn& drawn) {
    const Node& node = *drawn.node;
    const Rect box = director().sceneToFrame()(drawn.box);
    const std::string name = node.pictureName().empty() ? node.shownText() : node.pictureName();
    return fmt::format("\"{}\" ({}) at ({:.0f}, {:.0f}) {:.0f}x{:.0f}",
                       name.empty() ? drive::nameOf(const_cast<Node&>(node)) : name, drive::className(node),
                       box.minX(), box.minY(), box.size.width, box.size.height);
}

/// Whether the picture hides what lies under it at the point, on its pixels, where no hole or scroll view
/// cuts it off.
bool hidesAt(const Drawn& top, Vec2 point) {
    return top.box.contains(point) && top.face->hidesAt(top.fromWorld(point)) &&
           (!top.mayBeCutOff || top.node->isShownAt(point));
}

/// Points apart, where the share of a box that a picture hides is measured.
constexpr float kSampleStep = 1;

/// What "covered" means here: the share of the box, from 0 to 1, that a picture laid over it hides, on the
/// picture's own pixels. Of a button, only where its own picture shows counts: a round button under another
/// is hidden whole.
float coveredShare(const Drawn& top, const Rect& box, const Drawn* button = nullptr) {
    int samples = 0;
    int hidden = 0;
    for (float y = box.minY() + kSampleStep / 2; y < box.maxY(); y += kSampleStep) {
        for (float x = box.minX() + kSampleStep / 2; x < box.maxX(); x += kSampleStep) {
            if (button && !hidesAt(*button, {x, y})) continue;
            ++samples;
            hidden += hidesAt(top, {x, y});
        }
    }
    return samples == 0 ? 0 : static_cast<float>(hidden) / samples;
}

/// A pop-up may lie over the edge of a button that stays mostly in sight. What it cuts through, it must hide
/// whole: a button half hidden, or hidden but for a lip, reads as a fault. A text it leaves whole or hides.
constexpr float kMostOfAButtonHidden = 0.5F;
constexpr float kRounding = 0.02F;

/// The part of a control that must not be cut: a text's letters, or a button's box.
Rect seenPartOf(const Drawn& control) {
    const Rect& box = control.box;
    return dynamic_cast<const Label*>(control.node) ? covering::lettersOf(box) : box;
}

/// A picture of a layer laid after the control's, which hides what it lies over rather than dimming it.
bool liesOver(const Drawn& top, int layer, const Rect& seen) {
    return top.layer > layer && isPicture(*top.node) && !isVeil(*top.node) && top.box.intersects(seen);
}

/// Hidden whole before any pop-up came, by what its own screen draws over it.
bool isHiddenInItsLayer(const std::vector<Drawn>& drawn, std::vector<Drawn>::const_iterator below,
                        const Rect& seen, const Drawn* button) {
    const auto isPart = [&](const Node* node) {
        for (; node; node = node->getParent()) {
            if (node == below->node) return true;
        }
        return false;
    };
    // A picture that does not hold nearly all of the box cannot hide it whole.
    const auto holdsNearly = [&](const Rect& box) {
        const float width = std::min(box.maxX(), seen.maxX()) - std::max(box.minX(), seen.minX());
        const float height = std::min(box.maxY(), seen.maxY()) - std::max(box.minY(), seen.minY());
        return width > 0 && height > 0 &&
               width * height >= (1 - kRounding) * seen.size.width * seen.size.height;
    };
    return std::any_of(std::next(below), drawn.end(), [&](const Drawn& top) {
        return top.layer == below->layer && isPicture(*top.node) && !isVeil(*top.node) && !isPart(top.node) &&
               holdsNearly(top.box) && coveredShare(top, seen, button) >= 1 - kRounding;
    });
}

/// Each button and text must be clear of every picture of a layer laid over it, or mostly in sight beside
/// it, or else hidden whole by one.
void expectNoPartCovered(const std::vector<Drawn>& drawn) {
    for (auto below = drawn.begin(); below != drawn.end(); ++below) {
        if (!isButtonOrText(*below->node)) continue;
        const bool isText = dynamic_cast<const Label*>(below->node);
        const Rect seen = seenPartOf(*below);
        const float allowed = isText ? covering::kSpeckOfAText : kMostOfAButtonHidden;
        const Drawn* const button = isText ? nullptr : &*below;
        if (isHiddenInItsLayer(drawn, below, seen, button)) continue;
        std::vector<std::pair<const Drawn*, float>> cutting;
        bool hidden = false;
        for (auto top = std::next(below); top != drawn.end() && !hidden; ++top) {
            if (!liesOver(*top, below->layer, seen)) continue;
            const float share = coveredShare(*top, seen, button);
            hidden = share >= 1 - kRounding;
            if (share > allowed && share < 1 - kRounding) cutting.emplace_back(&*top, share);
        }
        if (hidden) continue;
        for (const auto& [top, share] : cutting) {
            ADD_FAILURE() << describe(*top) << " hides " << std::lround(share * 100) << "% of "
                          << describe(*below);
        }
    }
}

/// A button or text that was in sight, and the layer that it lay in then.
struct Seen {
    Weak<Node> node;
    int layer;
};

std::vector<Seen> inSight() {
    std::vector<Seen> seen;
    for (const Drawn& shown : drawnInOrder()) {
        if (isButtonOrText(*shown.node)) seen.push_back({const_cast<Node*>(shown.node), shown.layer});
    }
    return seen;
}

/// Still a part of what is drawn: of the running scene or of the host's overlay.
bool isInPlay(const Node& node) {
    const Node* root = &node;
    while (root->getParent()) root = root->getParent();
    return root == director().getRunningScene() || root == &director().overlay();
}

/// What went from sight as one: the outermost of the node and those that hold it that is hidden.
const Node* wentAsOne(const Node& node) {
    const Node* outermost = nullptr;
    for (const Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible()) outermost = at;
    }
    return outermost;
}

/// A control, or a group of them, that went from sight as one, and the parts of it that were in sight.
struct Gone {
    const Node* whole;
    std::vector<Drawn> parts;
};

/// What was in sight and is hidden now, though it is still in play and within the screen.
std::vector<Gone> goneFromSight(const std::vector<Seen>& seen) {
    const Rect screen{visibleOrigin(), visibleSize()};
    std::vector<Gone> gone;
    for (const Seen& shown : seen) {
        if (!shown.node || !isInPlay(*shown.node)) continue;
        const Node* const whole = wentAsOne(*shown.node);
        const std::optional<Rect> box = seenBox(*shown.node);
        if (!whole || !box || box->size.width <= 0 || box->size.height <= 0 || !holds(screen, *box)) continue;
        auto group = std::ranges::find(gone, whole, &Gone::whole);
        if (group == gone.end()) group = gone.insert(gone.end(), {whole, {}});
        group->parts.push_back(drawnAs(*shown.node, *box, shown.layer));
    }
    return gone;
}

/// A picture around the box, its middle clear, such as a guide's frame: it shows what it holds.
bool isAround(const Drawn& top, const Rect& box) {
    return holds(top.box, box) && !hidesAt(top, box.center());
}

/// Some picture of a layer laid after the part's hides more of it than rounding does, and is not a frame
/// around it.
bool isLainAcross(const Drawn& part, const std::vector<Drawn>& drawn) {
    const Rect seen = seenPartOf(part);
    return std::ranges::any_of(drawn, [&](const Drawn& top) {
        return liesOver(top, part.layer, seen) && !isAround(top, seen) && coveredShare(top, seen) > kRounding;
    });
}

/// What was in sight goes only where a pop-up laid over it since lies across it: a control that nothing
/// covers, or that a veil only dims, stays in sight.
void expectNothingGoneThatIsClear(const std::vector<Drawn>& drawn, const std::vector<Seen>& seen) {
    for (const Gone& gone : goneFromSight(seen)) {
        if (std::ranges::any_of(gone.parts, [&](const Drawn& part) { return isLainAcross(part, drawn); }))
            continue;
        std::string parts;
        for (const Drawn& part : gone.parts) parts += "\n  " + describe(part);
        ADD_FAILURE() << drive::className(*gone.whole)
                      << " has gone from sight, though nothing laid over it hides any of it:" << parts;
    }
}

/// A screen that the driver opens over the menu leaves the menu in sight beneath it; one that is a screen
/// of its own puts the menu away.
bool isOverTheMenu() {
    const auto* hub = director().runningLayer<MainLayer>();
    return hub && hub->getCurStateId() == StateId::Menu;
}

/// The sizes of frame, tall and wide, of the smallest phones to the largest.
const std::array kSizes{desktop::PixelSize{320, 480}, desktop::PixelSize{640, 960},
                        desktop::PixelSize{720, 1280}, desktop::PixelSize{1280, 720}};

using Sweep = std::tuple<Opening, DeviceLanguage>;

class Layout : public GameTest, public testing::WithParamInterface<Sweep> {
protected:
    /// Brings up a pop-up over what is in sight, and weighs the two.
    void bringUp(Player& player, const PopUp& popUp) {
        if (popUp.ready) popUp.ready(player);
        const std::vector<Seen> before = inSight();
        popUp.open(player);
        weigh(popUp.name, before);
    }

    /// Weighs what is on display against what was in sight before it came.
    static void weigh(const std::string& what, const std::vector<Seen>& before) {
        SCOPED_TRACE(what);
        const std::vector<Drawn> drawn = drawnInOrder();
        expectNoPartCovered(drawn);
        expectNothingGoneThatIsClear(drawn, before);
    }
};

TEST_P(Layout, WhatAPopUpLiesAcrossIsWholeOrGoneAndWhatItDoesNotIsInSight) {
    const auto& [opening, language] = GetParam();
    launch.language = language;
    for (const desktop::PixelSize size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Launch options = launch;
        options.size = size;
        options.fromSplash = opening.fromSplash;
        play(options, [&](Player& player) {
            std::vector<Seen> menu = opening.fromSplash ? std::vector<Seen>{} : inSight();
            if (!opening.screen.empty()) player.open(opening.screen);
            if (!opening.fromSplash) settleScreen(player);
            if (!isOverTheMenu()) menu.clear();
            weigh(opening.screen.empty() ? "the menu" : opening.screen, menu);
            for (const PopUp& popUp : opening.popUps) bringUp(player, popUp);
            bringUp(player, kSaveToast);
        });
    }
}

std::string sweepName(const testing::TestParamInfo<Sweep>& info) {
    const auto& [opening, language] = info.param;
    return fmt::format("{}_{}", language == DeviceLanguage::English ? "English" : "Chinese", nameOf(opening));
}

INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, Layout,
                         testing::Combine(testing::ValuesIn(allOpenings()),
                                          testing::Values(DeviceLanguage::English,
                                                          DeviceLanguage::ChineseMainland)),
                         sweepName);

}  // namespace
