#include <random>

#include "tests/engine/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Nodes = StageTest;

/// A picture that hides what lies under it, with no file behind it.
class Picture : public Node {
public:
    explicit Picture(Size size) { setContentSize(size); }
    const std::string& pictureName() const override {
        static const std::string name = "picture.png";
        return name;
    }
};

/// A file's picture drawn as rows from the top: '#' is opaque, '+' a shadow not half opaque, '.' clear.
TexturePtr pictureOf(const std::vector<std::string>& rows) {
    const std::map<char, std::uint8_t> alphas{{'#', kOpaque}, {'+', 100}, {'.', 0}};
    Image image{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows) {
        for (const char pixel : row) image.pixels.insert(image.pixels.end(), {0, 0, 0, alphas.at(pixel)});
    }
    OpaqueMask mask(image);
    return std::make_shared<Texture>(std::move(image), "drawn.png", std::vector<Image>{}, std::move(mask));
}

/// Two frames side by side, the left one's bottom right pixel and the right one's top row opaque.
const std::vector<std::string> kTwoFrames{
    "......####",
    "..........",
    "...#......",
};

/// Where each picture hides what lies under it: the points whose pixels hide, in the node's own points.
std::string hidingPoints(const Node& picture) {
    std::string drawn;
    const Size size = picture.getContentSize();
    for (float y = size.height - 0.5F; y > 0; --y) {
        for (float x = 0.5F; x < size.width; ++x) drawn += picture.hidesAt({x, y}) ? '#' : '.';
        drawn += '/';
    }
    return drawn;
}

TEST_F(Nodes, APictureHidesWhereItsPixelsAreAtLeastHalfOpaqueNotAcrossItsWholeBox) {
    const TexturePtr texture = pictureOf(kTwoFrames);
    const SpriteFrame left = SpriteFrame::of(texture, {0, 0, 5, 3}, "left");
    const SpriteFrame right = SpriteFrame::of(texture, {5, 0, 5, 3}, "right");
    EXPECT_EQ(left.opaque, (Rect{3, 0, 1, 1}));
    EXPECT_EQ(right.opaque, (Rect{1, 2, 4, 1}));
    EXPECT_EQ(SpriteFrame::of(texture, {0, 0, 3, 3}, "none").opaque, Rect{}) << "nothing in it hides";
    EXPECT_EQ(SpriteFrame::whole(texture).opaque, (Rect{3, 0, 7, 3}));
    EXPECT_EQ(SpriteFrame::whole(textures::white()).opaque, std::nullopt)
        << "no pixels read: all of it hides";

    auto* const sprite = make<Sprite>(left);
    EXPECT_EQ(hidingPoints(*sprite), "...../...../...#./")
        << "the next frame's opaque pixels are not its own";
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_EQ(hidingPoints(*sprite), ".#.../...../...../");
    EXPECT_EQ(sprite->opaqueBox(), (Rect{1, 2, 1, 1}));
}

/// A shadow that does not half hide, around a plate whose corners are clear.
const std::vector<std::string> kPlate{
    "++++++", "+.##.+", "+####+", "+.##.+", "++++++",
};

TEST_F(Nodes, AStretchedPlateHidesWithItsMiddleAndKeepsItsRimsAtTheirSize) {
    auto* const plate = make<NineSlice>(SpriteFrame::whole(pictureOf(kPlate)));
    plate->setInsets(Insets::all(2));
    plate->setContentSize({8, 5});
    EXPECT_EQ(plate->opaqueBox(), (Rect{1, 1, 6, 3}));
    EXPECT_EQ(hidingPoints(*plate), "......../..####../.######./..####../......../");
}

constexpr float kGrowSeconds = 0.3F;
/// Longer than any motion of the tests.
constexpr int kStepsOfAMotion = 30;
/// The pop-up's panel at rest: 40 points square about the middle of the screen.
const Rect kPanelAtRest{30, 30, 40, 40};

class Covers : public StageTest {
protected:
    /// A button of the screen beneath: a picture of its own size.
    Node* control(Vec2 corner, Size size = {20, 20}) {
        Node* const control = stage->add(Node::create(), corner);
        control->setControl(true);
        control->setContentSize(size);
        control->add(make<Picture>(size), {0, 0});
        controls.push_back(control);
        return control;
    }

