// Texts of a reply far longer than their boxes, in both scripts and on both shapes of screen: each is set
// smaller, and what still does not fit is cut where its box ends, so that none runs out of the window.

#include "app/storage/Json.h"
#include "engine/widgets/NineSlice.h"
#include "tests/events/EventsTest.h"

namespace {

using enum kActiveItemType;

const std::vector<std::string> kLongTexts{
    "完成下面的挑战即可领取道具，挑战进度在每天零点重新开始，过期不补哦。每个红包限领一次，先到先得。",
    "Finish the challenges below to claim the props; the progress starts again every day at midnight, and "
    "what is missed is gone."};

const std::vector<desktop::PixelSize> kScreens{{640, 960}, {720, 1280}};

/// Every text of the reply that the player reads, in place of its own.
std::string withEveryText(const std::string& reply, const std::string& text) {
    Json::Value events = parseJson(reply);
    for (Json::Value& event : events) {
        for (const char* key : {"title", "tips", "gtips", "toptips", "gtitle", "eventtitle", "eventtips1",
                                "eventtips2", "eventtips3"}) {
            if (event.isMember(key)) event[key] = text;
        }
        for (Json::Value& task : event["task"]) {
            if (task.isMember("tips")) task["tips"] = text;
        }
    }
    return compactJson(events);
}

/// The window's frame, which is its largest slice.
Rect windowBox(const Player& player) {
    Rect largest;
    for (const NineSlice* slice : player.findAll<NineSlice>()) {
        const Rect box = drive::boxInFrame(*slice);
        if (box.size.width * box.size.height > largest.size.width * largest.size.height) largest = box;
    }
    return largest;
}

bool liesWithin(const Rect& inner, const Rect& outer) {
    constexpr float kPixel = 1;
    return inner.minX() >= outer.minX() - kPixel && inner.maxX() <= outer.maxX() + kPixel &&
           inner.minY() >= outer.minY() - kPixel && inner.maxY() <= outer.maxY() + kPixel;
}

class LongReplyTexts : public EventsTest,
                       public testing::WithParamInterface<std::tuple<desktop::PixelSize, std::string>> {};

TEST_P(LongReplyTexts, StayInsideTheWindow) {
    const auto& [screen, text] = GetParam();
    Launch options = launch;
    options.size = screen;
    play(options, [&](Player& player) {
        receive(player, withEveryText(fullReply(), text));
        for (const auto tab : {RedPacket, Challenge, Share, Welfare, SignIn}) {
            SCOPED_TRACE(static_cast<int>(tab));
            openWindow(player, tab);
            const Rect window = windowBox(player);
            int shown = 0;
            for (const Label* label : player.findAll<Label>()) {
                if (label->getString().find(text) == std::string::npos) continue;
                ++shown;
                const Rect box = drive::boxInFrame(*label);
                EXPECT_TRUE(liesWithin(box, window)) << fmt::format(
                    "x {} to {}, y {} to {}, in a window of x {} to {}, y {} to {}", box.minX(), box.maxX(),
                    box.minY(), box.maxY(), window.minX(), window.maxX(), window.minY(), window.maxY());
            }
            EXPECT_GT(shown, 0);
            player.pressBack();
            player.wait(0.5);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(BothScriptsAndScreens, LongReplyTexts,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kLongTexts)));

}  // namespace
