#pragma once

#include "rewards/Popups.h"

/// What a star gas station gives: one list for claiming at once, or the other after a video.
struct StationOffer {
    std::vector<Prize> claim;
    std::vector<Prize> video;
};

/// Both lists are empty for a stage without a station.
StationOffer stationOfferAt(int stage);
