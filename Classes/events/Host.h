#pragma once

#include <cstdint>
#include <string_view>

/// Has the host show a short message.
void showHostToast(std::string_view text);

/// The host's network time, against which claims are checked. Without one it asks the player to check the
/// connection and answers 0.
std::int64_t requireNetworkTime();
