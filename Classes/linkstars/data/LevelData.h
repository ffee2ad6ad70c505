#pragma once

#include "app/Prelude.h"
#include "linkstars/data/CsvHelper.h"
#include "linkstars/data/PackageProgress.h"
#include "linkstars/data/PathColor.h"
#include "linkstars/rules/LinkLevel.h"

/// A package of levels.
struct Bag {
    int id = 0;
    std::string name;
    /// The package's key: it names the level file, the stored progress and the title's text.
    std::string content;
    int state = 0;
    /// The position of the package that opens this one, from 1.
    int state_value = 0;
    int count = 0;

    bool isFree() const { return state == 0 || state == 2; }
    /// By its prerequisite or by a video. A package that is neither this nor free never opens.
    bool isUnlockable() const { return state == 1; }
};

enum class LinkScreen { None, SelectBagLayer, LevelsLayer, GamePlay };

/// Everything that link stars reads from its data files or keeps between runs.
class LevelData {
public:
    static LevelData* getInstance();

    /// Opens the first level of each free package.
    LevelData();

    static std::vector<Bag> bagData();

    static PackageProgress getLevelList(const std::string& package);
    static void setLevelList(const PackageProgress& progress, const std::string& package);
    /// Opens the first level, unless the package has progress already.
    static void unlock(const std::string& package);

    /// Opens a package's level file.
    void levelBag(const std::string& package);

    /// The nearest level that the open package has, with its targets and colours. One that cannot be played
    /// is logged and comes back empty.
    LinkLevel loadLevelData(int level);

    /// Reads the theme's colours for the paths of the loaded level.
    void listecolors();
    Color getColorByType(int color, PathShade shade) const;

    static void playEffect(std::string_view name);
    /// Decodes it now, so that playing it later takes no time.
    static void preloadEffect(std::string_view name);

    int levelCount = 0;
    /// A perfect result takes at most `step` moves and fills at least `board` percent.
    int step = 0;
    int board = 0;
    LinkScreen lastScreen = LinkScreen::None;

private:
    static std::string effectFile(std::string_view name);

    CsvHelper levelTable;
    int pathCount = 0;
    std::map<int, PathColor> themeColours;
};
