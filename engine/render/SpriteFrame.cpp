#include "engine/render/SpriteFrame.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

struct SheetFrame {
    std::string sheet;
    SpriteFrame frame;
};

std::unordered_map<std::string, SheetFrame>& loadedFrames() {
    static auto* const instance = new std::unordered_map<std::string, SheetFrame>;
    return *instance;
}

Rect readRect(const Plist& entry) {
    const float scale = director().getContentScaleFactor();
    return {entry.number("x") / scale, entry.number("y") / scale, entry.number("width") / scale,
            entry.number("height") / scale};
}

}  // namespace

SpriteFrame SpriteFrame::whole(TexturePtr texture) {
    if (!texture) return {};
    return {texture, {{0, 0}, texture->size()}, texture->name()};
}

Rect SpriteFrame::uvOf(const Rect& part) const {
    if (!texture) return {};
    const auto [width, height] = texture->size();
    return {(rect.minX() + part.minX()) / width, (rect.maxY() - part.minY()) / height,
            part.size.width / width, -part.size.height / height};
}

namespace frames {

bool addSheet(const std::string& plistPath) {
    const Plist sheet = Plist::load(plistPath);
    const Plist entries = sheet.dictionary("frames");
    const TexturePtr texture = entries.empty() ? nullptr : textures::load(sheet.siblingFile("texture"));
    if (!texture) {
        reportMissing(plistPath);
        return false;
    }
    for (const std::string& name : entries.keys()) {
        loadedFrames()[name] = {plistPath, {texture, readRect(entries.dictionary(name)), name}};
    }
    return true;
}

void removeSheet(const std::string& plistPath) {
    std::erase_if(loadedFrames(), [&](const auto& entry) { return entry.second.sheet == plistPath; });
}

bool has(const std::string& name) {
    return loadedFrames().contains(name);
}

SpriteFrame find(const std::string& name) {
    if (const auto found = loadedFrames().find(name); found != loadedFrames().end())
        return found->second.frame;
    reportMissing(name);
    return {};
}

}  // namespace frames
}  // namespace engine
