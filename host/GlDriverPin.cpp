#include "host/GlDriverPin.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>
#endif

namespace host {

void keepGlDriversLoaded() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const char* name = info->dlpi_name;
            if (name != nullptr && std::strstr(name, "/dri/") != nullptr)
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            return 0;
        },
        &drivers);
    // Outside the walk, which holds the loader's lock. RTLD_NOLOAD loads
    // nothing new; RTLD_NODELETE marks the loaded driver never to be unloaded.
    for (const std::string& name : drivers)
        if (void* h = ::dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) ::dlclose(h);
#endif
}

}  // namespace host
