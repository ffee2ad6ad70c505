/*
 * Looks up the host's own messages, and the reasons for failed system calls, in tables compiled
 * into the program. Each row pairs a key with the same text in three languages, and one function
 * turns the language into a place within the row. `say` fills in the pattern found here, so a
 * text's placeholders must match the arguments that its callers pass.
 */
#include "desktop/Words.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace desktop {
namespace {

using engine::DeviceLanguage;

/// English, simplified Chinese, traditional Chinese.
using Texts = std::array<std::string_view, 3>;

// Placeholders are filled in order, so a translation has to keep the order of the arguments. For
// `TooFewFiles`, `fitOpenFiles` passes the limit reached and then the need: 32 and 64 give "32 at
// most, where it needs 64".
constexpr std::pair<Words, Texts> kPatterns[] = {
    {Words::NoAssets,
     {"the game's assets are not in {}", "游戏的资源文件不在 {} 中", "遊戲的資源檔不在 {} 中"}},
    {Words::NoHome,
     {"there is no home folder to keep the saves in, neither in HOME nor for this user; name a folder with "
      "--data-dir",
      "没有可以保存进度的主文件夹：HOME 中没有，这个用户也没有；请用 --data-dir 指定一个文件夹",
      "沒有可以儲存進度的主資料夾：HOME 中沒有，這個使用者也沒有；請用 --data-dir 指定一個資料夾"}},
    {Words::EmptyDataFolder,
     {"the name of the data folder is empty", "数据文件夹的名称是空的", "資料夾的名稱是空的"}},
    {Words::PathTooLong,
     {"the path of the data folder is too long for the saves: {} bytes, where {} is the most",
      "数据文件夹的路径太长，无法保存进度：{} 字节，最多 {} 字节",
      "資料夾的路徑太長，無法儲存進度：{} 位元組，最多 {} 位元組"}},
    {Words::CannotWriteData,
     {"cannot write to the data folder {}: {}", "无法写入数据文件夹 {}：{}", "無法寫入資料夾 {}：{}"}},
    {Words::CannotOpenLock,
     {"cannot open the lock file {}: {}", "无法打开锁文件 {}：{}", "無法開啟鎖定檔 {}：{}"}},
    {Words::AnotherCopy,
     {"another copy is already running on {}", "已有另一个游戏正在使用 {}", "已有另一個遊戲正在使用 {}"}},
    {Words::CannotOpenWindow, {"cannot open a window: {}", "无法打开窗口：{}", "無法開啟視窗：{}"}},
    {Words::NoMemory,
     {"there is not enough memory for the game to go on; the play so far is saved",
      "内存不足，游戏无法继续；目前的进度已保存", "記憶體不足，遊戲無法繼續；目前的進度已儲存"}},
    {Words::NoMemoryForWindow,
     {"there is not enough memory to open a window", "内存不足，无法打开窗口", "記憶體不足，無法開啟視窗"}},
    {Words::TooFewFiles,
     {"the game may open too few files at once: {} at most, where it needs {} (see ulimit -n)",
      "游戏可以同时打开的文件太少：最多 {} 个，而游戏需要 {} 个（见 ulimit -n）",
      "遊戲可以同時開啟的檔案太少：最多 {} 個，而遊戲需要 {} 個（見 ulimit -n）"}},
    {Words::DamagedAssets,
     {"some of the game's files are missing or damaged: {}", "游戏的部分文件缺失或已损坏：{}",
      "遊戲的部分檔案遺失或已損壞：{}"}},
};

// Codes may share a text, as EACCES and EPERM do. One without a row is left to `strerror`.
constexpr std::pair<int, Texts> kCauses[] = {
    {EACCES, {"permission denied", "没有权限", "沒有權限"}},
    {EPERM, {"permission denied", "没有权限", "沒有權限"}},
    {ENOENT, {"no such file or folder", "没有这个文件或文件夹", "沒有這個檔案或資料夾"}},
    {ENOTDIR, {"a file is in the way of a folder", "有文件挡住了文件夹的位置", "有檔案擋住了資料夾的位置"}},
    {EISDIR, {"it is a folder", "这是一个文件夹", "這是一個資料夾"}},
    {EROFS, {"the device is read-only", "设备是只读的", "裝置是唯讀的"}},
    {ENOSPC, {"no space is left on the device", "设备上没有剩余空间", "裝置上沒有剩餘空間"}},
    {EMFILE, {"too many open files", "打开的文件太多", "開啟的檔案太多"}},
    {ENOMEM, {"not enough memory", "内存不足", "記憶體不足"}},
};

// The numbers are places in `Texts` and must follow its order. A language without texts of its own
// gets English.
std::size_t indexOf(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::ChineseMainland: return 1;
        case DeviceLanguage::ChineseElsewhere: return 2;
        default: return 0;
    }
}

}  // namespace

// The view points at a literal, so it stays valid for the whole run.
std::string_view pattern(DeviceLanguage language, Words words) {
    for (const auto& [which, texts] : kPatterns) {
        if (which == words) return texts[indexOf(language)];
    }
    // Reached for a value without a row; `say` then yields an empty string.
    return {};
}

std::string cause(DeviceLanguage language, int error) {
    for (const auto& [which, texts] : kCauses) {
        if (which == error) return std::string(texts[indexOf(language)]);
    }
    // These words follow the locale of the process, not `language`. They are copied into the
    // returned string, since a later call may overwrite them.
    return std::strerror(error);
}

}  // namespace desktop
