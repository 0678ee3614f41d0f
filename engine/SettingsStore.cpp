/*
 * Keeps the settings in a map that serves each read, and hands the whole map as text to a writer
 * for saving. The setters change only memory and mark it dirty; commit submits the text, and flush
 * also flushes the writer and retries a failed save. Until open has made a writer, commit and
 * flush return at once, so changes stay in memory.
 */
#include "engine/SettingsStore.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/SettingsFolder.h"
#include "engine/SettingsLoad.h"
#include "engine/Trace.h"

namespace engine {

SettingsStore::SettingsStore(Trace& trace, Log& log) : trace_(trace), log_(log) {}

SettingsStore::~SettingsStore() {
    flush();
    // Dropped while folder_ still exists, since the writer's callback saves through it.
    writer_.reset();
}

std::string SettingsStore::defaultDirectory() {
    // A relative XDG_DATA_HOME is passed over; HOME=/root then gives /root/.local/share/pupcare,
    // and with neither the folder is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::string(xdg) + "/pupcare";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/pupcare";
    return ".pupcare";
}

std::optional<SettingsValues> SettingsStore::parse(const std::string& text) {
    SettingsTextRead read = readSettingsText(text);
    // Stricter than open: text that needed any repair gives nothing, even if entries could be
    // read.
    if (!read.intact) return std::nullopt;
    return std::move(read.values);
}

void SettingsStore::open(const std::string& dir, SettingsSavingConfig saving) {
    // Unsaved changes go to the old folder first. The writer's callback refers to that
    // SettingsFolder, so the writer must go before folder_ is replaced.
    flush();
    writer_.reset();
    folder_ = std::make_unique<SettingsFolder>(dir);
    path_ = folder_->pathOf(SettingsFolder::kFileName);
    values_.clear();
    dirty_ = false;

    const SettingsFolder::Access access = folder_->prepare();
    if (access == SettingsFolder::Access::InUse)
        log_.warn("the game is already running with the data folder " + dir +
                  "; this copy plays without saving, so that it never overwrites the progress of the other");
    else if (access == SettingsFolder::Access::CannotWrite)
        log_.warn("the data folder " + dir + " cannot be written (" + folder_->why() +
                  "); the game plays on, but nothing is saved this run");

    const bool writable = access == SettingsFolder::Access::Writable;
    SettingsLoad loaded = loadSettings(*folder_, writable);
    values_ = std::move(loaded.values);
    if (!loaded.report.empty()) log_.warn(loaded.report);
    // With mustNotSave alone the folder object stays and keeps its lock, but no writer is made, so
    // this run saves nothing.
    if (!writable || loaded.mustNotSave) {
        if (!writable) folder_.reset();  // another copy's folder, or none: hold nothing in it
        return;
    }

    SettingsFolder& folder = *folder_;
    writer_ = SettingsWriter::create(std::move(saving), [&folder](const std::string& text, std::string& why) {
        if (folder.save(text)) return true;
        why = folder.why();
        return false;
    });
    if (loaded.saveNow) {
        dirty_ = true;  // the recovered state becomes the last save before play begins
        flush();
    }
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    // A key stored as an int counts as absent here, as a bool does in getInt.
    if (it == values_.end() || !it->second.isBool) return defaultValue;
    return it->second.number != 0;
}

int32_t SettingsStore::getInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.isBool) return defaultValue;
    return it->second.number;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    trace_.emit("store", [&](JsonWriter& w) {
        w.field("op", "set").field("key", key).field("type", "bool").field("value", value);
    });
    set(key, Value{true, value ? 1 : 0});
}

void SettingsStore::setInt(const std::string& key, int32_t value) {
    trace_.emit("store", [&](JsonWriter& w) {
        w.field("op", "set").field("key", key).field("type", "int").field("value", value);
    });
    set(key, Value{false, value});
}

void SettingsStore::set(const std::string& key, Value v) {
    if (!isStorableSettingsKey(key)) {
        log_.warn("settings key \"" + key + "\" cannot be stored (it must be one word of printable characters)");
        return;
    }
    // A new key is dirty even when its value equals the default a reader would pass; setting coin
    // to 370 twice dirties it once.
    auto [it, inserted] = values_.try_emplace(key, v);
    if (!inserted && it->second == v) return;  // nothing new to save
    it->second = v;
    dirty_ = true;
}

void SettingsStore::commit() {
    if (!writer_) return;
    reportOutcome();
    if (!dirty_) return;
    dirty_ = false;
    writer_->submit(writeSettingsText(values_));
}

void SettingsStore::flush() {
    if (!writer_) return;
    commit();
    writer_->flush();
    reportOutcome();
    // The failure may be older than this call: with nothing dirty, commit submits nothing, and
    // this is what retries it.
    if (lastSaveFailed_) {
        // Going to the background or closing may be the last chance: try the failed save once more.
        writer_->submit(writeSettingsText(values_));
        writer_->flush();
        reportOutcome();
    }
}

void SettingsStore::reportOutcome() {
    const std::optional<std::string> outcome = writer_->takeOutcome();
    if (!outcome) return;
    // An empty outcome means success, otherwise it is the reason. This flag follows each outcome
    // and drives the retry in flush; saveFailureReported_ only limits the log.
    lastSaveFailed_ = !outcome->empty();
    if (outcome->empty()) {
        saveFailureReported_ = false;
        return;
    }
    if (saveFailureReported_) return;  // once, until a save succeeds again
    log_.warn("settings could not be saved to " + path_ + " (" + *outcome +
              "); the values stay in memory and are saved with the next change, or when the game goes to the "
              "background or closes");
    saveFailureReported_ = true;
}

}  // namespace engine
