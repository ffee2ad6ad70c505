#include "app/storage/CryptoFile.h"

#include "app/storage/BlockCipher.h"
#include "tests/support/GameTest.h"

namespace {

using ScrambledFile = GameTest;
using Record = std::array<char, 4>;

TEST_F(ScrambledFile, HoldsTheRecordXoredWithTheSaveKeyInBase64) {
    withoutGame([&] {
        const CryptoFile file(saves / "save.dat");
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
    Record front{'-', '-', '-', '-'};
    const auto buffer = std::as_writable_bytes(std::span(front));
    EXPECT_EQ(file.read(buffer), 0U);

    file.writeRecord(std::to_array("\xFF longer record"));
    EXPECT_FALSE(file.readRecord(front));
    EXPECT_EQ(file.read(buffer.first(3)), 16U);
    EXPECT_EQ(front, (Record{'\xFF', ' ', 'l', '-'}));

    // Decoding stops at the first character that is not base64.
    const std::string scrambled = saves.read("save.dat");
    saves.write("save.dat", scrambled.substr(0, 7) + '\n' + scrambled.substr(7));
    EXPECT_EQ(file.read(buffer), 5U);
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
        EXPECT_TRUE(text.ends_with("es"));
        decryptXXTEA(std::as_writable_bytes(std::span(text)));
        EXPECT_EQ(text, plain);
    });
}

}  // namespace
