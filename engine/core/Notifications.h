#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace engine::notifications {

inline constexpr std::string_view kEnterBackground = "enterBackground";
inline constexpr std::string_view kEnterForeground = "enterForeground";

/// An observer has one handler for each name, and is forgotten when it is destroyed.
void observe(Object* observer, std::string_view name, std::function<void()> handler);
void forget(const Object* observer, std::string_view name);
void post(std::string_view name);

}  // namespace engine::notifications
