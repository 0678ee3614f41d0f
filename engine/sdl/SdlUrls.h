#pragma once
// Opens web links in the desktop's browser through SDL_OpenURL. Links into
// the phone's store app ("market://…") have no meaning on a desktop: they are
// only written to the log.

#include <functional>
#include <string>

#include "engine/UrlOpener.h"

namespace engine::sdl {

class SdlUrls final : public UrlBackend {
public:
    using Opener = std::function<bool(const std::string& url)>;
    // The opener is SDL_OpenURL unless a test gives another.
    explicit SdlUrls(Opener opener = {});
    void open(const std::string& url) override;

private:
    Opener opener_;
};

}  // namespace engine::sdl
