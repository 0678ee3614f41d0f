#pragma once
// The script language of the scripted runner: one command a line, '#' starts
// a comment line, points in design units (origin bottom left).

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Command {
    enum class Kind {
        Wait, At, Down, Move, Up, Tap, Rub, Drag, Key, Background, Foreground,
        SetInt, SetBool, Shot, Dump, Quit
    };
    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0;         // wait, at, drag
    float x = 0, y = 0;         // touch points
    float x2 = 0, y2 = 0;       // drag end
    int count = 0;              // rub moves, key code, int value
    bool flag = false;          // set-bool value
    std::string text;           // key name, file
};

struct ScriptParse {
    std::vector<Command> commands;
    std::string error;  // "line N: …" when the script is bad
};

ScriptParse parseScript(const std::string& text);

}  // namespace host
