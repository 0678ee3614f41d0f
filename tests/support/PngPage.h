#pragma once
// A PNG turned into a trimmed page, as the asset pipeline writes one: the
// whole picture's size in a "vpAg" chunk and the stored part's offset in an
// "oFFs" chunk, both before the pixel data.

#include <string>

namespace testing_support {

std::string withPage(const std::string& png, int pageWidth, int pageHeight, int offsetX, int offsetY);
// One chunk of a PNG with its length and check sum, to splice into a file.
std::string pngChunkOf(const std::string& type, const std::string& data);

}  // namespace testing_support
