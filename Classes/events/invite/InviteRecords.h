#pragma once

#include "app/Prelude.h"
#include "app/storage/Json.h"

/// One goal of the invitation event.
struct Task : Object {
    /// Values of `Awardable`.
    static constexpr int kAwardPaid = 2;
    static constexpr int kPhoneAccepted = 3;

    static Task* create() { return make<Task>(); }

    /// The task list spells its keys in lower case, and a player's own task with capitals.
    void loadData(const Json::Value& json, bool lowerCaseKeys);

    std::string TaskId;
    std::string title;
    /// The friends to bring, and those brought so far.
    int Target = 0;
    int Schedule = 0;
    /// In lucky stars.
    int Award = 0;
    int Awardable = 0;
};

struct Mail {
    void loadData(const Json::Value& json);

    std::string _id;
    std::string content;
};

enum class InviteType { FriendHelp = 2, Award = 3, PhoneNumber = 4, Mail = 6 };

class InviteDelegate {
public:
    virtual ~InviteDelegate() = default;

    virtual void requestInviteFinish(InviteType type, bool success) = 0;
};

/// Tells the player in a toast how a request went.
class onLoadServerFinished : public InviteDelegate {
public:
    void requestInviteFinish(InviteType type, bool success) override;
};
