#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A dictionary of a property list. Whatever is absent or of another type reads as empty.
class Plist {
public:
    static Plist load(const std::string& path);

    bool empty() const { return keys().empty(); }
    std::vector<std::string> keys() const;
    Plist dictionary(const std::string& key) const;
    /// An integer, a real or a bool.
    float number(const std::string& key, float fallback = 0) const;
    /// The path of the file that the key names, which lies beside the list.
    std::string siblingFile(const std::string& key) const;

private:
    void* item(const std::string& key) const;

    /// Shares ownership of the whole list.
    std::shared_ptr<void> node_;
    std::string folder_;
};

}  // namespace engine
