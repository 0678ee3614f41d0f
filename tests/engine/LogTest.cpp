// Log lines on standard error never carry bytes that steer a terminal.

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Trace.h"

namespace {

TEST(Log, ControlBytesAndBrokenUtf8AreWrittenAsHex) {
    EXPECT_EQ(engine::Log::printable("fine: caf\xc3\xa9"), "fine: caf\xc3\xa9");
    EXPECT_EQ(engine::Log::printable("a\x1b[31mb\nc"), "a\\x1b[31mb\\x0ac");
    // U+009B is well-formed UTF-8 but a control character, so it is escaped as well. The literal
    // is split because the hex escape would otherwise swallow the digit 2.
    EXPECT_EQ(engine::Log::printable("\xc2\x9b"
                                     "2J \xff\xc3"),
              "\\xc2\\x9b2J \\xff\\xc3");
}

TEST(Log, AWarningAboutAStrangeFileNameReachesStandardErrorEscaped) {
    engine::Trace trace;
    engine::Log log(trace);
    std::ostringstream captured;
    std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
    log.warn("cannot load \x1b]0;pwned\x07.png");
    // Put back before captured is destroyed, or std::cerr would go on writing to a dead buffer.
    std::cerr.rdbuf(old);
    EXPECT_EQ(captured.str(), "[warning] cannot load \\x1b]0;pwned\\x07.png\n");
}

}  // namespace
