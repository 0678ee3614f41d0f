#pragma once
// The text of the saved game, written and read back, damaged or not.
//
// Every entry is one line that carries its own check, and a closing line
// counts the entries:
//
//   pupcare-settings 2
//   i coin 370 5d2c41a7
//   b Video_Watched true 0e3b7d92
//   end 2 9a0c4e11
//
// so one bad byte costs at most the entry it falls in, and usually not even
// that: a line with a single flipped bit (a newline included), CRLF line
// endings and a torn tail are repaired or cut off, and every line whose check
// holds is believed. What cannot be read unambiguously is named as lost.
// Files of the first format (one check over the whole file) still load.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SettingsValue {
    bool isBool = false;
    int32_t number = 0;
    bool operator==(const SettingsValue&) const = default;
};
using SettingsValues = std::map<std::string, SettingsValue>;

// Keys are written as one word: printable ASCII without spaces.
bool isStorableSettingsKey(std::string_view key);

std::string writeSettingsText(const SettingsValues& values);

struct SettingsTextRead {
    SettingsValues values;                 // every entry that could be read unambiguously
    bool intact = false;                   // exactly as written: nothing was repaired or lost
    std::vector<std::string> repaired;     // keys read only after a repair
    std::vector<std::string> lost;         // keys that could not be read
    std::vector<std::string> lostUnnamed;  // losses whose key cannot be told ("line 4", "entries after line 3")
    std::vector<std::string> problems;     // what was wrong, in words, for the log
};

SettingsTextRead readSettingsText(std::string_view text);

}  // namespace engine
