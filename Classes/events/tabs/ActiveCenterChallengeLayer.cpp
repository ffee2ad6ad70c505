/*
 * Shows the challenge event's texts above a list of its goals, and takes the player from an
 * unfinished goal to the game. The header is laid out first, since the list begins where its lines
 * end. When a cell asks to pursue its goal, the panel waits a moment, closes the window and opens
 * the mode that fits the game type.
 */
#include "events/tabs/ActiveCenterChallengeLayer.h"

#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "events/window/ActiveCenterLayer.h"

bool ActiveCenterChallengeLayer::init() {
    if (events_) {
        addList(addHeader(), 4, 10);
    } else {
        addErrorLine();
    }
    return true;
}

float ActiveCenterChallengeLayer::addHeader() {
    constexpr float kFontSize = 12.5F;
    const float width = size_.width - 12;
    float y = size_.height - 4;
    const auto addLine = [&](Label* line) {
        y -= ground_->add(anchored(line, anchor::kTopLeft), {6, y})->height();
    };

    addLine(fitted(makeLabel(events_->challenge_title, kFontSize, kEventYellow), width));
    addLine(makeParagraph(events_->challenge_tip, kFontSize, {width, 30}, HAlign::Left));
    // The event title appears only with at least one event line beneath it.
    if (!events_->c_event1.empty() || !events_->c_event2.empty() || !events_->c_event3.empty()) {
        for (const std::string& text :
             {events_->c_event_title, events_->c_event1, events_->c_event2, events_->c_event3}) {
            if (!text.empty()) addLine(fitted(makeLabel(text, kFontSize, kEventPaleBlue), width));
        }
    }
    return y - 2;
}

TableCell* ActiveCenterChallengeLayer::cellAtIndex(TableView& table, int index) {
    if (index >= numberOfCells(table)) return TableCell::create();
    return make<ChallengeCell>(*this, cellSize(), model().challenges[index]);
}

void ActiveCenterChallengeLayer::pursue(GoalRecord& goal) {
    // The cast holds because cellAtIndex makes its cells from ChallengeCellModel records alone.
    const int gameType = static_cast<ChallengeCellModel&>(goal).gameType;
    // Copies the number instead of keeping the goal, so the delayed call does not depend on the
    // record.
    scheduleOnce("go", 0.1F, [gameType] { toCompleteChallenge(gameType); });
}

void ActiveCenterChallengeLayer::toCompleteChallenge(int gameType) {
    if (ActiveCenterLayer* window = ActiveCenterLayer::getActiveCenterLayer()) window->removeSelf();
    MenuState* menu = g_mainLayer->getMenueState();
    if (!menu) return;
    // The stage and star union modes open through the same menu entry and differ only in the
    // tracked event. Any other game type counts as classic.
    if (gameType == ChallengeCellModel::kStageMode) {
        MainLayer::trackEvent("点击挑战星星闯关去完成");
        menu->onMenuEndless();
    } else if (gameType == ChallengeCellModel::kStarUnion) {
        MainLayer::trackEvent("点击挑战星块拼图去完成");
        menu->onMenuEndless();
    } else {
        MainLayer::trackEvent("点击挑战经典玩法去完成");
        menu->onMenuStart();
    }
}
