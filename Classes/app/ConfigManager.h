#pragma once

#include <array>
#include <string>
#include <string_view>

/// Knows the configuration server, the versions of the content that comes from it, and its switches.
/// This edition never asks the server, so everything keeps its stored or built-in value.
class ConfigManager {
public:
    /// What can be downloaded; the indexes of `_checkStatus`.
    enum CheckItems { kEventTable, kChallengeList, kSlotData, kCheckItemCount };
    /// A download that fails stays `Running`, and so is not tried again in this run.
    enum class Download { Idle, Wanted, Running, Finished };

    static inline std::array<Download, kCheckItemCount> _checkStatus{};

    static ConfigManager* getInstance();
    /// Moves a wanted download on to running; false if it was not wanted.
    static bool beginDownload(CheckItems item);

    ConfigManager();

    std::string getServerAddr(std::string_view file, std::string_view dir = {}) const;
    void LoadServerConfig();
    /// The place of the configuration request.
    void getConfig() {}
    /// The server has no switch for it, so every mode may show it.
    bool isShowPFYS(int /*mode*/) const { return true; }

    void saveConfig() const;
    void saveAfterDownload(CheckItems item) const;
    /// Saves the version of each finished download and marks it idle. The hub calls it every frame.
    void saveFinishedDownloads() const;

    void saveRefreshCount() const;
    void ResetRefreshCount();
    void IncRefreshCount();

    /// A configuration has arrived and the hub has yet to act on it.
    bool configReceived = false;

    /// Paid refreshes of the missions today.
    int refreshCount = 0;
    int shareId = 1;
    int userInvitation = 0;
    std::string notice;

    std::array<int, kCheckItemCount> versions{};
    int missionVersion = 0;
    int stageDataVersion = 0;
    int eventsDataVersion = -1;

    bool closeAllChallenge = false;
    bool promotionSlotOn = false;
    bool videoOfferOn = true;
    /// The number of the picture behind a dialog's title.
    int titleStripSkin = 0;

private:
    std::string baseAddress_;
};
