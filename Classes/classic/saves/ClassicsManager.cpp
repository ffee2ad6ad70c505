/*
 * Keeps the classic slots in memory between their files and the running game. Loading pairs each
 * slot with a score curve by its type, and starting a game hands both to the hub, which keeps
 * pointers to them. Loading therefore has to come before any start.
 */
#include "classic/saves/ClassicsManager.h"

#include "app/Singleton.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "classic/saves/ClassicsFile.h"
#include "rewards/lottery/Lottery.h"

ClassicsManager& ClassicsManager::getInstance() {
    return *Singleton<ClassicsManager>::get();
}

void ClassicsManager::init() {
    slots = ClassicsFile::getInstance().loadData();
    for (const ClassicsData& slot : slots) curves_[slot.type] = ClassicsScore(slot.type);
    g_mainLayer->loadData();
}

void ClassicsManager::startGame(int slot, bool resume) {
    if (slot < 0 || slot >= kClassicSlotCount) return logError("error = 越界了");
    ClassicsData& data = slots[slot];
    // A request to resume a slot without a saved game becomes a new game.
    resume = resume && data.inProgress;
    data.inProgress = resume;

    MainLayer& hub = *g_mainLayer;
    if (MenuState* menu = hub.getMenueState()) menu->hideSprites();
    hub.resetGame();
    // loadGame restores the saved state only if this is set, so it must come before that call.
    hub.keepBoardOnce = resume;
    hub.loadGame(data, scoreCurveOf(data));
    if (!resume) beginNewGame();
    hub.setIndicatorOnTop(false);
}

void ClassicsManager::beginNewGame() {
    MainLayer& hub = *g_mainLayer;
    Lottery::GetInstance()->useFreePlay(hub.eventSubMode);
    hub.resetUseCounts();
    hub.reviveCount = 0;
    settings::setBool(kGiftUsedKey, false);
    settings::flush();
    hub.setFromCustomStage(false);
    hub.changeState(StateId::Stage);
}

void ClassicsManager::saveGame(const ClassicsData& slot) {
    ClassicsFile::getInstance().saveGame(slot);
}
