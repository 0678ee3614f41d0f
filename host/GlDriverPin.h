#pragma once
// Keeps the system's GL drivers (Mesa's DRI modules) loaded until the process
// ends. Mesa keeps a few blocks in a driver's globals for the life of the
// process and unloads the driver when SDL closes the display; the leak
// checker of the sanitizer build then finds those blocks unreachable and
// reports them (240 bytes from swrast_dri.so under Xvfb, at every exit).
// Loaded, the driver's globals still point at them: nothing leaks.
// Call it once the window's renderer exists; elsewhere than Linux it does nothing.

namespace host {

void keepGlDriversLoaded();

}  // namespace host
