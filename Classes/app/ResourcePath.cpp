#include "app/ResourcePath.h"

#include "app/Prelude.h"
#include "app/text/LanguageUtil.h"
#include "app/text/Strings.h"

namespace {

constexpr std::string_view kImageFolder = "Images-android/";

/// A picture that loads stays in the cache for the sprite that is about to show it.
std::string picturePath(std::string_view folder, std::string_view name) {
    const bool isShared = textures::load(fmt::format("{}{}", folder, name)) != nullptr;
    return fmt::format("{}{}{}", folder, stringRemoveExtension(name),
                       isShared ? ".png" : LanguageUtil::pictureSuffix());
}

}  // namespace

std::string ResourcePath::makeImagePath(std::string_view name) {
    return picturePath(kImageFolder, name);
}

std::string ResourcePath::makeImagePath(std::string_view dir, std::string_view name) {
    return fmt::format("{}{}/{}", kImageFolder, dir, name);
}

std::string ResourcePath::makeImageFlowRes(std::string_view name) {
    return picturePath("flowRes/", name);
}

std::string ResourcePath::makeSoundPath(std::string_view name) {
    return fmt::format("Sounds/{}", name);
}
