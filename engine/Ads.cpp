/*
 * Puts every ad request into the trace and passes it to a backend, with a desktop backend that
 * imitates loading by the clock. There a placement has to be cached first, becomes available
 * kLoadSeconds later and is used up by one successful show.
 */
#include "engine/Ads.h"

#include "engine/Trace.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-7;
}

void DesktopAds::cache(const std::string& placement) {
    // A second request while one is loading keeps the earlier ready time.
    if (!readyAt_.contains(placement)) readyAt_[placement] = clock_() + kLoadSeconds;
}

bool DesktopAds::isAvailable(const std::string& placement) {
    auto it = readyAt_.find(placement);
    // The tolerance absorbs rounding in the clock, so an ad due at this moment already counts as
    // ready.
    return it != readyAt_.end() && clock_() + kTimeEpsilon >= it->second;
}

bool DesktopAds::show(const std::string& placement) {
    if (!isAvailable(placement)) return false;
    // Forgetting the ready time means the placement must be cached again before it can be shown
    // again.
    readyAt_.erase(placement);
    return true;
}

Ads::Ads(Trace& trace, std::unique_ptr<AdsBackend> backend) : trace_(trace), backend_(std::move(backend)) {}

void Ads::init() {
    trace_.emit("ads", [](JsonWriter& w) { w.field("op", "init"); });
    backend_->init();
}

void Ads::cache(const std::string& placement) {
    trace_.emit("ads", [&](JsonWriter& w) { w.field("op", "cache").field("placement", placement); });
    backend_->cache(placement);
}

bool Ads::isAvailable(const std::string& placement) {
    const bool result = backend_->isAvailable(placement);
    trace_.emit("ads", [&](JsonWriter& w) {
        w.field("op", "available").field("placement", placement).field("result", result);
    });
    return result;
}

void Ads::show(const std::string& placement) {
    // The backend is asked first because the trace line records whether the ad was really shown.
    const bool shown = backend_->show(placement);
    trace_.emit("ads", [&](JsonWriter& w) { w.field("op", "show").field("placement", placement).field("shown", shown); });
}

}  // namespace engine
