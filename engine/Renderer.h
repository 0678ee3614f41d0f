#pragma once
// Draws what the director shows. The window host and screenshots use the SDL
// renderer; headless runs may have none.

#include <string>

namespace engine {

class Director;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const Director& director) = 0;
    // Draws the current frame at design size into a PNG file; false with a reason.
    virtual bool screenshot(const Director& director, const std::string& path, std::string& error) = 0;
};

}  // namespace engine
