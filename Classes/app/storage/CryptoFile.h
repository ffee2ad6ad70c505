#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/GameConfig.h"

/// A binary record in a file that cannot be read by eye: XORed with a repeating key, then in base64.
/// There is no header or checksum, so callers judge a record by its length.
class CryptoFile {
public:
    explicit CryptoFile(std::string path, std::string key = gameConfig().saveKey);

    /// Replaces the file all at once; a failure is logged.
    bool write(std::span<const std::byte> record) const;
    /// Fills at most the buffer and answers the stored record's true length, which is 0 without a file, for
    /// one that cannot be read (and is then never written over in this run), and for one that holds no
    /// record: far too long, empty, or a text that this class did not write, as one cut or with a character
    /// changed. Such a file is kept aside before it is written over.
    std::size_t read(std::span<std::byte> buffer) const;

    /// The file is there but holds no record that the caller can use: it is kept aside before it is
    /// written over.
    void refuse() const;

    template <class Record>
    requires std::is_trivially_copyable_v<Record>
    bool writeRecord(const Record& record) const { return write(std::as_bytes(std::span(&record, 1))); }

    /// True when the file held exactly one such record; else `record` stays as it was, and a file that is
    /// there is refused.
    template <class Record>
    requires std::is_trivially_copyable_v<Record>
    bool readRecord(Record& record) const {
        Record stored{};
        if (read(std::as_writable_bytes(std::span(&stored, 1))) != sizeof(Record)) {
            refuse();
            return false;
        }
        record = stored;
        return true;
    }

    void _encrypt(std::span<char> bytes) const;
    void _decrypt(std::span<char> bytes) const { _encrypt(bytes); }

    static std::string _base64_encode(std::string_view bytes);
    /// Stops at the first character that is not of the alphabet.
    static std::string _base64_decode(std::string_view text);

private:
    std::string path_;
    std::string key_;
};
