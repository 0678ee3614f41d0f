#pragma once
// The persistent key-value settings store: one flat namespace of
// case-sensitive keys holding bools or 32-bit ints.
//
// A set takes effect (and is traced) at once; what a frame changed is saved
// as one batch when the host ends the frame (commit), so the saved game is
// always some frame's end state: the four keys of a bonus collect are saved
// all together or not at all. Saving happens off the frame (see
// SettingsWriter.h). A damaged save is repaired where that is unambiguous,
// completed from the previous save, kept aside and reported (SettingsFormat.h,
// SettingsFolder.h). Only one copy of the game saves into a data folder at a
// time; another copy started on it plays without saving, and says so.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/SettingsFormat.h"
#include "engine/SettingsWriter.h"

namespace engine {

class Log;
class SettingsFolder;
class Trace;

class SettingsStore {
public:
    SettingsStore(Trace& trace, Log& log);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();  // saves what is pending and waits for it

    // Loads the store kept in dir (created if missing) and saves there from
    // now on, if it can. Without a call to open the store lives in memory only.
    void open(const std::string& dir, SettingsSavingConfig saving = {});
    const std::string& path() const { return path_; }
    bool isSaving() const { return writer_ != nullptr; }  // false: nothing reaches the disk this run

    bool getBool(const std::string& key, bool defaultValue) const;
    int32_t getInt(const std::string& key, int32_t defaultValue) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);

    // The host calls commit at the end of every frame: what changed is handed
    // to the writer as one batch. flush also waits until it is on disk.
    void commit();
    void flush();

    static std::string defaultDirectory();  // $XDG_DATA_HOME/pupcare or ~/.local/share/pupcare
    static constexpr const char* kFileName = "settings.txt";

    using Value = SettingsValue;
    // The values of an intact store file; nullopt when it is not whole and valid.
    static std::optional<SettingsValues> parse(const std::string& text);
    static std::string serialise(const SettingsValues& values) { return writeSettingsText(values); }

private:
    void set(const std::string& key, Value v);
    void load(bool canKeepAside);
    void reportOutcome();

    Trace& trace_;
    Log& log_;
    std::string path_;
    SettingsValues values_;
    bool dirty_ = false;
    bool saveFailureReported_ = false;
    bool lastSaveFailed_ = false;  // the newest save did not reach the disk
    std::unique_ptr<SettingsFolder> folder_;
    std::unique_ptr<SettingsWriter> writer_;  // after folder_: it saves into it until it ends
};

}  // namespace engine
