#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

enum class Shader { TextureColor, Gray };

/// The shader registered under "ShaderPositionTextureGray"; any other key gives the usual one.
Shader shaderForKey(std::string_view key);

/// How a node is drawn, its ancestors taken into account.
struct Pen {
    /// From the node's points to the canvas's pixels.
    Affine transform;
    ColorF color{1};
    Shader shader = Shader::TextureColor;
    bool additive = false;
    /// Drawing an ornament (`Node::setAmbient`).
    bool ambient = false;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;

    bool operator==(const Vertex&) const = default;
};

/// The box around these corners, in the canvas's pixels.
Rect areaOf(std::span<const Vertex> corners);

/// Which pixels a batch may touch.
struct Clip {
    Rect scissor;
    /// The stencil bits under `testBits` must equal `testValue`.
    std::uint8_t testBits = 0;
    std::uint8_t testValue = 0;
    /// When not 0 the batch sets this stencil bit, where alpha is above `alphaCutoff`, and no colour.
    std::uint8_t writeBit = 0;
    float alphaCutoff = -1;

    bool operator==(const Clip&) const = default;
};

/// Consecutive quads that take one draw call.
struct Batch {
    TexturePtr texture;
    Shader shader = Shader::TextureColor;
    Clip clip;
    int quads = 0;
    /// Stencil bits to clear first.
    std::uint8_t clearBits = 0;
    /// Every quad hides what is behind it, so that it needs no blending.
    bool opaque = true;
    /// Some quad is drawn smaller than its picture, so that it needs the picture's smaller levels.
    bool reduced = false;

    bool operator==(const Batch&) const = default;
};

/// One frame's quads, recorded in drawing order. It knows nothing of the graphics device.
class Canvas {
public:
    static constexpr int kMaxQuadsPerBatch = 16384;
    static constexpr int kCornersPerQuad = 4;

    /// Begins an empty frame of that many pixels.
    void reset(Size pixels);

    /// Corners run lower left, lower right, upper left, upper right.
    void quad(const Pen& pen, const TexturePtr& texture, const std::array<Vec2, 4>& corners, const Rect& uv);
    /// `uv` starts at the coordinates of the lower left corner; its size may be negative.
    void rect(const Pen& pen, const TexturePtr& texture, const Rect& area, const Rect& uv);
    /// Stretches the whole frame over `area`.
    void frame(const Pen& pen, const SpriteFrame& frame, const Rect& area);

    /// Until `popClip`, draws only inside these pixels.
    void pushScissor(const Rect& pixels);
    /// What is drawn from here to `applyStencil` makes the stencil's shape. With a threshold of 1
    /// whole quads count, below that only their pixels whose alpha is above it.
    void pushStencil(float alphaThreshold);
    /// Until `popClip`, draws only inside the shape, or only outside it.
    void applyStencil(bool inverted);
    void popClip();

    Size size() const { return size_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    /// Frames that are equal draw the same pixels.
    bool operator==(const Canvas& other) const {
        return size_ == other.size_ && batches_ == other.batches_ && vertices_ == other.vertices_;
    }
    /// Of all but the ornaments: two frames whose only difference is in their ornaments have the same.
    std::uint64_t stillPrint() const { return stillPrint_; }

private:
    Batch& batchFor(const TexturePtr& texture, Shader shader);
    /// Notes what drawing this quad asks of its batch.
    static void describe(Batch& batch, const std::array<Vec2, 4>& placed, const Rect& uv, std::uint8_t alpha);
    void printStill(const TexturePtr& texture, Shader shader, std::span<const Vertex> corners);

    Size size_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Clip> clips_;
    std::uint64_t stillPrint_ = 0;
};

}  // namespace engine