    /// A pop-up: its cover holds the panel, which stands at rest on `kPanelAtRest`.
    Node* popUp() {
        Node* const cover = stage->add(Node::create(), {0, 0});
        cover->setCoversMenus(true);
        panel = cover->add(make<Picture>(kPanelAtRest.size), kPanelAtRest.center());
        panel->setAnchorPoint(anchor::kCenter);
        return cover;
    }

    /// Each control is put aside, or shown with no more than its edge under the panel as it stands now.
    void expectWholeOrGone(const std::string& when) const {
        const auto areaOf = [](const Rect& box) { return box.size.width * box.size.height; };
        for (const Node* control : controls) {
            const Rect box = control->worldBox();
            const float under = areaOf(panel->worldBox().intersection(box)) / areaOf(box);
            EXPECT_FALSE(control->isShown() && under > covering::kEdgeOfAButton)
                << "the panel cuts across the control at " << box.minX() << ", " << box.minY() << " " << when;
        }
    }

    /// Steps through a motion, looking at every frame.
    void expectWholeOrGoneThrough(const std::string& motion) {
        for (int frame = 0; frame < kStepsOfAMotion; ++frame) {
            step();
            expectWholeOrGone(motion + " at frame " + std::to_string(frame));
        }
    }

    std::vector<Node*> controls;
    Node* panel = nullptr;
};

TEST_F(Covers, APopUpThatGrowsInPutsAsideWhatItWillLieAcrossFromItsFirstFrameUntilItHasGone) {
    Node* const under = control({35, 42});
    Node* const across = control({60, 45});
    Node* const clear = control({2, 2});
    const Ref<Node> cover = popUp();
    panel->setScale(0.1F);
    panel->runAction(act::scaleTo(kGrowSeconds, 1));
    step();
    EXPECT_FALSE(under->isShown());
    EXPECT_FALSE(across->isShown()) << "the panel is small yet, but not for long";
    expectWholeOrGoneThrough("growing in");
    EXPECT_TRUE(clear->isShown());

    panel->runAction(act::sequence(act::scaleTo(kGrowSeconds, 0),
                                   act::callWithNode([&](Node&) { cover->removeFromParent(); })));
    for (int frame = 0; frame < kStepsOfAMotion && cover->getParent(); ++frame) {
        step();
        const Size size = panel->worldBox().size;
        const bool shrinking = size.width > 0 && size.height > 0;
        EXPECT_TRUE(!shrinking || (!under->isShown() && !across->isShown()))
            << "they come back as the panel shrinks, at frame " << frame;
    }
    step();
    EXPECT_TRUE(under->isShown() && across->isShown() && clear->isShown());
}

TEST_F(Covers, APopUpThatSlidesInKeepsWholeWhatItCrossesAndShowsItAgainAtRest) {
    Node* const crossed = control({76, 45});
    Node* const under = control({35, 42});
    popUp();
    panel->setPositionX(kPanelAtRest.center().x + kSide);
    panel->runAction(act::sequence(act::moveTo(kGrowSeconds, kPanelAtRest.center() - Vec2{8, 0}),
                                   act::easeSineOut(act::moveBy(0.1F, {8, 0}))));
    expectWholeOrGoneThrough("sliding in");
    step();
    EXPECT_EQ(panel->worldBox(), kPanelAtRest);
    EXPECT_TRUE(crossed->isShown()) << "what the panel does not lie across at rest stays in sight";
    EXPECT_FALSE(under->isShown());

    panel->runAction(act::moveTo(2 * kGrowSeconds, {-kSide, kPanelAtRest.center().y}));
    for (int frame = 0; frame < kStepsOfAMotion; ++frame) {
        step();
        expectWholeOrGone("sliding out at frame " + std::to_string(frame));
    }
    EXPECT_TRUE(under->isShown()) << "the panel has slid off the screen, though it still moves";
}

TEST_F(Covers, AVeilPutsNothingAsideNorDoesAPopUpItsOwnControls) {
    Node* const beneath = control({35, 42});
    ColorLayer* const veil = stage->add(ColorLayer::create(kBlack, 128), {0, 0});
    veil->setCoversMenus(true);
    step();
    EXPECT_TRUE(beneath->isShown());
    popUp();
    Node* const own = control({0, 0});
    panel->addChild(own);
    step();
    EXPECT_FALSE(beneath->isShown());
    EXPECT_TRUE(own->isShown());
}

