/*
 * Builds pictures and packed streams in memory, as strings of raw bytes. Sound pictures come from
 * the stb writers; the JPEG variants then overwrite a few bytes of such a picture, while
 * pngClaiming and tgaClaiming lay out their files by hand. All zlib and gzip data goes through
 * deflateStream, which asks for its input piece by piece, so a huge run of zeros never has to
 * exist in memory. The JPEG patchers return the picture unchanged if they do not find their
 * marker.
 */
#include "support/BadFiles.h"

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <cstring>
#include <vector>

namespace testing_support {

namespace {

// The stb writers may call this several times for one file, so it appends. ctx must point to a
// std::string.
void appendTo(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
}

// PNG stores numbers with the highest byte first: 16 becomes 00 00 00 10.
void putBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// The checksum covers the type and the data but not the length, which is why the body is put
// together apart. type must have four characters.
std::string pngChunk(const char* type, std::string_view data) {
    std::string chunk;
    putBigEndian(chunk, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + std::string(data);
    chunk += body;
    putBigEndian(chunk, static_cast<uint32_t>(
                            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    return chunk;
}

// Packs `count` bytes produced by `piece` (called for each next part) with deflate.
template <class Source>
std::string deflateStream(size_t count, bool gzip, Source piece) {
    z_stream z{};
    // Window bits of 15 ask for a zlib header, and 16 more for a gzip one.
    deflateInit2(&z, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 9, Z_DEFAULT_STRATEGY);
    std::string out;
    std::vector<unsigned char> buffer(1 << 16);
    size_t fed = 0;
    int flush = Z_NO_FLUSH;
    do {
        std::string_view in;
        if (fed < count) {
            in = piece(fed, std::min<size_t>(count - fed, 1 << 20));
            // piece must return at least one byte while any are due, or the loop would never reach
            // Z_FINISH.
            fed += in.size();
        }
        // With a count of 0 the first pass already finishes, which still gives a complete, empty
        // stream.
        flush = fed >= count ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        // A full buffer may mean that more output is waiting, so deflate is called again until it
        // leaves room.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return out;
}

}  // namespace

std::string pngOf(int width, int height, uint32_t rgba) {
    // Widening before the multiplication keeps a large width × height from overflowing int.
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        // Red sits in the top byte: 0xff0000ff gives ff 00 00 ff, opaque red.
        px[i] = rgba >> 24;
        px[i + 1] = (rgba >> 16) & 0xff;
        px[i + 2] = (rgba >> 8) & 0xff;
        px[i + 3] = rgba & 0xff;
    }
    std::string file;
    stbi_write_png_to_func(appendTo, &file, width, height, 4, px.data(), width * 4);
    return file;
}

std::string jpegOf(int width, int height) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 3, 128);
    std::string file;
    stbi_write_jpg_to_func(appendTo, &file, width, height, 3, px.data(), 90);
    return file;
}

std::string pngClaiming(uint32_t width, uint32_t height, size_t zeros) {
    std::string header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    static const std::string kZeros(1 << 20, '\0');
    // For 3,000,000 zeros the pieces are 1,048,576 twice and then 902,848. A truthful picture
    // needs height × (1 + 4 × width) bytes, one filter byte opening each row: 18 for 2 × 2.
    const std::string data =
        deflateStream(zeros, false, [](size_t, size_t n) { return std::string_view(kZeros).substr(0, n); });
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data) +
           pngChunk("IEND", "");
}

std::string jpegClaiming(uint16_t width, uint16_t height) {
    std::string file = jpegOf(16, 16);
    // The baseline frame header: FF C0, length, precision, height, width.
    const size_t sof = file.find("\xff\xc0");
    if (sof == std::string::npos) return file;
    // Height comes before width, high byte first: a height of 300 is written as 01 2c.
    file[sof + 5] = static_cast<char>(height >> 8);
    file[sof + 6] = static_cast<char>(height & 0xff);
    file[sof + 7] = static_cast<char>(width >> 8);
    file[sof + 8] = static_cast<char>(width & 0xff);
    return file;
}

std::string jpegWithOverfullHuffmanTable() {
    std::string file = jpegOf(16, 16);
    const size_t dht = file.find("\xff\xc4");
    if (dht == std::string::npos) return file;
    for (size_t i = 0; i < 16; ++i) file[dht + 5 + i] = '\xff';  // after marker, length and table class
    return file;
}

std::string jpegScanWithUndefinedTables() {
    std::string file = jpegOf(16, 16);
    const size_t sos = file.find("\xff\xda");
    if (sos == std::string::npos) return file;
    const size_t components = static_cast<unsigned char>(file[sos + 4]);
    // After the count at +4 come pairs of component id and table byte, so the table bytes sit at
    // +6, +8 and +10 for three components.
    for (size_t c = 0; c < components; ++c) file[sos + 6 + 2 * c] = '\x33';  // DC table 3, AC table 3
    return file;
}

std::string pngWithEmptyFirstPixelChunk() {
    std::string file = pngOf(4, 4);
    const size_t idat = file.find("IDAT");
    if (idat == std::string::npos) return file;
    file.insert(idat - 4, pngChunk("IDAT", ""));  // before the real chunk's length field
    return file;
}

std::string tgaClaiming(uint16_t width, uint16_t height) {
    // The header is 18 bytes, with sizes stored low byte first, unlike PNG and JPEG.
    std::string file(18, '\0');
    file[2] = 2;  // uncompressed true colour
    file[12] = static_cast<char>(width & 0xff);
    file[13] = static_cast<char>(width >> 8);
    file[14] = static_cast<char>(height & 0xff);
    file[15] = static_cast<char>(height >> 8);
    file[16] = 32;
    // At 4 bytes a pixel this is 450 pixels, so any claim above that runs past the data.
    file += std::string(1800, '\x7f');
    return file;
}

std::string packed(std::string_view bytes, bool gzip) {
    return deflateStream(bytes.size(), gzip, [bytes](size_t at, size_t n) { return bytes.substr(at, n); });
}

std::string packedZeros(size_t count) {
    static const std::string kZeros(1 << 20, '\0');
    return deflateStream(count, true, [](size_t, size_t n) { return std::string_view(kZeros).substr(0, n); });
}

std::string base64(std::string_view bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The step through unsigned char keeps bytes from 0x80 up from spreading their sign bit over
    // the whole group.
    auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes count as zero and their digits become '='. "Ma" gives the values 19, 22
        // and 4, so "TWE=".
        const uint32_t n =
            (at(i) << 16) | (i + 1 < bytes.size() ? at(i + 1) << 8 : 0) | (i + 2 < bytes.size() ? at(i + 2) : 0);
        out += abc[(n >> 18) & 63];
        out += abc[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? abc[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    return out;
}

}  // namespace testing_support
