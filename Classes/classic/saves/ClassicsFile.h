#pragma once

#include "app/Prelude.h"
#include "classic/saves/ClassicsData.h"

/// Stores the classic save slots: each game in a scrambled file of its own, and its starting score and prop
/// counters in a row of "classics.db".
class ClassicsFile {
public:
    static ClassicsFile& getInstance();

    /// A slot with no sound file comes back fresh. The single save of earlier versions moves into the first.
    ClassicSlots loadData();
    /// Replaces the slot's file at once, and its row in the background.
    void saveGame(const ClassicsData& slot);

    /// Marks the files of earlier versions, for the plain game (0) or a challenge, as holding no game.
    static void emptyOldSave(int eventSubMode);
    /// Writes the best score as earlier versions did.
    static void saveOldBestScore(int best);
    bool db_alterTable(std::string_view table, std::string_view column);

private:
    static bool migrateOldSave(ClassicsData& slot);
    bool db_OpenDatabase();
    void db_query(ClassicSlots& slots);
    void replaceRows(const ClassicSlots& slots);

    std::optional<Database> database_;
};
