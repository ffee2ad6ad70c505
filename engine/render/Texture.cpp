#include "engine/render/Texture.h"

#include <SDL.h>

#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Png.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kCacheBudget = std::size_t{40} << 20;

std::size_t bytesAlive = 0;

std::unordered_map<std::string, TexturePtr>& cache() {
    static auto* const instance = new std::unordered_map<std::string, TexturePtr>;
    return *instance;
}

void premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += kBytesPerPixel) {
        std::uint8_t* const pixel = &image.pixels[i];
        const int alpha = pixel[3];
        if (alpha == kOpaque) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * alpha + kOpaque / 2) / kOpaque;
    }
}

std::optional<Image> decode(const std::string& bytes) {
    const png::Surface loaded = png::decode(bytes);
    if (!loaded) return std::nullopt;
    const png::Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    const auto* const first = static_cast<const std::uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {first, first + kBytesPerPixel * rgba->w * rgba->h}};
    premultiply(image);
    return image;
}

}  // namespace

Texture::Texture(Image image, std::string name) : image_(std::move(image)), name_(std::move(name)) {
    bytesAlive += bytes();
}

Texture::~Texture() {
    bytesAlive -= bytes();
    if (deviceName_ != 0) GlDevice::discardTexture(deviceName_);
}

Size Texture::size() const {
    return Size{image_.width, image_.height} * (1 / director().getContentScaleFactor());
}

std::size_t Texture::totalBytes() {
    return bytesAlive;
}

std::size_t Texture::bytes() const {
    return kBytesPerPixel * image_.width * image_.height;
}

namespace textures {

TexturePtr load(const std::string& path) {
    if (const auto cached = cache().find(path); cached != cache().end()) return cached->second;
    const auto bytes = files::read(path);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) return nullptr;
    return cache()[path] = std::make_shared<Texture>(std::move(*image), path);
}

TexturePtr require(const std::string& path) {
    TexturePtr texture = load(path);
    if (!texture) reportMissing(path);
    return texture;
}

void remove(const std::string& path) {
    cache().erase(path);
}

void removeAll() {
    cache().clear();
}

void trim() {
    if (bytesAlive <= kCacheBudget) return;
    std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

const TexturePtr& white() {
    static const auto* const pixel =
        new TexturePtr(std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}}, ""));
    return *pixel;
}

}  // namespace textures
}  // namespace engine
