#pragma once

#include <span>
#include <string>
#include <vector>

#include "stage/data/HCSVFile.h"
#include "stage/rules/StageInfo.h"

/// The stage mode's three tables. The first row of each file is a header.
namespace stage {

inline constexpr std::string_view kStageTableFile = "stageData.csv";

/// The record of collected gifts has one bit for each.
inline constexpr int kMaxGifts = 32;

std::vector<STAGE_INFO> stagesOf(const HCSVFile& file);

/// Whether there are stages, and each has a board to tap, room to rise and scores in order.
bool isPlayable(std::span<const STAGE_INFO> stages);

/// The downloaded table if there is a playable one, else the one that came with the game.
std::vector<STAGE_INFO> loadStages();
std::vector<STAGEPOINT_INFO> loadGifts();
std::vector<std::string> loadTips();

}  // namespace stage
