#pragma once
// The loading screen between the activity selection and the chosen activity:
// a fixed 7.0 s presentation that fills its bar in ten steps, asks for the
// "home" ad at 6.0 s and then opens the activity stored in "level".

#include <memory>

#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class Scene_Loading final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

private:
    void step();   // +10 % on the bar
    void route();  // open the chosen activity

    engine::Sprite* background_ = nullptr;
    engine::Sprite* text_ = nullptr;
    engine::Sprite* barBackground_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    int progress_ = 0;
    bool pageTurnBackwards_ = false;  // the page always turns forward
};
