#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new empty folder that goes, with all it holds, when this does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ / name; }

    bool has(std::string_view name) const;

    /// Empty if there is no such file.
    std::string read(std::string_view name) const;

    /// Makes the folders on the way.
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};
