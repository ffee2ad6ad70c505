/*
 * Refuses presses while a timer runs; a refused press does not prolong the lock.
 */
#include "rewards/BaseLayer.h"

namespace {

constexpr float kLockSeconds = 2;

}  // namespace

bool BaseLayer::takePress() {
    if (locked_) return false;
    startLock();
    return true;
}

void BaseLayer::startLock() {
    locked_ = true;
    scheduleOnce(&BaseLayer::delayUnLock, kLockSeconds);
}
