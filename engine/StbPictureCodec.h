#pragma once
// The PNG and JPEG decoder behind PictureDecode (stb_image), with every
// allocation it makes counted against a budget and zero-filled. Only PictureDecode calls it:
// the format checks, size caps and the checks for what this decoder gets
// wrong on damaged files live there.
//
// It is compiled on its own so that sanitizer builds can leave out one check
// for it: its JPEG bit reader shifts by more than 31 bits on damaged data,
// which garbles pixels but never reaches memory it should not.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::stb {

// Width and height from the header; false when it cannot be read.
bool readSize(std::string_view bytes, size_t budget, int& width, int& height);

// RGBA pixels; false with the decoder's reason ("outofmem": past the budget).
bool decodeRgba(std::string_view bytes, size_t budget, int& width, int& height, std::vector<uint8_t>& rgba,
                std::string& reason);

}  // namespace engine::stb
