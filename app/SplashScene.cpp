/*
 * Puts up one centred picture and runs a single action sequence on it, whose last step hands the
 * screen over to the home scene.
 */
#include "app/SplashScene.h"

#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "menus/home/Scene_Home.h"

using namespace engine;

std::unique_ptr<Scene> SplashScene::createScene() { return app::createScreenScene<SplashScene>("SplashScene"); }

bool SplashScene::init() {
    splash_ = add(Sprite::create("splash.jpg"), 1);
    splash_->setPosition({548, 320});
    // Moving to where it already is: a 1.0 s hold.
    splash_->runAction(sequence(moveTo(1.0, {548, 320}), call([] {
        // The home scene is built when the hold ends, not during init.
        engine::director().replaceScene(Scene_Home::createScene(), Transition::fade(1.2));
    })));
    return true;
}
