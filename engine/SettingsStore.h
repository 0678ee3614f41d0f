#pragma once
// The persistent key-value settings store: one flat namespace of
// case-sensitive keys holding bools or 32-bit ints. Every write is durable on
// its own (written to a temporary file, synced, renamed over the old one), so a
// crash at any moment leaves the old or the new state. A corrupt file is kept
// aside, reported once, and the game starts from defaults.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Log;
class Trace;

class SettingsStore {
public:
    SettingsStore(Trace& trace, Log& log);

    // Loads the store kept in dir (created if missing). Without a call to open
    // the store lives in memory only.
    void open(const std::string& dir);
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool defaultValue) const;
    int32_t getInt(const std::string& key, int32_t defaultValue) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);

    static std::string defaultDirectory();  // $XDG_DATA_HOME/pupcare or ~/.local/share/pupcare
    static constexpr const char* kFileName = "settings.txt";

    struct Value {
        bool isBool = false;
        int32_t number = 0;
        bool operator==(const Value&) const = default;
    };
    // Parses a store file's text; nullopt when it is not a whole, valid store.
    static std::optional<std::map<std::string, Value>> parse(const std::string& text);
    static std::string serialise(const std::map<std::string, Value>& values);

private:
    void set(const std::string& key, Value v);
    bool save();
    void keepCorruptFileAside();

    Trace& trace_;
    Log& log_;
    std::string path_;
    std::map<std::string, Value> values_;
    bool saveFailureReported_ = false;
};

}  // namespace engine
