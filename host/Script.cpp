/*
 * Reads a script line by line into a list of commands, or into one error and an empty list at the
 * first bad line. parseScript splits each line into words; parseLine looks the first word up in
 * shapes(), reads the arguments by their letters and checks their ranges; frameAfter then moves a
 * running frame count that bounds the script's total length. Commands are only read and checked
 * here, not carried out.
 */
#include "host/Script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/Touch.h"

namespace host {

namespace {

// Points may lie off the screen (a drag that overshoots), but not further
// than one screen beyond each edge.
constexpr double kScreenWidth = 1096, kScreenHeight = 640;
// x may run from -1096 to 2192 and y from -640 to 1280, ends included. fuzz/ScriptFuzz.cpp checks
// the same limits with its own numbers, so both change together.
constexpr double kLowestX = -kScreenWidth, kHighestX = 2 * kScreenWidth;
constexpr double kLowestY = -kScreenHeight, kHighestY = 2 * kScreenHeight;
const int64_t kLongestScriptFrames = framesIn(kLongestScriptSeconds);

// A plain decimal: [-]digits[.digits][e[+-]digits]. strtod alone would also
// take inf, nan, hex and leading blanks.
bool isPlainDecimal(std::string_view s) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0) ++i;
        return i - start;
    };
    if (i < s.size() && s[i] == '-') ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on one side of the point are enough: '5.' and '.5' pass, '.' and '-' do not.
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

bool toNumber(const std::string& s, double& out) {
    if (!isPlainDecimal(s)) return false;
    // The program never changes the C locale, so the decimal point is '.'.
    out = std::strtod(s.c_str(), nullptr);
    // '1e999' has the right form but overflows to infinity, so it is refused here.
    return std::isfinite(out);
}

bool toInt(const std::string& s, int& out) {
    // strtol alone would skip leading blanks and read an empty word as 0.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0])) != 0) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Where long has 64 bits, 3000000000 passes strtol and only the range test refuses it; where
    // it has 32, ERANGE does. A stop before the end catches words such as '12x'.
    if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

struct Shape {
    Command::Kind kind;
    const char* args;  // one letter per argument: n number, i int, w word, b bool, k key
};

// A new command needs a row here, and also a case in parseLine if its values have limits and in
// frameAfter if it takes game time.
const std::map<std::string, Shape, std::less<>>& shapes() {
    using K = Command::Kind;
    static const std::map<std::string, Shape, std::less<>> table = {
        {"wait", {K::Wait, "n"}},
        {"at", {K::At, "n"}},
        {"down", {K::Down, "nn"}},
        {"move", {K::Move, "nn"}},
        {"up", {K::Up, "nn"}},
        {"tap", {K::Tap, "nn"}},
        {"rub", {K::Rub, "nni"}},
        {"drag", {K::Drag, "nnnnn"}},
        {"key", {K::Key, "k"}},
        {"background", {K::Background, ""}},
        {"foreground", {K::Foreground, ""}},
        {"set-int", {K::SetInt, "wi"}},
        {"set-bool", {K::SetBool, "wb"}},
        {"shot", {K::Shot, "w"}},
        {"dump", {K::Dump, ""}},
        {"quit", {K::Quit, ""}},
        {"scene", {K::Scene, "w"}},
    };
    return table;
}

// Runs of blanks count as one and there is no quoting, so an argument cannot contain a space. No
// word in the result is empty.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string quoted(std::string_view s) { return "'" + excerpt(s) + "'"; }

std::string number(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

std::string seconds(double s) { return number(s) + " s"; }

// Reads one line into a command; returns the reason when the line is bad.
std::string parseLine(const std::vector<std::string>& w, Command& c) {
    auto it = shapes().find(w[0]);
    if (it == shapes().end()) return "unknown command " + quoted(w[0]);
    const std::string_view args = it->second.args;
    // Past this check w[i + 1] exists for each letter, and numbers will hold as many values as the
    // cases below index.
    if (w.size() - 1 != args.size()) return "'" + w[0] + "' takes " + std::to_string(args.size()) + " argument(s)";

    c.kind = it->second.kind;
    std::vector<double> numbers;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = w[i + 1];
        double d = 0;
        int n = 0;
        switch (args[i]) {
            case 'n':
                if (!toNumber(a, d)) return quoted(a) + " is not a number";
                numbers.push_back(d);
                break;
            case 'i':
                if (!toInt(a, n)) return quoted(a) + " is not a whole number";
                // count serves three commands: the moves of a rub, the value of set-int and the
                // code of a key.
                c.count = n;
                break;
            case 'w':
                c.text = a;
                break;
            case 'b':
                if (a != "true" && a != "false") return quoted(a) + " is not true or false";
                c.flag = a == "true";
                break;
            case 'k':
                if (a == "back")
                    c.count = engine::kKeyBack;
                else if (!toInt(a, c.count))
                    return quoted(a) + " is not a key (back or a key code)";
                break;
            default:
                break;
        }
    }

    auto checkTime = [&](double s, double most) -> std::string {
        if (s < 0) return "time must not be negative";
        if (s > most) return "time " + seconds(s) + " is longer than the longest allowed, " + seconds(most);
        return {};
    };
    auto checkPoint = [&](size_t at) -> std::string {
        const double x = numbers[at], y = numbers[at + 1];
        // The message spells the limits out, so it has to be edited together with the constants.
        if (x < kLowestX || x > kHighestX || y < kLowestY || y > kHighestY)
            return "point (" + number(x) + ", " + number(y) +
                   ") is far outside the screen (x from -1096 to 2192, y from -640 to 1280)";
        return {};
    };

    using K = Command::Kind;
    std::string why;
    switch (c.kind) {
        case K::Wait:
        case K::At:
            why = checkTime(numbers[0], kLongestScriptSeconds);
            c.seconds = numbers[0];
            break;
        case K::Rub:
            // The count is checked first, then the case falls through to the point check a rub
            // shares with a tap.
            if (c.count < 0) return "the move count must not be negative";
            if (c.count > kMostRubMoves) return "a rub takes at most " + std::to_string(kMostRubMoves) + " moves";
            [[fallthrough]];
        case K::Down:
        case K::Move:
        case K::Up:
        case K::Tap:
            why = checkPoint(0);
            c.x = static_cast<float>(numbers[0]);
            c.y = static_cast<float>(numbers[1]);
            break;
        case K::Drag:
            why = checkPoint(0);
            // Numbers 0 and 1 are the first point, 2 and 3 the second, 4 the time; the first
            // failure is the one reported.
            if (why.empty()) why = checkPoint(2);
            if (why.empty()) why = checkTime(numbers[4], kLongestDragSeconds);
            c.x = static_cast<float>(numbers[0]);
            c.y = static_cast<float>(numbers[1]);
            c.x2 = static_cast<float>(numbers[2]);
            c.y2 = static_cast<float>(numbers[3]);
            c.seconds = numbers[4];
            break;
        default:
            break;
    }
    return why;
}

// Shared by startingCommands and parseScript, so that both agree on which commands belong to the
// top of a script.
bool givesStartingState(Command::Kind kind) {
    using K = Command::Kind;
    return kind == K::Scene || kind == K::SetInt || kind == K::SetBool;
}

// The frame the script's clock reads after the command.
int64_t frameAfter(const Command& c, int64_t frame) {
    using K = Command::Kind;
    switch (c.kind) {
        case K::Wait:
        case K::Drag:
            return frame + framesIn(c.seconds);
        case K::At:
            // The clock is not turned back: at frame 120, an 'at' worth 60 frames leaves it at
            // 120.
            return std::max(frame, framesIn(c.seconds));
        case K::Tap:
            return frame + 1;
        case K::Rub:
            // From frame 10 a rub of 5 moves ends at frame 14; with 0 or 1 moves the clock stays
            // at 10.
            return frame + std::max(c.count - 1, 0);
        default:
            return frame;
    }
}

}  // namespace

