#pragma once
// Turns the bytes of a picture file into its size or its pixels, refusing
// anything a damaged or hostile file could use to take the game's memory:
// only PNG and JPEG (told by their first bytes, whatever the name says), at
// most kMostPictureSide on each side (checked in the header, before any pixel
// is decoded), and the decoder's own memory bounded by what a picture of that
// size needs (a packed stream that unpacks to more is refused).
//
//   PictureInfo info = readPictureInfo(bytes);     // header only
//   PicturePixels px = decodePicture(bytes);       // RGBA, 4 bytes a pixel
//   if (!px.ok()) log.warn("... " + px.error);

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's pictures are at most full screen (1096 × 640); this leaves room
// for larger art without letting a header claim gigabytes.
inline constexpr int kMostPictureSide = 2048;

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
    std::string error;  // why the picture is refused; empty when it is fine
    bool ok() const { return error.empty(); }
};

struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 when ok
    std::string error;
    bool ok() const { return error.empty(); }
};

// The format from the file's first bytes (Unknown for anything but PNG and JPEG).
PictureFormat pictureFormatOf(std::string_view bytes);

// Size and format from the header alone; no pixel is decoded.
PictureInfo readPictureInfo(std::string_view bytes);

// The pixels as RGBA, after the same checks as readPictureInfo.
PicturePixels decodePicture(std::string_view bytes);

}  // namespace engine
