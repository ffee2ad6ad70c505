#pragma once

#include "app/Prelude.h"
#include "classic/saves/ClassicsData.h"

/// Base64 with "=" padding, as earlier versions stored their best score.
std::string Base64SaveData(std::string_view bytes);
/// Reads up to the first "=" or the first character that is no base64 digit.
std::string Base64ParseData(std::string_view text);
/// The path of a picture of the classic game's own folder; nothing shows one at present.
std::string classicImage(std::string_view name);

/// Stores the classic save slots: each game in a scrambled file of its own, and its starting score and prop
/// counters in a row of "classics.db".
class ClassicsFile {
public:
    static ClassicsFile& getInstance();

    /// A slot with no sound file comes back fresh. The single save of earlier versions moves into the first.
    /// A slot whose file is there but cannot be read comes back fresh too, but its file and row are kept.
    ClassicSlots loadData();
    /// Replaces the slot's file at once, and then its row in the background; a file that cannot be written
    /// leaves both as they were.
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
