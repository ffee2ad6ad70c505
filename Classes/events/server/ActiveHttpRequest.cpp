/*
 * Fetches the events from the server when the stored ones are out of date, and passes on phone
 * numbers entered for the prize. refreshEvents compares versions and either sends a request or
 * settles for the store. Replies to both kinds of request arrive in requestFinish, where the tag
 * tells them apart. An events reply goes into the model first and from there into
 * ActiveCenterFile, and isRequest then keeps later refreshes from asking again.
 */
#include "events/server/ActiveHttpRequest.h"

#include "app/ConfigManager.h"
#include "app/net/Url.h"
#include "classic/hub/MainLayer.h"
#include "events/invite/Invite.h"
#include "events/model/ActiveCenterFile.h"
#include "events/model/ActiveCenterModel.h"
#include "events/server/EventsReply.h"
#include "events/window/ActiveTipLayer.h"

namespace {

constexpr const char* kEventsTag = "get";
constexpr const char* kPhoneTag = "phone";

/// Says whether the reply carried the list.
template <class List>
bool adopt(List& list, const std::optional<List>& carried) {
    // A list missing from the reply leaves the model's list alone, whereas one that is present but
    // empty clears it.
    if (carried) list = *carried;
    return carried.has_value();
}

void applyReply(const EventsReply& reply) {
    ActiveCenterModel* model = ActiveCenterModel::getInstance();
    ActiveCenterModel::isRequest = true;
    // Unlike the lists, this is replaced by every reply. A reply whose only single event is the
    // returning player's gift also gives null, since hasTabEvent does not count o_isPre.
    model->atModel = reply.atModel->hasTabEvent() ? reply.atModel : nullptr;
    // The adopt calls run while the argument is being built, so the model already holds the new
    // lists when storeReply starts.
    ActiveCenterFile::getInstance()->storeReply(
        {
            .giftPacks = adopt(model->giftPacks, reply.giftPacks),
            .challenges = adopt(model->challenges, reply.challenges),
            .welfareRows = adopt(model->welfareRows, reply.welfareRows),
            .redPackets = adopt(model->redPackets, reply.redPackets),
        },
        ConfigManager::getInstance()->eventsDataVersion);
}

}  // namespace

ActiveHttpRequest* ActiveHttpRequest::getInstance() {
    return Singleton<ActiveHttpRequest>::get();
}

void ActiveHttpRequest::refreshEvents() {
    ActiveCenterModel* model = ActiveCenterModel::getInstance();
    // With all tabs off nothing is requested, and isShow keeps its value.
    if (!model->isAnyTabOn()) return;
    if (!ActiveCenterModel::isRequest) {
        // With a stored version of 3 and a configured one of 4 a request goes out, and isShow
        // waits for a later refresh. Equal versions fall through to the store.
        if (ActiveCenterModel::ver < ConfigManager::getInstance()->eventsDataVersion) {
            getInstance()->requestActive();
            return;
        }
        ActiveCenterModel::isRequest = true;
        // Loads the events again, so that those whose period has started or ended since the first
        // load are taken into account.
        ActiveCenterFile::getInstance()->init();
    }
    ActiveCenterModel::isShow = model->updateItemSwitch();
}

void ActiveHttpRequest::requestActive() {
    const std::string url = withQuery(ConfigManager::getInstance()->getServerAddr("getSummerEvent"),
                                      {{"channel", MainLayer::_channelID},
                                       {"game_id", MainLayer::_clientType},
                                       {"dataVersion", MainLayer::_clientVersion}});
    logInfo("buf = {}", url);
    sender_->getUrlString(url, this, kEventsTag);
}

void ActiveHttpRequest::uploadPhoneNumber(std::string_view mobile, std::string_view type) {
    const Invite* invite = Invite::get();
    const std::string url =
        withQuery(invite->getMobile() + "mobileUpload", {{"channel", invite->getChannelId()},
                                                         {"userid", "summerevent"},
                                                         {"gameid", invite->getGameId()},
                                                         {"version", MainLayer::getOpt("clientVersion")},
                                                         {"type", type},
                                                         {"mobile", mobile}});
    sender_->getUrlString(url, this, kPhoneTag);
}

void ActiveHttpRequest::requestFinish(std::string_view body, std::string_view tag) {
    if (tag == kPhoneTag) {
        // Only an err of 0 counts as success.
        ActiveTipLayer::requestCallBack(jsonInt(parseJson(body), "err", -1) == 0);
    } else if (const auto reply = EventsReply::parse(body)) {
        applyReply(*reply);
    }
}

void ActiveHttpRequest::requestFailed(std::string_view /*error*/, std::string_view tag) {
    // A failed events request needs no handling: isRequest is still false, so a later
    // refreshEvents tries again. The phone window is told, because it waits for an answer.
    if (tag == kPhoneTag) ActiveTipLayer::requestCallBack(false);
}
