#pragma once

#include <json/json.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// The numbers that a server may sensibly send. One outside its range, or a text that is no whole number,
/// makes its element invalid as a malformed element is; a missing one reads as 0, as it always has.
struct ReplyRange {
    std::int64_t least;
    std::int64_t most;

    constexpr bool holds(std::int64_t number) const { return number >= least && number <= most; }
};

namespace reply_range {

/// Lucky stars that something costs.
inline constexpr ReplyRange kPrice{0, 100'000};
/// Props or lucky stars given at once.
inline constexpr ReplyRange kAmount{0, 100'000};
/// Uses, days, stages, levels and other things counted.
inline constexpr ReplyRange kCount{0, 1'000'000};
/// A score to reach.
inline constexpr ReplyRange kScore{0, 1'000'000'000};
/// A chance among others. A negative weight counts against them.
inline constexpr ReplyRange kWeight{-1'000'000, 1'000'000};
/// A number that names a kind or a group, which only an int bounds.
inline constexpr ReplyRange kName{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

}  // namespace reply_range

/// Reads the numbers of one reply, and remembers whether every one was a number in its range.
class ReplyNumbers {
public:
    /// A number in JSON, or written as text.
    int read(const Json::Value& object, std::string_view key, ReplyRange range);
    /// A number written as text, as in a table.
    int read(std::string_view text, ReplyRange range);

    bool allInRange() const { return allInRange_; }

private:
    int checked(std::optional<std::int64_t> number, ReplyRange range);

    bool allInRange_ = true;
};
