/*
 * Holds the one application object and turns platform events into director and store calls.
 * initNativeLibrary creates it, launch picks the opening scene, and background and foreground stop
 * and restart the animation. setFirstScene has to be called between creation and launch to have an
 * effect.
 */
#include "app/AppDelegate.h"

#include "app/MusicState.h"
#include "engine/Engine.h"
#include "menus/home/Scene_Home.h"

namespace {
std::unique_ptr<AppDelegate> theApplication;
}

AppDelegate& initNativeLibrary() {
    engine::Engine::current().log().write("main", "native library initialised");
    // The old object is destroyed before its successor's constructor runs, so two never coexist.
    theApplication.reset();
    theApplication = std::make_unique<AppDelegate>();
    return *theApplication;
}

AppDelegate* application() { return theApplication.get(); }
void releaseApplication() { theApplication.reset(); }

AppDelegate::AppDelegate() { setMusicState(1); }

bool AppDelegate::applicationDidFinishLaunching() {
    auto& eng = engine::Engine::current();
    auto& director = eng.director();
    eng.ads().init();
    director.setDisplayStats(false);
    director.setDesignResolution({1096, 640}, engine::Director::ResolutionPolicy::ExactFit);
    director.setAnimationInterval(1.0 / 60.0);
    // Popping the pushed screen returns to the opener; an opener without a first scene is ignored.
    if (firstScene_ && opener_) {
        director.runWithScene(opener_());
        director.pushScene(firstScene_());
    } else {
        director.runWithScene(firstScene_ ? firstScene_() : Scene_Home::createScene());
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    engine::store().flush();  // an app in the background may be ended without another word
}

void AppDelegate::applicationWillEnterForeground() { engine::director().startAnimation(); }
