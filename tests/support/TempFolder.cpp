/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it by relative name, and removes the tree at the end.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "kelvara-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern holds the real folder name only after this
    // call.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make " << pattern;
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool TempFolder::has(std::string_view name) const {
    return fs::exists(path_ / name);
}

std::string TempFolder::read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream file(path_ / name, std::ios::binary);
    EXPECT_TRUE(file << bytes << std::flush) << "cannot write " << name;
}
