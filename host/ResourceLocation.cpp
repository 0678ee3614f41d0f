/*
 * Finds the resource folder starting from the program's own folder, which programFolder tells and
 * findResources refuses when empty. A note beside the program decides alone when it is present: a
 * bad one is an error and does not fall back to the installed layout.
 */
#include "host/ResourceLocation.h"

#include <string_view>
#include <system_error>

#include "engine/FileRead.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr size_t kNoteMaxBytes = 4096;  // one path

std::string firstLineTrimmed(const std::string& text) {
    std::string_view line(text);
    line = line.substr(0, line.find_first_of("\r\n"));
    const auto begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    const auto end = line.find_last_not_of(" \t");
    return std::string(line.substr(begin, end - begin + 1));
}

bool isFolder(const fs::path& p) {
    // With an error_code a missing or unreadable path does not throw; it counts as no folder.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

fs::path programFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // A bare name was found through PATH and says nothing about the folder, so ec stays set and
    // the result is empty.
    if (ec && argv0 != nullptr && std::string_view(argv0).find('/') != std::string_view::npos)
        exe = fs::absolute(argv0, ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

ResourceLookup findResources(const fs::path& folder, const std::string& installedFromProgram) {
    if (folder.empty()) return {{}, "cannot tell which folder the program is in"};

    const fs::path note = folder / kResourceNoteName;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a note that is
    // present.
    if (fs::exists(fs::symlink_status(note, ec))) {
        const engine::FileRead read = engine::readRegularFile(note.string(), kNoteMaxBytes);
        if (!read.ok()) return {{}, "cannot read " + note.string() + ": " + read.reason};
        const std::string named = firstLineTrimmed(read.data);
        if (named.empty()) return {{}, note.string() + " names no folder"};
        // With the program in /a/build, a note of '../res' gives /a/res.
        const fs::path dir = (folder / named).lexically_normal();  // an absolute name stays as it is
        if (!isFolder(dir)) return {{}, note.string() + " names " + dir.string() + ", which is not a folder"};
        return {dir, {}};
    }

    const fs::path installed = (folder / installedFromProgram).lexically_normal();
    if (!isFolder(installed)) return {{}, "the game's resources are not in " + installed.string()};
    return {installed, {}};
}

}  // namespace host
