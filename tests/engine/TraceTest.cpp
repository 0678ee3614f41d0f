// The trace reaches its output once a frame: a busy frame is one flush, not
// one per line, and nothing written is held back past the frame's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "engine/Trace.h"

namespace {

// Keeps what is written and counts the flushes that reach it.
class CountingBuffer final : public std::stringbuf {
public:
    int flushes = 0;

protected:
    int sync() override {
        ++flushes;
        return std::stringbuf::sync();
    }
};

// A trace writing into a counting buffer, on frame 1.
class Trace : public ::testing::Test {
protected:
    Trace() {
        trace.setOutput(&out);
        trace.setFrame(1);
    }
    CountingBuffer buffer;
    std::ostream out{&buffer};
    engine::Trace trace;
};

}  // namespace

TEST_F(Trace, LinesOfOneFrameAreFlushedTogetherWhenTheNextFrameBegins) {
    for (int i = 0; i < 5; ++i) trace.emit("sound");
    EXPECT_EQ(buffer.flushes, 0);
    trace.setFrame(2);
    EXPECT_EQ(buffer.flushes, 1);
    trace.setFrame(3);  // a quiet frame costs nothing
    EXPECT_EQ(buffer.flushes, 1);
    trace.emit("scene");
    trace.setOutput(nullptr);  // a stream being let go gets what it was sent
    EXPECT_EQ(buffer.flushes, 2);
    const std::string text = buffer.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    EXPECT_NE(text.find("\"frame\":1,\"ev\":\"sound\""), std::string::npos);
    EXPECT_NE(text.find("\"frame\":3,\"ev\":\"scene\""), std::string::npos);
}

TEST_F(Trace, AHostFlushBetweenFramesSendsWhatWasWrittenOnce) {
    trace.flush();  // nothing written yet: nothing to send
    EXPECT_EQ(buffer.flushes, 0);
    trace.emit("animation");
    trace.flush();
    EXPECT_EQ(buffer.flushes, 1);
    EXPECT_NE(buffer.str().find("\"ev\":\"animation\""), std::string::npos);
    trace.setFrame(2);  // already sent: the next frame does not flush it again
    EXPECT_EQ(buffer.flushes, 1);
}
