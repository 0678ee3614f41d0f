#pragma once
// Every key the game keeps in the settings store, in one place. Keys are
// case-sensitive: "coin" and "COINS" are different keys.

#include <array>
#include <string>

namespace storedkeys {

// Progress and navigation
inline constexpr const char* kLevel = "level";                  // int: activity to open after loading (0 treatment, 1 spa, 2 dress-up, 3 food)
inline constexpr const char* kSelectedLevel = "SelectedLevel";  // int: progress marker for the unlock rule
inline constexpr const char* kHighestLevel = "HighestLevel";    // int: highest unlocked activity
inline constexpr const char* kLock = "lock";                    // int: read by the selection screen, no effect

// Daily bonus and coins
inline constexpr const char* kBonusCounter = "DBCOUNT";  // int: compared with the bonus thresholds
inline constexpr const char* kBonusStep = "ARRVAL";      // int: bonuses collected so far
inline constexpr const char* kBonusDay = "DAY";          // int: last collected day, 1 to 8
inline constexpr const char* kBonusProgress = "PROGBAR"; // int: reserved by the daily bonus screen
inline constexpr const char* kCoins = "coin";            // int: the player's coin total

// Rewarded video and the dress-up store
inline constexpr const char* kWatchedVideo = "watchedVideo";      // int: 1 = a video was watched, the pending item may unlock
inline constexpr const char* kVideoWatched = "Video_Watched";     // bool: outcome of the last rewarded video
inline constexpr const char* kVideoCoins = "COINS";               // int: reward recorded for a watched video (100)
inline constexpr const char* kIsRewardVideo = "Is_Reward_Video";  // bool: reserved
inline constexpr const char* kIsUnlockVideo = "Is_Unlock_Video";  // bool: reserved
inline constexpr const char* kChosenShoes = "cap";                // int: last chosen shoes item, 0 to 5

// Lock values of dress-up items: a row word and a digit 1 to 6 ("dress1" … "ear6").
// Default 50; below 10 means locked.
inline constexpr std::array<const char*, 5> kItemRows = {"dress", "glasses", "cap", "shoes", "ear"};
inline constexpr const char* kUnusedItemRow = "hairs";  // named by the dress-up screen, never stored
inline constexpr int kItemKeyDefault = 50;
inline std::string itemKey(const char* row, int digit) { return std::string(row) + std::to_string(digit); }

}  // namespace storedkeys
