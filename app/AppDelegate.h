#pragma once
// The application object: what the game does when launch has finished and
// when the app goes to the background or comes back.

#include <functional>
#include <memory>

#include "engine/Scene.h"

class AppDelegate final {
public:
    using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

    AppDelegate();  // turns the music switch on
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Initialises ads, sets the design resolution and frame rate, runs the home screen.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Testing and QA: start with another screen instead of the home screen;
    // with an opener, that screen runs first and the other is pushed over it.
    void setFirstScene(SceneFactory factory, SceneFactory opener = {}) {
        firstScene_ = std::move(factory);
        opener_ = std::move(opener);
    }

private:
    SceneFactory firstScene_;
    SceneFactory opener_;
};

// The platform side loads the native library: one debug line under "main",
// then a new application object replaces any earlier one.
AppDelegate& initNativeLibrary();
AppDelegate* application();
void releaseApplication();
