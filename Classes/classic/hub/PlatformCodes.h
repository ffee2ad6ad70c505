#pragma once

/// What the game asks of its host through `MainLayer::purchase`.
enum class Request {
    MenuBox = 820,
    StageNineCleared = 830,
    ReachedLevel10 = 831,
    ReachedLevel30 = 832,
    ReachedLevel50 = 833,
    EnterFriendId = 847,
    EnterPhoneNumber = 848,
    EnterEventPhoneNumber = 849,
    Quit = 850,
    RedeemCode = 860,
    Interstitial = 861,
    ShowBanner = 862,
    HideBanner = 863,
    MoreGames = 998,
};

/// The host reads a request as its code plus one.
constexpr int mailboxValue(Request request) {
    return static_cast<int>(request) + 1;
}

/// What the host tells the game through `MainLayer::setMessage`.
enum Reply : int {
    kReplyReleaseLock = 380,
    kReplyShowWeb = 381,
    kReplyWebAuto = 382,
    kReplyCustomPhone = 383,
    kReplyHoldSplash = 384,
    kReplyReleaseSplash = 385,
    kReplyCustomPhoneLarge = 386,
    kReplyChristmas = 390,
    kReplyTelecom = 601,
    kReplyShopAvailable = 602,
    kReplyVideoWatched = 603,
    kReplyPromoVideoReady = 604,
    kReplyFullTouchMode = 605,
    kReplyVideoOffers = 823,
    kReplyResumeStarUnion = 891,
    kReplyLuckyStarsBase = 1000,  ///< A code above this one pays the difference in lucky stars.
};

/// Where the host's promotion slot sits.
enum class VESKO {
    Remembered,  ///< Wherever it was shown last.
    ClassicPlay,
    LinkStarsPlay,
    StageMode,
    StarUnion,
    PuzzleSelect,
    PuzzlePlay,
    ModesHub,
};
