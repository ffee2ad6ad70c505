#include "engine/render/Png.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine::png {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kHeaderType = "IHDR";
constexpr std::string_view kEndType = "IEND";
constexpr std::size_t kHeaderLength = 13;
/// A chunk's length, type and checksum around its data.
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kTypeBytes = 4;
constexpr std::size_t kChecksumBytes = 4;
/// The format's own limit on a chunk's length.
constexpr std::uint32_t kLongestChunk = 0x7fffffff;
/// Far above any picture of the game, and within what every device takes as one texture.
constexpr std::uint32_t kWidestSide = 4096;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

constexpr std::array<std::uint32_t, 256> kChecksumTable = [] {
    constexpr std::uint32_t kPolynomial = 0xedb88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = c & 1 ? kPolynomial ^ c >> 1 : c >> 1;
        table[n] = c;
    }
    return table;
}();

/// The CRC-32 that PNG keeps of each chunk's type and data.
std::uint32_t checksumOf(std::string_view bytes) {
    std::uint32_t c = 0xffffffff;
    for (const char byte : bytes) c = kChecksumTable[(c ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ c >> 8;
    return c ^ 0xffffffff;
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// The chunk at `at`, if it lies whole within the bytes and its checksum holds.
std::optional<Chunk> chunkAt(std::string_view bytes, std::size_t at) {
    if (bytes.size() - at < kLengthBytes + kTypeBytes + kChecksumBytes) return std::nullopt;
    const std::uint32_t length = bigEndianAt(bytes, at);
    const std::size_t room = bytes.size() - at - kLengthBytes - kTypeBytes - kChecksumBytes;
    if (length > kLongestChunk || length > room) return std::nullopt;
    const std::string_view typeAndData = bytes.substr(at + kLengthBytes, kTypeBytes + length);
    if (bigEndianAt(bytes, at + kLengthBytes + kTypeBytes + length) != checksumOf(typeAndData))
        return std::nullopt;
    return Chunk{typeAndData.substr(0, kTypeBytes), typeAndData.substr(kTypeBytes)};
}

bool isSensibleHeader(const Chunk& header) {
    if (header.type != kHeaderType || header.data.size() != kHeaderLength) return false;
    const std::uint32_t width = bigEndianAt(header.data, 0);
    const std::uint32_t height = bigEndianAt(header.data, 4);
    return width > 0 && height > 0 && width <= kWidestSide && height <= kWidestSide;
}

}  // namespace

void FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

bool isWhole(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return false;
    std::size_t at = kSignature.size();
    for (bool first = true;; first = false) {
        const std::optional<Chunk> chunk = chunkAt(bytes, at);
        if (!chunk || (first && !isSensibleHeader(*chunk))) return false;
        if (chunk->type == kEndType) return true;
        at += kLengthBytes + kTypeBytes + chunk->data.size() + kChecksumBytes;
    }
}

Surface decode(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() || !isWhole(bytes)) return nullptr;
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Only the PNG reader: a guess from the content could hand any file to another.
    Surface surface(IMG_LoadPNG_RW(source));
    SDL_RWclose(source);
    return surface;
}

}  // namespace engine::png
