/*
 * Turns a save slot into a fixed-length record and back, and reads the older, shorter record too.
 * One routine checks and copies the game for both formats, with a Layout telling it where the
 * cells lie. Length is checked before any word is read, since wordAt does no bounds check of its
 * own.
 */
#include "classic/saves/SaveRecord.h"

#include <cstdint>

#include "classic/board/Scoring.h"

namespace {

// Both records are rows of 32-bit little-endian words that begin alike.
enum Word { kStage, kScore, kState, kBestScore, kMaxStage, kFlags };

struct Layout {
    int firstCell;
    int wordsPerCell;

    // In the slot layout cell 10 starts at word 6 + 10 * 3 = 36; in the old one at word 3 + 10 =
    // 13.
    constexpr int cellWord(int cell) const { return firstCell + cell * wordsPerCell; }
    constexpr std::size_t size() const { return cellWord(kBoardCells) * sizeof(std::int32_t); }
};

constexpr Layout kSlotLayout{6, 3};
// Cells begin at word 3 here, so kBestScore, kMaxStage and kFlags would read cell colors in an old
// record. Only the first three words are common to both.
constexpr Layout kOldLayout{3, 1};
// With 100 cells the sizes are (6 + 300) * 4 = 1224 and (3 + 100) * 4 = 412 bytes.
static_assert(kSlotLayout.size() == kSlotRecordSize && kOldLayout.size() == 412);

constexpr int kEmptyCell = -1;

void appendWords(std::string& bytes, std::initializer_list<std::int32_t> words) {
    for (const std::int32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
}

std::int32_t wordAt(std::string_view bytes, int index) {
    std::uint32_t word = 0;
    // Goes from the highest byte down, undoing appendWords. The cast to an unsigned byte matters:
    // a negative char would otherwise spread its sign over the bytes already read.
    for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<std::uint8_t>(bytes[index * 4 + i]);
    return static_cast<std::int32_t>(word);
}

bool isReachableStage(int stage) {
    return stage >= 0 && stage <= kLastStage;
}

/// Copies the game into `slot` if all of it is sound and within what play can reach.
bool decodeGame(std::string_view bytes, Layout layout, ClassicsData& slot) {
    const auto state = static_cast<ResumePoint>(wordAt(bytes, kState));
    if (state != ResumePoint::StageIntro && state != ResumePoint::Play) return false;
    const int stage = wordAt(bytes, kStage);
    const int score = wordAt(bytes, kScore);
    // The stage is checked first, so mostScoreThrough is never asked about one out of range.
    if (!isReachableStage(stage) || score < 0 || score > mostScoreThrough(stage)) return false;

    // Cells are gathered in a local grid, so a bad color in the last cell still leaves the slot
    // untouched.
    ColorGrid cells;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const int color = wordAt(bytes, layout.cellWord(cell));
        if (color < kEmptyCell || color >= kBlockColorCount) return false;
        if (color != kEmptyCell) cells[cell] = static_cast<BlockColor>(color);
    }
    slot.stage = stage;
    slot.score = score;
    slot.state = state;
    slot.cells = cells;
    return true;
}

}  // namespace

int reachableBestScore(int best) {
    return best >= 0 && best <= mostScoreThrough(kLastStage) ? best : 0;
}

std::string encodeSlotRecord(const ClassicsData& slot) {
    std::string bytes;
    // The lowest byte of the flags word is locked, the next is inProgress: both set give 1 + 256 =
    // 257.
    appendWords(bytes, {slot.stage, slot.score, static_cast<int>(slot.state), slot.bestScore, slot.maxStage,
                        slot.locked | slot.inProgress << 8});
    for (const auto& color : slot.cells) {
        // Only the first of a cell's three words is read back by decodeGame.
        appendWords(bytes, {color ? static_cast<int>(*color) : kEmptyCell, color ? 0 : kEmptyCell, 0});
    }
    return bytes;
}

bool decodeSlotRecord(std::string_view bytes, ClassicsData& slot) {
    if (bytes.size() != kSlotLayout.size()) return false;
    const int flags = wordAt(bytes, kFlags);
    const int maxStage = wordAt(bytes, kMaxStage);
    slot.maxStage = isReachableStage(maxStage) ? maxStage : 0;
    slot.bestScore = reachableBestScore(wordAt(bytes, kBestScore));
    slot.locked = (flags & 0xff) != 0;
    // decodeGame stands first so that it runs even when the progress flag is clear, and the stage,
    // score and cells are still filled in.
    slot.inProgress = decodeGame(bytes, kSlotLayout, slot) && (flags & 0xff00) != 0;
    return true;
}

bool decodeOldRecord(std::string_view bytes, ClassicsData& slot) {
    if (bytes.size() != kOldLayout.size()) return false;
    // A game that fails the checks still answers true, which lets migrateOldSave go on to the old
    // best score.
    slot.inProgress = decodeGame(bytes, kOldLayout, slot);
    slot.maxStage = slot.stage;
    return true;
}
