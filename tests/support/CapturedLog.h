#pragma once
// A quiet engine log whose lines are kept for the test to look at.
//
//   CapturedLog captured;
//   loadSomething(captured.log);
//   EXPECT_EQ(captured.warnings.size(), 1u);

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Trace.h"

namespace testing_support {

struct CapturedLog {
    CapturedLog() : log(trace) {
        log.setQuiet(true);
        trace.setObserver([this](std::string_view ev, std::string_view line) {
            if (ev == "log") warnings.emplace_back(line);
        });
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    engine::Trace trace;
    engine::Log log;
    std::vector<std::string> warnings;  // every log line, as its trace line
};

}  // namespace testing_support
