#pragma once
// Reads a particle definition from a particle-designer property list (XML
// plist). Every number is checked against what it means (a colour is 0 to 1,
// a blend function one of the GL blend factors, a count or a duration finite
// and within reason): a damaged or hostile file cannot make the simulation
// misbehave. A value out of range is replaced by a safe one, with one warning
// for the file; text that is not a particle definition at all is refused.
//
//   auto file = readParticleFile(xml, "p_done.plist", log);  // nullopt when refused
//   if (file) use(file->definition, std::move(file->embedded));

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ParticleDefinition.h"
#include "engine/TextureCache.h"

namespace engine {

class Log;

// The game's particle files are a few kilobytes; an embedded texture of a
// common particle editor stays well under this.
inline constexpr size_t kMostParticleFileBytes = 2u << 20;
// An embedded texture unpacks to a small picture file; more is refused.
inline constexpr size_t kMostEmbeddedPictureBytes = 4u << 20;
// A guard against a damaged file asking for millions of particles.
inline constexpr int kMostParticles = 10000;

struct ParticleFile {
    ParticleDefinition definition;
    std::unique_ptr<Picture> embedded;  // the file's own pixels, when it has them and they decode
};

// name is used in warnings and names the embedded picture.
std::optional<ParticleFile> readParticleFile(std::string_view xml, const std::string& name, Log& log);

}  // namespace engine
