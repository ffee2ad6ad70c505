#pragma once

#include <array>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Changes.h"

namespace engine {

/// Pixels of the drawing surface, from its lower left corner.
using Viewport = PixelBox;

/// Draws a canvas through OpenGL ES 2. The host keeps one context, with a stencil buffer, current.
class GlDevice {
public:
    static GlDevice& get();

    /// Hands the vertices and any new textures to the device.
    void upload(const Canvas& canvas);
    /// Clears the surface to black and draws the uploaded canvas, or only where it changed: the surface
    /// must then still show the frame that the changes are counted from. Returns the number of draw calls.
    int draw(const Canvas& canvas, const Viewport& viewport,
             const Changes& changes = Changes::everywhere()) const;

    /// The device's copy is deleted at the next upload, when a context is sure to be current.
    static void discardTexture(unsigned deviceName);

private:
    struct Program {
        unsigned name = 0;
        int pixelSize = -1;
        int alphaCutoff = -1;
    };

    GlDevice();
    static Program link(const char* fragmentBody);
    void createBuffers();
    void upload(Texture& texture) const;
    int drawWithin(const Canvas& canvas, const Viewport& viewport, const PixelBox& within) const;
    void use(const Batch& batch, Size canvasSize) const;
    static void sampleLevels(Texture& texture, bool reduced);

    Program textured_;
    Program gray_;
    Program cutout_;
    std::array<unsigned, 2> buffers_{};
    bool mipmaps_ = false;
};

}  // namespace engine
