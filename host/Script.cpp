#include "host/Script.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/Touch.h"

namespace host {

namespace {

bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

struct Shape {
    Command::Kind kind;
    const char* args;  // one letter per argument: n number, i int, w word, b bool, k key
};

const std::map<std::string, Shape>& shapes() {
    using K = Command::Kind;
    static const std::map<std::string, Shape> table = {
        {"wait", {K::Wait, "n"}},        {"at", {K::At, "n"}},
        {"down", {K::Down, "nn"}},       {"move", {K::Move, "nn"}},
        {"up", {K::Up, "nn"}},           {"tap", {K::Tap, "nn"}},
        {"rub", {K::Rub, "nni"}},        {"drag", {K::Drag, "nnnnn"}},
        {"key", {K::Key, "k"}},          {"background", {K::Background, ""}},
        {"foreground", {K::Foreground, ""}}, {"set-int", {K::SetInt, "wi"}},
        {"set-bool", {K::SetBool, "wb"}}, {"shot", {K::Shot, "w"}},
        {"dump", {K::Dump, ""}},         {"quit", {K::Quit, ""}},
    };
    return table;
}

}  // namespace

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;

        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why + " in '" + raw + "'";
            result.commands.clear();
            return result;
        };
        auto it = shapes().find(w[0]);
        if (it == shapes().end()) return fail("unknown command '" + w[0] + "'");
        const std::string args = it->second.args;
        if (w.size() - 1 != args.size())
            return fail("'" + w[0] + "' takes " + std::to_string(args.size()) + " argument(s)");

        Command c;
        c.kind = it->second.kind;
        c.line = lineNo;
        std::vector<double> numbers;
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = w[i + 1];
            double d = 0;
            int n = 0;
            switch (args[i]) {
                case 'n':
                    if (!toNumber(a, d)) return fail("'" + a + "' is not a number");
                    numbers.push_back(d);
                    break;
                case 'i':
                    if (!toInt(a, n)) return fail("'" + a + "' is not a whole number");
                    c.count = n;
                    break;
                case 'w': c.text = a; break;
                case 'b':
                    if (a != "true" && a != "false") return fail("'" + a + "' is not true or false");
                    c.flag = a == "true";
                    break;
                case 'k':
                    if (a == "back") c.count = engine::kKeyBack;
                    else if (!toInt(a, c.count)) return fail("'" + a + "' is not a key (back or a key code)");
                    break;
                default: break;
            }
        }
        using K = Command::Kind;
        switch (c.kind) {
            case K::Wait:
            case K::At:
                if (numbers[0] < 0) return fail("time must not be negative");
                c.seconds = numbers[0];
                break;
            case K::Down: case K::Move: case K::Up: case K::Tap: case K::Rub:
                c.x = static_cast<float>(numbers[0]);
                c.y = static_cast<float>(numbers[1]);
                if (c.kind == K::Rub && c.count < 0) return fail("the move count must not be negative");
                break;
            case K::Drag:
                c.x = static_cast<float>(numbers[0]);
                c.y = static_cast<float>(numbers[1]);
                c.x2 = static_cast<float>(numbers[2]);
                c.y2 = static_cast<float>(numbers[3]);
                if (numbers[4] < 0) return fail("time must not be negative");
                c.seconds = numbers[4];
                break;
            default: break;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

}  // namespace host
