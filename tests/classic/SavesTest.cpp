/*
 * Checks what survives when a classic game is left, closed, lost, revived or finds its saves
 * damaged. Most tests plant a save, then play it in one or more runs of the game through play and
 * resumeWith, while withoutGame touches the files between runs, and remember and recall carry text
 * from one run to the next. A game lives in two stores: the slot's file holds board, score, stage,
 * state and best score, and the database holds the stage's starting score and the use counters.
 * Several tests ruin one store and expect the other to carry on. The rest cover the byte layout of
 * the record and the move of the older save.dat and hiscore.txt into the first slot.
 */
#include "app/CappedSum.h"
#include "app/storage/CryptoFile.h"
#include "app/text/LanguageUtil.h"
#include "classic/board/ClassicsScore.h"
#include "classic/board/Scoring.h"
#include "classic/saves/ClassicsFile.h"
#include "classic/saves/SaveRecord.h"
#include "classic/states/LifeLayer.h"
#include "classic/states/SettleAccountsLayer.h"
#include "tests/classic/ClassicGame.h"

namespace {

using ClassicSaves = ClassicGame;

// The old save is a plain run of 32-bit words in the machine's byte order, put through CryptoFile.
void writeWords(const char* file, const std::vector<std::int32_t>& words) {
    CryptoFile(files::writable(file)).write(std::as_bytes(std::span(words)));
}

/// Stage 4 in play at 5200 points, with two red stars and a green one.
/// What the menu offers to continue, as a line that two runs can compare.
std::string offeredGame(const ClassicsData& slot) {
    return slot.inProgress ? fmt::format("stage {} at {}", slot.stage, slot.score) : "no game";
}

// Three words lead: the stage counted from 0, the score and the state, where 2 is
// ResumePoint::Play. One word for every cell follows from the bottom left, 0 for red, 1 for green
// and -1 for empty, so this board reads RRG.
std::vector<std::int32_t> oldRecord() {
    std::vector<std::int32_t> words{3, 5200, 2, 0, 0, 1};
    words.resize(3 + kBoardCells, -1);
    return words;
}

// The length is six words of 4 bytes and 100 cells of 12 bytes: 24 + 1200 = 1224. Saves on disk
// depend on these offsets, so a field that moves makes them unreadable or, worse, readable as
// something else.
TEST(ClassicRecord, EveryFieldLiesAtItsOffset) {
    const ClassicsData game{.stage = 3,
                            .score = 0x00010203,
                            .state = ResumePoint::Play,
                            .bestScore = 9,
                            .maxStage = 7,
                            .locked = false,
                            .inProgress = true,
                            .cells = gridOf({"P.", ".B"})};
    const std::string bytes = encodeSlotRecord(game);
    ASSERT_EQ(bytes.size(), 1224);
    // Words are little-endian, so 0x00010203 is stored as 3, 2, 1, 0, and \11 is octal for 9. The
    // two flags take one byte each, at 20 and 21. The length 24 is given because the literal has
    // zero bytes in it, at which a plain C string would end.
    EXPECT_EQ(bytes.substr(0, 24), std::string("\3\0\0\0\3\2\1\0\2\0\0\0\11\0\0\0\7\0\0\0\0\1\0\0", 24));
    EXPECT_EQ(bytes.substr(24, 4), "\xff\xff\xff\xff");
    // Blue lies at {0, 1}, which is cell 1 and so 12 bytes in. Purple at {1, 0} is cell 10 and
    // lies 120 bytes in.
    EXPECT_EQ(bytes[24 + 12], 2);
    EXPECT_EQ(bytes[24 + 120], 4);

    ClassicsData read;
    EXPECT_TRUE(decodeSlotRecord(bytes, read));
    EXPECT_EQ(read, game);
    // One byte too many is refused: the length has to match exactly.
    EXPECT_FALSE(decodeSlotRecord(bytes + '\0', read));
}

TEST(ClassicRecord, ASenselessGameIsNotOfferedButItsBestScoreStays) {
    const ClassicsData game{
        .state = ResumePoint::Play, .bestScore = 9, .inProgress = true, .cells = gridOf({"R"})};
    // Each pair spoils one byte. Offset 8 is the state, which was 2; offset 3 is the top byte of
    // the stage, where 0x80 makes it negative. Offset 24 is the first cell, with a colour just
    // past purple's 4, and offset 36 turns the second cell's -1 for empty into -2.
    for (const auto& [offset, byte] : {std::pair{8, 0}, {8, 3}, {3, 0x80}, {24, 5}, {36, 0xfe}}) {
        std::string bytes = encodeSlotRecord(game);
        bytes[offset] = static_cast<char>(byte);
        ClassicsData read;
        decodeSlotRecord(bytes, read);
        EXPECT_FALSE(read.inProgress) << "offset " << offset;
        EXPECT_EQ(read.bestScore, 9);
    }
}

TEST(ClassicRecord, NumbersThatPlayCannotReachOfferNoGameAndNoBest) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const ClassicsData game{.stage = 3,
                            .score = 9000,
                            .state = ResumePoint::Play,
                            .bestScore = 9000,
                            .maxStage = 3,
                            .inProgress = true,
                            .cells = gridOf({"R"})};
    for (const int hostile : {-3, kLeast, kMost, 1'000'000'000}) {
        SCOPED_TRACE(hostile);
        // A stage or score out of reach costs the game in play, while the best score beside it is
        // still good and stays.
        for (int ClassicsData::*field : {&ClassicsData::stage, &ClassicsData::score}) {
            ClassicsData changed = game;
            changed.*field = hostile;
            ClassicsData read;
            decodeSlotRecord(encodeSlotRecord(changed), read);
            EXPECT_FALSE(read.inProgress);
            EXPECT_EQ(read.bestScore, 9000);
        }
        ClassicsData changed = game;
        // Here the game itself is sound, so it is still offered. The two records are brought into
        // range instead of being taken as they are: 0 to mostScoreThrough(kLastStage) for the
        // score, 0 to kLastStage for the stage.
        changed.bestScore = changed.maxStage = hostile;
        ClassicsData read;
        decodeSlotRecord(encodeSlotRecord(changed), read);
        EXPECT_TRUE(read.inProgress);
        EXPECT_GE(read.bestScore, 0);
        EXPECT_LE(read.bestScore, mostScoreThrough(kLastStage));
        EXPECT_GE(read.maxStage, 0);
        EXPECT_LE(read.maxStage, kLastStage);
    }
}

TEST_F(ClassicSaves, AGameLeftByTheBackKeyResumesInThisRunAndTheNext) {
    const auto expectResumed = [](Player& player) {
        continueGame(player);
        EXPECT_EQ(board(), (Rows{"B.", "BY", "PY"}));
        EXPECT_EQ(hub().score, 1220);
        EXPECT_EQ(hub().stageIndex, 1);
        EXPECT_EQ(slot().stageOriginScore, 1100);
    };
    // The tap pops the two red stars for 20 points, 1200 to 1220. That empties the middle column,
    // and the yellow one closes up to the left, which gives the board expected above.
    resumeWith({{"B..", "BRY", "PRY"}, 1200, 1, 1100}, [&](Player& player) {
        player.tap(at(0, 1));
        waitForRest(player);
        player.pressBack();
        EXPECT_EQ(player.findAll<Block>().size(), 0);
        // The same check runs twice: here the game is resumed from the menu of the same run, and
        // below in a new run, which has just the files to go by.
        expectResumed(player);
    });
    play(expectResumed);
}

// A save made in mid-pop has stars hanging over gaps and an empty column between others. Loading
// must let them fall and close up before play goes on.
TEST_F(ClassicSaves, AGameLeftInMidPopSettlesWhenResumed) {
    resumeWith({{"R..", "..B", "R.G"}}, [](Player&) {
        EXPECT_EQ(board(), (Rows{"RB", "RG"}));
        EXPECT_EQ(hub().getCurStateId(), StateId::Play);
    });
    // Red falls onto green, no two stars match, and so the resumed game goes straight to the
    // result.
    resumeWith({{"R", ".", "G"}}, [](Player&) { EXPECT_EQ(hub().getCurStateId(), StateId::Result); });
}

TEST_F(ClassicSaves, AGroupThatWasStillPoppingIsSavedWithAllItsPoints) {
    resumeWith({{"GG", "RRRRRR"}}, [](Player& player) {
        player.tap(at(0, 0));
        player.waitUntil([] { return hub().score > 0; });
        // Six stars are worth 5 * 6 * 6 = 180. A score between 0 and 180 proves that the game is
        // left while the points are still being counted; otherwise the test would show nothing.
        ASSERT_LT(hub().score, 180);
        player.pressBack();
        player.wait(1);
        EXPECT_FALSE(player.sees("combo_good.png")) << "the cheer has followed the player to the menu";
    });
    play([](Player& player) {
        continueGame(player);
        waitForRest(player);
        EXPECT_EQ(hub().score, 180);
        EXPECT_EQ(board(), Rows{"GG"});
    });
}

TEST_F(ClassicSaves, AWindowClosedInTheIntroOrTheDealResumesThatStage) {
    // The run ends right after the button is pressed, while the stage's intro is on.
    play([](Player& player) { pressMenuButton(player, "menu_start.png"); });
    play([&](Player& player) {
        continueGame(player);
        EXPECT_EQ(hub().getCurStateId(), StateId::Stage);
        EXPECT_EQ(hub().stageIndex, 0);
        waitForState(player, StateId::Play);
        // The board dealt in this run has to come back star for star in the next one. A fresh deal
        // on resuming would let a player close the window until a good board came.
        remember("board", testing::PrintToString(board()));
    });
    play([&](Player& player) {
        continueGame(player);
        EXPECT_EQ(testing::PrintToString(board()), recall("board"));
    });
}

TEST_F(ClassicSaves, AWindowClosedInTheResultCountsTheBonusThatWasStillToCome) {
    // Nine stars with no pair end the stage at once and pay 380, and 620 + 380 = 1000 is exactly
    // the first stage's target. The assertion makes sure that the window closes before the bonus
    // is counted.
    resumeWith({{"RGRGRGRGR"}, 620}, [](Player&) { ASSERT_EQ(hub().score, 620); });
    play([](Player& player) {
        continueGame(player);
        EXPECT_EQ(hub().getCurStateId(), StateId::Stage);
        EXPECT_EQ(hub().stageIndex, 1);
        EXPECT_EQ(hub().score, 1000);
    });
}

TEST_F(ClassicSaves, ALostGameIsNotOfferedAgainButItsBestScoreSurvives) {
    // One point less than in the test above: 619 + 380 = 999 misses the target of 1000, so the
    // game is lost.
    resumeWith({{"RGRGRGRGR"}, 619}, [](Player&) {});
    play([](Player& player) {
        EXPECT_FALSE(slot().inProgress);
        EXPECT_TRUE(player.sees("Best: 999"));
    });
}

TEST_F(ClassicSaves, ARevivedGameIsSavedAgainAfterTheVideoSentItToTheBackground) {
    resumeWith({{"RGRGRGRGR"}, 619, 0, 0}, [](Player& player) {
        player.waitFor("free_video.png");
        player.background();
        player.foreground();
        // Going to the background saves the slot, and a lost game must not be saved as one in
        // play. After the video the same slot has to hold a game again.
        EXPECT_FALSE(slot().inProgress);
        player.tap("free_video.png");
        player.watchVideo();
        EXPECT_TRUE(slot().inProgress);
        waitForState(player, StateId::Play);
    });
    play([](Player& player) {
        continueGame(player);
        // A revived stage pays 2500 for an empty board instead of the usual 2000, so the figure
        // shows that the revive itself was saved.
        EXPECT_EQ(hub().getBonus(0), 2500);
    });
}

TEST_F(ClassicSaves, TheHigherBonusOfAReviveOutlastsItsIntroButNotItsStage) {
    resumeWith({{"RGRGRGRGR"}}, [](Player& player) {
        player.waitFor("free_video.png");
        player.tap("free_video.png");
        player.watchVideo();
        ASSERT_EQ(hub().getCurStateId(), StateId::Stage);
    });
    const auto expectIntroWithBonus = [](int bonus) {
        return [bonus](Player& player) {
            continueGame(player);
            EXPECT_EQ(hub().getCurStateId(), StateId::Stage);
            EXPECT_EQ(hub().getBonus(0), bonus);
        };
    };
    play(expectIntroWithBonus(2500));
    // One star left pays at least 2000 - 20 = 1980, well over the first target of 1000. The stage
    // is passed, and with it the higher bonus ends.
    resumeWith({{"R"}}, [](Player&) { ASSERT_EQ(hub().getCurStateId(), StateId::Result); });
    play(expectIntroWithBonus(2000));
}

TEST_F(ClassicSaves, TheSaveOfAnEarlierVersionMovesIntoTheFirstSlotOnce) {
    plant("hammerCount", 2);
    withoutGame([] { writeWords("save.dat", oldRecord()); });
    saves.write("hiscore.txt", "NzAwMA==");
    play([](Player& player) { EXPECT_TRUE(player.sees("Best: 7000")); });
    // A changed hiscore.txt must have no effect after the first run has moved the old save, so the
    // best score stays at 7000.
    saves.write("hiscore.txt", "OTAwMA==");
    play([](Player& player) {
        EXPECT_TRUE(player.sees("Best: 7000"));
        continueGame(player);
        EXPECT_EQ(board(), Rows{"RRG"});
        EXPECT_EQ(hub().score, 5200);
        EXPECT_EQ(hub().stageIndex, 3);
        EXPECT_EQ(hub().getHammerPrice(), 8);
    });
}

TEST_F(ClassicSaves, AnOldBestScoreThatDoesNotReadIsKeptBeforeItIsWrittenOver) {
    // An empty file, a text cut short and plain words: each has to be set aside word for word
    // before the new score replaces it.
    for (const std::string lying : {"", "OTAwMA", "not a score"}) {
        saves.write("hiscore.txt", lying);
        withoutGame([] { ClassicsFile::saveOldBestScore(6000); });
        EXPECT_EQ(saves.read("hiscore.txt"), "NjAwMA==");
        EXPECT_EQ(saves.read("hiscore.txt.corrupt"), lying);
        // Removed so that the next round's copy cannot be mistaken for this one, and so that the
        // last check starts with no copy.
        std::filesystem::remove(saves / "hiscore.txt.corrupt");
    }
    withoutGame([] { ClassicsFile::saveOldBestScore(7000); });
    EXPECT_FALSE(saves.has("hiscore.txt.corrupt")) << "a score that reads is no loss";
}

TEST_F(ClassicSaves, TheOldSaveMovesOnlyIntoASlotWithNoGameAndLowersNoBestScore) {
    struct Case {
        bool slotInPlay;
        bool oldInPlay;
        int resumedScore;
    };
    // A game in the slot wins over one in the old save, 1200 over 5200. The old game moves in only
    // where the slot has none, and the slot's higher best score and stage stay in all four cases.
    for (const auto& [slotInPlay, oldInPlay, resumedScore] :
         {Case{true, false, 1200}, {true, true, 1200}, {false, true, 5200}, {false, false, 0}}) {
        SCOPED_TRACE(fmt::format("a game in the slot: {}, in the old save: {}", slotInPlay, oldInPlay));
        withoutGame([&] {
            ClassicsData slot{.id = 1, .bestScore = 8888, .maxStage = 9};
            if (slotInPlay) {
                slot = {.id = 1,
                        .score = 1200,
                        .state = ResumePoint::Play,
                        .bestScore = 8888,
                        .maxStage = 9,
                        .inProgress = true,
                        .cells = gridOf({"RRG"})};
            }
            ClassicsFile().saveGame(slot);
            std::vector<std::int32_t> old = oldRecord();
            // The third word is the state; with None the old save offers no game.
            if (!oldInPlay) old[2] = static_cast<int>(ResumePoint::None);
            writeWords("save.dat", old);
            // The second load reads what the first one left behind, so moving the save twice or
            // losing it on the way would show.
            for (int load = 0; load < 2; ++load) {
                const ClassicsData loaded = ClassicsFile().loadData().front();
                EXPECT_EQ(loaded.inProgress, slotInPlay || oldInPlay);
                EXPECT_EQ(loaded.score, resumedScore);
                EXPECT_EQ(loaded.bestScore, 8888);
                EXPECT_EQ(loaded.maxStage, 9);
            }
        });
    }
}

TEST_F(ClassicSaves, TheOldSaveStaysWhileItsNewFileCannotBeWritten) {
    withoutGame([] {
        writeWords("save.dat", oldRecord());
        // A folder under the name of the new file makes writing it fail. If the old save were
        // removed all the same, the game would be gone from both places, and the load after the
        // folder is removed could not find 5200 points.
        std::filesystem::create_directory(files::writable("save_1.dat.new"));
        ClassicsFile().loadData();
        std::filesystem::remove(files::writable("save_1.dat.new"));
        EXPECT_EQ(ClassicsFile().loadData().front().score, 5200);
    });
}

TEST_F(ClassicSaves, TheLastStageThatASaveHoldsEndsTheGameAndTheNextStartOffersWhatPlayLeft) {
    // Stages count from 0 here. The game goes on from kLastStage - 1 to kLastStage, and passing
    // that one leads to the settlement instead of a stage the record could not hold.
    for (const int stage : {kLastStage - 1, kLastStage}) {
        SCOPED_TRACE(stage);
        const int target = ClassicsScore().getClearScore(stage);
        const bool goesOn = stage < kLastStage;
        // The score already equals the target, and the pair is the whole board. Popping it adds
        // getScore(2) = 20 and the full bonus for nothing left, which is the best score expected
        // below.
        resumeWith({{"RR"}, target, stage, target}, [&](Player& player) {
            player.tap(at(0, 0));
            player.waitUntil([] {
                return hub().getCurStateId() == StateId::Stage ||
                       SettleAccountsLayer::isShowSettleAccountsLayer;
            });
            EXPECT_EQ(hub().getCurStateId() == StateId::Stage, goesOn);
            // Going to the background writes the save, so the next start must offer just what the
            // slot offers now.
            player.background();
            remember("offered", offeredGame(slot()));
        });
        play([&](Player& player) {
            EXPECT_EQ(offeredGame(slot()), recall("offered"));
            EXPECT_EQ(player.sees("menu_resume.png"), goesOn);
            EXPECT_TRUE(player.sees(fmt::format("Best: {}", target + getScore(2) + kFullBonus)));
        });
    }
}

TEST_F(ClassicSaves, UseCountsOfAnyStoredValueCountOnWithinAnIntAndAreReadBackAsCounted) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        SqlValue stored;
        int read;
    };
    // The second number is what the game should make of the stored one: negative values and text
    // count as 0, and a value too large for an int counts as the largest int.
    for (const auto& [stored, read] : {Case{2, 2},
                                       {-3, 0},
                                       {std::numeric_limits<int>::min(), 0},
                                       {kMost, kMost},
                                       {std::int64_t{99'999'999'999}, kMost},
                                       {"many", 0}}) {
        SCOPED_TRACE(stored.asText());
        // One of each prop for every round, as the game's first start gives.
        for (const PROPTYPE kind : {kPropHammer, kPropShuffle, kPropBrush})
            plant(fmt::format("pack_{}", static_cast<int>(kind)), 1);
        plantGame({{"YPBYPB", "GRGBRR", "YGYPGG"}});
        withoutGame([&] {
            Database(files::writable("classics.db"))
                .execute(
                    "UPDATE CLASSIC SET hammerIndex = ?1, shuffleIndex = ?1, selectColorIndex = ?1, "
                    "fillColorIndex = ?1",
                    {stored});
        });
        play([](Player& player) {
            continueGame(player);
            waitForRest(player);
            // The hammer, the shuffle and the brush are used once each, so three counters go up by
            // one.
            player.tap("hammer.png");
            player.tap(at(2, 0));
            player.tap(at(2, 0));
            waitForRest(player);
            player.tap("item_shuffle.png");
            waitForRest(player);
            player.tap("item_color.png");
            player.tap(at(0, 3));
            player.tap("block_green.png");
            waitForRest(player);
        });
        play([&](Player&) {
            // Adding one stops at the top of the range: 2 becomes 3, -3 is read as 0 and becomes
            // 1, and the largest int stays as it is where plain addition would overflow.
            const int counted = cappedSum(read, 1);
            EXPECT_EQ(slot().hammerIndex, counted);
            EXPECT_EQ(slot().shuffleIndex, counted);
            EXPECT_EQ(slot().selectColorIndex, counted);
            // Nothing in this play adds to this counter, so it comes back as it was read.
            EXPECT_EQ(slot().fillColorIndex, read);
        });
    }
}

TEST_F(ClassicSaves, ASlotThatCannotBeReadIsLeftAsItIsWithItsRowAndComesBackWhole) {
    namespace fs = std::filesystem;
    const fs::path slotFile = saves / "save_1.dat";
    // A link into a card that is not there, as when it is not mounted.
    const fs::path card = saves / "card";
    for (const bool isLink : {false, true}) {
        SCOPED_TRACE(isLink ? "a broken link" : "a folder");
        withoutGame([] {
            // A game at stage 2 with a best of 3265.
            ClassicsData data = ClassicsFile::getInstance().loadData().front();
            data.stage = data.maxStage = 1;
            data.score = 3000;
            data.bestScore = 3265;
            data.stageOriginScore = 1100;
            data.state = ResumePoint::Play;
            data.inProgress = true;
            data.cells = gridOf({"RRG"});
            ClassicsFile::getInstance().saveGame(data);
        });
        // The raw bytes are kept so that the same file can be put back later.
        const std::string saved = saves.read("save_1.dat");
        fs::remove(slotFile);
        if (isLink) {
            fs::create_symlink(card / "save_1.dat", slotFile);
        } else {
            fs::create_directory(slotFile);
        }

        Launch fromSplash = launch;
        fromSplash.fromSplash = true;
        // The second run shows that the first one neither replaced the slot's file nor lost the
        // warning.
        for (int run = 0; run < 2; ++run) {
            play(fromSplash, [](Player& player) {
                EXPECT_TRUE(player.waitUntil([&] { return player.sees(localized("saveUnreadable")); }));
                player.waitUntil(
                    [&] { return player.sees("menu_start.png") && !player.sees<ZivarLoadingTips>(); });
                EXPECT_FALSE(player.sees("menu_resume.png"));
                // A new game is played and sent to the background, which would normally write the
                // slot. Neither the file nor its database row may change, or the player's real
                // game would be lost.
                startNewGame(player);
                player.tap(at(0, 0));
                waitForRest(player);
                player.background();
            });
        }
        // symlink_status looks at the link itself, while status would follow it and find nothing
        // there.
        EXPECT_EQ(fs::symlink_status(slotFile).type(),
                  isLink ? fs::file_type::symlink : fs::file_type::directory);

        // The player brings the file back.
        if (isLink) {
            saves.write("card/save_1.dat", saved);
        } else {
            fs::remove(slotFile);
            saves.write("save_1.dat", saved);
        }
        play([](Player& player) {
            EXPECT_TRUE(player.sees("Best: 3265"));
            continueGame(player);
            EXPECT_EQ(board(), Rows{"RRG"});
            EXPECT_EQ(hub().score, 3000);
            EXPECT_EQ(hub().stageIndex, 1);
            // This number comes from the database row, so it shows that the new games played
            // meanwhile did not write over the row.
            EXPECT_EQ(slot().stageOriginScore, 1100);
        });
        // The next round saves a game of its own and needs the slot's path free.
        fs::remove_all(card);
        fs::remove(slotFile);
    }
}

TEST_F(ClassicSaves, AStageStartsWithNoMoreThanTheGameHolds) {
    // A row that a garbled store or another version left beside the game in the slot's file.
    plantGame({{"RRG"}, 1200, 1, 5000});
    play([](Player& player) {
        continueGame(player);
        // The row says 5000, but the game has 1200 points, and a stage cannot have begun with more
        // than that.
        EXPECT_EQ(slot().stageOriginScore, 1200);
    });
}

TEST_F(ClassicSaves, ADatabaseOfAnotherShapeIsBegunAnewAndKeepsTheCountersFromThenOn) {
    withoutGame([] {
        Database(files::writable("classics.db"))
            .execute("CREATE TABLE CLASSIC(ID INTEGER PRIMARY KEY, score INT)");
    });
    // This goes through a database whose CLASSIC table lacks the columns the game needs. The old
    // file is set aside, and the new one has to keep 1100 for the next run.
    plantGame({{"RRG"}, 1200, 1, 1100});
    play([](Player& player) {
        continueGame(player);
        EXPECT_EQ(slot().stageOriginScore, 1100);
    });
    EXPECT_TRUE(saves.has("classics.db.corrupt"));
}

TEST_F(ClassicSaves, ARuinedDatabaseCostsOnlyTheCounters) {
    plantGame({{"RRG"}, 1200, 1, 1100});
    // The write-ahead log is emptied too, so that no rows can come back from it.
    saves.write("classics.db-wal", "");
    saves.write("classics.db", std::string(4096, 'x'));
    play([](Player& player) {
        // The player hears of the loss first.
        EXPECT_TRUE(player.sees<ZivarLoadingTips>());
        player.waitUntil([&] { return !player.sees<ZivarLoadingTips>(); });
        continueGame(player);
        EXPECT_EQ(board(), Rows{"RRG"});
        // The starting score was in the database and falls back to 0, while board and score come
        // from the slot's file.
        EXPECT_EQ(slot().stageOriginScore, 0);
    });
}

}  // namespace