// maxBytes counts bytes of the text, not of the result, where an escaped byte takes four
// characters: a tab becomes \x09.
std::string excerpt(std::string_view text, size_t maxBytes) {
    std::string out;
    const size_t shown = std::min(text.size(), maxBytes);
    for (size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    if (shown < text.size()) out += "...";
    return out;
}

// Counts only the unbroken run at the top: for scene, set-int, wait, set-bool the result is 2, as
// the wait ends it.
size_t startingCommands(const std::vector<Command>& commands) {
    size_t n = 0;
    while (n < commands.size() && givesStartingState(commands[n].kind)) ++n;
    return n;
}

ScriptParse parseScript(std::string_view text) {
    ScriptParse result;
    bool begun = false, sceneGiven = false;  // for the starting lines at the top
    int lineNo = 0;
    int64_t frame = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);  // written on Windows

        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why + " in " + quoted(raw);
            // An error comes with no commands, not even the good ones read before it, so a caller
            // cannot run half a script.
            result.commands.clear();
            return result;
        };
        // A NUL would cut the line short wherever it is read as C text.
        if (raw.find('\0') != std::string_view::npos) return fail("a NUL byte");
        const std::vector<std::string> w = splitWords(raw);
        // w[0][0] exists because splitWords gives no empty words. '#' starts a comment only as the
        // line's first character after blanks; after a command it counts as an argument.
        if (w.empty() || w[0][0] == '#') continue;

        Command c;
        c.line = lineNo;
        if (const std::string why = parseLine(w, c); !why.empty()) return fail(why);
        if (c.kind == Command::Kind::Scene) {
            if (begun) return fail("'scene' (the first screen) stands only at the top, before anything happens");
            if (sceneGiven) return fail("a second 'scene'");
            sceneGiven = true;
        }
        // set-int and set-bool leave begun false, so 'scene' may follow them; after any other
        // command it is refused.
        begun = begun || !givesStartingState(c.kind);
        frame = frameAfter(c, frame);
        // Tested after each command, so the error names the line that crosses the limit; ending
        // exactly on it is allowed.
        if (frame > kLongestScriptFrames)
            return fail("the script would run past " + seconds(kLongestScriptSeconds) + " of game time");
        result.commands.push_back(std::move(c));
    }
    return result;
}

}  // namespace host
