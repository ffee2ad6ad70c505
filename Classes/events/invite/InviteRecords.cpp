/*
 * Fills tasks and mails from JSON, and turns the outcome of a request into a toast.
 */
#include "events/invite/InviteRecords.h"

#include "events/Host.h"

// In the lower-case form "schedule" is the goal, not the progress: {"schedule": 5, "award": 10}
// gives Target 5 and Award 10, and leaves Schedule and Awardable as they were.
void Task::loadData(const Json::Value& json, bool lowerCaseKeys) {
    TaskId = jsonText(json, "TaskId");
    if (lowerCaseKeys) {
        title = jsonText(json, "title");
        Target = jsonInt(json, "schedule");
        Award = jsonInt(json, "award");
    } else {
        Target = jsonInt(json, "Target");
        Schedule = jsonInt(json, "Schedule");
        Award = jsonInt(json, "Award");
        Awardable = jsonInt(json, "Awardable");
    }
}

void Mail::loadData(const Json::Value& json) {
    _id = jsonText(json, "_id");
    content = jsonText(json, "content");
}

void onLoadServerFinished::requestInviteFinish(InviteType type, bool success) {
    logInfo("onLoadServerFinished:InviteType={},isSuccess={:d}", static_cast<int>(type), success);
    // Other types, such as Mail, are logged but show no toast.
    if (type == InviteType::FriendHelp || type == InviteType::PhoneNumber) {
        showHostToast(success ? "发送成功！" : "发送失败！");
    } else if (type == InviteType::Award) {
        showHostToast(success ? "领取奖励成功！" : "领取奖励失败！");
    }
}
