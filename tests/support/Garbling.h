#pragma once

#include <random>
#include <string>

/// The ways a file is damaged on a disk, or by hand.
enum class Damage { Cut, FlippedByte, Random };

inline constexpr Damage kEveryDamage[]{Damage::Cut, Damage::FlippedByte, Damage::Random};

/// The file as the damage leaves it, at a place that the seed draws.
inline std::string garbled(std::string bytes, Damage damage, unsigned seed) {
    std::mt19937 random(seed);
    const auto below = [&](std::size_t limit) { return limit == 0 ? 0 : random() % limit; };
    switch (damage) {
        case Damage::Cut: bytes.resize(below(bytes.size())); break;
        // A bit that makes a letter no letter of the text, as a damaged sector would.
        case Damage::FlippedByte:
            if (!bytes.empty()) bytes[below(bytes.size())] ^= '\x80';
            break;
        case Damage::Random:
            for (char& byte : bytes) byte = static_cast<char>(random());
            break;
    }
    return bytes;
}
