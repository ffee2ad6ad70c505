#include "engine/scene/Covers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <unordered_set>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace covering {

bool hidesWhatIsUnder(const Node& node, const Rect& box) {
    const Size size = node.getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    const bool isColor = dynamic_cast<const ColorLayer*>(&node) != nullptr;
    if (!isColor && node.pictureName().empty()) return false;
    const Rect screen{visibleOrigin(), visibleSize()};
    return node.getOpacity() >= kOpaque || (!isColor && !screen.within(box));
}

Rect lettersOf(const Rect& text) {
    return {{text.minX(), text.minY() + kLeading * text.size.height},
            {text.size.width, (1 - 2 * kLeading) * text.size.height}};
}

bool isCoveredAt(const Node& node, Vec2 point) {
    bool passed = false;
    bool covered = false;
    const auto look = [&](Node& drawn) {
        passed = passed || &drawn == &node;
        covered = covered || (passed && drawn.coversMenus() && drawn.containsWorldPoint(point) &&
                              drawn.isShownAt(point));
    };
    if (Scene* scene = director().getRunningScene()) scene->forEachVisible(look);
    director().overlay().forEachVisible(look);
    return covered;
}

}  // namespace covering

namespace {

/// What is drawn, in the order it is drawn.
struct Drawing {
    struct Control {
        Node* node;
        /// How many covers were drawn before it.
        int coversBefore = 0;
        /// Where it shows a picture or a text, now and at rest, and where its texts are.
        std::optional<Rect> box;
        std::vector<Rect> texts;
        /// Where the first picture it shows hides what lies under it: a button is weighed by the picture
        /// that it shows, not by the badges about it.
        std::optional<Rect> face;

        bool operator==(const Control&) const = default;
    };
    struct Over {
        const Node* picture;
        /// Around what it hides, in the world.
        Rect box;
        /// From the world to the picture's own points.
        Affine fromWorld;
        /// How many covers were drawn up to it, its own included.
        int coversSoFar;
        /// Whether a guide's hole or a scroll view may cut it off somewhere.
        bool mayBeCutOff;
        /// What its `hidesAt` answers by.
        Size size;
        Node::PixelsShown pixels;
        /// Where it stands while it moves, which the next step will change.
        bool passing = false;
        /// Where it surely hides, in the world (`Node::solidBox`): known only of a picture that nothing
        /// may cut off and that is not turned.
        Rect solid;

        bool hidesAt(Vec2 point) const {
            return box.contains(point) && picture->hidesAt(fromWorld(point)) &&
                   (!mayBeCutOff || picture->isShownAt(point));
        }

        bool operator==(const Over&) const = default;
    };
    /// A cover that a stencil may cut holes in, as a guide's dimmer: where it has one, its layer lights
    /// what lies beneath, and its frame and words around the hole take nothing away.
    struct Hole {
        const Node* cover;
        int coversSoFar;
    };
    /// A node that may cut off what it holds, and how: what decides whether a picture within it, or a hole,
    /// is shown at a point.
    struct Clip {
        const Node* node;
        Affine transform;
        Node::ClipShape shape;

        bool operator==(const Clip&) const = default;
    };
    std::vector<Control> controls;
    /// The pictures from the first cover on, each where it is and, if that differs, where it will rest.
    std::vector<Over> over;
    std::vector<Hole> holes;
    std::vector<Clip> clips;
    /// Whether any of them is still on its way, and in sight.
    bool moving = false;

    /// The pictures of the layers laid after the control that reach into its box, but for a frame around
    /// it and those of a layer whose hole lights it.
    std::vector<const Over*> across(const Control& control) const {
        std::vector<const Over*> across;
        if (!control.box) return across;
        const Rect& box = *control.box;
        // The pictures are in the order drawn, so those of the layers laid after the control come last.
        const auto later = std::ranges::partition_point(
            over, [&](const Over& picture) { return picture.coversSoFar <= control.coversBefore; });
        const std::vector<int> lit = layersLighting(control);
        for (auto picture = later; picture != over.end(); ++picture) {
            if (picture->box.intersects(box) && !frames(*picture, box) &&
                std::ranges::find(lit, picture->coversSoFar) == lit.end())
                across.push_back(&*picture);
        }
        return across;
    }

    /// Whether those pictures lie across the control: across any of a text, its own or one it holds, or
    /// across more than the edge of a button, which may stay in sight beside it.
    /// If they do, `witnesses` are enough of them to show it: as long as those stay as they are, so does the
    /// answer, whatever the others do, since more pictures hide no less.
    static bool isLainAcross(const Control& control, std::span<const Over* const> across,
                             std::vector<const Over*>& witnesses) {
        witnesses.clear();
        if (across.empty()) return false;
        for (const Rect& text : control.texts) {
            // Each picture on its own: many that each touch a text's letters need not cut it.
            for (const Over* picture : across) {
                if (hideMoreThan({&picture, 1}, covering::lettersOf(text), covering::kSpeckOfAText,
                                 witnesses))
                    return true;
            }
        }
        return hideMoreThan(across, control.face.value_or(*control.box), covering::kEdgeOfAButton, witnesses);
    }

