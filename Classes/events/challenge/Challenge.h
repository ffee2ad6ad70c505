#pragma once

#include "app/Prelude.h"
#include "app/storage/Json.h"
#include "rewards/level/ILevelListener.h"

/// Reach this player level and classic stage for the award. Only the server's challenges have times.
struct ChallengeItem {
    int level = 0;
    int stage = 0;
    int award = 0;
    std::int64_t begin = 0;
    std::int64_t end = 0;

    bool operator==(const ChallengeItem&) const = default;
};

/// The weekly challenge of the classic game. One is drawn from the assets every Monday; while one of the
/// server's is running, that takes its place. Nothing starts it in this edition.
class Challenge : public ILevelListener {
public:
    /// The settings hold these numbers.
    enum class State { None, New, Active, Completed };

    static Challenge* GetInstance();
    /// Opens the level badge's dialog if there is news.
    static void showPopup();

    Challenge();

    ChallengeItem CurrentChallenge() const;
    State CurrentState() const { return isOnline() ? onlineState_ : localState_; }
    /// When the current challenge gives way to the next.
    std::int64_t getNextNewTime() const { return isOnline() ? online_.end : nextLocalTime_; }
    /// The share of the challenge's time that is left, from 1 down to 0.
    float remainderPercent() const;
    int TotalAward() const;
    bool hasUnread() const { return unread_; }
    void setUnread(bool unread);

    void ActiveChallenge();
    void FinishChallenge();
    void finishOnline();

    void passStage(int stage);
    void addExp(unsigned exp) override;
    void LevelUp(unsigned level, unsigned exp, bool initial) override;

    /// Downloads the server's list, if the configuration asks for that.
    void check();
    /// Lets time pass: ends and begins challenges.
    void checkChallenge();

private:
    bool isOnline() const { return onlineState_ != State::None; }
    void checkComplete(int level, int stage);
    void announce();

    void checkLocalChallenge();
    void MakeNewChallenge();
    /// False, and no change, unless the list is an array.
    bool loadParse(const Json::Value& list);
    void checkOnlineChallenge();

    void load();
    void save() const;
    void saveToFile() const;

    std::map<int, ChallengeItem> localChallenges_;
    int localIndex_ = -1;
    State localState_ = State::New;
    std::int64_t nextLocalTime_ = 0;

    std::vector<ChallengeItem> serverChallenges_;
    /// The server's challenge that `onlineState_` belongs to.
    ChallengeItem online_;
    State onlineState_ = State::None;

    bool unread_ = true;
};
