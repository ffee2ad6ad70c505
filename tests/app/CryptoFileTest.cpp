/*
 * Pins down the form of the saves on disk: the exact text `CryptoFile` writes, what it answers for
 * short buffers and damaged texts, and where a damaged text goes before the next write. The last
 * test fixes the block cipher by a known answer and a round trip. A change that fails here would
 * leave existing saves unreadable.
 */
#include "app/storage/CryptoFile.h"

#include "app/storage/BlockCipher.h"
#include "tests/support/GameTest.h"

namespace {

using ScrambledFile = GameTest;
using Record = std::array<char, 4>;

TEST_F(ScrambledFile, HoldsTheRecordXoredWithTheSaveKeyInBase64) {
    withoutGame([&] {
        const CryptoFile file(saves / "save.dat");
        // Zeros xored with the key give the key itself, so each expected text is the key's first
        // bytes in base64. One byte needs two pads, two need one, and fifteen fill twenty
        // characters with none.
        const std::vector<std::byte> zeros(15);
        for (const auto& [length, text] :
             {std::pair{0, ""}, {1, "Uw=="}, {2, "U3Q="}, {15, "U3RhcnMgZmFsbCB1cFN0"}}) {
            ASSERT_TRUE(file.write(std::span(zeros).first(length)));
            EXPECT_EQ(saves.read("save.dat"), text);
        }
        EXPECT_FALSE(CryptoFile(saves / "no/folder.dat").write(zeros));
    });
}

TEST_F(ScrambledFile, ReadingFillsNoMoreThanTheBufferAndReportsTheTrueLength) {
    const CryptoFile file(saves / "save.dat", "key");
    // The dashes show which bytes a read has left alone.
    Record front{'-', '-', '-', '-'};
    const auto buffer = std::as_writable_bytes(std::span(front));
    EXPECT_EQ(file.read(buffer), 0U);

    file.writeRecord(std::to_array("\xFF longer record"));
    EXPECT_FALSE(file.readRecord(front));
    // The record is 16 bytes long: \xFF, fourteen more characters and the closing zero. That
    // length is reported though only three bytes fit.
    EXPECT_EQ(file.read(buffer.first(3)), 16U);
    EXPECT_EQ(front, (Record{'\xFF', ' ', 'l', '-'}));
}

TEST_F(ScrambledFile, ATextThatItDidNotWriteHoldsNoRecordAndIsKeptAsideBeforeItIsWritten) {
    withoutGame([&] {
        const CryptoFile file(saves / "save.dat", "key");
        const auto record = std::to_array("a record of twenty");
        ASSERT_TRUE(file.writeRecord(record));
        const std::string whole = saves.read("save.dat");
        // The record's 19 bytes make 28 characters, the last two of them pads. The cases are a
        // lost last character, a well-formed text of just three bytes, a line break inside and
        // after the text, more text after the pads, an empty file and a character outside the
        // alphabet.
        const std::vector<std::string> damages{whole.substr(0, whole.size() - 1),
                                               whole.substr(0, 4),
                                               whole.substr(0, 7) + '\n' + whole.substr(7),
                                               whole + "\n",
                                               whole + "AAAA",
                                               "",
                                               "*" + whole.substr(1)};
        for (std::size_t kept = 0; kept < damages.size(); ++kept) {
            SCOPED_TRACE(damages[kept]);
            saves.write("save.dat", damages[kept]);
            auto read = record;
            read.fill('-');
            EXPECT_FALSE(file.readRecord(read));
            EXPECT_EQ(read[0], '-');
            ASSERT_TRUE(file.writeRecord(record));
            // The first text kept aside has no number and the second ends in 2, so the seven
            // damages end at "save.dat.corrupt7".
            EXPECT_EQ(
                saves.read(kept == 0 ? "save.dat.corrupt" : fmt::format("save.dat.corrupt{}", kept + 1)),
                damages[kept]);
        }
        // Nor is the part before a character that is not of the alphabet taken for a shorter record.
        saves.write("save.dat", whole.substr(0, 8) + '\n' + whole.substr(8));
        // Eight characters hold exactly these six bytes, so a reader that stopped at the line
        // break would fill the buffer.
        std::array<char, 6> front{};
        EXPECT_EQ(file.read(std::as_writable_bytes(std::span(front))), 0U);
    });
}

TEST_F(ScrambledFile, TheBlockCipherIsXxteaOverWholeWords) {
    std::array<std::uint32_t, 2> words{};
    btea(words.data(), 2, {});
    EXPECT_THAT(words, testing::ElementsAre(0x053704AB, 0x575D8C80));

    withoutGame([] {
        const std::string plain = "fourteen bytes";
        std::string text = plain;
        encryptXXTEA(std::as_writable_bytes(std::span(text)));
        EXPECT_NE(text, plain);
        // Fourteen bytes are three whole words and two bytes over, and those two stay as they
        // were.
        EXPECT_TRUE(text.ends_with("es"));
        decryptXXTEA(std::as_writable_bytes(std::span(text)));
        EXPECT_EQ(text, plain);
    });
}

}  // namespace
