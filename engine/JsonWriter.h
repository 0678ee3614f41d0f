#pragma once
// A small streaming writer for one JSON value, enough for trace lines and scene dumps.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The length of the valid UTF-8 sequence that starts the text, 0 when it starts with none.
size_t validUtf8Length(std::string_view s);

// Strings are written as valid JSON whatever bytes they hold: control
// characters are escaped and bytes that are not UTF-8 become U+FFFD.

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view k);
    JsonWriter& value(std::string_view s);
    JsonWriter& value(const char* s) { return value(std::string_view(s)); }
    JsonWriter& value(bool b);
    JsonWriter& value(int64_t i);
    JsonWriter& value(int i) { return value(static_cast<int64_t>(i)); }
    JsonWriter& value(double d);  // shortest form that reads back, max 3 decimals for times is the caller's job
    JsonWriter& number(double d, int decimals);
    template <class T>
    JsonWriter& field(std::string_view k, const T& v) {
        key(k);
        return value(v);
    }

    const std::string& str() const { return out_; }
    void clear();

private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};

}  // namespace engine
