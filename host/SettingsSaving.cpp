/*
 * Picks a writer thread for saving, with the second field empty.
 */
#include "host/SettingsSaving.h"

namespace host {

engine::SettingsSavingConfig settingsSavingForThisBuild() { return {engine::SettingsSaving::WriterThread, {}}; }

}  // namespace host
