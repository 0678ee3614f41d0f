// The browser has no threads: the game is saved at the end of the frame that changed it, then
// the page copies the saved game's folder into IndexedDB without waiting for it.

#include "host/SettingsSaving.h"

#include "host/web/Page.h"

namespace host {

engine::SettingsSavingConfig settingsSavingForThisBuild() {
    return {engine::SettingsSaving::EndOfFrame, [] { web::persistSavedGame(); }};
}

}  // namespace host
