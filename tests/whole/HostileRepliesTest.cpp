// Numbers in the servers' replies, at values that no server sensibly sends: a price or an amount below
// nothing, the ends of an int, beyond an int, and no number at all. Each reader refuses the reply, as it
// refuses a malformed one, and takes the same reply with a sensible number.

#include "events/challenge/Challenge.h"
#include "events/server/EventsReply.h"
#include "rewards/slots/Solts.h"
#include "stage/data/StageDataDelegate.h"
#include "stage/data/StageTables.h"
#include "tests/rewards/RewardsGame.h"

namespace {

// Strings, because neither "99999999999" nor "many" has an int form. This must stay defined above
// kReaders, whose entries copy it while they are built at start-up.
const std::vector<std::string> kHostileNumbers{"-100", "-2147483648", "2147483647", "99999999999", "many"};
// One value serves every reader, so it has to be plausible as a price, an amount, a score and a
// weight alike.
constexpr const char* kSensibleNumber = "5";

/// Whether the reader takes a reply that holds `number`.
using Reader = std::function<bool(Player&, const std::string& number)>;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Case {
    const char* name;
    Reader accepts;
    std::vector<std::string> hostileNumbers = kHostileNumbers;
};

void PrintTo(const Case& reader, std::ostream* out) {
    *out << reader.name;
}

constexpr const char* kWindow = R"("begin": "2024-5-10-0-0", "end": "2024-5-20-0-0")";

// Fills `number` into the one placeholder of `task`, then sets the result in the body beside the
// window. With "-100", `"stars": "{}"` becomes `"stars": "-100"`. The quotes keep even "many"
// well-formed JSON, so a refusal is about the value. The lambda copies only the pointers, so pass
// string literals.
Reader eventsReply(const char* event, const char* task) {
    return [=](Player&, const std::string& number) {
        const std::string body = fmt::format(
            R"([{{"event": "{}", "gbegin": "2024-5-10-0-0", "gend": "2024-5-20-0-0", "task": [{{{}, {}}}]}}])",
            event, fmt::format(fmt::runtime(task), number), kWindow);
        return EventsReply::parse(body).has_value();
    };
}

// Both fragments are formatted with the number, but only the one with a placeholder shows it,
// since fmt ignores spare arguments. An empty result counts as a refusal.
Reader slotsReply(const char* offer, const char* award) {
    return [=](Player&, const std::string& number) {
        const std::string body = fmt::format(R"({{"slots": [{{{}, {}}}], "award": [{{{}}}]}})",
                                             fmt::format(fmt::runtime(offer), number), kWindow,
                                             fmt::format(fmt::runtime(award), number));
        return Solts::parseJSON(body).size() > 0;
    };
}

class HostileReplies : public RewardsGame, public testing::WithParamInterface<Case> {
public:
    using RewardsGame::configureFrom;
};

bool timedEventsAccept(Player& player, const std::string& number) {
    LoopbackServer server;
    server.serve("/getLottery", fmt::format(R"([{{"type": 2, "award": "{}", {}}}])", number, kWindow));
    // The status is static and outlives each call, so it is set back to Wanted before every
    // number. A refused reply leaves it at Running; any other value counts as taken.
    auto& status = ConfigManager::_checkStatus[ConfigManager::kEventTable];
    status = ConfigManager::Download::Wanted;
    HostileReplies::configureFrom(server, player);
    return status != ConfigManager::Download::Running;
}

bool challengesAccept(Player& player, const std::string& number) {
    LoopbackServer server;
    server.serve("/public/static/challenge_ios.json",
                 fmt::format(R"([{{"level": 1, "stage": 2, "award": "{}", "begin": 1, "end": 2}}])", number));
    // The address must be set on every call, as each has a server of its own that ends with it.
    Invite::get()->Server = server.url();
    ConfigManager::getInstance()->LoadServerConfig();
    auto& status = ConfigManager::_checkStatus[ConfigManager::kChallengeList];
    status = ConfigManager::Download::Wanted;
    Challenge::GetInstance()->check();
    // The status is read only after the jobs and one step, which give the reply time to be
    // handled.
    awaitJobs();
    player.step();
    return status != ConfigManager::Download::Running;
}

bool stageTableAccepts(Player&, const std::string& number) {
    // A table left by an earlier accepted reply would make the next one look accepted.
    std::filesystem::remove(files::writable(stage::kStageTableFile));
    // Hands the reply straight to the delegate. The number lands in the eighth column, threeStars;
    // a sensible 5 lies above the 1 in twoStars.
    StageDataDelegate(LoopbackServer::refusingUrl())
        .requestFinish(fmt::format("rows,cols,endRow,target,colours,stones,twoStars,threeStars,moveLeft\n"
                                   "4,6,10,1,3,0,1,{},0\n",
                                   number),
                       "get");
    return files::exists(files::writable(stage::kStageTableFile));
}

// The placeholder marks the field under test, and the other fields must stay acceptable, or the
// sensible number would be refused too.
const std::vector<Case> kReaders{
    {"GiftPackPrice", eventsReply("GiftPackage", R"("props1": "1", "amount1": "2", "stars": "{}")")},
    {"GiftPackAmount", eventsReply("GiftPackage", R"("props1": "1", "amount1": "{}", "stars": "20")")},
    {"RedPacketAmount",
     eventsReply("RedPacket", R"("props1": "5", "amount1": "{}", "awardtime": "2024-5-15-10-0")")},
    {"ChallengeScore", eventsReply("Challenge", R"("propstype": "6", "propsamount": "3", "score": "{}")")},
    {"ChallengePrize", eventsReply("Challenge", R"("propstype": "6", "propsamount": "{}", "score": "10")")},
    {"WelfareTarget", eventsReply("Welfare", R"("propstype": "7", "propsamount": "4", "target": "{}")")},
    {"SlotPrice",
     slotsReply(R"("times": 1, "pos": 0, "stars": "{}")", R"("type": 0, "number": 5, "weight": 1)")},
    {"SlotAward",
     slotsReply(R"("times": 1, "pos": 0, "stars": 5)", R"("type": 0, "number": "{}", "weight": 1)")},
    {"SlotWeight",
     slotsReply(R"("times": 1, "pos": 0, "stars": 5)", R"("type": 0, "number": 5, "weight": "{}")"),
     // A negative weight counts against the others.
     {"-2000000", "-2147483648", "2147483647", "99999999999", "many"}},
    {"TimedEventAward", timedEventsAccept},
    {"WeeklyChallengeAward", challengesAccept},
    {"StageTableScore", stageTableAccepts},
};

TEST_P(HostileReplies, AreRefusedAsMalformedOnes) {
    play({.language = DeviceLanguage::ChineseMainland}, [](Player& player) {
        const Reader& accepts = GetParam().accepts;
        for (const std::string& number : GetParam().hostileNumbers) {
            EXPECT_FALSE(accepts(player, number)) << number;
        }
        // Shows that the refusals came from the number and not from the rest of the body, and that
        // the reader still works after them.
        EXPECT_TRUE(accepts(player, kSensibleNumber));
    });
}

INSTANTIATE_TEST_SUITE_P(EachReader, HostileReplies, testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
