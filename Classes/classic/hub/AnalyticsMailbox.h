#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

/// The last analytics event, until the host has read it. Safe on any thread.
class AnalyticsMailbox {
public:
    /// The host is promised texts shorter than 128 bytes; longer ones are cut between two characters.
    static constexpr std::size_t kMaxTextBytes = 127;

    enum State : int { kEmpty, kEvent, kLabelledEvent };

    /// Leaves the label of an earlier event where it is.
    void post(std::string_view event);
    void post(std::string_view event, std::string_view label);

    /// Empties the mailbox; the texts stay readable.
    State takeState();
    std::string event() const;
    std::string label() const;

private:
    mutable std::mutex mutex_;
    State sEventState = kEmpty;
    std::string szEventString;
    std::string szLabelString;
};
