#pragma once

#include <memory>
#include <string_view>

struct SDL_Surface;

/// PNG files, read only when their chunks are whole. The system's decoder trusts the chunk lengths it reads
/// and, at the end of a short file, keeps reading what is no longer there: one damaged picture would hang
/// the game.
namespace engine::png {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Whether the bytes hold a PNG signature and then whole chunks with good checksums, the header first, as
/// far as the end chunk, for a picture of a size that a texture can have.
bool isWhole(std::string_view bytes);

/// The picture, decoded as PNG whatever its bytes resemble; null when it is not whole or not decodable.
Surface decode(std::string_view bytes);

}  // namespace engine::png
