/*
 * Checks what the stage mode reads from files: the comma-separated tables, the downloaded stages,
 * the gifts, the old scores and the saved game. Each test puts a file or setting in place first
 * and then lets the game load it, because a file written after the loading would go unseen. Bad
 * input is expected to be dropped in favour of the game's own data or a fresh start, and good
 * input to last into the next run.
 */
#include <thread>

#include "app/storage/CryptoFile.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "stage/data/SavedStage.h"
#include "stage/data/StageDataDelegate.h"
#include "stage/data/StageTables.h"
#include "tests/stage/StageGame.h"
#include "tests/support/LoopbackServer.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

using StageData = StageGame;

// The first line is taken as a heading, so this holds a single stage of two rows and four columns.
const std::string kOneStage = "header\n2,4,10,100,3,0,200,300,1\n";

HCSVFile tableOf(std::string contents) {
    HCSVFile table;
    table.parse(std::move(contents));
    return table;
}

TEST_F(StageData, FieldsMayBeQuotedAndLinesEmpty) {
    withoutGame([] {
        // The first line gives three fields: a, then b,"c"d with its doubled quotes halved and the
        // text after the closing quote kept, then an empty one after the last comma. The blank
        // line is no row. The last quote is never closed and ends with its line.
        const HCSVFile table = tableOf("a,\"b,\"\"c\"\"\"d,\n\n\"open,e\r\n");
        EXPECT_EQ(table.getRows(), 2);
        EXPECT_EQ(table.getCols(), 3);
        EXPECT_EQ(table.getData(0, 1), "b,\"c\"d");
        // Looks down one column and answers the row, or -1. The "a" stands in column 0, so a
        // search of column 1 misses it.
        EXPECT_EQ(table.findColsData(0, "open,e"), 1);
        EXPECT_EQ(table.findColsData(1, "a"), -1);
        // The second row is shorter than the first. A missing field reads as empty, and so does a
        // negative row.
        EXPECT_EQ(table.getData(1, 1), "");
        EXPECT_EQ(table.getData(-1, 0), "");
        EXPECT_EQ(tableOf("x").getData(0, 0), "x");
    });
}

TEST_F(StageData, AScrambledTableIsKnownByItsTrailer) {
    withoutGame([] {
        // It goes through the same call as plain text, so the contents alone have to tell parse
        // that they are scrambled.
        const HCSVFile table = tableOf(
            "\x68\x75\x6B"
            "\x11\x16\x0C\x08\x1B\x5A");
        EXPECT_EQ(table.getData(0, 0), "1");
        EXPECT_EQ(table.getData(0, 1), "2");
    });
}

TEST_F(StageData, TheGamesOwnStagesStandInForAnUnplayableDownload) {
    useStages("0,0,0,0\n");
    withoutGame([] {
        const std::vector<STAGE_INFO> stages = stage::loadStages();
        EXPECT_THAT(stages, SizeIs(120));
        EXPECT_TRUE(stage::isPlayable(stages));
    });
}

TEST_F(StageData, GiftsWithoutABitInTheRecordAreIgnored) {
    const TempFolder assets;
    std::string gifts = "header\n";
    // Forty gifts for 1 to 40 stars. The last one kept needs 32, so 33 to 40 are dropped.
    for (int stars = 1; stars <= 40; ++stars) gifts += std::to_string(stars) + ",6,1\n";
    assets.write("stagePoint.csv", gifts);
    withoutGame([&] {
        // Called while the usual assets are in place, since the folder set next holds nothing but
        // the gift table.
        gameConfig();
        files::setAssetFolder(assets.path().string());
        EXPECT_EQ(stage::loadGifts().back().starsNeeded, 32);
    });
}

TEST_F(StageData, OnlyAPlayableDownloadIsKept) {
    play([this](Player& player) {
        const auto download = [&player](const std::string& body, int version) {
            LoopbackServer server;
            server.serve("/kelvara/test/stageData.csv", body);
            struct Downloader : StageDataDelegate {
                using StageDataDelegate::StageDataDelegate;
                void requestFinish(std::string_view answer, std::string_view tag) override {
                    // The base class handles the answer first, so once answered is true the file
                    // has been kept or refused.
                    StageDataDelegate::requestFinish(answer, tag);
                    answered = true;
                }
                bool answered = false;
            } downloader(server.url(""));
            downloader.requesData(version);
            player.waitUntil([&] {
                // The answer needs real time to come over the socket, not only game frames.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return downloader.answered;
            });
            return server.requests();
        };
        EXPECT_THAT(download(kOneStage, 7), ElementsAre("/kelvara/test/stageData.csv?7"));
        download("<html>\nPlease sign in\n</html>", 8);
        EXPECT_EQ(saves.read("stageData.csv"), kOneStage);
    });
    withoutGame([] {
        // Still 7: the refused download of version 8 must not be noted either, or the old file
        // would pass for the new one.
        EXPECT_EQ(settings::getInt("stageData_v"), 7);
        EXPECT_EQ(model().stageCount(), 1);
    });
}

TEST_F(StageData, OldStarsAreFixedOnceAndAShortScoreFileIsKept) {
    plant("unLockStages", 2);
    withoutGame([] {
        // The file holds one score only, though two stages are open. The score gives the first
        // stage three stars, and the second gets one without any score.
        CryptoFile(files::writable("saveStageHS.dat")).writeRecord(std::int32_t{99999});
        EXPECT_EQ(model().getStageAllStars(), 3 + 1);
    });
    plant("unLockStages", 50);
    // With 50 stages open a second fix would hand out many more stars, so 4 shows that it ran
    // once.
    withoutGame([] { EXPECT_EQ(model().getStageAllStars(), 3 + 1); });
}

TEST_F(StageData, OnlyASoundSavedGameIsResumed) {
    struct Case {
        int stageIndex;
        int color;
        bool resumed;
    };
    // 120 is one past the last stage, 5 is one past the last colour and -1 lies below the first.
    for (const Case& sample : {Case{4, 2, true}, {120, 2, false}, {4, 5, false}, {4, -1, false}}) {
        play([&](Player& player) {
            SavedStage saved{.stageIndex = sample.stageIndex, .score = 55};
            // Every cell is emptied first, because a zero would be read as the first colour.
            for (GridCell cell : stage::kAllCells) saved.colors[cell] = SavedStage::kEmptyCell;
            saved.colors[{0, 4}] = sample.color;
            CryptoFile(files::writable(SavedStage::kFile)).writeRecord(saved);
            g_mainLayer->getMenueState()->onPopupCancleClicked1();
            settle(player);
            // Colour 2 is B and column 4 has four empty cells before it. Stage index 4 is shown as
            // Stage 5.
            EXPECT_EQ(board() == Rows{"....B"}, sample.resumed);
            EXPECT_EQ(model().score, sample.resumed ? 55 : 0);
            EXPECT_TRUE(player.waitFor(sample.resumed ? "Stage 5" : "Stage 1"));
        });
    }
}

}  // namespace
