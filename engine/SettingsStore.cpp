#include "engine/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {

namespace {

constexpr const char* kHeader = "pupcare-settings 1";

uint32_t checksum(const std::string& text) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// Keys are written as one word: printable ASCII without spaces.
bool isStorableKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SettingsStore::SettingsStore(Trace& trace, Log& log) : trace_(trace), log_(log) {}

std::string SettingsStore::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::string(xdg) + "/pupcare";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/pupcare";
    return ".pupcare";
}

std::string SettingsStore::serialise(const std::map<std::string, Value>& values) {
    std::string body = std::string(kHeader) + "\n";
    for (const auto& [key, v] : values) {
        body += v.isBool ? "b " : "i ";
        body += key;
        body += ' ';
        body += v.isBool ? (v.number != 0 ? "true" : "false") : std::to_string(v.number);
        body += '\n';
    }
    char tail[32];
    std::snprintf(tail, sizeof tail, "crc %08x\n", checksum(body));
    return body + tail;
}

std::optional<std::map<std::string, SettingsStore::Value>> SettingsStore::parse(const std::string& text) {
    // The checksum line closes the file: a torn or edited file fails here.
    const size_t crcAt = text.rfind("crc ");
    if (crcAt == std::string::npos || (crcAt > 0 && text[crcAt - 1] != '\n')) return std::nullopt;
    const std::string body = text.substr(0, crcAt);
    char* end = nullptr;
    const std::string crcText = text.substr(crcAt + 4);
    const unsigned long crc = std::strtoul(crcText.c_str(), &end, 16);
    if (end == crcText.c_str() || (*end != '\n' && *end != '\0') || crc != checksum(body)) return std::nullopt;

    std::istringstream in(body);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::map<std::string, Value> values;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string type, key, value, extra;
        if (!(fields >> type >> key >> value) || (fields >> extra)) return std::nullopt;
        if (type == "b") {
            if (value != "true" && value != "false") return std::nullopt;
            values[key] = Value{true, value == "true" ? 1 : 0};
        } else if (type == "i") {
            errno = 0;
            const long long n = std::strtoll(value.c_str(), &end, 10);
            if (*end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
            values[key] = Value{false, static_cast<int32_t>(n)};
        } else {
            return std::nullopt;
        }
    }
    return values;
}

void SettingsStore::open(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    path_ = dir + "/" + kFileName;
    values_.clear();

    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        if (std::filesystem::exists(path_, ec)) {
            log_.warn("settings file " + path_ + " cannot be read; starting with defaults");
            keepCorruptFileAside();
        }
        return;  // a fresh installation: every reader sees its default
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (auto parsed = parse(text.str())) {
        values_ = std::move(*parsed);
        return;
    }
    log_.warn("settings file " + path_ + " is damaged; it was kept aside and the game starts with defaults");
    keepCorruptFileAside();
}

void SettingsStore::keepCorruptFileAside() {
    std::error_code ec;
    for (int i = 1; i < 1000; ++i) {
        const std::string aside = path_ + ".corrupt-" + std::to_string(i);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path_, aside, ec);
        return;
    }
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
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
    if (!isStorableKey(key)) {
        log_.warn("settings key \"" + key + "\" cannot be stored (it must be one word of printable characters)");
        return;
    }
    values_[key] = v;
    save();
}

bool SettingsStore::save() {
    if (path_.empty()) return true;  // in-memory store
    const std::string tmp = path_ + ".tmp";
    const std::string data = serialise(values_);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), path_.c_str()) == 0;
    if (ok) {
        syncDirectory(std::filesystem::path(path_).parent_path().string());
        saveFailureReported_ = false;
        return true;
    }
    if (!saveFailureReported_) {
        log_.warn("settings could not be saved to " + path_ + ": " + std::strerror(errno) +
                  "; the values stay in memory and are saved with the next change");
        saveFailureReported_ = true;
    }
    ::unlink(tmp.c_str());
    return false;
}

}  // namespace engine
