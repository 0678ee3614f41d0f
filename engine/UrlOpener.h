#pragma once
// Opens store pages and web links in the platform's browser or store app.

#include <memory>
#include <string>

namespace engine {

class Trace;

class UrlBackend {
public:
    virtual ~UrlBackend() = default;
    virtual void open(const std::string& url) = 0;
};

// Opens nothing (tests, scripts).
class NoUrlBackend final : public UrlBackend {
public:
    void open(const std::string&) override {}
};

class UrlOpener {
public:
    UrlOpener(Trace& trace, std::unique_ptr<UrlBackend> backend);
    void setBackend(std::unique_ptr<UrlBackend> backend) { backend_ = std::move(backend); }
    void open(const std::string& url);

private:
    Trace& trace_;
    std::unique_ptr<UrlBackend> backend_;
};

}  // namespace engine