TEST_F(Covers, AScreenThatSlidesAwayWithAPopUpUpKeepsItWholeToTheEnd) {
    Node* const under = control({35, 42});
    popUp();
    step();
    director().pushScene(Scene::create(Layer::create()), Transition::slideFromRight(kGrowSeconds));
    for (int frame = 0; frame < kStepsOfAMotion; ++frame) {
        step();
        EXPECT_TRUE(!under->isShown() || !director().isChangingScene()) << "at frame " << frame;
    }
    director().popScene();
    step(2);
    EXPECT_FALSE(under->isShown()) << "back under its pop-up";
}

/// A guide darkens the screen but for a hole over a control, frames the hole, and writes beside it, the
/// frame and the words lying across the control's badge.
TEST_F(Covers, WhatAGuidesHoleLightsStaysWholeUnderItsFrame) {
    Node* const lit = control({40, 40});
    lit->add(make<Picture>(Size{10, 10}), {18, 18});
    Node* const other = control({70, 70});
    Node* const hole = ColorLayer::create(kWhite, kOpaque, {24, 24});
    auto* const darkness = stage->add(ClippingNode::create(hole), {0, 0});
    hole->setPosition({38, 38});
    darkness->setInverted(true);
    ColorLayer* const dimmer = darkness->add(ColorLayer::create(kBlack, 128), {0, 0});
    dimmer->setCoversMenus(true);
    stage->add(make<Picture>(Size{26, 26}), {37, 37});
    stage->add(make<Picture>(Size{30, 10}), {65, 75});
    step();
    EXPECT_TRUE(lit->isShown());
    EXPECT_FALSE(other->isShown()) << "the words lie across a control that the guide does not light";
}

TEST_F(Covers, WithNoCoverUpTheWatchHasNothingToDo) {
    control({40, 40});
    step();
    EXPECT_FALSE(director().covers().isBusy());
    Node* const cover = popUp();
    EXPECT_TRUE(director().covers().isBusy());
    step();
    cover->setCoversMenus(false);
    step();
    EXPECT_FALSE(director().covers().isBusy()) << "what it put aside has come back";
    EXPECT_TRUE(controls.front()->isShown());
    cover->setCoversMenus(true);
    step();
    cover->removeFromParent();
    step();
    EXPECT_FALSE(director().covers().isBusy());
}

/// The panel's picture, 40 points square about the middle of the screen, hides only its middle, 20 points
/// square: a shadow lies around it.
TEST_F(Covers, WhatOnlyAPanelsShadowLiesOverStaysInSight) {
    std::vector<std::string> rows(40, std::string(40, '+'));
    for (int row = 10; row < 30; ++row) rows[row].replace(10, 20, 20, '#');
    Node* const underTheShadow = control({30, 61}, {20, 8});
    Node* const underThePlate = control({35, 42});
    Node* const touchedByThePlate = control({57, 40});
    Node* const cover = stage->add(Node::create(), {0, 0});
    cover->setCoversMenus(true);
    cover->add(Sprite::createWithTexture(pictureOf(rows)), kPanelAtRest.center());
    step();
    EXPECT_TRUE(underTheShadow->isShown());
    EXPECT_FALSE(underThePlate->isShown());
    EXPECT_TRUE(touchedByThePlate->isShown()) << "the plate lies over no more than its edge";
}

/// As the floating points of a stage do once they have faded: a text drawn wholly transparent shows nothing
/// that a panel could cut, so it is not weighed, and it is as soon as it shows again.
TEST_F(Covers, ATextDrawnWhollyTransparentIsNotWeighedUntilItShowsAgain) {
    Node* const tag = stage->add(Node::create(), {0, 0});
    tag->setCascadeOpacity(true);
    Node* const points = tag->add(Label::create("25", "", 12), kPanelAtRest.center());
    Node* const kept = stage->add(Node::create(), {0, 0});
    Node* const word = kept->add(Label::create("go", "", 12), kPanelAtRest.center());
    popUp();
    tag->setOpacity(0);
    kept->setOpacity(0);
    step();
    EXPECT_TRUE(points->isVisible());
    EXPECT_FALSE(word->isVisible()) << "an opacity that does not reach it leaves it in sight";
    tag->setOpacity(1);
    step();
    EXPECT_FALSE(points->isVisible());
}

