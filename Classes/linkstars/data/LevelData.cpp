/*
 * Reads packages, levels and theme colours from CSV tables, and keeps each package's progress in
 * the settings under the package's key. The order of calls matters: levelBag opens the table that
 * loadLevelData reads, and loadLevelData sets the path count that listecolors needs before
 * getColorByType can answer with the theme's colours. Progress is handled as a copy: it is read,
 * changed, and written back whole.
 */
#include "linkstars/data/LevelData.h"

#include "app/Singleton.h"
#include "app/text/Strings.h"

namespace {

constexpr std::string_view kThemeKey = "Theme";
constexpr std::string_view kSoundKey = "sound_save";

CsvHelper openTable(std::string_view name) {
    return CsvHelper::openAndResolveFile(fmt::format("flowRes/data/{}.csv", name));
}

/// The file counts cells from 1.
std::vector<LinkPath> strLeveTolevel(std::string_view text) {
    std::vector<LinkPath> paths;
    for (const std::string& cells : stringSplit(text, ';')) {
        LinkPath& path = paths.emplace_back();
        for (const std::string& cell : stringSplit(cells, '|'))
            path.push_back(std::max(getIntValue(cell), 0) - 1);
    }
    return paths;
}

}  // namespace

LevelData* LevelData::getInstance() {
    return Singleton<LevelData>::get();
}

// Runs when the singleton is first made. Only static functions are called here, so nothing asks
// for the instance while it is still being built.
LevelData::LevelData() {
    for (const Bag& bag : bagData()) {
        if (bag.isFree()) unlock(bag.content);
    }
}

std::vector<Bag> LevelData::bagData() {
    const CsvHelper table = openTable("Package");
    std::vector<Bag> bags;
    bags.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        bags.push_back({.id = table.getNumber(row, "id"),
                        .name = table.getData(row, "name"),
                        .content = table.getData(row, "content"),
                        .state = table.getNumber(row, "state"),
                        .state_value = table.getNumber(row, "state_value"),
                        .count = table.getNumber(row, "count")});
    }
    return bags;
}

PackageProgress LevelData::getLevelList(const std::string& package) {
    return PackageProgress(settings::getString(package));
}

void LevelData::setLevelList(const PackageProgress& progress, const std::string& package) {
    settings::setString(package, progress.toString());
    settings::flush();
}

void LevelData::unlock(const std::string& package) {
    PackageProgress progress = getLevelList(package);
    // Any entry counts as progress, so unlocking a package again neither resets its results nor
    // writes the settings.
    if (progress.openCount() > 0) return;
    progress.open(1);
    setLevelList(progress, package);
}

void LevelData::levelBag(const std::string& package) {
    levelTable = openTable(package);
    levelCount = levelTable.rowCount();
}

LinkLevel LevelData::loadLevelData(int level) {
    // With 10 levels, 12 gives row 9 and 0 gives row 0. The lower bound is applied last, so an
    // empty table gives row 0 too, whose cells read as empty, and not a negative row.
    const int row = std::max(std::min(level, levelCount), 1) - 1;
    LinkLevel loaded{levelTable.getNumber(row, "row"), levelTable.getNumber(row, "col"),
                     strLeveTolevel(levelTable.getData(row, "data"))};
    if (!loaded.isPlayable()) {
        logError("link stars: level {} is refused: at most {} unbroken paths must cover its board", row + 1,
                 LinkLevel::kMaxPaths);
        loaded = {};
    }
    step = levelTable.getNumber(row, "step");
    board = levelTable.getNumber(row, "board");
    // The count has to be set before listecolors, which uses it as the bound of its loop.
    pathCount = loaded.pathCount();
    listecolors();
    return loaded;
}

void LevelData::listecolors() {
    const CsvHelper themeTable = openTable("Topic");
    const int theme = settings::getInt(kThemeKey);
    for (int color = 1; color <= pathCount; ++color) {
        // The stored theme is a row index from 0, while the colour columns count from 1: bcolor1,
        // bcolor2 and so on. Entries for colours above the path count are left as they were.
        themeColours[color] = PathColor::parse(themeTable.getData(theme, fmt::format("bcolor{}", color)));
    }
}

Color LevelData::getColorByType(int color, PathShade shade) const {
    const auto found = themeColours.find(color);
    // A colour that has not been loaded falls back to the default grey, 204 per channel as a dot,
    // 153 as a line and 102 as ground.
    return (found != themeColours.end() ? found->second : PathColor()).inShade(shade);
}

void LevelData::playEffect(std::string_view name) {
    if (settings::getBool(kSoundKey, true)) audio::playEffect(effectFile(name));
}

void LevelData::preloadEffect(std::string_view name) {
    // Preloads whatever the sound setting says; only playing looks at it.
    audio::preloadEffect(effectFile(name));
}

std::string LevelData::effectFile(std::string_view name) {
    return fmt::format("flowRes/music/{}.mp3", name);
}
