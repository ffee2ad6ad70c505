/*
 * Keeps one event under a mutex, where a newer post overwrites one not yet taken. Taking the state
 * marks the box empty, and the texts are then fetched by separate calls.
 */
#include "classic/hub/AnalyticsMailbox.h"

#include <utility>

namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Steps back over UTF-8 continuation bytes: if a three-byte character starts at byte 126,
// text[127] continues it, so the cut moves to 126 and drops it whole.
std::string_view fitted(std::string_view text) {
    std::size_t length = AnalyticsMailbox::kMaxTextBytes;
    if (text.size() <= length) return text;
    while (length > 0 && continuesCharacter(text[length])) --length;
    return text.substr(0, length);
}

}  // namespace

void AnalyticsMailbox::post(std::string_view event) {
    const std::lock_guard lock(mutex_);
    sEventState = kEvent;
    szEventString = fitted(event);
}

void AnalyticsMailbox::post(std::string_view event, std::string_view label) {
    const std::lock_guard lock(mutex_);
    sEventState = kLabelledEvent;
    szEventString = fitted(event);
    szLabelString = fitted(label);
}

AnalyticsMailbox::State AnalyticsMailbox::takeState() {
    const std::lock_guard lock(mutex_);
    return std::exchange(sEventState, kEmpty);
}

std::string AnalyticsMailbox::event() const {
    const std::lock_guard lock(mutex_);
    return szEventString;
}

std::string AnalyticsMailbox::label() const {
    const std::lock_guard lock(mutex_);
    return szLabelString;
}
