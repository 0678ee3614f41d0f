/*
 * Looks a family up through fontconfig, then compares the file found with the match for an empty
 * pattern, so that falling back to the default font counts as not found. Failure is an empty
 * string.
 */
#include "engine/sdl/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace engine::sdl {

namespace {

bool sameName(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(a);
    lower(b);
    return a == b;
}

// The file fontconfig picks for a pattern, and the family it belongs to.
std::pair<std::string, std::string> fontconfigMatch(const std::string& pattern) {
    std::pair<std::string, std::string> found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat == nullptr) return found;
    // FcFontMatch needs both substitutions first: the configuration's rules, then defaults for
    // what is still unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // The strings belong to match, so they are copied before it is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found.first = reinterpret_cast<char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            found.second = reinterpret_cast<char*>(family);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}

}  // namespace

std::string findSystemFont(const std::string& family) {
    if (!FcInit()) return {};
    const auto [file, matchedFamily] = fontconfigMatch(family);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return {};
    // fontconfig always answers with something: its default font means it knows no such family.
    const auto fallback = fontconfigMatch("");
    // Asking for the default family itself also gives this file, so the name decides; a different
    // file, such as an alias's, is accepted whatever its family.
    if (file == fallback.first && !sameName(matchedFamily, family)) return {};
    return file;
}

}  // namespace engine::sdl
