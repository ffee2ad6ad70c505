/*
 * Checks what the star union mode writes to its save and guide files and what it accepts from
 * them. Tests put a file in place, then play or call JsonFile without a game, and compare the file
 * or the state of starUnion() afterwards. A refused save can still pass on its best score, and a
 * finished or abandoned game leaves only that score behind. Most saves are compared as whole
 * texts, so a change of format shows up here.
 */
#include "tests/starunion/UnionGame.h"
#include "tests/support/Garbling.h"

namespace {

using UnionSaves = UnionGame;

const Rows kBoard{"12........", "3.......45"};

// Changes the first match only. A missing part fails the test, but EXPECT does not stop the
// function, so the text then comes back unchanged.
std::string replaced(std::string text, std::string_view part, std::string_view by) {
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.replace(at, part.size(), by);
}

TEST_F(UnionSaves, EveryWayOfLeavingKeepsTheGameByteForByte) {
    const std::map<std::string, Play> ways{
        {"back key", [](Player& player) { player.pressBack(); }},
        {"pause panel",
         [](Player& player) {
             player.pressMenu();
             player.tap("un_pauseuihomebtn.png");
         }},
        {"closing", [](Player&) {}},
        {"closing in the shop",
         [](Player& player) {
             player.tap("starPointBack.png");
             player.waitForScene();
         }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        resumeWith(saveText(kBoard, {kLyingTwo, kSingle, kSquare}, 45, 120), [&](Player& player) {
            dropPiece(player, 1, {2, 1});
            leave(player);
            player.wait(1);
            // Plain closing does nothing in its step, so the play screen is still up; the other
            // ways have left it by now.
            EXPECT_EQ(StarUnionPlayUI::isShowStarUnionPlayUI, name == "closing");
        });
        // The single is colour 8 and starts a third row. Its slot is empty and the score has gone
        // from 45 to 46.
        EXPECT_EQ(saves.read(kSave),
                  saveText({kBoard[0], kBoard[1], ".8........"}, {kLyingTwo, kNone, kSquare}, 46, 120));
        resume([](Player& player) {
            EXPECT_EQ(starUnion().curScore, 46);
            EXPECT_TRUE(player.sees("46"));
            EXPECT_EQ(filledCells(), 6);
            EXPECT_EQ(starUnion().blockAt({2, 1})->color, StarUnionBlockColor::Purple);
            EXPECT_EQ(starUnion().getCurrentPatternByIndex(0)->id, kLyingTwo);
            EXPECT_EQ(starUnion().getCurrentPatternByIndex(1), nullptr);
            EXPECT_EQ(starUnion().getCurrentPatternByIndex(2)->id, kSquare);
        });
    }
}

TEST_F(UnionSaves, AGameSavedInMidDealDealsAndKeepsItsPrices) {
    // The play ends right after the tap, before new pieces arrive, so the save shows three empty
    // slots.
    resumeWith(saveText(kBoard, {kSingle, kSingle, kSingle}, 45),
               [](Player& player) { player.tap("su_refresh.png"); });
    ASSERT_EQ(saves.read(kSave), saveText(kBoard, {kNone, kNone, kNone}, 45));
    resume([](Player& player) {
        waitForDeal(player);
        EXPECT_FALSE(starUnion().isTrayEmpty());
        // The first refresh cost 6 and the next costs 7. The save text has no field for this, so
        // the price must be kept outside it.
        EXPECT_EQ(StarUnionPlayUI::getNeedLuckyStarsWithRefresh(), 7);
    });
}

TEST_F(UnionSaves, AMalformedGameIsNoSaveButKeepsItsBestScore) {
    const Tray tray{kSingle, kSingle, kSingle};
    // Each text breaks one rule or more. A full row would have been cleared in play; "z" becomes
    // colour 74 and "!" colour -15; then come missing fields and wrong types. 4294967296 is 2 to
    // the power of 32, so its low 32 bits are all zero, and 5.5 is no whole score.
    for (const std::string& text : {
             saveText({"1111111111"}, tray, 5, 77),
             saveText({"z........."}, tray, 5, 77),
             saveText({"!........."}, tray, 5, 77),
             std::string(R"({"highscore":77,"ishassave":1,"alternative":[{},{},{}],"block":[{"color":9}]})"),
             std::string(R"({"highscore":77,"ishassave":1,"alternative":3,"block":"x"})"),
             // Numbers that no int holds, which would otherwise read as 0: a score, a red star, a single.
             replaced(saveText({"1........."}, tray, 5, 77), R"("curscore":5)",
                      R"("curscore":1000000000000)"),
             replaced(saveText({"1........."}, tray, 5, 77), R"({"color":1})", R"({"color":4294967296})"),
             replaced(saveText({"1........."}, tray, 5, 77), R"({"id":0})", R"({"id":-4294967296})"),
             replaced(saveText({"1........."}, tray, 5, 77), R"("curscore":5)", R"("curscore":5.5)"),
         }) {
        saves.write(kSave, text);
        withoutGame([&] {
            EXPECT_FALSE(JsonFile::readAndParseFile(kSave)) << text;
            // The best score is read even though the game beside it is refused.
            EXPECT_EQ(starUnion().highScore, 77);
            // A folder that does not exist makes the write fail, which must be reported and not
            // ignored.
            EXPECT_FALSE(JsonFile::clearSaveDataFile("no/such/folder.json"));
        });
    }
}

TEST_F(UnionSaves, AGarbledFileIsKeptAsideByteForByteWhenAnythingIsSavedOverIt) {
    struct File {
        std::string_view name;
        std::string whole;
        // Reads the damaged file, which must yield nothing, and then writes over it, which must
        // first set the old bytes aside.
        std::function<void()> readAndWrite;
    };
    const std::vector<File> files{
        {kSave, saveText(kBoard, {kSingle, kSingle, kSingle}, 5, 4321),
         [] {
             EXPECT_FALSE(JsonFile::readAndParseFile(kSave));
             EXPECT_TRUE(JsonFile::clearSaveDataFile(kSave));
         }},
        {union_key::kGuideFile, R"({"newguide":1004})",
         [] {
             EXPECT_EQ(JsonFile::readNewGuideFile(union_key::kGuideFile), 0);
             EXPECT_TRUE(JsonFile::writeNewGuideFile(union_key::kGuideFile));
         }},
    };
    for (const File& file : files) {
        // Counts the copies of one file, since each new copy gets its own name: ".corrupt", then
        // ".corrupt2", ".corrupt3" and so on. No earlier copy may be overwritten.
        int kept = 0;
        for (const Damage damage : kEveryDamage) {
            for (const unsigned seed : {1U, 2U, 3U}) {
                const std::string damaged = garbled(file.whole, damage, seed);
                SCOPED_TRACE(damaged);
                saves.write(file.name, damaged);
                withoutGame(file.readAndWrite);
                const std::string aside = fmt::format("{}.corrupt", file.name);
                EXPECT_EQ(saves.read(++kept == 1 ? aside : fmt::format("{}{}", aside, kept)), damaged);
            }
        }
    }
}

TEST_F(UnionSaves, AScoreBeyondAnIntIsNoGameToOffer) {
    saves.write(kSave, replaced(saveText(kBoard, {kSingle, kSingle, kSingle}, 5, 77), R"("curscore":5)",
                                R"("curscore":1000000000000)"));
    play([](Player& player) {
        tapModeRow(player);
        player.wait(1);
        // No question is asked, and an empty board opens directly.
        EXPECT_FALSE(player.sees(localized("confirm")));
        EXPECT_TRUE(player.sees("su_playuipausebtn.png"));
        EXPECT_EQ(filledCells(), 0);
    });
}

TEST_F(UnionSaves, ScoresBelowNothingAreNone) {
    const Tray tray{kSingle, kSingle, kSingle};
    // The negative score makes the game invalid, and the negative best is read as 0 instead of
    // -77.
    saves.write(kSave, saveText({"1........."}, tray, -5, -77));
    withoutGame([&] {
        EXPECT_FALSE(JsonFile::readAndParseFile(kSave));
        EXPECT_EQ(starUnion().highScore, 0);
    });
}

TEST_F(UnionSaves, GivingUpASavedGameKeepsItsScoreAsTheBest) {
    saves.write(kSave, saveText(kBoard, {kSingle, kSingle, kSingle}, 300, 120));
    play([](Player& player) {
        tapModeRow(player);
        // The menu still shows the stored best, although the saved game has already reached 300.
        EXPECT_TRUE(player.sees("Best: 120"));
        player.wait(0.5);
        player.tap(localized("cancel"));
        player.waitFor("su_playuipausebtn.png");
        EXPECT_EQ(filledCells(), 0);
        // This is the opening tray of a new game, not the single from the save.
        EXPECT_EQ(starUnion().getCurrentPatternByIndex(2)->id, kLyingFive);
    });
    // The 300 becomes the best on giving up, and the new game is not stored while nothing has been
    // placed.
    EXPECT_EQ(saves.read(kSave), clearedText(300));
}

TEST_F(UnionSaves, AFinishedGameIsNotOfferedAgain) {
    for (const char* exit : {"un_pauseuihomebtn.png", "un_pauseuinewgamebtn.png"}) {
        // The square fits nowhere, so the game is over as soon as it is taken up. Its 45 points
        // leave the best at 120.
        resumeWith(saveText(chequeredBoard(), {kSquare, kNone, kNone}, 45, 120), [&](Player& player) {
            player.waitFor(localized("NoMovesLeft"));
            player.tap(exit);
            player.waitForScene();
        });
        EXPECT_EQ(saves.read(kSave), clearedText(120)) << exit;
    }
}

TEST_F(UnionSaves, AGameRevivedAfterARecordSurvivesTheBackKey) {
    // With 200 points against a best of 120, the game ends at once with a record. That must not
    // leave it marked as finished after the revive.
    resumeWith(saveText(chequeredBoard(), {kSquare, kNone, kNone}, 200, 120), [](Player& player) {
        player.waitFor(localized("newGameRecord"));
        player.tap(localized("revive"));
        // Room for whatever is dealt.
        for (StarUnionBlock* block : starUnion().blocks) block->isOccupied = false;
        waitForDeal(player);
        EXPECT_EQ(g_mainLayer->luckyStars, 50 - 6);
        player.pressBack();
        player.waitForScene();
        EXPECT_FALSE(StarUnionPlayUI::isShowStarUnionPlayUI);
    });
    // Only the start is compared, because the newly dealt tray further on is not known.
    EXPECT_THAT(saves.read(kSave), testing::StartsWith(R"({"highscore":200,"ishassave":1,"curscore":200,)"));
}

}  // namespace