/// The button's box runs from 40 to 60 each way; the card lies over its upper quarter, which may stay.
TEST_F(Covers, ACoverOnTheHostsOverlayTakesTheTouchesThatLandOnIt) {
    auto* const item = MenuItem::create(make<Picture>(Size{20, 20}), noting("pressed"));
    item->setPosition({50, 50});
    stage->addChild(Menu::create({item}));
    const Ref<Node> card = make<Picture>(Size{kSide, 30});
    card->setCoversMenus(true);
    director().overlay().add(card.get(), {0, 55});
    step();
    EXPECT_TRUE(item->isShown());
    tap({50, 58});
    EXPECT_THAT(news(), IsEmpty());
    tap({50, 45});
    EXPECT_THAT(news(), ElementsAre("pressed"));
    card->setPositionY(45);
    step();
    EXPECT_FALSE(item->isShown()) << "it lies across more than the button's edge";
    card->removeFromParent();
}

/// A control's words, with no font behind them.
class Words : public Node {
public:
    explicit Words(Size size) {
        setContentSize(size);
        setShowsWords();
    }
    std::string shownText() const override { return "words"; }
};

/// A window onto what it holds, as a scroll view is.
class Window : public Node {
public:
    explicit Window(Size size) { setContentSize(size); }
    bool clipsChildren() const override { return true; }
};

/// A screen of controls under a pop-up of stretched and plain pictures, some behind a window or a stencil,
/// and a guide's dimmer with a hole in it, built alike from a seed and changed alike, step by step.
class Shuffled {
public:
    /// The stage's side.
    static constexpr std::size_t kScreen = 100;

    explicit Shuffled(unsigned seed) : random_(seed) {
        root_ = Node::create();
        for (int i = 0; i < 6; ++i) {
            Node* const control = root_->add(Node::create(), corner());
            control->setControl(true);
            control->setContentSize({20, 12});
            control->add(make<Picture>(Size{20, 12}), {0, 0});
            if (i % 2 == 0) control->add(make<Words>(Size{14, 6}), {3, 3});
            controls.push_back(control);
            moved_.push_back(control);
        }
        Node* const cover = root_->add(Node::create(), {0, 0});
        cover->setCoversMenus(true);
        for (int i = 0; i < 3; ++i) addSprite(cover);
        auto* const plate = cover->add(make<NineSlice>(SpriteFrame::whole(texture(0))), corner());
        plate->setContentSize({30, 24});
        plates_.push_back(plate);
        moved_.push_back(plate);
        auto* const window = cover->add(make<Window>(Size{40, 30}), corner());
        windows_.push_back(window);
        moved_.push_back(window);
        addSprite(window);
        Node* const shape = ColorLayer::create(kWhite, kOpaque, {20, 20});
        auto* const stencilled = cover->add(ClippingNode::create(shape), {0, 0});
        stencils_.push_back(stencilled);
        moved_.push_back(shape);
        addSprite(stencilled);
        Node* const hole = ColorLayer::create(kWhite, kOpaque, {24, 16});
        auto* const guide = root_->add(ClippingNode::create(hole), {0, 0});
        guide->setInverted(true);
        stencils_.push_back(guide);
        moved_.push_back(hole);
        guide->add(ColorLayer::create(kBlack, 128), {0, 0})->setCoversMenus(true);
        addSprite(root_.get());
    }

    /// Makes one change, as the seed has it, or none.
    void change() {
        const auto pick = [this](const auto& nodes) { return nodes[below(nodes.size())]; };
        switch (below(10)) {
            case 0: pick(moved_)->setPosition(corner()); break;
            case 1: pick(moved_)->setPosition(pick(moved_)->getPosition() + Vec2{1, 0}); break;
            case 2: pick(sprites_)->setTexture(texture(below(kPixelsDrawn.size()))); break;
            case 3: pick(sprites_)->setFlipX(below(2) == 0); break;
            case 4: pick(sprites_)->setFlipY(below(2) == 0); break;
            case 5: pick(plates_)->setContentSize({10.0F + below(40), 10.0F + below(30)}); break;
            case 6: pick(plates_)->setInsets(Insets::all(static_cast<float>(below(8)))); break;
            case 7: pick(windows_)->setContentSize({10.0F + below(50), 10.0F + below(40)}); break;
            case 8: pick(stencils_)->setInverted(below(2) == 0); break;
            default: break;
        }
    }

