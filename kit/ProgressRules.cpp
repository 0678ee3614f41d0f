/*
 * Decides from two counters whether a daily bonus is due, and raises the stored highest level to
 * the selected one without ever lowering it.
 */
#include "kit/ProgressRules.h"

#include "engine/Engine.h"
#include "kit/StoredKeys.h"

namespace progress {

bool isDailyBonusDue(int bonusStep, int bonusCounter) {
    // Guards the table lookup: a step of 7 is already past the last entry.
    if (bonusStep < 0 || bonusStep >= static_cast<int>(kBonusThresholds.size())) return false;
    return bonusCounter == kBonusThresholds[static_cast<size_t>(bonusStep)];
}

void unlockReachedLevel() {
    auto& store = engine::store();
    const int selected = store.getInt(storedkeys::kSelectedLevel, 0);
    const int highest = store.getInt(storedkeys::kHighestLevel, 0);
    if (highest < selected) store.setInt(storedkeys::kHighestLevel, selected);
}

}  // namespace progress
