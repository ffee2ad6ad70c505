/*
 * Reads XML property lists with libplist and answers lookups leniently: an unreadable list, a
 * missing key or a value of another kind gives an empty result or the fallback. Nested
 * dictionaries share ownership of the parsed tree instead of copying it.
 */
#include "engine/io/Plist.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>

#include "engine/io/Files.h"

namespace engine {
namespace {

using Allocated = std::unique_ptr<void, decltype(&std::free)>;

bool isDictionary(plist_t node) {
    return node && plist_get_node_type(node) == PLIST_DICT;
}

template <class T>
T valueOf(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

}  // namespace

Plist Plist::load(const std::string& path) {
    plist_t root = nullptr;
    if (const auto text = files::read(path))
        plist_from_xml(text->c_str(), static_cast<uint32_t>(text->size()), &root);
    Plist list;
    if (root) list.node_.reset(root, plist_free);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the folder is empty;
    // "ui/main.plist" gives "ui/".
    list.folder_ = path.substr(0, path.rfind('/') + 1);
    return list;
}

std::vector<std::string> Plist::keys() const {
    std::vector<std::string> keys;
    if (!isDictionary(node_.get())) return keys;
    const Allocated iterator(valueOf(node_.get(), plist_dict_new_iter), std::free);
    while (true) {
        char* key = nullptr;
        plist_dict_next_item(node_.get(), iterator.get(), &key, nullptr);
        if (!key) return keys;
        const Allocated owner(key, std::free);
        keys.emplace_back(key);
    }
}

Plist Plist::dictionary(const std::string& key) const {
    Plist inner = *this;
    // The aliasing constructor points at the item but holds the root, so the result stays valid
    // after the outer Plist is gone. An absent key gives a null node, which reads as empty.
    inner.node_ = std::shared_ptr<void>(node_, item(key));
    return inner;
}

float Plist::number(const std::string& key, float fallback) const {
    plist_t node = item(key);
    switch (plist_get_node_type(node)) {
        // libplist hands integers out unsigned: -1 arrives as 2^64 - 1, and the signed cast
        // restores it.
        case PLIST_UINT: return static_cast<float>(static_cast<int64_t>(valueOf(node, plist_get_uint_val)));
        case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val);
        case PLIST_REAL: {
            const auto real = static_cast<float>(valueOf(node, plist_get_real_val));
            // A real such as 1e300 is infinite as a float and so reads as the fallback.
            return std::isfinite(real) ? real : fallback;
        }
        default: return fallback;
    }
}

std::string Plist::siblingFile(const std::string& key) const {
    plist_t node = item(key);
    if (plist_get_node_type(node) != PLIST_STRING) return {};
    return folder_ + plist_get_string_ptr(node, nullptr);
}

void* Plist::item(const std::string& key) const {
    return isDictionary(node_.get()) ? plist_dict_get_item(node_.get(), key.c_str()) : nullptr;
}

}  // namespace engine
