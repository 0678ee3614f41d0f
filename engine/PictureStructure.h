#pragma once
// Structural checks of PNG and JPEG files, run before the decoder sees them:
// they refuse the damaged files that Debian's stb_image (2.27) mishandles —
// writing past a table, reading a table the file never defined, copying to a
// null pointer. Good files from any common encoder pass.
//
//   if (std::string why = jpegStructureProblem(bytes); !why.empty()) refuse(why);

#include <string>
#include <string_view>

namespace engine {

// Empty when the JPEG's segments are whole, its Huffman tables fit and every
// table a scan uses is defined before it; otherwise why not.
std::string jpegStructureProblem(std::string_view bytes);

// Empty unless the PNG's first pixel data chunk is empty.
std::string pngStructureProblem(std::string_view bytes);

}  // namespace engine
