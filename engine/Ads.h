#pragma once
// The ads plugin the bridge talks to: initialise, cache a placement, ask
// whether it is available, show it. Every call is recorded in the trace.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Trace;

class AdsBackend {
public:
    virtual ~AdsBackend() = default;
    virtual void init() = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) = 0;
    // Returns whether an ad was shown.
    virtual bool show(const std::string& placement) = 0;
};

// The desktop stand-in: a cached placement becomes available 1.0 s (engine
// time) after its cache request; showing it uses it up. It shows nothing.
class DesktopAds final : public AdsBackend {
public:
    explicit DesktopAds(std::function<double()> clock) : clock_(std::move(clock)) {}
    void init() override {}
    void cache(const std::string& placement) override;
    bool isAvailable(const std::string& placement) override;
    bool show(const std::string& placement) override;

    static constexpr double kLoadSeconds = 1.0;

private:
    std::function<double()> clock_;
    std::map<std::string, double> readyAt_;
};

class Ads {
public:
    Ads(Trace& trace, std::unique_ptr<AdsBackend> backend);
    void init();
    void cache(const std::string& placement);
    bool isAvailable(const std::string& placement);
    void show(const std::string& placement);

private:
    Trace& trace_;
    std::unique_ptr<AdsBackend> backend_;
};

}  // namespace engine
