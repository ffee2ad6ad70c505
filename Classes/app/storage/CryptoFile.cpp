#include "app/storage/CryptoFile.h"

#include "app/Prelude.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
/// Far above the text of any record, the longest of which holds a best score for each stage.
constexpr std::size_t kLongestText = 256 << 10;

}  // namespace

CryptoFile::CryptoFile(std::string path, std::string key) : path_(std::move(path)), key_(std::move(key)) {}

bool CryptoFile::write(std::span<const std::byte> record) const {
    std::string bytes(reinterpret_cast<const char*>(record.data()), record.size());
    _encrypt(bytes);
    return files::replace(path_, _base64_encode(bytes));
}

std::size_t CryptoFile::read(std::span<std::byte> buffer) const {
    const files::Contents text = files::load(path_, kLongestText);
    if (text.reading != files::Reading::Done) return 0;
    std::string bytes = _base64_decode(text.bytes);
    // No record is empty, and what is written is all of the alphabet and padded: anything else is damage,
    // and no part of it is a record.
    if (bytes.empty() || _base64_encode(bytes) != text.bytes) {
        refuse();
        return 0;
    }
    _decrypt(bytes);
    std::ranges::copy(std::as_bytes(std::span(bytes)).first(std::min(bytes.size(), buffer.size())),
                      buffer.begin());
    return bytes.size();
}

void CryptoFile::refuse() const {
    files::keepBeforeReplacing(path_);
}

void CryptoFile::_encrypt(std::span<char> bytes) const {
    if (key_.empty()) return;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key_[i % key_.size()];
}

std::string CryptoFile::_base64_encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += kAlphabet[bits >> (pending - 6) & 63];
    }
    if (pending > 0) text += kAlphabet[bits << (6 - pending) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string CryptoFile::_base64_decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(kAlphabet))) {
        bits = bits << 6 | static_cast<unsigned>(kAlphabet.find(digit));
        for (pending += 6; pending >= 8; pending -= 8) bytes += static_cast<char>(bits >> (pending - 8));
    }
    return bytes;
}
