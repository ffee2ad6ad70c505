// Pictures: every texture, sprite sheet's picture, particle picture and the window's icon is decoded here.

#include "engine/render/Texture.h"
#include "fuzz/Fuzzing.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzing::plant("picture.png", fuzzing::textOf(data, size));
    engine::textures::load(path);
    engine::textures::remove(path);
    return 0;
}
