/*
 * Answers the game's host calls by method name. getopt is a question and gets its text from
 * answerOption; the other known names are commands that run and answer with an empty string.
 * Commands reach the records, the cards, a toast, the log or the analytics sink given to the
 * constructor.
 */
#include "desktop/host/DesktopPlatform.h"

#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "desktop/Version.h"
#include "desktop/cards/RecordCards.h"
#include "desktop/cards/Toast.h"
#include "desktop/cards/VideoCard.h"
#include "desktop/host/Records.h"

namespace desktop {
namespace {

constexpr std::string_view kToastCommand = "toast:";

/// The game asks from inside its touch handlers, so a card waits for the next step to take the input away.
template <class CardType, class... Args>
void showSoon(Args... args) {
    // The arguments are copied because showSoon has returned by the time this runs. The card is
    // also made only then, so it reads the records as they stand at that moment.
    postToGameThread([args...] { Card::present(make<CardType>(args...)); });
}

}  // namespace

DesktopPlatform::DesktopPlatform(Options options, AnalyticsSink analytics)
    : options_(std::move(options)), analytics_(std::move(analytics)) {}

std::optional<std::string> DesktopPlatform::callStatic(const HostMethod& method,
                                                       std::span<const HostArgument> arguments) {
    const auto text = [&](int index) { return std::get<std::string>(arguments[index]); };
    const auto number = [&] { return std::get<int>(arguments.front()); };
    const std::string_view name = method.name;
    if (name == "getopt") return answerOption(text(0));

    // The entries read their arguments only when run, so a command that takes none does not touch
    // the span.
    const std::map<std::string_view, std::function<void()>> commands{
        {"setAnalytics",
         [&] {
             analytics_({text(0), text(1)});
         }},
        {"unlockAchievement", [&] { records::unlockAchievement(number()); }},
        {"submitScroe", [&] { records::submitScore(number()); }},
        {"onShowAchievementsRequested", showSoon<AchievementsCard>},
        {"onShowLeaderboardRequested", showSoon<LeaderboardCard>},
        {"onShowWatch", [this] { showVideo(); }},
        {"setShowInterstitial", [] { logInfo("host: there are no interstitials"); }},
    };
    const auto command = commands.find(name);
    // No value means an unknown method, while a known command gives an empty text.
    if (command == commands.end()) return std::nullopt;
    command->second();
    return "";
}

std::string DesktopPlatform::answerOption(std::string_view query) const {
    if (query == "isvideoprepared") return options_.videos ? "ok" : "no";
    if (query == "httptime" || query == "asynchronousHttptime") return std::to_string(wallClock());
    if (query == "version" || query == "clientVersion") return kVersion;
    if (query == "verCode") return kVersionCode;
    if (query == "channel" || query == "clientType") return "desktop";
    // The query toast:Hello shows Hello; it is then logged and answered with an empty text like
    // the rest.
    if (query.starts_with(kToastCommand)) Toast::show(query.substr(kToastCommand.size()));
    // What is left are promotion commands and questions about the device's identity, which it keeps to
    // itself.
    logInfo("host: option {}", query);
    return {};
}

void DesktopPlatform::showVideo() const {
    // The same option answers isvideoprepared, so that answer and the card agree. The reply is
    // posted from the card's callback, after the countdown.
    if (options_.videos) {
        showSoon<VideoCard>([] { MainLayer::setMessage(kReplyVideoWatched); });
    } else {
        Toast::show(localized("host_no_video"));
    }
}

}  // namespace desktop