    Node& root() const { return *root_; }
    std::vector<Node*> controls;

private:
    /// Pictures of one size, each hiding other pixels.
    inline static const std::vector<std::vector<std::string>> kPixelsDrawn{
        {"########", "########", "########", "########", "########", "########"},
        {"####....", "####....", "####....", "........", "........", "........"},
        {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"},
        {"########", "#######.", "######..", "#####...", "####....", "###....."},
    };

    TexturePtr texture(std::size_t which) {
        while (textures_.size() < kPixelsDrawn.size())
            textures_.push_back(pictureOf(kPixelsDrawn[textures_.size()]));
        return textures_[which];
    }

    void addSprite(Node* parent) {
        auto* const sprite =
            parent->add(Sprite::createWithTexture(texture(below(kPixelsDrawn.size()))), corner());
        sprite->setScale(2.0F + static_cast<float>(below(3)));
        sprites_.push_back(sprite);
        moved_.push_back(sprite);
    }

    std::size_t below(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    Vec2 corner() {
        return {static_cast<float>(below(kScreen - 10)), static_cast<float>(below(kScreen - 10))};
    }

    std::mt19937 random_;
    Ref<Node> root_;
    std::vector<TexturePtr> textures_;
    std::vector<Node*> moved_;
    std::vector<Sprite*> sprites_;
    std::vector<NineSlice*> plates_;
    std::vector<Node*> windows_;
    std::vector<ClippingNode*> stencils_;
};

/// What the watch keeps from one step to the next must be what it would find afresh: two alike screens,
/// changed alike, one weighed by a watch that remembers and the other anew at every step.
TEST_F(Nodes, AWatchThatRemembersWhatItFoundPutsAsideWhatItWouldFindAfresh) {
    int aside = 0;
    int shown = 0;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        Shuffled kept(seed);
        Shuffled afresh(seed);
        CoverWatch remembering;
        remembering.coverCame();
        for (int frame = 0; frame < 600; ++frame) {
            kept.change();
            afresh.change();
            remembering.keepWhole({{&kept.root()}});
            CoverWatch anew;
            anew.coverCame();
            anew.keepWhole({{&afresh.root()}});
            for (std::size_t i = 0; i < kept.controls.size(); ++i) {
                ASSERT_EQ(kept.controls[i]->isVisible(), afresh.controls[i]->isVisible())
                    << "control " << i << " at frame " << frame << " of seed " << seed;
                ++(kept.controls[i]->isVisible() ? shown : aside);
            }
            anew.reset();
        }
        remembering.reset();
    }
    EXPECT_GT(aside, 10'000) << "the pop-up lies across the controls often enough to tell";
    EXPECT_GT(shown, 10'000);
}

/// A panel with rounded corners and a rim that does not half hide, now and then with a hole or a notch,
/// as the seed draws it.
TexturePtr drawnPanel(std::mt19937& random) {
    const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    const int width = pick(4, 60);
    const int height = pick(4, 60);
    const int rim = pick(0, 3);
    const int corner = pick(0, std::min(width, height) / 2);
    const bool holed = pick(0, 3) == 0;
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const int dx = std::max({corner + rim - x, x - (width - 1 - corner - rim), 0});
            const int dy = std::max({corner + rim - y, y - (height - 1 - corner - rim), 0});
            const bool inRim = x < rim || y < rim || x >= width - rim || y >= height - rim;
            const bool rounded = dx * dx + dy * dy > corner * corner;
            const bool hole = holed && std::abs(x - width / 2) < width / 5 && std::abs(y - height / 2) < 2;
            row += inRim ? '+' : rounded || hole || pick(0, 200) == 0 ? '.' : '#';
        }
        rows.push_back(row);
    }
    return pictureOf(rows);
}

/// Where a picture is seen to hide all by itself, it hides at every point. Panels of every shape, whole or
/// a frame of a sheet, flipped, stretched to any size, at one or two pixels to a point.
TEST_F(Nodes, APictureHidesAtEveryPointOfItsSolidBox) {
    std::mt19937 random(17);
    const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    int solid = 0;
    for (int sample = 0; sample < 400; ++sample) {
        director().setContentScaleFactor(static_cast<float>(pick(1, 2)));
        const TexturePtr texture = drawnPanel(random);
        const Size whole = texture->size();
        const Rect part{static_cast<float>(pick(0, 2)), static_cast<float>(pick(0, 2)),
                        whole.width - static_cast<float>(pick(0, 2)),
                        whole.height - static_cast<float>(pick(0, 2))};
        const SpriteFrame frame =
            pick(0, 1) == 0 ? SpriteFrame::whole(texture) : SpriteFrame::of(texture, part, "");
        Ref<Node> picture;
        if (pick(0, 1) == 0) {
            auto* const sprite = make<Sprite>(frame);
            sprite->setFlipX(pick(0, 1) == 0);
            sprite->setFlipY(pick(0, 1) == 0);
            picture = sprite;
        } else {
            auto* const plate = make<NineSlice>(frame);
            plate->setInsets({static_cast<float>(pick(0, 12)), static_cast<float>(pick(0, 12)),
                              static_cast<float>(pick(0, 12)), static_cast<float>(pick(0, 12))});
            plate->setContentSize({static_cast<float>(pick(1, 90)), static_cast<float>(pick(1, 90))});
            picture = plate;
        }
        const Rect box = picture->solidBox();
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        ++solid;
        constexpr int kSteps = 40;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const Vec2 point = box.origin + Vec2{box.size.width * i, box.size.height * j} / float{kSteps};
                ASSERT_TRUE(picture->hidesAt(point))
                    << "sample " << sample << " at " << point.x << ", " << point.y << " of " << box.minX()
                    << ", " << box.minY() << " " << box.size.width << " x " << box.size.height;
            }
        }
    }
    director().setContentScaleFactor(1);
    EXPECT_GT(solid, 200) << "most panels are solid somewhere";
}

