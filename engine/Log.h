#pragma once
// Engine and game log lines: written to standard error and to the trace.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Trace;

class Log {
public:
    explicit Log(Trace& trace) : trace_(trace) {}
    void setQuiet(bool quiet) { quiet_ = quiet; }  // no standard error (tests)
    void write(std::string_view tag, std::string_view text);
    void warn(std::string_view text) { write("warning", text); }
    // A warning about one file, written only the first time for that file.
    void warnOnce(std::string_view file, std::string_view text);

    // The text as it may go to a terminal: control bytes (ESC, newlines, C1
    // controls) and bytes that are not UTF-8 are written as \xNN.
    static std::string printable(std::string_view text);

private:
    Trace& trace_;
    bool quiet_ = false;
    std::vector<std::string> warnedFiles_;
};

}  // namespace engine