    /// The later layers whose covers have a hole at the middle of the control.
    std::vector<int> layersLighting(const Control& control) const {
        std::vector<int> lit;
        const Vec2 middle = control.box->center();
        for (const Hole& hole : holes) {
            if (hole.coversSoFar > control.coversBefore && hole.cover->containsWorldPoint(middle) &&
                !hole.cover->isShownAt(middle))
                lit.push_back(hole.coversSoFar);
        }
        return lit;
    }

    /// A picture that holds the box whole, its middle clear, is a frame around it, as a guide's, which shows
    /// it.
    static bool frames(const Over& picture, const Rect& box) {
        return box.within(picture.box) && !picture.hidesAt(box.center());
    }

    /// The points of a box that are weighed: half a point in from its corner and a point apart.
    struct Samples {
        /// Those along one axis, counted from the corner.
        struct Span {
            int first;
            int last;
            int count() const { return std::max(last - first + 1, 0); }
        };

        explicit Samples(const Rect& box) : box(box) {}

        int count() const { return along(box.size.width) * along(box.size.height); }
        float x(int column) const { return box.minX() + 0.5F + static_cast<float>(column); }
        float y(int row) const { return box.minY() + 0.5F + static_cast<float>(row); }
        /// Those that lie from `from` to `to`.
        Span columns(float from, float to) const { return spanOf(box.minX(), box.size.width, from, to); }
        Span rows(float from, float to) const { return spanOf(box.minY(), box.size.height, from, to); }
        /// How many lie inside the rectangle, a little in from its edges.
        int countWithin(const Rect& inner) const {
            constexpr float kMargin = 0.01F;
            if (inner.size.width <= 2 * kMargin || inner.size.height <= 2 * kMargin) return 0;
            return columns(inner.minX() + kMargin, inner.maxX() - kMargin).count() *
                   rows(inner.minY() + kMargin, inner.maxY() - kMargin).count();
        }

        const Rect& box;

    private:
        static int along(float length) { return std::max(static_cast<int>(std::ceil(length - 0.5F)), 0); }
        static Span spanOf(float start, float length, float from, float to) {
            return {std::max(static_cast<int>(std::ceil(from - start - 0.5F)), 0),
                    std::min(static_cast<int>(std::floor(to - start - 0.5F)), along(length) - 1)};
        }
    };

    /// Whether the pictures together hide more than the share of the box, on its points weighed, as many
    /// as a picture there has pixels to a point, or fewer. If they do, `hiding` are those of them that hide
    /// the points counted.
    static bool hideMoreThan(std::span<const Over* const> pictures, const Rect& box, float share,
                             std::vector<const Over*>& hiding) {
        const Samples samples(box);
        const int most = static_cast<int>(share * static_cast<float>(samples.count()));
        std::optional<Rect> reach;
        float couldHide = 0;
        for (const Over* picture : pictures) {
            if (!picture->box.intersects(box)) continue;
            const Rect both = picture->box.intersection(box);
            reach = reach ? reach->united(both) : both;
            couldHide += (both.size.width + 1) * (both.size.height + 1);
        }
        if (!reach || couldHide <= static_cast<float>(most)) return false;
        // Where one of them is seen to hide enough without looking point by point, as a panel over a text.
        for (const Over* picture : pictures) {
            if (samples.countWithin(picture->solid) <= most) continue;
            if (std::ranges::find(hiding, picture) == hiding.end()) hiding.push_back(picture);
            return true;
        }
        const Samples::Span rows = samples.rows(reach->minY(), reach->maxY());
        const Samples::Span columns = samples.columns(reach->minX(), reach->maxX());
        int hidden = 0;
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int column = columns.first; column <= columns.last; ++column) {
                const Vec2 point{samples.x(column), samples.y(row)};
                const auto hider = std::ranges::find_if(
                    pictures, [&](const Over* picture) { return picture->hidesAt(point); });
                if (hider == pictures.end()) continue;
                if (std::ranges::find(hiding, *hider) == hiding.end()) hiding.push_back(*hider);
                if (++hidden > most) return true;
            }
        }
        hiding.clear();
        return false;
    }
};

/// Gathers the controls and, from the first cover on, the pictures that hide what is under them.
class Gathering : public Visitor {
public:
    bool visits(const Node& node) const override {
        // Before the first cover, what holds no control and no cover has nothing to weigh.
        return covers_ > 0 || !within_.empty() || node.holdsControlsOrCovers();
    }

