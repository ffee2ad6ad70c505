#pragma once

#include "starunion/model/StarUnionManager.h"
#include "starunion/model/UnionKeys.h"

/// What `JsonFile` last read.
struct StarUnionSaveData {
    int highScore = 0;
    int curScore = 0;
    std::array<int, StarUnionManager::kSlotCount> alternativeIds{};
    bool hasSave = false;
    /// At `indexOf`.
    std::array<StarUnionBlockColor, kBoardCells> colors{};
    /// How far the refresh tutorial has come; 0 before it has begun.
    int guideStep = 0;

    /// The save holds the cells column by column.
    static constexpr int indexOf(GridCell cell) { return cell.col * kBoardSide + cell.row; }
};

inline StarUnionSaveData& unionSave() {
    return *Singleton<StarUnionSaveData>::get();
}

/// The mode's two files in the writable folder. The writers answer whether the file was written.
class JsonFile {
public:
    /// Writes the game under way, unless it has no score or has been cleared since its last gain.
    static bool writeFile(std::string_view name);
    /// Leaves only the best score in the file.
    static bool clearSaveDataFile(std::string_view name);

    /// Reads the best score into the model too. True when the file holds a sound game to resume.
    static bool readAndParseFile(std::string_view name);
    /// The same, leaving the model alone.
    static bool readHighScore(std::string_view name);
    static bool readCurScore(std::string_view name);

    static bool writeNewGuideFile(std::string_view name);
    static int readNewGuideFile(std::string_view name);
};
