#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Pixels as red, green, blue and alpha bytes, the top row first, colours multiplied by alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Where a picture hides what lies under it: its pixels at least half opaque, a bit each. Found once from
/// the decoded pixels, since the texture gives those to the graphics device.
class OpaqueMask {
public:
    OpaqueMask() = default;
    explicit OpaqueMask(const Image& image);

    /// Whether the pixels were read: a picture whose pixels were not hides all of its box.
    bool isKnown() const { return width_ > 0; }
    /// Whether the pixel, counted from the top left, hides; one beyond the picture is its nearest edge's,
    /// as drawing repeats the edge.
    bool hidesAt(int column, int row) const;
    /// The least box holding the pixels of `part` that hide, both counted from the top left; empty if none.
    /// Each is found once for each part, for the game thread, since every sprite of it asks.
    PixelBox boundsWithin(const PixelBox& part) const;
    /// A box within `part` all of whose pixels hide: those bounds drawn in evenly on every side until none
    /// is left that does not, as a panel's rounded corners are left out. Empty if there is none.
    PixelBox solidWithin(const PixelBox& part) const;

private:
    /// What is known of a part.
    struct Part {
        PixelBox part;
        PixelBox bounds;
        std::optional<PixelBox> solid;
    };

    Part& partOf(const PixelBox& part) const;
    PixelBox findBounds(const PixelBox& part) const;
    PixelBox findSolid(const PixelBox& bounds) const;
    std::pair<int, int> firstAndLastInRow(int row, int from, int to) const;
    bool allHide(const PixelBox& box) const;

    int width_ = 0;
    int height_ = 0;
    int wordsInARow_ = 0;
    std::vector<std::uint64_t> bits_;
    mutable std::vector<Part> parts_;
};

/// A picture that can be drawn. Its pixels move to the graphics device when it is first drawn.
class Texture {
public:
    /// `name` is the file it came from; a texture made for one size on screen has none, nor smaller levels.
    Texture(Image image, std::string name, std::vector<Image> smaller = {}, OpaqueMask mask = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return name_; }
    int pixelsWide() const { return image_.width; }
    int pixelsHigh() const { return image_.height; }
    /// In points.
    Size size() const;
    /// Every pixel's alpha is whole: what is behind it does not show through.
    bool opaque() const { return opaque_; }
    /// Known for a file's picture.
    const OpaqueMask& mask() const { return mask_; }
    std::size_t bytes() const;

    /// The size of all textures alive.
    static std::size_t totalBytes();

private:
    friend class GlDevice;

    Image image_;
    /// Halved again and again, for drawing it smaller.
    std::vector<Image> smaller_;
    std::string name_;
    bool opaque_ = false;
    OpaqueMask mask_;
    unsigned deviceName_ = 0;
    /// Whether the device holds the smaller levels, and samples them now.
    bool deviceHasLevels_ = false;
    bool deviceSamplesLevels_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The texture cache. Emptying it leaves the textures that something holds valid.
namespace textures {

/// Null, quietly, when the file is absent or damaged: the game uses this as an existence test.
TexturePtr load(const std::string& path);
/// As `load`, but a failure is reported as missing.
TexturePtr require(const std::string& path);
/// The file's pixels, decoded afresh and kept nowhere, for looking at them: a texture gives its own to the
/// graphics device.
std::optional<Image> readImage(const std::string& path);

/// Pictures decoded on a worker before a screen needs them. A `load` of one that is not ready yet waits for
/// it rather than decoding it again. Once all are done they are in the cache, and stay there while this
/// lives; one that does not load is left out quietly.
class Preloaded {
public:
    Preloaded() = default;
    explicit Preloaded(std::vector<std::string> paths);

    /// How many have loaded so far.
    std::size_t readyCount() const { return held_ ? held_->size() : 0; }

private:
    std::shared_ptr<std::vector<TexturePtr>> held_;
};

void remove(const std::string& path);
void removeAll();
/// Drops the textures that nothing holds, if the cache has outgrown its budget.
void trim();
/// One white pixel, for plain colour.
const TexturePtr& white();

}  // namespace textures
}  // namespace engine
