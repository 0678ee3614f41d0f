#pragma once
// Picture and packed files made on the spot for the loading tests: good ones
// to compare with, and the damaged or hostile kinds a game can meet in its
// resources (a header that claims a huge picture, a stream that unpacks to
// far more than it should, a picture in a format its name does not promise).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

// An RGBA PNG or a JPEG of the given size, every pixel the same colour.
std::string pngOf(int width, int height, uint32_t rgba = 0xff0000ff);
std::string jpegOf(int width, int height);

// A PNG whose header says width × height (8-bit RGBA) and whose pixel data is
// `zeros` zero bytes packed: a header that lies, or a bomb when zeros is large.
std::string pngClaiming(uint32_t width, uint32_t height, size_t zeros);

// A JPEG whose frame header is rewritten to say width × height.
std::string jpegClaiming(uint16_t width, uint16_t height);

// A JPEG whose first Huffman table claims 16 × 255 codes, more than the 256 a table holds.
std::string jpegWithOverfullHuffmanTable();

// A JPEG whose scan reads Huffman tables (id 3) the file never defines.
std::string jpegScanWithUndefinedTables();

// A good PNG with an empty pixel data chunk before its real one.
std::string pngWithEmptyFirstPixelChunk();

// An uncompressed true-colour TGA header claiming width × height, with a few pixels.
std::string tgaClaiming(uint16_t width, uint16_t height);

// `bytes` packed with a gzip header (gzip = true) or a zlib one.
std::string packed(std::string_view bytes, bool gzip = true);
// `count` zero bytes packed with a gzip header, made in pieces (for bombs).
std::string packedZeros(size_t count);

std::string base64(std::string_view bytes);

}  // namespace testing_support
