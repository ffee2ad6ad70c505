#pragma once

#include "bench/Launch.h"

namespace bench {

// The busiest scene of each mode, played by touches (Modes.cpp).

Results playClassic(const desktop::Options& options);
/// The draw calls of a full board.
Results restClassic(const desktop::Options& options);
/// The logic of a stage, once it has come in and waits for a tap.
Results stepStageAtRest(const desktop::Options& options);
Results playStage(const desktop::Options& options);
Results playPuzzle(const desktop::Options& options);
Results playLinkStars(const desktop::Options& options);

// The program as a whole (Whole.cpp).

Results start(const desktop::Options& options);
Results tour(const desktop::Options& options);
Results minimise(const desktop::Options& options);
Results restOnMenu(const desktop::Options& options);
Results restOnModesHub(const desktop::Options& options);
/// The logic of the menu, once its opening has played.
Results stepMenuAtRest(const desktop::Options& options);
/// The same with the events' red packet up over the menu, its light turning behind the packet.
Results stepUnderPopUp(const desktop::Options& options);

}  // namespace bench
