#pragma once
// How this build's hosts save the game (engine/SettingsWriter.h): the desktop on a writer
// thread of the store's own; the browser, which has no threads, at the end of each frame,
// and then copies the saved game into the browser's storage (host/web/SettingsSaving.cpp).

#include "engine/SettingsWriter.h"

namespace host {

engine::SettingsSavingConfig settingsSavingForThisBuild();

}  // namespace host
