#pragma once
// The transit screen of the rewarded-video flow. The dress-up store pushes it,
// without a transition, when the watch-video button is pressed; it stands in
// for the video with a little cinema screen whose bar runs through its half
// second, and pops itself 0.5 s after it was created, so that the dress-up
// screen runs again.
//
// gameTestMethod handles a rewarded-video result: it shows the result text,
// records the outcome ("Video_Watched", and 100 under "COINS" for a watched
// video) and returns to the screen below.

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/Layer.h"
#include "engine/Scene.h"

class Reward_Video final : public engine::Layer {
public:
    // A result as the ads side hands it over: a string-keyed map, or any other
    // value, which is ignored.
    using ResultMap = std::map<std::string, std::string>;
    using ResultMessage = std::variant<std::monostate, bool, int, std::string, ResultMap>;

    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // Shows the "test_response" text on the node and records whether it says the
    // video was watched, then leaves. A value that is not a map does nothing.
    void gameTestMethod(engine::Node* node, const ResultMessage& value);

    bool isLeaving() const { return leaving_; }

private:
    void leave();
    bool leaving_ = false;  // the pop is on its way; a later result or timer must not pop the screen below
};
