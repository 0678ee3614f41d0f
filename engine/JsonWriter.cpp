/*
 * Builds JSON text by appending to one string, with a single flag deciding whether the next
 * element needs a comma before it. Keys and values pass through separate(), which writes a pending
 * comma and sets the flag again, while opening a container or finishing a key clears it. There is
 * no nesting stack, so the caller must balance begin and end calls and follow each key with one
 * value.
 */
#include "engine/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace engine {

size_t validUtf8Length(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xbf;  // the allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        n = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        n = 3;
        if (lead == 0xe0) lo = 0xa0;  // no overlong forms
        if (lead == 0xed) hi = 0x9f;  // no UTF-16 surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        n = 4;
        if (lead == 0xf0) lo = 0x90;
        if (lead == 0xf4) hi = 0x8f;  // nothing past U+10FFFF
    } else {
        // Bytes 80 to BF only continue a sequence, C0 and C1 could only encode ASCII in two bytes,
        // and F5 upward lies past U+10FFFF.
        return 0;
    }
    // The size test comes first, so a sequence cut off at the end of the text returns 0 before a
    // missing byte is read. E0 80 80 fails here because 80 is below the raised minimum A0.
    if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (b(k) < 0x80 || b(k) > 0xbf) return 0;
    return n;
}

void JsonWriter::separate() {
    if (needComma_) out_ += ',';
    needComma_ = true;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    // A closed container counts as a finished element, so a sibling after it gets a comma even
    // when the container was empty.
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
    value(k);
    out_ += ':';
    // Clearing the flag that value() just set keeps a comma from landing between the colon and the
    // key's value.
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separate();
    out_ += '"';
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // JSON text is UTF-8: a byte that starts no valid sequence becomes U+FFFD.
            const size_t n = validUtf8Length(s.substr(i));
            if (n == 0) {
                out_ += "\\ufffd";
                ++i;
            } else {
                out_.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += static_cast<char>(c);
                }
        }
        ++i;
    }
    out_ += '"';
    return *this;
}

JsonWriter& JsonWriter::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(int64_t i) {
    separate();
    out_ += std::to_string(i);
    return *this;
}

JsonWriter& JsonWriter::value(double d) { return number(d, 4); }

JsonWriter& JsonWriter::number(double d, int decimals) {
    separate();
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(d)) {
        out_ += "null";
        return *this;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, d);
    std::string s(buf);
    // Trim trailing zeros but keep one digit after the point: 1.0, 0.5, 33.33
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s += '0';
    }
    // A tiny negative ends up here: -0.00001 at 4 decimals prints -0.0000 and trims to -0.0.
    if (s == "-0.0") s = "0.0";
    out_ += s;
    return *this;
}

void JsonWriter::clear() {
    out_.clear();
    needComma_ = false;
}

}  // namespace engine
