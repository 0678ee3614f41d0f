#include "engine/PictureStructure.h"

#include <cstdint>

namespace engine {

namespace {

class Bytes {
public:
    explicit Bytes(std::string_view b) : b_(b) {}
    size_t size() const { return b_.size(); }
    unsigned at(size_t i) const { return i < b_.size() ? static_cast<unsigned char>(b_[i]) : 0u; }
    unsigned be16(size_t i) const { return at(i) << 8 | at(i + 1); }
    uint32_t be32(size_t i) const { return static_cast<uint32_t>(be16(i)) << 16 | be16(i + 2); }
    std::string_view sub(size_t i, size_t n) const { return i < b_.size() ? b_.substr(i, n) : std::string_view(); }

private:
    std::string_view b_;
};

bool isFrameMarker(unsigned code) {
    return code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
}
bool isProgressive(unsigned code) { return code == 0xc2 || code == 0xc6 || code == 0xca || code == 0xce; }
bool isRestart(unsigned code) { return code >= 0xd0 && code <= 0xd7; }

// Where the entropy-coded data that starts at pos ends: the next marker other
// than a restart (a 0xFF followed by 0 is a data byte).
size_t endOfScanData(const Bytes& b, size_t pos) {
    while (pos < b.size()) {
        if (b.at(pos) != 0xff) {
            ++pos;
            continue;
        }
        const unsigned next = b.at(pos + 1);
        if (next == 0x00 || isRestart(next)) {
            pos += 2;
            continue;
        }
        return pos;
    }
    return pos;
}

}  // namespace

std::string jpegStructureProblem(std::string_view file) {
    const Bytes b(file);
    bool defined[2][4] = {};  // [DC, AC][table id]
    bool frame = false, progressive = false;
    size_t pos = 2;  // after the start-of-image marker
    while (pos < b.size()) {
        if (b.at(pos) != 0xff) return "its segments are damaged";
        while (pos < b.size() && b.at(pos) == 0xff) ++pos;  // a marker may follow fill bytes
        const unsigned code = b.at(pos++);
        if (code == 0xd9) return {};  // end of image
        if (code == 0xd8 || code == 0x01 || isRestart(code)) continue;
        if (code == 0x00) return "its segments are damaged";
        const size_t length = b.be16(pos);
        const size_t start = pos + 2, end = pos + length;
        if (length < 2 || end > b.size()) return "it is cut short";
        if (code == 0xc4) {
            for (size_t at = start; at < end;) {
                const unsigned tableClass = b.at(at) >> 4, id = b.at(at) & 15;
                if (tableClass > 1 || id > 3) return "its Huffman tables are damaged";
                unsigned codes = 0;
                for (size_t i = 1; i <= 16; ++i) codes += b.at(at + i);
                // The decoder's table holds 256 codes and does not check.
                if (codes > 256) return "its Huffman tables are damaged";
                at += 17 + codes;
                if (at > end) return "its Huffman tables are damaged";
                defined[tableClass][id] = true;
            }
        } else if (isFrameMarker(code)) {
            frame = true;
            progressive = isProgressive(code);
        } else if (code == 0xda) {
            if (!frame) return "its segments are damaged";
            const unsigned components = b.at(start);
            const size_t spectrum = start + 1 + 2 * components;
            if (spectrum + 3 > end) return "its segments are damaged";
            const unsigned first = b.at(spectrum), last = b.at(spectrum + 1), high = b.at(spectrum + 2) >> 4;
            // Which tables the decoder reads in this scan; it does not check that the file defined them.
            const bool usesDc = !progressive || (first == 0 && high == 0);
            const bool usesAc = !progressive || last > 0;
            for (unsigned c = 0; c < components; ++c) {
                const unsigned tables = b.at(start + 2 + 2 * c), dc = tables >> 4, ac = tables & 15;
                if (dc > 3 || ac > 3) return "its segments are damaged";
                if ((usesDc && !defined[0][dc]) || (usesAc && !defined[1][ac]))
                    return "a scan uses a Huffman table it never defines";
            }
            pos = endOfScanData(b, end);
            continue;
        }
        pos = end;
    }
    return "it is cut short";
}

std::string pngStructureProblem(std::string_view file) {
    const Bytes b(file);
    // The decoder copies the first pixel data chunk into a buffer it makes
    // only for a chunk that is not empty.
    for (size_t pos = 8; pos + 8 <= b.size();) {
        const uint32_t length = b.be32(pos);
        if (b.sub(pos + 4, 4) == "IDAT") return length == 0 ? "its first pixel data chunk is empty" : "";
        if (length > b.size()) return {};
        pos += 12 + static_cast<size_t>(length);
    }
    return {};
}

}  // namespace engine
