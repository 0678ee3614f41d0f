/*
 * Sends a backend's file warning to the engine's log, looking for the engine anew at each call.
 */
#include "engine/sdl/Warnings.h"

#include <iostream>

#include "engine/Engine.h"

namespace engine::sdl {

void warnOnce(const std::string& file, const std::string& text) {
    if (Engine::exists())
        Engine::current().log().warnOnce(file, text);
    else
        std::cerr << "[warning] " << text << '\n';
}

}  // namespace engine::sdl
