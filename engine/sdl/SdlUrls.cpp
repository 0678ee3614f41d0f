/*
 * Sorts links by prefix: web links go to the opener, and a link that fails there or has another
 * prefix ends as a line in the engine's log.
 */
#include "engine/sdl/SdlUrls.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace engine::sdl {

namespace {

void note(const std::string& text) {
    // While no engine exists there is no log, so the text is dropped.
    if (Engine::exists()) Engine::current().log().write("url", text);
}

}  // namespace

SdlUrls::SdlUrls(Opener opener) : opener_(std::move(opener)) {
    if (!opener_) opener_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

void SdlUrls::open(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) {
        if (!opener_(url)) note("could not open " + url + ": " + SDL_GetError());
        return;
    }
    if (url.starts_with("market://")) {
        note("store app link " + url + " is only opened on a phone");
        return;
    }
    note("link " + url + " is not a web page; not opened");
}

}  // namespace engine::sdl
