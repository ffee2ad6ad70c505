#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

using CipherKey = std::array<std::uint32_t, 4>;

/// XXTEA. A `count` above 1 encrypts that many words, one below -1 decrypts as many, and others do nothing.
void btea(std::uint32_t* words, int count, const CipherKey& key);

/// XXTEA with the configured key over the whole words of `data`; less than two words stay as they are.
void encryptXXTEA(std::span<std::byte> data);
void decryptXXTEA(std::span<std::byte> data);
