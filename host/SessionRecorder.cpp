#include "host/SessionRecorder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/SettingsFolder.h"
#include "engine/SettingsLoad.h"
#include "engine/Touch.h"
#include "host/ProgramInfo.h"

namespace host {

namespace {

// The shortest plain decimal that reads back as the same float: the replay touches the
// very point the window gave the game. The fewest decimals that round-trip, each correctly
// rounded by snprintf (the float to_chars is missing from the browser build's C++ library);
// the game never changes the C locale, so the point is always ".".
std::string number(float v) {
    if (!std::isfinite(v)) return "0";
    char buffer[64];
    for (int decimals = 0; decimals <= 45; ++decimals) {
        const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(v));
        if (n <= 0 || n >= static_cast<int>(sizeof buffer)) return "0";
        if (std::strtof(buffer, nullptr) == v) return std::string(buffer, static_cast<size_t>(n));
    }
    return "0";
}

// Frames as seconds: three decimals are a twentieth of a frame at most, so the runner's
// rounding to whole frames gives back exactly this frame.
std::string seconds(uint64_t frame) {
    const uint64_t ms = (frame * 1000 + 30) / 60;  // rounded to the nearest millisecond
    std::string s = std::to_string(ms / 1000) + ".";
    const std::string fraction = std::to_string(1000 + ms % 1000);
    return s + fraction.substr(1);
}

// A key the script language can hold as one word.
bool writableKey(const std::string& key) {
    if (key.empty() || key.front() == '#') return false;
    for (unsigned char c : key)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

}  // namespace

StoredValues storedValuesIn(const std::string& dataDir) {
    // The game's own loading, without the right to change the folder: a damaged last
    // save reads as the game will repair it, and stays where it is for the game to keep aside.
    engine::SettingsFolder folder(dataDir);
    return engine::loadSettings(folder, /*canChangeFolder=*/false).values;
}

void SessionRecorder::start(std::string_view firstScene, const StoredValues& stored) {
    out_ << "# Pup Care " << kProgramVersion << ", played in a window and recorded with --record.\n"
         << "# Replay it: pupcare --headless --script FILE --trace TRACE\n";
    if (!firstScene.empty()) out_ << "scene " << firstScene << '\n';
    for (const auto& [key, value] : stored) {
        if (!writableKey(key)) {
            out_ << "# left out: a stored key that is not one word\n";
            continue;
        }
        if (value.isBool)
            out_ << "set-bool " << key << (value.number != 0 ? " true\n" : " false\n");
        else
            out_ << "set-int " << key << ' ' << value.number << '\n';
    }
    out_.flush();
}

void SessionRecorder::keyReleased(uint64_t frame, int keyCode) {
    line(frame, keyCode == engine::kKeyBack ? std::string("key back") : "key " + std::to_string(keyCode));
}

void SessionRecorder::finish(uint64_t frame) {
    line(frame, "quit");
    finished_ = true;
}

void SessionRecorder::touch(uint64_t frame, std::string_view command, engine::Vec2 p) {
    line(frame, std::string(command) + ' ' + number(p.x) + ' ' + number(p.y));
}

void SessionRecorder::line(uint64_t frame, std::string_view text) {
    if (finished_) return;
    if (frame != lastAt_) {
        out_ << "at " << seconds(frame) << '\n';
        lastAt_ = frame;
    }
    out_ << text << '\n';
    out_.flush();
}

}  // namespace host
