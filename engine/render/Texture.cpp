/*
 * Loads pictures from files through a cache keyed by path, and finds for each a bit mask of the
 * pixels that hide what lies under them. `load` looks in the cache, then among the pictures a
 * worker is decoding, and reads the file itself last. `Preloaded` hands paths and promises to a
 * worker, and its second step moves the results into the cache. The cache, the table of pictures
 * in flight and the byte count have no lock, so their use must stay on one thread.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/Jobs.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Png.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kCacheBudget = std::size_t{40} << 20;

std::size_t bytesAlive = 0;

std::unordered_map<std::string, TexturePtr>& cache() {
    // Deliberately not freed: the textures in it are then not destroyed during static teardown at
    // exit, when their destructor would still call the graphics device.
    static auto* const instance = new std::unordered_map<std::string, TexturePtr>;
    return *instance;
}

void premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += kBytesPerPixel) {
        std::uint8_t* const pixel = &image.pixels[i];
        const int alpha = pixel[3];
        if (alpha == kOpaque) continue;
        // Adding half the divisor rounds to the nearest value instead of down: with a divisor of
        // 255, 201 at alpha 128 is 25728 / 255 and gives 101, not 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * alpha + kOpaque / 2) / kOpaque;
    }
}

bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += kBytesPerPixel) {
        if (image.pixels[alpha] != kOpaque) return false;
    }
    return true;
}

std::optional<Image> decode(const std::string& bytes) {
    const png::Surface loaded = png::decode(bytes);
    if (!loaded) return std::nullopt;
    // This format puts the bytes in the order red, green, blue, alpha on any machine, so alpha is
    // at offset 3 wherever the pixels are read.
    const png::Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    // The rows are copied as one block, which relies on a pitch of exactly four bytes a pixel,
    // with no padding between rows.
    const auto* const first = static_cast<const std::uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {first, first + kBytesPerPixel * rgba->w * rgba->h}};
    premultiply(image);
    return image;
}

/// A file's picture with its smaller levels. Safe on any thread.
struct Picture {
    Image image;
    std::vector<Image> smaller;
    OpaqueMask mask;
};

std::optional<Picture> readWholePicture(const std::string& path) {
    const auto bytes = files::read(path);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) return std::nullopt;
    // The levels and the mask are made from the pixels, so both must come before the image is
    // moved out.
    std::vector<Image> smaller = smallerLevels(*image);
    OpaqueMask mask(*image);
    return Picture{std::move(*image), std::move(smaller), std::move(mask)};
}

/// A picture for which memory runs short has failed to load, as one that is not there, on a worker as on the
/// game thread: the game goes on without it.
std::optional<Picture> readPicture(const std::string& path) {
    // Caught here, a shortage costs one picture: thrown further, it would leave the worker's loop
    // before the promises still to come were set.
    try {
        return readWholePicture(path);
    } catch (const std::bad_alloc&) {
        logError("not enough memory to load the picture {}", path);
        return std::nullopt;
    }
}

// Replaces an entry already under this path; whoever holds the old texture keeps it. The reference
// is to the cache's own slot, so it ends when the entry is erased.
TexturePtr& cached(const std::string& path, Picture picture) {
    return cache()[path] = std::make_shared<Texture>(std::move(picture.image), path,
                                                     std::move(picture.smaller), std::move(picture.mask));
}

using Order = std::pair<std::string, std::promise<std::optional<Picture>>>;

/// Pictures that a worker is decoding, by path. The worker holds only the promises.
std::unordered_map<std::string, std::future<std::optional<Picture>>>& inFlight() {
    static auto* const instance = new std::unordered_map<std::string, std::future<std::optional<Picture>>>;
    return *instance;
}

/// Puts a picture that a worker has decoded into the cache, waiting for it if need be. Null if it did not
/// load, or its worker was stopped first.
TexturePtr land(const std::string& path) {
    // The path must be in the table, as callers check, since an empty handle has no mapped value.
    // Taking the entry out means its future is read once.
    std::optional<Picture> picture = inFlight().extract(path).mapped().get();
    return picture ? cached(path, std::move(*picture)) : nullptr;
}

constexpr int kBitsInAWord = 64;
/// A pixel at least this opaque hides what lies under it.
constexpr std::uint8_t kHidingAlpha = 128;

/// The bits of a word from `low` up to `high`.
std::uint64_t bitsBetween(int low, int high) {
    // From 2 up to 5 this is 7 << 2, the bits 2, 3 and 4. A whole word is a case apart because
    // shifting 64 bits by 64 is undefined.
    return high - low == kBitsInAWord ? ~std::uint64_t{0} : ((std::uint64_t{1} << (high - low)) - 1) << low;
}

}  // namespace

// Rows start on a word of their own, column 0 in the lowest bit. A picture 100 wide takes (100 +
// 63) / 64 = 2 words a row, so column 70 of row 3 is bit 6 of word 7.
OpaqueMask::OpaqueMask(const Image& image)
    : width_(image.width),
      height_(image.height),
      wordsInARow_((image.width + kBitsInAWord - 1) / kBitsInAWord),
      bits_(static_cast<std::size_t>(wordsInARow_) * image.height) {
    for (int row = 0; row < height_; ++row) {
        const std::uint8_t* const alpha = &image.pixels[kBytesPerPixel * row * width_ + 3];
        std::uint64_t* const words = &bits_[static_cast<std::size_t>(row) * wordsInARow_];
        for (int column = 0; column < width_; ++column) {
            if (alpha[kBytesPerPixel * column] >= kHidingAlpha)
                words[column / kBitsInAWord] |= std::uint64_t{1} << (column % kBitsInAWord);
        }
    }
}

bool OpaqueMask::hidesAt(int column, int row) const {
    // Without pixels there is no edge to repeat, and `clamp` would get an upper bound of -1 below
    // its lower bound.
    if (width_ == 0 || height_ == 0) return false;
    column = std::clamp(column, 0, width_ - 1);
    row = std::clamp(row, 0, height_ - 1);
    const std::uint64_t word = bits_[static_cast<std::size_t>(row) * wordsInARow_ + column / kBitsInAWord];
    return (word >> (column % kBitsInAWord) & 1) != 0;
}

/// The first and the last column from `from` up to `to` whose pixel hides, or (to, from) if none does.
std::pair<int, int> OpaqueMask::firstAndLastInRow(int row, int from, int to) const {
    const std::uint64_t* const words = &bits_[static_cast<std::size_t>(row) * wordsInARow_];
    // Keeps the bits of a word that lie in the range. From 60 up to 130, word 0 gives bits 60 to
    // 63, word 1 all of its bits, and word 2 bits 0 and 1.
    const auto wordAt = [&](int word) {
        const int low = std::max(from - word * kBitsInAWord, 0);
        const int high = std::min(to - word * kBitsInAWord, kBitsInAWord);
        return words[word] & bitsBetween(low, high);
    };
    int first = to;
    for (int word = from / kBitsInAWord; word * kBitsInAWord < to; ++word) {
        if (const std::uint64_t bits = wordAt(word)) {
            first = word * kBitsInAWord + std::countr_zero(bits);
            break;
        }
    }
    if (first == to) return {to, from};
    // Needs no end condition: the search forwards found a bit in this range, so the one backwards
    // meets it at the latest.
    for (int word = (to - 1) / kBitsInAWord;; --word) {
        if (const std::uint64_t bits = wordAt(word))
            return {first, word * kBitsInAWord + kBitsInAWord - 1 - std::countl_zero(bits)};
    }
}

PixelBox OpaqueMask::boundsWithin(const PixelBox& part) const {
    return partOf(part).bounds;
}

PixelBox OpaqueMask::solidWithin(const PixelBox& part) const {
    Part& known = partOf(part);
    // Searched for at the first request and then kept with the part. The reference stays good
    // meanwhile, since `findSolid` adds no parts.
    if (!known.solid) known.solid = findSolid(known.bounds);
    return *known.solid;
}

OpaqueMask::Part& OpaqueMask::partOf(const PixelBox& part) const {
    // Parts are matched by exact equality. The reference returned holds until another part is
    // added, which may move the vector's elements.
    const auto known = std::ranges::find(parts_, part, &Part::part);
    if (known != parts_.end()) return *known;
    return parts_.emplace_back(Part{part, findBounds(part), std::nullopt});
}

PixelBox OpaqueMask::findBounds(const PixelBox& part) const {
    const PixelBox inside = part.intersection({0, 0, width_, height_});
    if (inside.isEmpty()) return {};
    // The edges start crossed over, so the first row with a hiding pixel sets them, and if none
    // has one, `right` stays at or below `left`. Hiding pixels at columns 3 and 6 of rows 2 and 4
    // give {3, 2, 4, 3}.
    int left = inside.maxX();
    int right = inside.x;
    int top = inside.maxY();
    int bottom = inside.y;
    for (int row = inside.y; row < inside.maxY(); ++row) {
        const auto [first, last] = firstAndLastInRow(row, inside.x, inside.maxX());
        if (first > last) continue;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, row);
        bottom = row + 1;
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

PixelBox OpaqueMask::findSolid(const PixelBox& bounds) const {
    const auto inset = [&](int by) {
        return PixelBox{bounds.x + by, bounds.y + by, bounds.width - 2 * by, bounds.height - 2 * by};
    };
    // The least inset that leaves only hiding pixels, if the shape is as convex as a panel; whatever the
    // shape, only a box that was seen to be solid is kept.
    int low = 0;
    // An inset this large leaves nothing: a box 8 by 6 starts with 3, which makes it 2 by 0. If
    // just its corner pixels are clear, the search tries 1, which is solid, then 0, which is not,
    // and ends at 1.
    int high = (std::min(bounds.width, bounds.height) + 1) / 2;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (allHide(inset(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const PixelBox solid = bounds.isEmpty() ? PixelBox{} : inset(low);
    // A search that ends at its upper bound has not tested that inset, which for a height of 7 is
    // 4 and leaves -1; this turns it into the plain empty box.
    return allHide(solid) ? solid : PixelBox{};
}

// Compares up to 64 pixels at once. The box must lie within the picture, as nothing here clips it.
// An empty box counts as not hiding, which makes `findSolid` go on to smaller insets.
bool OpaqueMask::allHide(const PixelBox& box) const {
    if (box.isEmpty()) return false;
    for (int row = box.y; row < box.maxY(); ++row) {
        const std::uint64_t* const words = &bits_[static_cast<std::size_t>(row) * wordsInARow_];
        for (int word = box.x / kBitsInAWord; word * kBitsInAWord < box.maxX(); ++word) {
            const std::uint64_t wanted =
                bitsBetween(std::max(box.x - word * kBitsInAWord, 0),
                            std::min(box.maxX() - word * kBitsInAWord, kBitsInAWord));
            if ((words[word] & wanted) != wanted) return false;
        }
    }
    return true;
}

// `opaque_` is read from the member, because the parameter has been moved from by then; this needs
// `image_` to stay declared before `opaque_`.
Texture::Texture(Image image, std::string name, std::vector<Image> smaller, OpaqueMask mask)
    : image_(std::move(image)),
      smaller_(std::move(smaller)),
      name_(std::move(name)),
      opaque_(isOpaque(image_)),
      mask_(std::move(mask)) {
    bytesAlive += bytes();
}

Texture::~Texture() {
    bytesAlive -= bytes();
    if (deviceName_ != 0) GlDevice::discardTexture(deviceName_);
}

Size Texture::size() const {
    // Pixels divided by the scale: 200 pixels at a scale factor of 2 are 100 points.
    return Size{image_.width, image_.height} * (1 / director().getContentScaleFactor());
}

std::size_t Texture::totalBytes() {
    return bytesAlive;
}

// Counted from the dimensions, not the pixel vector, so the destructor takes off what the
// constructor added even after the pixels have gone to the device. The smaller levels are not
// counted.
std::size_t Texture::bytes() const {
    return kBytesPerPixel * image_.width * image_.height;
}

namespace textures {

TexturePtr load(const std::string& path) {
    if (const auto cached = cache().find(path); cached != cache().end()) return cached->second;
    if (inFlight().contains(path)) {
        // Null may mean just that the worker was stopped, so the file is then read here.
        if (TexturePtr landed = land(path)) return landed;
    }
    // A failure is not remembered: the next load of the path tries the file again.
    auto picture = readPicture(path);
    return picture ? cached(path, std::move(*picture)) : nullptr;
}

std::optional<Image> readImage(const std::string& path) {
    const auto bytes = files::read(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

TexturePtr require(const std::string& path) {
    TexturePtr texture = load(path);
    if (!texture) reportMissing(path);
    // Still null after the report, so callers must check it.
    return texture;
}

Preloaded::Preloaded(std::vector<std::string> paths) : held_(std::make_shared<std::vector<TexturePtr>>()) {
    // Pictures already cached are held at once, which leaves in `paths` those still to come.
    std::erase_if(paths, [this](const std::string& path) {
        const auto found = cache().find(path);
        if (found != cache().end()) held_->push_back(found->second);
        return found != cache().end();
    });
    if (paths.empty()) return;
    const auto orders = std::make_shared<std::vector<Order>>();
    for (const std::string& path : paths) {
        // Ordered already, by another set or by a repeat in this list. It stays in `paths`, so the
        // last step still looks for it.
        if (inFlight().contains(path)) continue;
        inFlight()[path] =
            orders->emplace_back(path, std::promise<std::optional<Picture>>()).second.get_future();
    }
    auto read = [orders](std::stop_token stop) {
        // A stopped job still sets its promises, with nothing in them, so that a `load` waiting on
        // one goes on.
        for (auto& [path, picture] : *orders)
            picture.set_value(stop.stop_requested() ? std::nullopt : readPicture(path));
    };
    // Another set's pictures in flight are held if they have landed by then.
    auto hold = [orders, paths = std::move(paths), held = std::weak_ptr(held_)] {
        for (const auto& [path, picture] : *orders) {
            if (inFlight().contains(path)) land(path);
        }
        // The set may be gone by now: its pictures have still landed in the cache, but nothing
        // here holds them.
        const auto holder = held.lock();
        if (!holder) return;
        for (const std::string& path : paths) {
            if (const auto found = cache().find(path); found != cache().end())
                holder->push_back(found->second);
        }
    };
    runJob(std::move(read), std::move(hold));
}

void remove(const std::string& path) {
    cache().erase(path);
}

// Pictures in flight are left alone and enter the cache when they land.
void removeAll() {
    cache().clear();
}

void trim() {
    if (bytesAlive <= kCacheBudget) return;
    // A count of 1 is the cache's own pointer. All such textures go, not just enough to meet the
    // budget.
    std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

const TexturePtr& white() {
    static const auto* const pixel =
        new TexturePtr(std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}}, ""));
    return *pixel;
}

}  // namespace textures
}  // namespace engine
