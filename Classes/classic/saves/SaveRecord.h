#pragma once

#include <string>
#include <string_view>

#include "classic/saves/ClassicsData.h"

inline constexpr std::size_t kSlotRecordSize = 1224;

/// The bytes of a slot's file, before scrambling.
std::string encodeSlotRecord(const ClassicsData& slot);

/// Fills in what a slot's file holds. Bytes of the wrong length change nothing and answer false. A record
/// whose game makes no sense keeps its best score and progress, but offers no game to resume.
bool decodeSlotRecord(std::string_view bytes, ClassicsData& slot);

/// A best score that no game can have reached counts as none.
int reachableBestScore(int best);

/// The same for the single saved game of earlier versions.
bool decodeOldRecord(std::string_view bytes, ClassicsData& slot);
