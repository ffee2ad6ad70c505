#pragma once

#include <functional>

#include "desktop/Options.h"
#include "engine/core/Platform.h"

namespace desktop {

struct AnalyticsEvent {
    std::string name;
    std::string label;
};

/// The desktop's answers to the methods that the game calls on a Java side. Nothing leaves the machine.
class DesktopPlatform final : public engine::Platform {
public:
    using AnalyticsSink = std::function<void(const AnalyticsEvent&)>;

    DesktopPlatform(Options options, AnalyticsSink analytics);

    std::optional<std::string> callStatic(const engine::HostMethod& method,
                                          std::span<const engine::HostArgument> arguments) override;
    engine::DeviceLanguage language() override { return options_.language; }

private:
    std::string answerOption(std::string_view query) const;
    void showVideo() const;

    Options options_;
    AnalyticsSink analytics_;
};

}  // namespace desktop