/// Whether the panel hides more than this share of the box's points, half a point in from its corner and a
/// point apart, asked one by one.
bool hidesMoreThan(const Node& panel, const Rect& box, float share) {
    int points = 0;
    int hidden = 0;
    for (int row = 0; box.minY() + 0.5F + static_cast<float>(row) < box.maxY(); ++row) {
        for (int column = 0; box.minX() + 0.5F + static_cast<float>(column) < box.maxX(); ++column) {
            ++points;
            const Vec2 point =
                box.origin + Vec2{0.5F + static_cast<float>(column), 0.5F + static_cast<float>(row)};
            hidden += panel.hidesAt(panel.convertToNodeSpace(point));
        }
    }
    return static_cast<float>(hidden) > std::floor(share * static_cast<float>(points));
}

/// What the watch finds without asking point by point is what it would find asking at every point: a text
/// under a panel of any shape, at any place and scale, flipped or turned, is put aside exactly where the
/// panel hides more than a speck of its letters or the edge of its box.
TEST_F(Nodes, ATextIsPutAsideWhereAPanelHidesMoreThanASpeckOfItsLetters) {
    std::mt19937 random(23);
    const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    int aside = 0;
    int shown = 0;
    for (int sample = 0; sample < 1500; ++sample) {
        const Ref<Node> root = Node::create();
        Node* const text = root->add(
            make<Words>(Size{static_cast<float>(pick(4, 40)), static_cast<float>(pick(3, 20))}),
            {static_cast<float>(pick(0, 60)) + 0.25F * pick(0, 3), static_cast<float>(pick(0, 60))});
        Node* const cover = root->add(Node::create(), {0, 0});
        cover->setCoversMenus(true);
        const TexturePtr texture = drawnPanel(random);
        Node* panel = nullptr;
        if (pick(0, 1) == 0) {
            auto* const sprite = make<Sprite>(SpriteFrame::whole(texture));
            sprite->setFlipX(pick(0, 1) == 0);
            sprite->setFlipY(pick(0, 1) == 0);
            panel = sprite;
        } else {
            auto* const plate = make<NineSlice>(SpriteFrame::whole(texture));
            plate->setInsets(Insets::all(static_cast<float>(pick(0, 10))));
            plate->setContentSize({static_cast<float>(pick(4, 80)), static_cast<float>(pick(4, 80))});
            panel = plate;
        }
        cover->add(panel,
                   {static_cast<float>(pick(0, 90)) + 0.1F * pick(0, 9), static_cast<float>(pick(0, 90))});
        panel->setScaleX(static_cast<float>(pick(3, 30)) / 10);
        panel->setScaleY(static_cast<float>(pick(3, 30)) / 10);
        if (pick(0, 5) == 0) panel->setRotation(static_cast<float>(pick(1, 30)));

        CoverWatch watch;
        watch.coverCame();
        watch.keepWhole({{root.get()}});
        const Rect box = text->worldBox();
        // A panel around all of it, clear in its middle, is a frame, which shows it.
        const bool frames = box.within(panel->toWorld()(panel->opaqueBox())) &&
                            !panel->hidesAt(panel->convertToNodeSpace(box.center()));
        const bool lainAcross =
            !frames && (hidesMoreThan(*panel, covering::lettersOf(box), covering::kSpeckOfAText) ||
                        hidesMoreThan(*panel, box, covering::kEdgeOfAButton));
        ASSERT_EQ(!text->isVisible(), lainAcross)
            << "sample " << sample << " text " << box.minX() << "," << box.minY() << " " << box.size.width
            << "x" << box.size.height << " panel " << panel->worldBox().minX() << ","
            << panel->worldBox().minY() << " " << panel->worldBox().size.width << "x"
            << panel->worldBox().size.height << " letters "
            << hidesMoreThan(*panel, covering::lettersOf(box), covering::kSpeckOfAText) << " rot "
            << panel->getRotation() << " plate " << (dynamic_cast<NineSlice*>(panel) != nullptr);
        ++(lainAcross ? aside : shown);
        watch.reset();
    }
    EXPECT_GT(aside, 300);
    EXPECT_GT(shown, 300);
}

