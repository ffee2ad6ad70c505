/*
 * Builds asset paths by joining a folder and a name, and for pictures decides between the shared
 * file and the one for the current language. That decision is made by loading the picture when one
 * path is wanted, and by looking for the file when many are prepared ahead.
 */
#include "app/ResourcePath.h"

#include "app/Prelude.h"
#include "app/text/LanguageUtil.h"
#include "app/text/Strings.h"

namespace {

constexpr std::string_view kImageFolder = "Images-android/";

std::string picturePath(std::string_view folder, std::string_view name, bool isShared) {
    // With "title.png" a shared picture gives "title.png" again, while an unshared one gives
    // "title" and a suffix such as "_en.png".
    return fmt::format("{}{}{}", folder, stringRemoveExtension(name),
                       isShared ? ".png" : LanguageUtil::pictureSuffix());
}

/// A picture that loads stays in the cache for the sprite that is about to show it.
std::string picturePath(std::string_view folder, std::string_view name) {
    return picturePath(folder, name, textures::load(fmt::format("{}{}", folder, name)) != nullptr);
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

textures::Preloaded ResourcePath::preloadImages(std::span<const std::string_view> names) {
    std::vector<std::string> paths;
    for (const std::string_view name : names) {
        // Loading here, as `makeImagePath` does, would decode on the calling thread and defeat the
        // preloading.
        const bool isShared = files::exists(fmt::format("{}{}", kImageFolder, name));
        paths.push_back(picturePath(kImageFolder, name, isShared));
    }
    return textures::Preloaded(std::move(paths));
}

std::string ResourcePath::makeSoundPath(std::string_view name) {
    return fmt::format("Sounds/{}", name);
}
