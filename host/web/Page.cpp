#include "host/web/Page.h"

#include <emscripten.h>

// The page's side of each call lives in the page's script as Module.pupcarePage.

EM_JS(void, pupcare_set_title, (const char* title), { document.title = UTF8ToString(title); });

// With noopener the browser hands back no window even when it opens one: a blocked pop-up
// cannot be told apart, so the link counts as opened.
EM_JS(void, pupcare_open_in_new_tab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

EM_JS(void, pupcare_persist_saved_game, (), { Module.pupcarePage.persistSavedGame(); });

EM_JS(void, pupcare_first_frame_shown, (), { Module.pupcarePage.firstFrameShown(); });

EM_JS(void, pupcare_game_ended, (), { Module.pupcarePage.gameEnded(); });

EM_JS(void, pupcare_cannot_start, (), { Module.pupcarePage.cannotStart(); });

namespace host::web {

void setPageTitle(const std::string& title) { pupcare_set_title(title.c_str()); }

void openInNewTab(const std::string& url) { pupcare_open_in_new_tab(url.c_str()); }

void persistSavedGame() { pupcare_persist_saved_game(); }

void firstFrameShown() { pupcare_first_frame_shown(); }

void gameEnded() { pupcare_game_ended(); }

void cannotStart() { pupcare_cannot_start(); }

}  // namespace host::web
