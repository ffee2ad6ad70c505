#pragma once

#include "app/Prelude.h"

/// The slot machine's offers and its table of awards, in "Solts.db". Only a download fills it, and this
/// edition starts none. An offer is active strictly inside its window of time, while it has uses left.
class Solts {
public:
    /// The place of the main menu's offers.
    static constexpr int kMenuPosition = 0;

    struct SoltsItem {
        int id = 0;
        /// The uses that the offer grants, and those taken.
        int times = 0;
        int complete = 0;
        int pos = 0;
        /// The price of a spin; 0 leaves it to the machine.
        int stars = 0;
        std::int64_t begin = 0;
        std::int64_t end = 0;
        bool isDouble = false;
    };

    struct AwardItem {
        int id = 0;
        /// A `PROPTYPE`, as reward tables write it.
        int type = 0;
        int number = 0;
        int weight = 0;

        bool operator==(const AwardItem&) const = default;
    };

    using Offers = std::vector<SoltsItem>;
    using Awards = std::vector<AwardItem>;

    /// What a reply holds.
    struct SoltsAward {
        Offers offers;
        Awards awards;

        std::size_t size() const { return offers.size() + awards.size(); }
    };

    /// What a position offers. Unless it is `valid` the rest means nothing.
    struct SoltsData {
        bool valid = false;
        bool isDouble = false;
        int stars = 0;
        int complete = 0;
        AwardItem award{};
    };

    static Solts* GetInstance();

    // ---- Offers and draws (Solts.cpp) ----

    /// The position's first active offer, with an award drawn for it.
    SoltsData getSoltData(int pos);
    /// One draw by weight; all zeros when the weights add up to nothing.
    AwardItem getAward();
    /// Counts one use of the position's offers.
    void finishOnce(int pos);

    // ---- The tables (Solts.cpp) ----

    /// The menu asks in every frame, so its offers are read again only after a use or a download.
    Offers db_querySoltsByStage(int pos);
    Awards db_queryAward();
    bool db_createTable();
    bool db_clearTable();
    bool db_exec(std::string_view sql, const std::vector<SqlValue>& values = {});
    bool db_insertSolt(int times, int pos, int stars, bool isDouble, std::int64_t begin, std::int64_t end);
    bool db_insertAward(int type, int number, int weight);
    /// Each of these three answers how many rows it wrote.
    std::size_t db_insert(const Offers& offers);
    std::size_t db_insert(const Awards& awards);
    std::size_t db_insert(const SoltsAward& reply);
    /// Counts one use of the position's running offers, or sets how many have been taken.
    bool db_updateSolt(int pos);
    bool db_updateSolt(int pos, int complete);

    // ---- Filling the tables (SoltsDownload.cpp) ----

    /// Marks a wanted download as running, but does not start it.
    void check();
    void download();
    /// Stores the asset "test.json" as if it were a reply. What has been read already stays in use.
    void loadTestFile();
    /// Empty unless the text is a reply. One without awards gets those of the asset "slots.json".
    static SoltsAward parseJSON(std::string_view text);

private:
    Solts();

    Offers readOffers(int pos);
    /// All or nothing; an empty reply replaces nothing.
    bool replaceRows(const SoltsAward& reply);
    void storeReply(const std::string& body);

    bool reloadSolts = true;
    bool reloadAward = true;
    Database db;
    Awards awardList;
    Offers soltList;
};
