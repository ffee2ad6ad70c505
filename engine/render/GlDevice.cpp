/*
 * Turns a recorded canvas into OpenGL ES 2 calls, one draw call for each batch that reaches the
 * pixels being redrawn. For each frame `upload` comes first: it deletes discarded textures, sends
 * new ones and fills the vertex buffer. Then `draw`, given the same canvas, clears and replays the
 * batches, over the whole viewport or once per changed box. Buffers, enabled attributes and the
 * blend function are set once in the constructor and relied on from then on, while clip, program,
 * texture filter and blending switch from batch to batch.
 */
#include "engine/render/GlDevice.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
#include <limits>
#include <span>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Locations that `link` binds in each program, so that one set of vertex pointers serves all
// three.
enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr int kCornersPerQuad = Canvas::kCornersPerQuad;
// With corners running lower left, lower right, upper left, upper right, the two triangles share
// the diagonal from 1 to 2 and both turn counterclockwise.
constexpr std::array<GLushort, 6> kQuadTriangles{0, 1, 2, 2, 1, 3};

// `pixelSize` is 2 divided by the canvas's size, so on a canvas 800 wide x = 0 lands on -1, 400 on
// 0 and 800 on 1.
constexpr const char* kVertexShader = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 cornerUv;
attribute vec4 cornerTint;
varying vec2 uv;
varying vec4 tint;
void main() {
    uv = cornerUv;
    tint = cornerTint;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

/// The bias keeps a picture that is only a little reduced on its sharpest level.
constexpr const char* kFragmentPrologue = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaCutoff;
varying vec2 uv;
varying vec4 tint;
void main() {
    vec4 color = texture2D(picture, uv, -0.4) * tint;
)";
// Each body closes the `main` that the prologue opens.
constexpr const char* kTextured = "gl_FragColor = color; }";
constexpr const char* kGray =
    "gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a); }";
// A discarded pixel leaves the stencil untouched too, which is what cuts the shape out. At a
// cutoff of -1 no pixel is discarded, since alpha is never below 0.
constexpr const char* kCutout = "if (color.a <= alphaCutoff) discard; gl_FragColor = color; }";

// The vector is never destroyed, so a texture released while the program's statics are being torn
// down can still add its name.
std::vector<GLuint>& discardedTextures() {
    static auto* const names = new std::vector<GLuint>;
    return *names;
}

// Deleting the shader here only marks it: it lives on while attached to the program. A failed
// compile is not reported here but makes the link fail, which `link` logs.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void uploadLevel(int level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

bool hasExtension(std::string_view name) {
    const auto* const list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return list && std::string_view(list).find(name) != std::string_view::npos;
}

// ES 2 cannot add a base vertex to the indices, so the pointers themselves move to the batch's
// first corner: quad 3 starts at vertex 12. They are byte offsets into the bound array buffer, not
// addresses.
void pointAtVertices(std::size_t firstQuad) {
    const auto at = [=](std::size_t member) {
        return reinterpret_cast<const void*>(firstQuad * kCornersPerQuad * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

/// The pixels of the surface that show these pixels of the canvas, and a few more where they fall between.
PixelBox onSurface(const Rect& area, Size canvas, const Viewport& viewport) {
    // Lower edges round down and upper ones up. At a scale of 1.5 an area from 3 to 5 becomes 4.5
    // to 7.5, hence pixels 4 to 8.
    const float across = static_cast<float>(viewport.width) / canvas.width;
    const float up = static_cast<float>(viewport.height) / canvas.height;
    const int left = viewport.x + static_cast<int>(std::floor(area.minX() * across));
    const int bottom = viewport.y + static_cast<int>(std::floor(area.minY() * up));
    return {left, bottom, viewport.x + static_cast<int>(std::ceil(area.maxX() * across)) - left,
            viewport.y + static_cast<int>(std::ceil(area.maxY() * up)) - bottom};
}

void applyClip(const Clip& clip, const Viewport& viewport, const PixelBox& within) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const Rect& box = clip.scissor;
    // Edges are rounded, not the width, so that clips sharing an edge leave no gap: 10.4 to 20.6
    // gives 10 to 21, and a neighbour from 20.6 starts at 21.
    const PixelBox scissor =
        PixelBox{viewport.x + whole(box.minX()), viewport.y + whole(box.minY()),
                 whole(box.maxX()) - whole(box.minX()), whole(box.maxY()) - whole(box.minY())}
            .intersection(within);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);

    const bool writesStencil = clip.writeBit != 0;
    glColorMask(!writesStencil, !writesStencil, !writesStencil, !writesStencil);
    // With no bit to write the mask is 0, so ordinary drawing cannot alter the stencil.
    glStencilMask(clip.writeBit);
    (writesStencil || clip.testBits != 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    // While writing, each pixel passes and the reference is the value that `GL_REPLACE` stores,
    // limited by the mask to that one bit. While testing, bits 3 with value 1 admit pixels whose
    // first bit is set and whose second is clear.
    glStencilFunc(writesStencil ? GL_ALWAYS : GL_EQUAL, writesStencil ? clip.writeBit : clip.testValue,
                  clip.testBits);
}

/// Black, and outside the viewport too, where the surface is wider or taller than the frame.
void clearSurface(const PixelBox* within) {
    (within ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (within) glScissor(within->x, within->y, within->width, within->height);
    // `glClear` obeys the colour mask, which a stencil-writing batch may have left off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace

// The first call compiles the programs and so already needs a current context.
GlDevice& GlDevice::get() {
    static GlDevice instance;
    return instance;
}

GlDevice::GlDevice()
    : textured_(link(kTextured)),
      gray_(link(kGray)),
      cutout_(link(kCutout)),
      mipmaps_(hasExtension("GL_OES_texture_npot")) {
    createBuffers();
    for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha. One with alpha 0 is simply added to what lies
    // behind, so both ways of blending fit in one batch.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

GlDevice::Program GlDevice::link(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentPrologue) + fragmentBody);
    // Locations take effect only at linking, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "cornerUv");
    glBindAttribLocation(program, kColor, "cornerTint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) logError("a shader program did not link");
    return {program, glGetUniformLocation(program, "pixelSize"),
            glGetUniformLocation(program, "alphaCutoff")};
}

// The last index is 16383 * 4 + 3 = 65535, the largest a `GLushort` holds, so a batch cannot be
// allowed more quads. Both buffers stay bound, as `upload` and the draw calls count on.
void GlDevice::createBuffers() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < Canvas::kMaxQuadsPerBatch; ++quad) {
        for (const GLushort corner : kQuadTriangles) indices.push_back(quad * kCornersPerQuad + corner);
    }
    glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlDevice::discardTexture(unsigned deviceName) {
    discardedTextures().push_back(deviceName);
}

void GlDevice::upload(const Canvas& canvas) {
    glDeleteTextures(static_cast<GLsizei>(discardedTextures().size()), discardedTextures().data());
    discardedTextures().clear();
    for (const Batch& batch : canvas.batches()) {
        // A name of 0 marks a texture not yet uploaded; the overload sets it, so a picture shared
        // by several batches goes up once.
        if (batch.texture && batch.texture->deviceName_ == 0) upload(*batch.texture);
    }
    const auto& vertices = canvas.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
}

void GlDevice::upload(Texture& texture) const {
    // Without the extension, ES 2 cannot sample smaller levels of a picture whose sides are not
    // powers of two.
    const bool mipmapped = mipmaps_ && !texture.smaller_.empty();
    glGenTextures(1, &texture.deviceName_);
    glBindTexture(GL_TEXTURE_2D, texture.deviceName_);
    uploadLevel(0, texture.image_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default filter expects smaller levels, and a texture lacking them would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    texture.deviceHasLevels_ = mipmapped;
    // The levels come made: a software device compiles a program for each new size that it is asked to halve.
    for (std::size_t level = 0; mipmapped && level < texture.smaller_.size(); ++level)
        uploadLevel(static_cast<int>(level) + 1, texture.smaller_[level]);
    // Assigning an empty vector gives the memory back, where `clear` would keep it. From here on
    // the device holds the picture.
    texture.image_.pixels = std::vector<std::uint8_t>();
    texture.smaller_ = std::vector<Image>();
}

int GlDevice::draw(const Canvas& canvas, const Viewport& viewport, const Changes& changes) const {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (changes.isEverywhere()) {
        clearSurface(nullptr);
        return drawWithin(canvas, viewport, viewport);
    }
    int drawCalls = 0;
    // Rounded outward, boxes may share pixels on the surface; as each pass starts again from
    // black, these are redrawn, not blended twice. With no boxes nothing is touched and the result
    // is 0.
    for (const PixelBox& box : changes.boxes()) {
        const PixelBox within = onSurface({box.x, box.y, box.width, box.height}, canvas.size(), viewport);
        clearSurface(&within);
        drawCalls += drawWithin(canvas, viewport, within);
    }
    return drawCalls;
}

/// Every batch in turn, with its clip and this box of the surface both as its scissor.
int GlDevice::drawWithin(const Canvas& canvas, const Viewport& viewport, const PixelBox& within) const {
    int drawCalls = 0;
    std::size_t firstQuad = 0;
    const Batch* previous = nullptr;
    for (const Batch& batch : canvas.batches()) {
        const bool sameClip = previous && previous->clip == batch.clip;
        if (!sameClip) applyClip(batch.clip, viewport, within);
        // The clip counts as well as the shader, because its `writeBit` picks the program and its
        // `alphaCutoff` is a uniform.
        if (!sameClip || previous->shader != batch.shader) use(batch, canvas.size());
        // Noted before the skips below, since the batch's state is already set even if it draws
        // nothing.
        previous = &batch;
        // Must follow `applyClip`: the clear reaches only the bits in the stencil mask and the
        // pixels in the scissor. It precedes the skips, as later batches may depend on it.
        if (batch.clearBits != 0) glClear(GL_STENCIL_BUFFER_BIT);
        if (batch.quads == 0) continue;

        const auto corners = std::span(canvas.vertices())
                                 .subspan(firstQuad * kCornersPerQuad,
                                          static_cast<std::size_t>(batch.quads) * kCornersPerQuad);
        // Advanced before the skip, or later batches would read the wrong vertices. After batches
        // of 5 and 3 quads it is 8, and the second draws from 8 - 3 = 5.
        firstQuad += batch.quads;
        if (!onSurface(areaOf(corners), canvas.size(), viewport).overlaps(within)) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture->deviceName_);
        sampleLevels(*batch.texture, batch.reduced);
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        pointAtVertices(firstQuad - batch.quads);
        glDrawElements(GL_TRIANGLES, batch.quads * static_cast<int>(kQuadTriangles.size()), GL_UNSIGNED_SHORT,
                       nullptr);
        ++drawCalls;
    }
    return drawCalls;
}

/// A picture drawn at its size or larger is sampled from its own level alone, whichever filter is set:
/// without the smaller levels a software device need not work out, pixel by pixel, which level each one
/// takes.
void GlDevice::sampleLevels(Texture& texture, bool reduced) {
    // The filter belongs to the texture object, so the flag remembers it between frames. The
    // texture must be bound already.
    const bool levels = reduced && texture.deviceHasLevels_;
    if (levels == texture.deviceSamplesLevels_) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    texture.deviceSamplesLevels_ = levels;
}

// Uniforms are kept per program and set on the current one, hence after `glUseProgram`. A program
// that does not use `alphaCutoff` has location -1, which GL ignores.
void GlDevice::use(const Batch& batch, Size canvasSize) const {
    const Program& colored = batch.shader == Shader::Gray ? gray_ : textured_;
    const Program& program = batch.clip.writeBit != 0 ? cutout_ : colored;
    glUseProgram(program.name);
    glUniform2f(program.pixelSize, 2 / canvasSize.width, 2 / canvasSize.height);
    glUniform1f(program.alphaCutoff, batch.clip.alphaCutoff);
}

}  // namespace engine
