// The script language: what it accepts, and that every bad line is refused
// with its line number, quoted short and printable.

#include <gtest/gtest.h>

#include <string>

#include "host/Script.h"

namespace {

using host::parseScript;

// The script is a std::string because some cases contain a NUL byte, at which a plain C string
// would end.
struct Refused {
    std::string script;
    const char* message;
};

// Googletest finds this by argument-dependent lookup and uses it to print a parameter. The excerpt
// keeps the raw control bytes of the cases out of the terminal.
void PrintTo(const Refused& c, std::ostream* os) { *os << host::excerpt(c.script); }

class RefusedScripts : public ::testing::TestWithParam<Refused> {};

// One bad line empties the whole result, including good commands before it, such as the wait ahead
// of the drag to x 5000.
TEST_P(RefusedScripts, NameTheLineAndKeepNoCommand) {
    const host::ScriptParse p = parseScript(GetParam().script);
    EXPECT_NE(p.error.find(GetParam().message), std::string::npos) << p.error;
    EXPECT_TRUE(p.commands.empty());
}

using namespace std::string_literals;

// 1e400 overflows even a double and is refused as a number, while 1e39 is a valid double and fails
// only at the range check. The move to y -641 lies one unit past the lowest accepted value, -640.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RefusedScripts,
    ::testing::Values(Refused{"tap inf 5\n", "line 1: 'inf' is not a number"},
                      Refused{"tap 5 nan\n", "'nan' is not a number"},
                      Refused{"tap 1e400 5\n", "'1e400' is not a number"},
                      Refused{"tap 0x10 5\n", "'0x10' is not a number"},
                      Refused{"tap 1e39 5\n", "line 1: point (1e+39, 5) is far outside the screen"},
                      Refused{"wait 1\ndrag 0 0 5000 0 1\n", "line 2: point (5000, 0) is far outside"},
                      Refused{"move 548 -641\n", "far outside the screen"},
                      Refused{"set-int COINS 99999999999\n", "is not a whole number"}));

// In the last case no line is too long by itself: the clock stands at 3599 s after the at, and 2 s
// more make 3601.
INSTANTIATE_TEST_SUITE_P(
    Times, RefusedScripts,
    ::testing::Values(Refused{"wait 1e9\n", "line 1: time 1e+09 s is longer than the longest allowed, 3600 s"},
                      Refused{"wait 1e18\n", "longer than the longest allowed"},
                      Refused{"at 1e300\n", "longer than the longest allowed"},
                      Refused{"drag 0 0 10 10 1e9\n", "longest allowed, 60 s"},
                      Refused{"rub 5 5 2147483647\n", "a rub takes at most 10000 moves"},
                      Refused{"rub 5 5 -1\n", "must not be negative"},
                      Refused{"wait 3000\nat 3599\nwait 2\n", "line 3: the script would run past 3600 s"}));

// The s suffix keeps the bytes behind the NUL, which a plain literal would lose on conversion. The
// last script is split in two because a hex escape takes in all the hex digits that follow, here
// the 31.
INSTANTIATE_TEST_SUITE_P(Text, RefusedScripts,
                         ::testing::Values(Refused{"wait 1\0garbage\n"s, "line 1: a NUL byte in 'wait 1\\x00garbage'"},
                                           Refused{"shot a.png\0/../../x\n"s, "a NUL byte"},
                                           Refused{"jump \x1b[2J\n", "unknown command 'jump' in 'jump \\x1b[2J'"},
                                           Refused{"key \x9b"
                                                   "31m\n",
                                                   "'\\x9b31m' is not a key"}));

TEST(Script, AHugeBadLineIsQuotedShortOnce) {
    // Ten mebibytes in one word; the message must stay below 300 bytes all the same.
    const std::string word(10u << 20, 'x');
    const host::ScriptParse p = parseScript("wait 1\nwait " + word + "\n");
    EXPECT_EQ(p.error.find("line 2: 'xxx"), 0u) << p.error.substr(0, 80);
    EXPECT_LT(p.error.size(), 300u);
    EXPECT_NE(p.error.find("..."), std::string::npos);
}

TEST(Script, BoundsAndLineEndingsThatAreFine) {
    // The taps sit exactly on the limits, one screen of 1096 x 640 beyond the edges on either
    // side, and end in CR LF. The last two lines reach exactly 3600 s, which is still allowed.
    const host::ScriptParse p = parseScript(
        "tap -1096 -640\r\n"
        "tap 2192 1280\r\n"
        "wait 0.5e1\n"
        "drag 0 0 10 10 60\n"
        "rub 5 5 10000\n"
        "  # an indented comment\n"
        "at 3500\n"
        "wait 100\n");
    ASSERT_TRUE(p.error.empty()) << p.error;
    ASSERT_EQ(p.commands.size(), 7u);
    EXPECT_FLOAT_EQ(p.commands[1].y, 1280);
    EXPECT_DOUBLE_EQ(p.commands[2].seconds, 5);
    EXPECT_EQ(p.commands[4].count, 10000);
    EXPECT_EQ(p.commands[6].line, 8);
}

TEST(Script, DragAndRubLinesKeepEachNumberInItsPlace) {
    // Every number differs, so a mix-up of any two shows.
    const host::ScriptParse p = parseScript("drag 10 20 110 220 0.5\nrub 5 6 3\nrub 7 8 0\n");
    ASSERT_TRUE(p.error.empty()) << p.error;
    ASSERT_EQ(p.commands.size(), 3u);
    const host::Command& drag = p.commands[0];
    EXPECT_EQ(drag.kind, host::Command::Kind::Drag);
    EXPECT_FLOAT_EQ(drag.x, 10);
    EXPECT_FLOAT_EQ(drag.y, 20);
    EXPECT_FLOAT_EQ(drag.x2, 110);
    EXPECT_FLOAT_EQ(drag.y2, 220);
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    const host::Command& rub = p.commands[1];
    EXPECT_EQ(rub.kind, host::Command::Kind::Rub);
    EXPECT_FLOAT_EQ(rub.x, 5);
    EXPECT_FLOAT_EQ(rub.y, 6);
    EXPECT_EQ(rub.count, 3);
    EXPECT_EQ(p.commands[2].count, 0) << "a rub of no moves is accepted; a negative count is not";
}

TEST(Script, ExcerptsAreShortAndPrintable) {
    EXPECT_EQ(host::excerpt("plain text"), "plain text");
    // Bytes outside printable ASCII become \x and two hex digits, the newline included, so an
    // excerpt stays on one line.
    EXPECT_EQ(host::excerpt("a\x1b\n\x7f\xff"), "a\\x1b\\x0a\\x7f\\xff");
    // The limit counts the characters kept; the three dots come on top of it.
    EXPECT_EQ(host::excerpt(std::string(100, 'y'), 4), "yyyy...");
}

}  // namespace
