#pragma once
// The script language of the scripted runner: one command a line, '#' starts
// a comment line, points in design units (origin bottom left).
//
// Every number is a plain decimal (no inf, nan or hex) and every script is
// bounded, so that no script can run for ever or overflow a frame count:
// points lie at most one screen beyond each edge, `wait` and `at` take at
// most kLongestScriptSeconds, a drag at most kLongestDragSeconds, a rub at
// most kMostRubMoves moves, and the whole script at most kLongestScriptSeconds
// of game time.
//
// The lines at the very top, before any other command, may give the state the
// game starts from: `scene NAME` (the first screen) and `set-int` / `set-bool`
// (what the saved game holds). A recorded window session starts that way.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr double kLongestScriptSeconds = 3600;
inline constexpr double kLongestDragSeconds = 60;
inline constexpr int kMostRubMoves = 10000;
// The biggest script file the runner reads.
inline constexpr size_t kLargestScriptBytes = 8u << 20;

struct Command {
    enum class Kind {
        Wait,
        At,
        Down,
        Move,
        Up,
        Tap,
        Rub,
        Drag,
        Key,
        Background,
        Foreground,
        SetInt,
        SetBool,
        Shot,
        Dump,
        Quit,
        Scene
    };
    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0;    // wait, at, drag
    float x = 0, y = 0;    // touch points
    float x2 = 0, y2 = 0;  // drag end
    int count = 0;         // rub moves, key code, int value
    bool flag = false;     // set-bool value
    std::string text;      // key name, file, screen
};

struct ScriptParse {
    std::vector<Command> commands;
    std::string error;  // "line N: …" when the script is bad
};

ScriptParse parseScript(std::string_view text);

// How many commands at the top give the state the game starts from (scene, set-int, set-bool).
size_t startingCommands(const std::vector<Command>& commands);

// A piece of untrusted text fit to print: at most maxBytes of it, bytes that
// are not printable written as \xNN, and "..." where it was cut.
std::string excerpt(std::string_view text, size_t maxBytes = 60);

// Frames of the virtual clock (60 a second) in a time the script gave.
// (Only for the bounded, non-negative times a parsed script holds.)
inline int64_t framesIn(double seconds) { return std::llround(seconds * 60); }

}  // namespace host
