#pragma once
// Loading the saved game at start-up, whatever state the data folder is in:
// the last save if it is whole; otherwise every entry that can still be read,
// completed from the previous save, with the damaged file kept aside and one
// report of what was recovered and what was lost.

#include <string>

#include "engine/SettingsFormat.h"

namespace engine {

class SettingsFolder;

struct SettingsLoad {
    SettingsValues values;
    std::string report;        // empty when there is nothing to tell
    bool mustNotSave = false;  // the last save is there but cannot be read or moved: never overwrite it
    bool saveNow = false;      // what was recovered should become the last save before play begins
};

// canChangeFolder: this copy may move damaged files aside (it holds the lock and can write).
SettingsLoad loadSettings(SettingsFolder& folder, bool canChangeFolder);

}  // namespace engine
