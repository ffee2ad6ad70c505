#pragma once

#include <cstdint>

/// What a row of the timed-event table is about, and so what its `level` means. The numbers are stored.
enum class PopType {
    Level = 0,          ///< The player's level to reach.
    Stage = 1,          ///< A classic stage.
    FreeGift = 2,       ///< No level: `award` lucky stars during the window.
    StarUnion = 3,      ///< The StarUnion score to reach.
    HeartsPlays = 4,    ///< Free plays left of the first event sub-mode.
    RefillPlays = 5,    ///< Free plays left of the second.
    Marker = 6,         ///< Counts only with level 6.
    Skin = 7,           ///< The skin's number.
    ValueGift = 8,      ///< The gift's value.
    BonusGift = 9,      ///< The value that earns the bonus.
    EndlessCount = 12,  ///< A count in the stage mode.
    EndlessStage = 13,  ///< A stage of the stage mode.
};

/// How far a row has come. The stage mode's two types count in that field instead.
enum Complete : int { kCountCompleted = -1, kRowNew = 0, kRowShown = 1, kRowCompleted = 2 };

/// A row of the timed-event table.
struct lotteryItem {
    static constexpr int kNoRow = -1;

    int id = kNoRow;
    PopType type = PopType::Level;
    int level = 0;
    /// The prize: a `PROPTYPE` and how many.
    int props = 0;
    int award = 0;
    /// The window, by the device's clock.
    std::int64_t begin = 0;
    std::int64_t end = 0;
    int complete = kRowNew;
    int times = 0;
};
