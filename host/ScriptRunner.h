#pragma once
// The scripted headless runner: plays a script of touches, keys and waits on a
// virtual clock of exactly 1/60 s a frame, so a script always gives the same trace.

#include <ostream>
#include <string>

#include "host/Options.h"
#include "host/ScriptPlayer.h"

namespace host {

// Returns the process exit status: 0 when the script ran, 2 for a bad script
// or setting, 1 when a file could not be opened.
int runScript(const Options& options, std::ostream& err);
// The same with the script's text given directly (tests).
int runScriptText(const std::string& script, const Options& options, std::ostream& trace, std::ostream& err,
                  const FrameObserver& afterEachFrame = {});

}  // namespace host
