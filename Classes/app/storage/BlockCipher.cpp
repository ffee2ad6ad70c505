/*
 * Encrypts and decrypts bytes in place with XXTEA. Both byte functions copy the data into 32-bit
 * words, let the sign of the count choose the direction in `btea`, and copy the result back.
 */
#include "app/storage/BlockCipher.h"

#include "app/GameConfig.h"
#include "app/Prelude.h"

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;

/// What a round adds to word `at`, from its two neighbours on the ring.
std::uint32_t mix(std::span<const std::uint32_t> words, std::size_t at, std::uint32_t round,
                  const CipherKey& key) {
    const std::uint32_t sum = round * kDelta;
    const std::uint32_t before = words[(at + words.size() - 1) % words.size()];
    const std::uint32_t after = words[(at + 1) % words.size()];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^
           ((sum ^ after) + (key[(at ^ (sum >> 2)) & 3] ^ before));
}

void cipherWords(std::span<std::byte> data, int direction) {
    CipherKey key{};
    // At most 16 bytes of the configured key are used; a shorter one leaves the rest zero.
    gameConfig().cipherKey.copy(reinterpret_cast<char*>(key.data()), sizeof key);

    // Ten bytes make two words, and the last two bytes stay unchanged.
    std::vector<std::uint32_t> words(data.size() / sizeof(std::uint32_t));
    const auto bytes = std::as_writable_bytes(std::span(words));
    std::ranges::copy(data.first(bytes.size()), bytes.begin());
    btea(words.data(), direction * static_cast<int>(words.size()), key);
    std::ranges::copy(bytes, data.begin());
}

}  // namespace

void btea(std::uint32_t* words, int count, const CipherKey& key) {
    const std::span ring(words, std::abs(count));
    if (ring.size() < 2) return;
    // Short data gets more rounds: 2 words take 32, and 53 or more take 6.
    const std::uint32_t rounds = 6 + 52 / ring.size();
    if (count > 0) {
        for (std::uint32_t round = 1; round <= rounds; ++round) {
            for (std::size_t at = 0; at < ring.size(); ++at) ring[at] += mix(ring, at, round, key);
        }
    } else {
        // Undoes the steps in exact reverse, rounds and words alike, so that `mix` sees the same
        // neighbours as it did when encrypting.
        for (std::uint32_t round = rounds; round > 0; --round) {
            for (std::size_t at = ring.size(); at-- > 0;) ring[at] -= mix(ring, at, round, key);
        }
    }
}

void encryptXXTEA(std::span<std::byte> data) {
    cipherWords(data, 1);
}

void decryptXXTEA(std::span<std::byte> data) {
    cipherWords(data, -1);
}
