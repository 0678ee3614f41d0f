// Strings in trace lines stay valid JSON (and so valid UTF-8) whatever bytes
// a script or a file name put in them.

#include <gtest/gtest.h>

#include <string>

#include "engine/JsonWriter.h"

namespace {

struct Escape {
    const char* in;
    const char* out;
};

class JsonStrings : public ::testing::TestWithParam<Escape> {};

TEST_P(JsonStrings, AreWrittenAsValidJson) {
    engine::JsonWriter w;
    w.value(std::string_view(GetParam().in));
    EXPECT_EQ(w.str(), std::string("\"") + GetParam().out + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonStrings,
    ::testing::Values(Escape{"plain", "plain"}, Escape{"quote \" and \\", R"(quote \" and \\)"},
                      Escape{"\x1b[2J\x7f", R"(\u001b[2J\u007f)"},
                      Escape{"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb6", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb6"},
                      Escape{"\xff", R"(\ufffd)"}, Escape{"\xc0\xaf", R"(\ufffd\ufffd)"},  // an overlong '/'
                      Escape{"\xed\xa0\x80", R"(\ufffd\ufffd\ufffd)"},                     // a lone surrogate
                      Escape{"\xf4\x90\x80\x80", R"(\ufffd\ufffd\ufffd\ufffd)"},           // past U+10FFFF
                      Escape{"ok\xe2\x82", R"(ok\ufffd\ufffd)"},                           // cut short
                      Escape{"\x80x", R"(\ufffdx)"}));

}  // namespace
