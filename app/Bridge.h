#pragma once
// The platform message bridge: screens send short commands that become store
// links or ad requests. Unknown and reserved commands do nothing.

#include <string>

void privateMessage(const std::string& command);

namespace bridge {
inline constexpr const char* kHomePlacement = "home";
inline constexpr const char* kGameOverPlacement = "gameover";

// The links the commands open, built from the store settings.
std::string rateUsLink();
std::string moreGamesLink();
std::string promoLink(int index);  // index 1 to 4
}  // namespace bridge
