#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

/// Turns the bare name of a picture or sound into its asset path.
///
/// A picture with words in it is stored once for each language, as "name_en.png", "name_ch.png" and
/// "name_ch_tra.png", and asked for as "name.png".
class ResourcePath {
public:
    /// Under "Images-android/": the picture itself if it loads, else its variant for the interface language.
    static std::string makeImagePath(std::string_view name);
    /// For folders whose pictures have no variants.
    static std::string makeImagePath(std::string_view dir, std::string_view name);
    /// As `makeImagePath`, under the link-stars folder "flowRes/".
    static std::string makeImageFlowRes(std::string_view name);
    /// Starts decoding these pictures, named as for `makeImagePath`, on a worker; a screen that will show
    /// them holds the answer. Which file each is, is told by the files alone, so nothing is decoded here.
    static textures::Preloaded preloadImages(std::span<const std::string_view> names);
    static std::string makeSoundPath(std::string_view name);
    static std::string makeResPath(std::string_view name) { return std::string(name); }
    static std::string makeFontPath(std::string_view name) { return std::string(name); }
};
