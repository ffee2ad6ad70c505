#include <glm/common.hpp>
#include <set>

#include "app/text/LanguageUtil.h"
#include "puzzle/board/PStar.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenCases.h"
#include "tools/drive/Screens.h"

namespace {

/// A screen of the driver, and what taps then bring up over it.
struct Opening {
    std::string screen;
    std::function<void(Player&)> setUp;
    /// Opened as the menu first comes in, its buttons still growing.
    bool fromSplash = false;
};

void watchAVideoInTheShop(Player& player) {
    player.tap("video_shop.png");
    player.watchVideo();
    player.wait(1);
}

void brushATopRowPiece(Player& player) {
    player.waitUntil([&] { return player.find<DororAvuruzScene>()->isAtRest(); });
    player.tap("item_color.png");
    const auto pieces = player.findAll<PStar>();
    player.tap(
        *std::ranges::max_element(pieces, {}, [](const PStar* piece) { return piece->getPositionY(); }));
}

/// The pop-ups that only taps bring up, and those that come up as the menu does.
const std::vector<Opening> kTappedPopUps{
    {"shop", watchAVideoInTheShop},
    {"puzzle-play", brushATopRowPiece},
    {"level-up", {}, true},
};

/// The screens in groups, so that the groups can be checked side by side. A screen belongs to the first
/// group one of whose beginnings its name has; the last group takes the rest.
const std::vector<std::vector<std::string_view>> kGroups{
    {"classic-"},
    {"events-", "invitation"},
    {"links-"},
    {"puzzle-"},
    {"stage-"},
    {"union-"},
    {"level", "shop", "station", "daily", "missions", "title", "slots", "settings", "today", "credits"},
    {},
};

std::size_t groupOf(std::string_view screen) {
    for (std::size_t group = 0; group + 1 < kGroups.size(); ++group) {
        if (std::ranges::any_of(kGroups[group],
                                [&](std::string_view start) { return screen.starts_with(start); }))
            return group;
    }
    return kGroups.size() - 1;
}

std::vector<Opening> openingsOf(std::size_t group) {
    std::vector<Opening> openings;
    for (const auto& [screen, opener] : drive::listedScreens()) {
        if (groupOf(screen) == group) openings.push_back({screen, {}});
    }
    for (const Opening& tapped : kTappedPopUps) {
        if (groupOf(tapped.screen) == group) openings.push_back(tapped);
    }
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

/// A pixel at least this opaque hides what is under it.
constexpr std::uint8_t kHidingAlpha = 128;

/// Where a picture's pixels hide what lies under it, from the left and from the top, in pixels.
struct Opaque {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

const Image* imageOf(const std::string& file) {
    static std::map<std::string, std::optional<Image>> decoded;
    auto [at, added] = decoded.try_emplace(file);
    if (added) at->second = textures::readImage(file);
    return at->second ? &*at->second : nullptr;
}

bool hidesAt(const Image& image, int column, int row) {
    constexpr int kBytesPerPixel = 4;
    constexpr int kAlpha = 3;
    return image.pixels[kBytesPerPixel * (row * image.width + column) + kAlpha] >= kHidingAlpha;
}

/// Within the part of the file from (x, y), w by h pixels.
Opaque opaquePart(const std::string& file, int x, int y, int w, int h) {
    const Image* const decoded = imageOf(file);
    if (!decoded) return {0, 0, w, h};
    const Image& image = *decoded;
    Opaque found{w, h, 0, 0};
    for (int row = std::max(y, 0); row < std::min(y + h, image.height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, image.width); ++column) {
            if (!hidesAt(image, column, row)) continue;
            found = {std::min(found.left, column - x), std::min(found.top, row - y),
                     std::max(found.right, column - x + 1), std::max(found.bottom, row - y + 1)};
        }
    }
    return found;
}

Rect worldBoxOf(const Node& node, const Rect& local) {
    const Affine toWorld = node.toWorld();
    const Vec2 low = toWorld(local.origin);
    const Vec2 high = toWorld(local.origin + Vec2{local.size.width, local.size.height});
    const Vec2 least = glm::min(low, high);
    const Vec2 most = glm::max(low, high);
    return {least, {most.x - least.x, most.y - least.y}};
}

/// The box of what a picture hides, in the world's points: its transparent rims are left out. Null if it
/// hides nothing.
std::optional<Rect> hidingBox(const Node& node) {
    const float scale = director().getContentScaleFactor();
    const auto inPoints = [&](const Opaque& part, Size size) {
        return Rect{{part.left / scale, size.height - part.bottom / scale},
                    {(part.right - part.left) / scale, (part.bottom - part.top) / scale}};
    };
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const SpriteFrame& frame = sprite->getFrame();
        if (!frame.texture) return std::nullopt;
        const Rect& rect = frame.rect;
        const Opaque part = opaquePart(frame.texture->name(), std::lround(rect.minX() * scale),
                                       std::lround(rect.minY() * scale), std::lround(rect.size.width * scale),
                                       std::lround(rect.size.height * scale));
        if (part.empty()) return std::nullopt;
        return worldBoxOf(node, inPoints(part, rect.size));
    }
    if (const auto* slice = dynamic_cast<const NineSlice*>(&node)) {
        // The rims lie in the corners, which are drawn at their own size.
        const Size picture = slice->getPictureSize();
        const int w = std::lround(picture.width * scale);
        const int h = std::lround(picture.height * scale);
        const Opaque part = opaquePart(slice->pictureName(), 0, 0, w, h);
        if (part.empty()) return std::nullopt;
        const Size size = node.getContentSize();
        return worldBoxOf(node, {{part.left / scale, (h - part.bottom) / scale},
                                 {size.width - (part.left + w - part.right) / scale,
                                  size.height - (part.top + h - part.bottom) / scale}});
    }
    return node.worldBox();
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
    /// The pixels of its picture, where it has one to read, and the way from the world to the picture.
    const Image* image = nullptr;
    Rect frame;
    Affine fromWorld;
    bool mayBeCutOff = false;
};

Drawn drawnAs(const Node& node, const Rect& box, int layer) {
    Drawn drawn{&node, box, layer};
    drawn.mayBeCutOff = mayBeCutOff(node);
    const auto* sprite = dynamic_cast<const Sprite*>(&faceOf(node));
    if (sprite && sprite->getFrame().texture) {
        drawn.image = imageOf(sprite->getFrame().texture->name());
        drawn.frame = sprite->getFrame().rect;
        drawn.fromWorld = sprite->toWorld().inverse();
    }
    return drawn;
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

/// Whether the picture hides what lies under it at the point, where no hole or scroll view cuts it off.
/// Nine-slices and colour layers fill their boxes.
bool hidesAt(const Drawn& top, Vec2 point) {
    if (!top.box.contains(point)) return false;
    if (const Image* image = top.image) {
        const Vec2 local = top.fromWorld(point);
        const float scale = director().getContentScaleFactor();
        const int column = static_cast<int>(std::floor((top.frame.minX() + local.x) * scale));
        const int row = static_cast<int>(std::floor((top.frame.maxY() - local.y) * scale));
        if (column < 0 || row < 0 || column >= image->width || row >= image->height ||
            !hidesAt(*image, column, row))
            return false;
    }
    return !top.mayBeCutOff || top.node->isShownAt(point);
}

/// Where a text's letters are: its box less the leading above and below.
constexpr float kLeading = 0.2F;
/// Points apart, where the share of a box that a picture hides is measured.
constexpr float kSampleStep = 1;

/// The share of the box that the picture hides, from 0 to 1. Of a button, only where its own picture shows
/// counts: a round button under another is hidden whole.
float hiddenShare(const Drawn& top, const Rect& box, const Drawn* button = nullptr) {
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
               holdsNearly(top.box) && hiddenShare(top, seen, button) >= 1 - kRounding;
    });
}

