// Links: web pages open in the browser, the phone's store links are only logged.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/sdl/SdlUrls.h"

namespace {

// Gives SdlUrls one link a case, with a recording function in place of the browser, and checks
// that the link is either handed to that function or logged, never both. The opened flag of a case
// picks which of the two counts must be 1 and which 0.
struct LinkCase {
    const char* name;
    const char* url;
    bool opened;
};

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, OpenOnlyWebPages) {
    engine::EngineConfig config;
    config.quietLog = true;
    engine::Engine eng(std::move(config));
    std::vector<std::string> logged;
    eng.trace().setObserver([&](std::string_view ev, std::string_view line) {
        if (ev == "log") logged.emplace_back(line);
    });
    std::vector<std::string> opened;
    // Returning true reports that the page opened, so a web link gives SdlUrls no failure to log.
    engine::sdl::SdlUrls urls([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    urls.open(GetParam().url);
    EXPECT_EQ(opened.size(), GetParam().opened ? 1u : 0u);
    EXPECT_EQ(logged.size(), GetParam().opened ? 0u : 1u);
    // EXPECT does not stop the test, so this guards logged[0] when nothing was logged.
    if (!logged.empty()) {
        EXPECT_NE(logged[0].find(GetParam().url), std::string::npos);
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, Links,
                         ::testing::Values(LinkCase{"Https", "https://play.google.com/store/apps/details?id=x", true},
                                           LinkCase{"Http", "http://example.org/", true},
                                           LinkCase{"Market", "market://details?id=com.pupcare.game", false},
                                           LinkCase{"OtherScheme", "ftp://example.org/", false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