/// Whether it or anything it holds is a control, may show words or is a cover, asked of each node.
bool holdsAny(const Node& node) {
    return node.isControl() || node.coversMenus() || dynamic_cast<const Label*>(&node) ||
           std::ranges::any_of(node.getChildren(), [](const Ref<Node>& child) { return holdsAny(*child); });
}

/// However a tree is built, cut up and joined again, each node knows whether it holds what the watch looks
/// for, so that the watch may leave out the rest.
TEST_F(Nodes, EveryNodeKnowsWhetherItHoldsAControlOrACover) {
    std::mt19937 random(31);
    const auto below = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 40; ++i) nodes.push_back(i % 7 == 0 ? Label::create("a", "", 12) : Node::create());
    for (int change = 0; change < 4000; ++change) {
        Node* const node = nodes[below(nodes.size())].get();
        Node* const other = nodes[below(nodes.size())].get();
        switch (below(6)) {
            case 0: {
                // Not into what it holds itself.
                bool holds = false;
                for (const Node* above = other; above; above = above->getParent())
                    holds = holds || above == node;
                if (!holds) other->addChild(node);
                break;
            }
            case 1: node->removeFromParent(below(2) == 0); break;
            case 2: node->setControl(below(2) == 0); break;
            case 3: node->setCoversMenus(below(2) == 0); break;
            case 4: node->removeAllChildren(); break;
            default: break;
        }
        for (const Ref<Node>& each : nodes)
            ASSERT_EQ(each->holdsControlsOrCovers(), holdsAny(*each)) << "after change " << change;
    }
}

TEST_F(Nodes, AMotionSaysWhereItLeavesTheNodeWhileItRuns) {
    Node* const node = stage->add(Node::create(), {10, 10});
    node->runAction(act::sequence(act::moveTo(1, {40, 10}), act::easeBackOut(act::moveBy(1, {0, 20})),
                                  act::spawn(act::scaleTo(1, 2), act::rotateBy(1, 90)), act::fadeOut(1)));
    node->runAction(act::repeatForever(act::sequence(act::scaleBy(0.5F, 1.5F), act::scaleBy(0.5F, 2))));
    step();
    EXPECT_EQ(node->restingPose(), (Pose{{40, 30}, {2, 2}, 90, 0}));
    node->stopAllActions();
    node->setPosition({5, 5});
    EXPECT_EQ(node->restingPose(), node->pose()) << "with no motion running, it rests where it is";
}

/// The walk carries each node's place down, and whether something around it clips it.
TEST_F(Nodes, AWalkCarriesThePlaceAndTheClipDown) {
    auto* const view = stage->add(ScrollView::create({50, 50}), {10, 10});
    Node* const inside = view->getContainer()->add(Node::create(), {5, 5});
    inside->setScale(2);
    Node* const outside = stage->add(Node::create(), {20, 30});
    struct Places : Visitor {
        std::map<const Node*, Place> seen;
        void look(Node& node, const Place& place) override { seen[&node] = place; }
    } places;
    walkInWorld(*stage, places);
    for (const Node* node : {inside, outside}) {
        const Place& place = places.seen.at(node);
        EXPECT_EQ(place.transform(Vec2{1, 1}), node->convertToWorldSpace({1, 1}));
    }
    EXPECT_TRUE(places.seen.at(inside).clipped);
    EXPECT_FALSE(places.seen.at(outside).clipped);
}

}  // namespace
