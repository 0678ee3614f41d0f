#pragma once
// Where a stored picture sits in the whole picture it was cut from. Pictures
// are trimmed of their transparent margins when the game is built; the PNG
// keeps the whole picture's size and the part's offset in the two chunks
// image tools use for a trimmed page: "vpAg" (the virtual page: width and
// height) and "oFFs" (the offset of the stored part, in pixels), as
// ImageMagick writes them for a trimmed image.

#include <optional>
#include <string_view>

namespace engine {

struct PicturePage {
    int width = 0, height = 0;     // the whole picture
    int offsetX = 0, offsetY = 0;  // where the stored part's top-left corner lies in it
};

// The page of a PNG whose stored part is width × height, read from the chunks
// before its pixel data; nothing when it has none, or one the part does not fit in.
std::optional<PicturePage> readPicturePage(std::string_view png, int width, int height);

}  // namespace engine
