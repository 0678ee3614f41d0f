#pragma once
// Where the game's pictures, sounds and fonts are, found from the program's own folder and
// never from a path compiled in, so that an installed tree moved to another prefix and a
// build folder both work:
//   1. a note beside the program ("pupcare-resources", written into the build folder when the
//      build is configured) names the source tree's resources, relative to the note;
//   2. otherwise the installed layout: <prefix>/bin/pupcare finds <prefix>/share/pupcare.
// The --resources option overrides both (the caller decides that).

#include <filesystem>
#include <string>

#include "host/ProgramInfo.h"

namespace host {

struct ResourceLookup {
    std::filesystem::path dir;  // when found
    std::string error;          // otherwise: where it looked
    bool found() const { return error.empty(); }
};

// The folder of the running program, or empty when it cannot be told. Linux tells it through
// /proc/self/exe; argv0 is the fallback where that is missing (a path with a slash in it).
std::filesystem::path programFolder(const char* argv0);

ResourceLookup findResources(const std::filesystem::path& programFolder,
                             const std::string& installedFromProgram = kInstalledResourcesFromProgram);

}  // namespace host
