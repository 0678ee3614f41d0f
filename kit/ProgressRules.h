#pragma once
// The two rules over stored progress that screens share.

#include <array>

namespace progress {

// "DBCOUNT" must equal this entry of the table, indexed by "ARRVAL", for a bonus to be due.
inline constexpr std::array<int, 7> kBonusThresholds = {0, 3, 4, 5, 6, 7, 8};

// A daily bonus is due when bonusStep ("ARRVAL") is 0 to 6 and bonusCounter
// ("DBCOUNT") equals that step's threshold exactly; never after seven collections.
bool isDailyBonusDue(int bonusStep, int bonusCounter);

// Raises "HighestLevel" to "SelectedLevel" when it is lower; writes nothing otherwise.
void unlockReachedLevel();

}  // namespace progress
