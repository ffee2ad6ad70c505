// What the game tells its host: the two mailboxes, the direct calls and the promotion slot.

#include "app/ConfigManager.h"
#include "app/ads/AdBridge.h"
#include "classic/hub/AnalyticsMailbox.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr const char* kServices = "com/tavro/iap/TavroGoogleJNI";

// The last field is a JNI signature and must agree exactly with the Java method, as must the name,
// odd spelling included: `(I)V` takes an int and returns nothing.
constexpr HostMethod kSetAnalytics{kServices, "setAnalytics", "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr HostMethod kUnlockAchievement{kServices, "unlockAchievement", "(I)V"};
constexpr HostMethod kShowAchievements{kServices, "onShowAchievementsRequested", "()V"};
constexpr HostMethod kShowLeaderboard{kServices, "onShowLeaderboardRequested", "()V"};
constexpr HostMethod kSubmitScore{kServices, "submitScroe", "(I)V"};
constexpr HostMethod kShowVideo{kServices, "onShowWatch", "()V"};
constexpr HostMethod kShowInterstitial{"com/tavro/iap/TavroJNI_Interstitial", "setShowInterstitial", "(Z)V"};
constexpr HostMethod kGetOption{"com/tavroworld/kelvara/kelvaraA", "getopt",
                                "(Ljava/lang/String;)Ljava/lang/String;"};

/// The command mailbox; 0 when empty.
std::atomic<int> msg = 0;

AnalyticsMailbox analytics;
std::atomic<int> eventBy360Id = 0;
std::atomic<int> szConsume = 0;

std::vector<std::string> cy_points;

// A call without a result is logged as a missing function and otherwise ignored, so callers don't
// learn of it.
void callLogged(const HostMethod& method, std::initializer_list<HostArgument> arguments = {}) {
    const bool exists = callHost(method, arguments).has_value();
    logInfo("jni->{}/callJni:{}", method.className, exists ? "此函数存在" : "此函数不存在");
    logInfo("jni-java函数执行完毕");
}

}  // namespace

int MainLayer::getMessage() {
    // Reading and clearing are one atomic step, so a request posted from another thread can't be
    // wiped unread.
    return msg.exchange(0);
}

void MainLayer::purchase(Request request) {
    // There is room for one request: a second one before the host looks replaces the first.
    msg = mailboxValue(request);
}

void MainLayer::showBannerBar() {
    bannerShown = true;
    purchase(Request::ShowBanner);
}

void MainLayer::hideBannerBar() {
    bannerShown = false;
    purchase(Request::HideBanner);
}

int MainLayer::getEventState() {
    return analytics.takeState();
}

std::string MainLayer::getEventString() {
    return analytics.event();
}

std::string MainLayer::getLabelString() {
    return analytics.label();
}

int MainLayer::getEventBy360Id() {
    // Reading leaves the value in place, so it stays until the next event that carries an id.
    return eventBy360Id;
}

int MainLayer::getSzConsume() {
    return szConsume;
}

void MainLayer::trackEvent(std::string_view event) {
    analytics.post(event);
}

void MainLayer::trackEvent(std::string_view event, std::string_view label) {
    analytics.post(event, label);
}

void MainLayer::trackEvent(std::string_view event, int id, int amount) {
    eventBy360Id = id;
    szConsume = amount;
    // The numbers are stored before the event is posted, so a host that sees the event finds them
    // in place. Passing the current label back marks the event as labelled and leaves that text as
    // it was.
    analytics.post(event, analytics.label());
}

void MainLayer::trackEventInEnglish(const std::string& event) {
    // This is the four-letter text, not a null pointer.
    setAnalytics(event, "null");
}

void MainLayer::trackInBothLanguages(std::string_view event, const std::string& english) {
    trackEvent(event);
    trackEventInEnglish(english);
}

void MainLayer::setAnalytics(const std::string& event, const std::string& label) {
    callLogged(kSetAnalytics, {event, label});
}

void MainLayer::unlockAchievement(int number) {
    callLogged(kUnlockAchievement, {number});
}

void MainLayer::onShowAchievementsRequested() {
    callLogged(kShowAchievements);
}

void MainLayer::onShowLeaderboardRequested() {
    callLogged(kShowLeaderboard);
}

void MainLayer::submitScroe(int points) {
    callLogged(kSubmitScore, {points});
}

void MainLayer::onShowWatch() {
    AdBridge::isFromPlayVideo = false;
    callLogged(kShowVideo);
}

void MainLayer::disInterstitial() {
    callLogged(kShowInterstitial, {false});
}

std::string MainLayer::getOpt(const std::string& query) {
    // A failed call and an empty answer look the same to the caller.
    return callHost(kGetOption, {query}).value_or("");
}

std::string MainLayer::getCYpoint(int index) {
    // Any index without an entry gives "0", as does every index before the first setCYpoints.
    return index >= 0 && index < std::ssize(cy_points) ? cy_points[index] : "0";
}

void MainLayer::setCYpoints(std::string text) {
    // Texts are appended, so the order of the calls decides the index of each.
    cy_points.push_back(std::move(text));
}

void MainLayer::showVesko(VESKO position) {
    if (!g_mainLayer) return;
    // Remembered stands for the position given last. After hideVesko there is none, so
    // showVesko(Remembered) does nothing.
    if (position != VESKO::Remembered) g_mainLayer->veskoPosition = position;
    if (g_mainLayer->veskoPosition != VESKO::Remembered) delayShowVesko();
}

void MainLayer::delayShowVesko() {
    if (!g_mainLayer || !ConfigManager::getInstance()->promotionSlotOn || !isLanguageChinese) return;
    // The option query doubles as a command channel: position value 2 sends "showVesko:2", and the
    // answer is dropped.
    getOpt(fmt::format("showVesko:{}", static_cast<int>(g_mainLayer->veskoPosition)));
}

void MainLayer::hideVesko() {
    if (g_mainLayer) g_mainLayer->veskoPosition = VESKO::Remembered;
    tempHideVesko();
}

void MainLayer::tempHideVesko() {
    // The position is kept, so showVesko(Remembered) can bring the promotion back.
    if (g_mainLayer) getOpt("hideVesko");
}
