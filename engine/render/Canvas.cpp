/*
 * Collects the quads of a frame as vertices and batches. Each quad is placed by its pen's
 * transform, dropped if it misses the current scissor, and added to the last batch or a new one.
 * The top of a stack of clips sets the scissor and stencil state for new quads; reset puts the
 * base clip there, and it must stay. Quads that are not ambient also feed a running fingerprint,
 * which comes out the same when the same drawing is repeated.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Colours are multiplied by alpha, so light that hides nothing is simply a colour with alpha 0.
std::array<std::uint8_t, 4> vertexColor(const Pen& pen) {
    // Channels run from 0 to 1, where adding a half rounds, and a call would cost every corner of every quad.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value * 255 + 0.5F); };
    // At alpha 0.5 the colour (1, 0.5, 0) becomes 128, 64, 0 with alpha 128, or with alpha 0 when
    // additive.
    const ColorF color = pen.color;
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
            byte(pen.additive ? 0 : color.a)};
}

// Tests the bounding box, so a rotated quad may be kept though it lies outside; one that only
// touches an edge is dropped.
bool misses(const std::array<Vec2, 4>& corners, const Rect& area) {
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return high.x <= area.minX() || low.x >= area.maxX() || high.y <= area.minY() || low.y >= area.maxY();
}

constexpr std::uint64_t kPrintSeed = 0x9E3779B97F4A7C15;
// Odd, so that multiplying modulo 2^64 is reversible: two prints that differ still differ after
// taking in the same word.
constexpr std::uint64_t kPrintFactor = 0xFF51AFD7ED558CCD;

/// A quick mix, not a cryptographic one: a collision at worst shows one frame a step late.
void fold(std::uint64_t& print, std::uint64_t word) {
    print = (std::rotl(print, 23) ^ word) * kPrintFactor;
}

void fold(std::uint64_t& print, float value) {
    fold(print, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

void fold(std::uint64_t& print, const Clip& clip) {
    for (const float edge : {clip.scissor.minX(), clip.scissor.minY(), clip.scissor.maxX(),
                             clip.scissor.maxY(), clip.alphaCutoff})
        fold(print, edge);
    // Each mask gets its own byte: testBits 3, testValue 1 and writeBit 4 make 0x040103.
    fold(print, std::uint64_t{clip.testBits} | std::uint64_t{clip.testValue} << 8U |
                    std::uint64_t{clip.writeBit} << 16U);
}

}  // namespace

// Needs at least one vertex: with none, width and height come out as minus infinity.
Rect areaOf(std::span<const Vertex> corners) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Shader shaderForKey(std::string_view key) {
    return key == "ShaderPositionTextureGray" ? Shader::Gray : Shader::TextureColor;
}

void Canvas::reset(Size pixels) {
    size_ = pixels;
    vertices_.clear();
    batches_.clear();
    clips_.assign(1, Clip{.scissor = {{0, 0}, pixels}});
    stillPrint_ = kPrintSeed;
}

void Canvas::quad(const Pen& pen, const TexturePtr& texture, const std::array<Vec2, 4>& corners,
                  const Rect& uv) {
    // A quad with alpha 0 is still needed while a stencil is being written, where it can mark
    // pixels without showing.
    if (!texture || (pen.color.a <= 0 && clips_.back().writeBit == 0)) return;
    const Affine& map = pen.transform;
    const std::array placed{map(corners[0]), map(corners[1]), map(corners[2]), map(corners[3])};
    if (misses(placed, clips_.back().scissor)) return;

    Batch& batch = batchFor(texture, pen.shader);
    // Each quad adds exactly four vertices, so a batch starts at four times the number of quads in
    // the batches before it.
    ++batch.quads;
    const auto color = vertexColor(pen);
    describe(batch, placed, uv, color[3]);
    vertices_.insert(vertices_.end(), {{placed[0], {uv.minX(), uv.minY()}, color},
                                       {placed[1], {uv.maxX(), uv.minY()}, color},
                                       {placed[2], {uv.minX(), uv.maxY()}, color},
                                       {placed[3], {uv.maxX(), uv.maxY()}, color}});
    if (!pen.ambient) printStill(texture, pen.shader, std::span(vertices_).last(placed.size()));
}

void Canvas::rect(const Pen& pen, const TexturePtr& texture, const Rect& area, const Rect& uv) {
    if (area.size.width == 0 || area.size.height == 0) return;
    quad(pen, texture,
         {area.origin, {area.maxX(), area.minY()}, {area.minX(), area.maxY()}, {area.maxX(), area.maxY()}},
         uv);
}

void Canvas::frame(const Pen& pen, const SpriteFrame& frame, const Rect& area) {
    rect(pen, frame.texture, area, frame.uvOf({{0, 0}, frame.rect.size}));
}

void Canvas::pushScissor(const Rect& pixels) {
    Clip clip = clips_.back();
    clip.scissor = clip.scissor.intersection(pixels);
    clips_.push_back(clip);
}

// The applied levels fill testBits from the lowest bit, so adding 1 gives the next free one: 0
// gives 1, 1 gives 2, 3 gives 4. A byte has room for eight levels. Call applyStencil before
// nesting another, or both take the same bit. A threshold of 1 or more becomes -1, which lies
// below every alpha.
void Canvas::pushStencil(float alphaThreshold) {
    Clip clip = clips_.back();
    // Each level of nesting takes the next stencil bit.
    clip.writeBit = static_cast<std::uint8_t>(clip.testBits + 1);
    clip.alphaCutoff = alphaThreshold < 1 ? alphaThreshold : -1;
    clips_.push_back(clip);
    // Stencils at the same depth reuse a bit, so it is marked for clearing before the new shape is
    // drawn. This batch has no texture, so no quad can join it.
    batches_.push_back({.clip = clip, .clearBits = clip.writeBit});
}

// Switches the top clip from writing its bit to testing it, so clips pushed since pushStencil must
// be popped first. With writeBit 2 inside a level of bit 1, testBits becomes 3 and testValue 3, or
// 1 when inverted.
void Canvas::applyStencil(bool inverted) {
    Clip& clip = clips_.back();
    const std::uint8_t bit = std::exchange(clip.writeBit, 0);
    clip.testBits |= bit;
    if (!inverted) clip.testValue |= bit;
}

void Canvas::popClip() {
    clips_.pop_back();
}

// Only the last batch is tried, since joining an earlier one would draw the quad beneath what came
// between. The reference is good until the next batch is added.
Batch& Canvas::batchFor(const TexturePtr& texture, Shader shader) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.shader == shader && last.clip == clips_.back() &&
            last.quads < kMaxQuadsPerBatch) {
            return last;
        }
    }
    return batches_.emplace_back(Batch{.texture = texture, .shader = shader, .clip = clips_.back()});
}

// Both flags change one way only: a single translucent quad ends opaque for the batch, and a
// single shrunk one sets reduced.
void Canvas::describe(Batch& batch, const std::array<Vec2, 4>& placed, const Rect& uv, std::uint8_t alpha) {
    batch.opaque = batch.opaque && alpha == kOpaque && batch.texture->opaque();
    // The first corner's edges run along the picture's width and height.
    const float texelsWide = std::abs(uv.size.width) * static_cast<float>(batch.texture->pixelsWide());
    const float texelsHigh = std::abs(uv.size.height) * static_cast<float>(batch.texture->pixelsHigh());
    batch.reduced = batch.reduced || glm::distance(placed[0], placed[1]) < texelsWide ||
                    glm::distance(placed[0], placed[2]) < texelsHigh;
}

void Canvas::printStill(const TexturePtr& texture, Shader shader, std::span<const Vertex> corners) {
    // The texture counts by its address, not by its pixels.
    fold(stillPrint_, reinterpret_cast<std::uintptr_t>(texture.get()));
    fold(stillPrint_, static_cast<std::uint64_t>(shader));
    fold(stillPrint_, clips_.back());
    for (const Vertex& corner : corners) {
        for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y})
            fold(stillPrint_, value);
        fold(stillPrint_, std::uint64_t{std::bit_cast<std::uint32_t>(corner.color)});
    }
}

}  // namespace engine
