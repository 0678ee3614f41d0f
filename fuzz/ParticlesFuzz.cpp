// Any bytes as a particle file: it is refused or read into values the
// simulation can run with, and a few seconds of particles stay finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/ParticleFile.h"
#include "engine/Trace.h"

namespace {

bool finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Trace trace;  // writes nowhere
    engine::Log log(trace);
    log.setQuiet(true);
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    auto emitter = engine::ParticleEmitter::parse(xml, "p_fuzz.plist", log);
    if (!emitter) return 0;
    const engine::ParticleDefinition& d = emitter->definition();
    if (d.maxParticles < 0 || d.maxParticles > engine::kMostParticles) std::abort();
    if (const engine::Picture* pic = emitter->embeddedPicture())
        if (pic->rgba.size() != static_cast<size_t>(pic->width) * pic->height * 4) std::abort();
    emitter->setOrigin({548, 320});
    for (int frame = 0; frame < 120; ++frame) {
        emitter->update(1.0 / 60, frame < 90);
        for (const engine::Particle& p : emitter->particles())
            if (!finite(p.position) || !std::isfinite(p.size) || !std::isfinite(p.rotation)) std::abort();
    }
    return 0;
}
