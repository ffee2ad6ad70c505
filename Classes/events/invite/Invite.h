#pragma once

#include "app/Singleton.h"
#include "events/invite/InviteRecords.h"
#include "events/invite/WebMethods.h"

/// The addresses of the game's services, the identity of the device and the player, and the invitation
/// tasks. If "invite_server.json" cannot be read, all of it stays empty.
class Invite : public Singleton<Invite> {
public:
    static constexpr std::string_view kInvitationKey = "UserInvitation";

    Invite();

    /// The base address of the configuration server.
    const std::string& getServer() const { return Server; }
    const std::string& getMobile() const { return Mobile; }
    const std::string& getChannelId() const { return ChannelId; }
    const std::string& getGameId() const { return GameId; }

    /// Saves the user id and the invitation number, and clears `changed`.
    void savaData();
    bool savaTasks(std::string_view text) const;
    /// Whether the saved tasks are there and are JSON.
    bool readTaskContent() const;

    // This edition has no invitation server: its requests send nothing.
    void requestMail(InviteType /*type*/) {}
    void friendHelp(std::string_view /*friendId*/) {}
    void uploadPhoneNumber(std::string_view /*number*/) {}
    void receiveAward() {}

    /// Asks the hub to call `savaData`.
    bool changed = false;
    /// False when the device reports no IMEI.
    bool hasIdentity = true;

    std::string GameId;
    std::string ChannelId;
    std::string UserId;

    std::string DeviceId;
    std::string Device_mac;
    std::string Device_imei;
    std::string Device_sim;
    std::string Device_token;
    std::string Device_name;
    std::string Device_platform;
    std::string Device_resolution;
    std::string Device_os;

    std::string Server;
    std::string MailServer;
    std::string Account;
    std::string Mobile;
    std::string Tasks;
    std::string Taskindex;
    std::string Taskorder;
    WebMethods web;

    std::string TasksStr;
    std::vector<Ref<Task>> TaskArray;
    Weak<Task> CurrentTask;
    std::vector<Mail> MailArray;

private:
    void readAddresses(const Json::Value& servers);
    void readIdentity();
};