    bool enter(Node& node, Place& place) override {
        // As the pens carry it down: a node's opacity reaches its children only where it cascades.
        const float outer = alphas_.empty() ? 1.0F : alphas_.back().forChildren;
        const float own = outer * static_cast<float>(node.getOpacity()) / kOpaque;
        alphas_.push_back({own, node.isCascadeOpacity() ? own : 1.0F});
        if (node.clipsChildren()) drawing.clips.push_back({&node, place.transform, node.clipShape()});
        const bool isControl = node.isControl();
        if (isControl) {
            within_.push_back(drawing.controls.size());
            drawing.controls.push_back({&node});
        }
        controlEntered_.push_back(isControl);
        return true;
    }

    void look(Node& node, const Place& place) override {
        if (controlEntered_.back()) drawing.controls[within_.back()].coversBefore = covers_;
        covers_ += node.coversMenus();
        if (node.coversMenus() && place.clipped) drawing.holes.push_back({&node, covers_});
        // What is drawn wholly transparent shows nothing of a control: nothing of it can be cut.
        const bool inSight = alphas_.back().own > 0;
        const bool showsText = inSight && !within_.empty() && !node.shownText().empty();
        const bool showsPicture = inSight && !within_.empty() && !node.pictureName().empty();
        const bool mayHide = covers_ > 0;
        if (!showsText && !showsPicture && !mayHide) return;
        const Rect own{{0, 0}, node.getContentSize()};
        const Rect opaque = node.opaqueBox();
        if (opaque.size.width <= 0 || opaque.size.height <= 0) return;
        if (showsText || showsPicture)
            addToControls(place.transform(opaque), place.atRest(opaque), showsText);
        if (mayHide && covering::hidesWhatIsUnder(node, place.transform(own))) addOver(node, place, opaque);
    }

    void leave(Node& /*node*/, const Place& /*place*/) override {
        if (controlEntered_.back()) within_.pop_back();
        controlEntered_.pop_back();
        alphas_.pop_back();
    }

    Drawing drawing;

private:
    void addToControls(const Rect& now, const Rect& atRest, bool isText) {
        const Rect box = now.united(atRest);
        for (const std::size_t control : within_) {
            std::optional<Rect>& drawn = drawing.controls[control].box;
            drawn = drawn ? drawn->united(box) : box;
            if (isText) drawing.controls[control].texts.push_back(box);
            std::optional<Rect>& face = drawing.controls[control].face;
            if (!isText && !face) face = box;
        }
    }

    void addOver(const Node& node, const Place& place, const Rect& opaque) {
        const Rect now = place.transform(opaque);
        const Rect atRest = place.atRest(opaque);
        const Size size = node.getContentSize();
        const Node::PixelsShown pixels = node.pixelsShown();
        const bool moves = atRest != now;
        const Rect solid = place.clipped ? Rect{} : node.solidBox();
        drawing.over.push_back({&node, now, place.transform.inverse(), covers_, place.clipped, size, pixels,
                                moves, solidIn(place.transform, solid)});
        if (!moves) return;
        drawing.over.push_back({&node, atRest, place.atRest.inverse(), covers_, place.clipped, size, pixels,
                                false, solidIn(place.atRest, solid)});
        // What has slid off the screen has gone, though it moves on.
        const Rect onScreen = now.intersection({visibleOrigin(), visibleSize()});
        drawing.moving = drawing.moving || (onScreen.size.width > 0 && onScreen.size.height > 0);
    }

    /// Where a picture's own solid box lies in the world, if it is not turned: then it is a rectangle
    /// there too.
    static Rect solidIn(const Affine& transform, const Rect& solid) {
        const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
        return upright && solid.size.width > 0 && solid.size.height > 0 ? transform(solid) : Rect{};
    }

    /// The controls that the node being looked at lies within, itself included.
    std::vector<std::size_t> within_;
    std::vector<bool> controlEntered_;
    struct Alphas {
        float own;
        float forChildren;
    };
    std::vector<Alphas> alphas_;
    int covers_ = 0;
};

}  // namespace

/// What the watch found of each control at its last step, and all that the finding depends on: the
/// control, each picture laid across it, what may cut those off, the screen and the pixels to a point.
/// Weighing a control looks at many points of it, and under a pop-up at rest it finds what it found.
struct CoverWatch::Weighing {
    struct Verdict {
        Drawing::Control control;
        std::vector<Drawing::Over> across;
        bool lainAcross;
        /// Those of the pictures that are enough to lie across it.
        std::vector<Drawing::Over> witnesses;
    };
    struct Screen {
        std::vector<Drawing::Clip> clips;
        std::unordered_map<const Node*, Verdict> verdicts;
    };
    Rect visible;
    float scale = 1;
    std::vector<Screen> screens;

