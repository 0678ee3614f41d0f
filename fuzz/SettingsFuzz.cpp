// Any bytes as the settings file: parsing never fails badly, and whatever it
// accepts is written back and read again as the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto values = engine::SettingsStore::parse(text);
    if (!values) return 0;
    const auto again = engine::SettingsStore::parse(engine::SettingsStore::serialise(*values));
    if (!again || *again != *values) std::abort();
    return 0;
}
