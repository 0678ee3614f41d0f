#include "app/Bridge.h"

#include <array>

#include "app/StoreConfig.h"
#include "engine/Engine.h"

namespace bridge {

std::string rateUsLink() { return std::string("market://details?id=") + app::config::kAppPackageId; }

std::string moreGamesLink() {
    return std::string("https://") + app::config::kStoreWebHost + "/store/apps/developer?id=" + app::config::kDeveloperId;
}

std::string promoLink(int index) {
    return std::string("http://") + app::config::kStoreWebHost + "/store/apps/details?id=" +
           app::config::kPromoPackageIds[index - 1];
}

namespace {

// Shows placement p when it is ready; otherwise asks for it to be loaded for
// next time and shows the other placement at once.
void showWithFallback(const char* p, const char* other) {
    auto& ads = engine::Engine::current().ads();
    if (ads.isAvailable(p)) {
        ads.show(p);
        return;
    }
    ads.cache(p);
    ads.show(other);
}

}  // namespace
}  // namespace bridge

void privateMessage(const std::string& command) {
    auto& eng = engine::Engine::current();
    eng.trace().emit("bridge", [&](engine::JsonWriter& w) { w.field("cmd", command); });
    auto& urls = eng.urls();
    auto& ads = eng.ads();

    if (command == "rateUs") {
        urls.open(bridge::rateUsLink());
    } else if (command == "moreGames") {
        urls.open(bridge::moreGamesLink());
    } else if (command == "Vibrate") {
        // reserved
    } else if (command == "icon1" || command == "icon2" || command == "icon3" || command == "icon4") {
        urls.open(bridge::promoLink(command.back() - '0'));
    } else if (command == "cacheSlot2") {
        ads.cache(bridge::kHomePlacement);
    } else if (command == "showSlot2") {
        bridge::showWithFallback(bridge::kHomePlacement, bridge::kGameOverPlacement);
    } else if (command == "cacheSlot3") {
        ads.cache(bridge::kGameOverPlacement);
    } else if (command == "showSlot3") {
        bridge::showWithFallback(bridge::kGameOverPlacement, bridge::kHomePlacement);
    }
    // "promo", "cacheSlot1", "showSlot1", the banner commands and anything else: nothing.
}