    /// Whether the pictures lie across the control, found again only if anything it depends on differs
    /// from the last step's. What the last step found is taken over from it, not copied.
    bool isLainAcross(Weighing* last, std::size_t screen, const Drawing::Control& control,
                      const std::vector<const Drawing::Over*>& pictures) {
        // Nothing lies across it: there is nothing to weigh or to remember.
        if (pictures.empty()) return false;
        using Verdicts = std::unordered_map<const Node*, Verdict>;
        Verdicts::node_type kept;
        if (last && last->visible == visible && last->scale == scale && screen < last->screens.size() &&
            last->screens[screen].clips == screens[screen].clips)
            kept = last->screens[screen].verdicts.extract(control.node);
        if (kept.empty()) {
            kept = Verdicts{{control.node, {}}}.extract(control.node);
        } else if (isKnown(kept.mapped(), control, pictures)) {
            const bool lainAcross = kept.mapped().lainAcross;
            remember(kept.mapped().across, pictures);
            screens[screen].verdicts.insert(std::move(kept));
            return lainAcross;
        }
        Verdict& verdict = kept.mapped();
        verdict.control = control;
        remember(verdict.across, pictures);
        // Witnesses that stay where they are keep the finding through the steps of a motion.
        std::vector<const Drawing::Over*> settledFirst = pictures;
        std::stable_partition(settledFirst.begin(), settledFirst.end(),
                              [](const Drawing::Over* picture) { return !picture->passing; });
        std::vector<const Drawing::Over*> witnesses;
        verdict.lainAcross = Drawing::isLainAcross(control, settledFirst, witnesses);
        remember(verdict.witnesses, witnesses);
        const bool lainAcross = verdict.lainAcross;
        screens[screen].verdicts.insert(std::move(kept));
        return lainAcross;
    }

    /// The control is as it was, and so are all the pictures across it, or at least the witnesses of its
    /// being lain across.
    static bool isKnown(const Verdict& known, const Drawing::Control& control,
                        const std::vector<const Drawing::Over*>& pictures) {
        if (!(known.control == control)) return false;
        const auto same = [](const Drawing::Over& was, const Drawing::Over* is) { return was == *is; };
        if (std::ranges::equal(known.across, pictures, same)) return true;
        const auto stillThere = [&](const Drawing::Over& witness) {
            return std::ranges::any_of(pictures,
                                       [&](const Drawing::Over* picture) { return same(witness, picture); });
        };
        return known.lainAcross && std::ranges::all_of(known.witnesses, stillThere);
    }

    static void remember(std::vector<Drawing::Over>& kept,
                         const std::vector<const Drawing::Over*>& pictures) {
        // Under a pop-up at rest they are those it holds, which it need not copy again.
        const auto same = [](const Drawing::Over& was, const Drawing::Over* is) { return was == *is; };
        if (std::ranges::equal(kept, pictures, same)) return;
        kept.clear();
        for (const Drawing::Over* picture : pictures) kept.push_back(*picture);
    }
};

CoverWatch::CoverWatch() = default;
CoverWatch::~CoverWatch() = default;

void CoverWatch::keepWhole(const std::vector<std::vector<Node*>>& screens) {
    if (!isBusy()) return;
    // What is put aside is drawn nowhere; brought back for the look, it shows where it would lie.
    const std::vector<Ref<Node>> before = std::exchange(putAside_, {});
    for (const Ref<Node>& control : before) control->bringBack();
    std::unordered_set<const Node*> wasAside;
    for (const Ref<Node>& control : before) wasAside.insert(control.get());
    std::unordered_set<const Node*> aside;
    auto now = std::make_unique<Weighing>();
    now->visible = {visibleOrigin(), visibleSize()};
    now->scale = director().getContentScaleFactor();
    for (const std::vector<Node*>& roots : screens) {
        Gathering gathering;
        for (Node* root : roots) walkInWorld(*root, gathering, true);
        Drawing& drawing = gathering.drawing;
        const std::size_t screen = now->screens.size();
        now->screens.push_back({std::move(drawing.clips), {}});
        for (const Drawing::Control& control : drawing.controls) {
            if (aside.contains(control.node)) continue;
            const bool staysAside = drawing.moving && wasAside.contains(control.node);
            if (!now->isLainAcross(weighed_.get(), screen, control, drawing.across(control)) && !staysAside)
                continue;
            control.node->putAside();
            putAside_.emplace_back(control.node);
            aside.insert(control.node);
        }
    }
    weighed_ = std::move(now);
}

void CoverWatch::reset() {
    for (const Ref<Node>& control : std::exchange(putAside_, {})) control->bringBack();
    weighed_.reset();
    coversUp_ = 0;
}

}  // namespace engine
