#pragma once

#include "app/Prelude.h"

/// Keeps the events model in "activecenter.db". Writes go to the writer thread as finished statements, so
/// only the game thread ever sees the model's records.
class ActiveCenterFile {
public:
    /// The lists that a server reply brought.
    struct Carried {
        bool giftPacks = false;
        bool challenges = false;
        bool welfareRows = false;
        bool redPackets = false;
    };

    static ActiveCenterFile* getInstance();
    /// Writes the claims and the progress back, while the events centre has a tab on.
    static void saveData();

    /// Loads the events that are running now into the model; true if there is any.
    bool init();
    /// Replaces the stored lists with those that a reply put into the model, and then reads them back.
    /// The reply's version is saved only once its events are.
    void storeReply(Carried carried, int version);

private:
    bool db_OpenDatabase();
    void createTables();
    void resetChallengesOnNewDay();
    void readBack(Carried carried, int version);

    int db_challenge_query();
    int db_pay_query();
    int db_gift_query();
    int db_redpacket_query();
    int db_active_query();

    std::unique_ptr<Database> database_;
};
