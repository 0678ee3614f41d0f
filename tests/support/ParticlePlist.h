#pragma once
// Particle definitions written on the spot for the particle tests.

#include <cstdint>
#include <map>
#include <string>

namespace testing_support {

using PlistValues = std::map<std::string, std::string>;

// A plist dict from key → value; values that parse as numbers are written as <real>.
std::string plist(const PlistValues& values);

// One particle that flies right at 100 units/s and falls under gravity, living 10 s.
PlistValues oneParticle();

// oneParticle() with one value set.
std::string withValue(const char* key, const std::string& value);

// A 2 × 2 PNG file: red, green / blue, white.
std::string tinyPng();

}  // namespace testing_support