/// Each button and text must be clear of every picture of a layer laid over it, or mostly in sight beside
/// it, or else hidden whole by one.
void expectNoPartCovered() {
    const std::vector<Drawn> drawn = drawnInOrder();
    for (auto below = drawn.begin(); below != drawn.end(); ++below) {
        if (!isButtonOrText(*below->node)) continue;
        const bool isText = dynamic_cast<const Label*>(below->node);
        const Rect& box = below->box;
        const Rect letters{{box.minX(), box.minY() + kLeading * box.size.height},
                           {box.size.width, (1 - 2 * kLeading) * box.size.height}};
        const Rect& seen = isText ? letters : box;
        const float allowed = isText ? kRounding : kMostOfAButtonHidden;
        const Drawn* const button = isText ? nullptr : &*below;
        if (isHiddenInItsLayer(drawn, below, seen, button)) continue;
        std::vector<std::pair<const Drawn*, float>> cutting;
        bool hidden = false;
        for (auto top = std::next(below); top != drawn.end() && !hidden; ++top) {
            if (top->layer == below->layer || !isPicture(*top->node) || isVeil(*top->node) ||
                !top->box.intersects(seen))
                continue;
            const float share = hiddenShare(*top, seen, button);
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

using Look = std::tuple<std::size_t, desktop::PixelSize, DeviceLanguage>;

class Layout : public GameTest, public testing::WithParamInterface<Look> {};

TEST_P(Layout, APopUpLiesOverNoButtonOrTextOfTheScreenBelowInPart) {
    const auto& [group, size, language] = GetParam();
    launch.size = size;
    launch.language = language;
    const std::vector<Opening> openings = openingsOf(group);
    ASSERT_THAT(openings, testing::Not(testing::IsEmpty()));
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.screen + (opening.setUp        ? " and taps"
                                       : opening.fromSplash ? " from the splash"
                                                            : ""));
        Launch options = launch;
        options.fromSplash = opening.fromSplash;
        play(options, [&](Player& player) {
            player.open(opening.screen);
            if (!opening.fromSplash) settleScreen(player);
            if (opening.setUp) opening.setUp(player);
            expectNoPartCovered();
        });
    }
}

std::string lookName(const testing::TestParamInfo<Look>& info) {
    const auto& [group, size, language] = info.param;
    std::string_view first = kGroups[group].empty() ? "hub" : kGroups[group].front();
    if (first.ends_with('-')) first.remove_suffix(1);
    std::string name = fmt::format("{}_{}x{}_{}", first, size.width, size.height,
                                   language == DeviceLanguage::English ? "English" : "Chinese");
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    ScreensSizesAndLanguages, Layout,
    testing::Combine(testing::Range<std::size_t>(0, kGroups.size()),
                     testing::Values(desktop::PixelSize{640, 960}, desktop::PixelSize{720, 1280},
                                     desktop::PixelSize{600, 1000}),
                     testing::Values(DeviceLanguage::English, DeviceLanguage::ChineseMainland)),
    lookName);

}  // namespace
