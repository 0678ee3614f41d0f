#pragma once
// What the game asks of the page it runs in (web/site/pupcare-page.js holds the other side).

#include <string>

namespace host::web {

void setPageTitle(const std::string& title);

// Opens a web page in a new tab, without giving it a handle on this one.
void openInNewTab(const std::string& url);

// Copies the saved game's folder to the browser's persistent storage (IndexedDB) in the
// background; a request made while a copy is running is done once it has finished.
void persistSavedGame();

// The first frame of the game is on screen: the page hides its loading bar.
void firstFrameShown();

// The game has ended (the exit dialog's yes): the page offers to play again.
void gameEnded();

// The game could not start (no WebGL drawing, a bad setting): the page says so instead of loading on.
void cannotStart();

}  // namespace host::web
