// The spa screen as built, its introduction (story card, tool bar arrival) and
// its exit (tool bar leaves, completion panel pops in).

#include "activities/spa/Scene_Spa.h"

#include <string>
#include <vector>

#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "kit/LayoutTable.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace spa;

namespace {

// Higher values draw over lower ones among children of the same parent. The magnifier at 44
// therefore lies under the popup at 45, while the spray at 47 stays in sight above the popup and
// the germ arrows.
constexpr int kZBackground = -1;
constexpr int kZCharacter = 3;
constexpr int kZSpots = 4;
constexpr int kZToolBar = 6;  // the bar, its buttons, froths and most arrows
constexpr int kZTools = 8;
constexpr int kZMagnifier = 44;
constexpr int kZPopup = 45;
constexpr int kZGerms = 46;  // inside the popup; their arrows on the screen above it
constexpr int kZSpray = 47;
constexpr int kZDoneParticles = 50;

constexpr float kArrowScale = 0.6f;
constexpr float kBodyGermScale = 0.7f;

// The index counts from 0 but the image names count from 1, so numbered("sspa_dirt_", 0) gives
// "sspa_dirt_1.png".
std::string numbered(const char* prefix, int k, const char* suffix = ".png") {
    return prefix + std::to_string(k + 1) + suffix;
}

void play(const char* sound) { engine::audio().playEffect(sound); }

// The little bounce of a tool button or the bar as it lands.
ActionPtr land() {
    // The two moves cancel out, 20 up and 20 down, so the node ends exactly where its slide left
    // it.
    return sequence(call([] { play("m_btn.mp3"); }), moveBy(0.1, {0, 20}), moveBy(0.1, {0, -20}));
}

}  // namespace

std::unique_ptr<Scene> Scene_Spa::createScene() { return app::createScreenScene<Scene_Spa>("Scene_Spa"); }

// The order matters: the emitters hang on the tools, so the content comes first, and afterStory()
// needs the character, bar and buttons to exist.
bool Scene_Spa::init() {
    buildFrame();
    buildContent();
    buildParticles();
    finishFrame([this] { afterStory(); });
    return true;
}

// The bobbing runs from creation even while the arrow is hidden, so bringing an arrow up later
// takes only setVisible(true).
Sprite* Scene_Spa::addArrow(Vec2 at, int z) {
    Sprite* arrow = add(Sprite::create("c_arrow.png"), z);
    arrow->setPosition(at);
    arrow->setScale(kArrowScale);
    arrow->setVisible(false);
    bob(arrow);
    return arrow;
}

// Relative moves let one bob serve a node at any position, and as they sum to zero the node does
// not drift however long it repeats.
void Scene_Spa::bob(Node* node) {
    node->runAction(repeatForever(sequence(moveBy(0.3, {0, 10}), moveBy(0.3, {0, -10}))));
}

// The angles are absolute: with the default 3 the first swing goes from upright to 3 degrees, and
// each later one covers 6. It runs until the button's actions are stopped, which can leave the
// button tilted.
void Scene_Spa::wobble(Node* button, float degrees) {
    button->runAction(repeatForever(sequence(rotateTo(0.3, degrees), rotateTo(0.3, -degrees))));
}

void Scene_Spa::buildContent() {
    toolBar_ = add(Sprite::create("sd_bar.png"), kZToolBar);
    toolBar_->setPosition(kToolBarStart);
    toolBar_->setScale(1, 1.2f);

    background_ = add(Sprite::create("sspa_bg.png"), kZBackground);
    background_->setPosition(layout::kScreenCentre);

    for (int i = 0; i < kToolButtons; ++i) {
        buttons_[i] = add(Sprite::create(numbered("sspa_btn_", i)), kZToolBar);
        // Buttons start displaced from their resting places; slideToolBarIn() later moves them to
        // kButtonRest itself.
        buttons_[i]->setPosition(kButtonRest[i] + kOffScreenAbove);
    }

    character_ = add(Sprite::create("sspa_chr.png"), kZCharacter);
    character_->setPosition(layout::kScreenCentre);
    eyes_ = character_->add(Sprite::create("sspa_eyes_open.png"), 2);
    // As a child, the eyes are placed in the character's own space, not the screen's; the same
    // holds for the lips below.
    eyes_->setPosition(layout::kScreenCentre);
    MyClass::eyeOpenClose(eyes_, "sspa_eyes_open.png", "sspa_eyes_close.png");

    tools_[kMagnifier] = add(Sprite::create("sspa_magnifying_Glass.png"), kZMagnifier);
    tools_[kMagnifier]->setPosition(kMagnifierStart);

    popup_ = add(Sprite::create("sspa_popUp.png"), kZPopup);
    popup_->setPosition(layout::kScreenCentre);
    // Scale zero hides the popup together with the germs inside it, so the germs need no hiding of
    // their own.
    popup_->setScale(0);
    for (int k = 0; k < kGerms; ++k) {
        germs_[k] = popup_->add(Sprite::create(numbered("sspa_green_dirt", k)), kZGerms);
        germs_[k]->setPosition(kGermInPopup[k]);
    }

    lips_ = character_->add(Sprite::create("sspa_lips.png"), 4);
    lips_->setPosition(layout::kScreenCentre);

    for (int k = 0; k < kSpots; ++k) {
        dirt_[k] = add(Sprite::create(numbered("sspa_dirt_", k)), kZSpots);
        dirt_[k]->setPosition(kDirtSpot[k]);
        dirt_[k]->setOpacity(255);
    }
    for (int k = 0; k < kSpots; ++k) dirtArrows_[k] = addArrow(kDirtSpot[k] + kSpotArrowLift, kZToolBar);
    for (int k = 0; k < kSpots; ++k) {
        tail_[k] = add(Sprite::create(numbered("sspa_tail_Dirt_", k)), kZSpots);
        tail_[k]->setPosition(kTailDirt[k]);
        tail_[k]->setOpacity(255);
    }
    for (int k = 0; k < kSpots; ++k) tailArrows_[k] = addArrow(kTailDirt[k] + kSpotArrowLift, kZToolBar);
    for (int k = 0; k < kGerms; ++k) {
        bodyGerms_[k] = add(Sprite::create(numbered("sspa_green_dirt", k)), kZSpots);
        bodyGerms_[k]->setPosition(kGermOnBody[k]);
        bodyGerms_[k]->setScale(kBodyGermScale);
    }
    // Only the germ on the body is flipped; its twin in the popup, made from the same image, stays
    // upright.
    bodyGerms_[0]->setFlippedY(true);
    // These arrows belong to the screen but reuse positions given in popup space, so the two line
    // up only while the popup is at full scale with its corner on the screen's origin. Moving or
    // resizing the popup means shifting the arrows too.
    for (int k = 0; k < kGerms; ++k) germArrows_[k] = addArrow(kGermInPopup[k] + kGermArrowLift, kZGerms);

    tools_[kSpray] = add(Sprite::create("sspa_spray_1.png"), kZSpray);
    tools_[kPaintBrush] = add(Sprite::create("sspa_brush_paint.png"), kZTools);
    for (int k = 0; k < kSpots; ++k) {
        froth_[k] = add(Sprite::create(numbered("sspa_froth_", k)), kZToolBar);
        froth_[k]->setPosition(kDirtSpot[k]);
        froth_[k]->setOpacity(0);
        // Opacity does not affect the bounding box, so it can be taken while the froth is still
        // transparent.
        frothBoxes_[k] = froth_[k]->boundingBox();  // froths never move: boxed once
    }
    for (int k = 0; k < kSpots; ++k) frothArrows_[k] = addArrow(kDirtSpot[k] + kFrothArrowLift, kZToolBar);
    tools_[kSoap] = add(Sprite::create("sspa_soap.png"), kZTools);
    tools_[kBrush] = add(Sprite::create("sspa_brush.png"), kZTools);
    tools_[kShower] = add(Sprite::create("sspa_shower.png"), kZTools);

    teethDirt_ = add(Sprite::create("sspa_teeth_dirt.png"), kZCharacter);
    teethDirt_->setPosition(kTeethDirt);

    tools_[kNailCutter] = add(Sprite::create("sspa_nail_cuter_1.png"), kZTools);

    // Every hand tool waits, hidden, on its own button.
    for (Step s : {kSpray, kPaintBrush, kBrush, kSoap, kShower, kNailCutter}) {
        // The magnifier is left out of this loop because it has its own starting place and stays
        // visible.
        tools_[s]->setPosition(restOf(s));
        tools_[s]->setVisible(false);
    }
}

void Scene_Spa::buildParticles() {
    // Each emitter is stopped as soon as it is made, so nothing sprays until a step restarts it.
    const auto stopped = [](Node* parent, const char* file, Vec2 at, int z) {
        ParticleSystem* p = parent->add(ParticleSystem::create(file), z);
        p->setPosition(at);
        p->stopSystem();
        return p;
    };
    // The first three emitters are children of their tools, so they travel with the tool and their
    // positions are in its space. Depth -1 puts the water and spray behind the tool, 1 puts the
    // nail clippings in front.
    showerParticles_ = stopped(tool(kShower), "p_shower.plist", kShowerSpout, -1);
    sprayParticles_ = stopped(tool(kSpray), "p_spray.plist", kSprayNozzle, -1);
    nailParticles_ = stopped(tool(kNailCutter), "p_nail.plist", kNailBlade, 1);
    spotParticles_ = stopped(this, "p_done.plist", kDoneParticlesStart, kZDoneParticles);
    for (int k = 0; k < kSpots; ++k) hairParticles_[k] = stopped(this, "p_hairs.plist", kTailDirt[k], kZToolBar);
}

// ---- introduction ------------------------------------------------------------------

// After the story card: a second's pause, then the bar drops in and the six
// buttons follow it one by one; when the last has landed the tools are ready
// and the magnifier's button calls for the first touch.
void Scene_Spa::afterStory() {
    // The character merely carries the timer; stopping its actions during this second would cancel
    // the whole introduction.
    character_->runAction(sequence(delay(1.0), call([this] { slideToolBarIn(); })));
}

void Scene_Spa::slideToolBarIn() {
    engine::audio().stopAllEffects();
    // The bar arrives after 1.5 s and finishes its bounce at 1.7 s, while the first buttons are
    // already on their way.
    toolBar_->runAction(sequence(delay(0.5), moveTo(1.0, kToolBarIn), land()));
    for (int i = 0; i < kToolButtons; ++i) {
        std::vector<ActionPtr> steps;
        // Button i sets off at 1.0 + 0.3 * i seconds: with six buttons the last leaves at 2.5 s,
        // arrives at 3.5 s and has bounced by 3.7 s, when toolsReady_ is set.
        steps.push_back(delay(1.0 + 0.3 * i));
        steps.push_back(moveTo(1.0, kButtonRest[i]));
        steps.push_back(land());
        if (i == kToolButtons - 1)
            steps.push_back(call([this] {
                toolsReady_ = true;
                wobble(buttons_[0]);
            }));
        buttons_[i]->runAction(sequence(std::move(steps)));
    }
}

// ---- exit ------------------------------------------------------------------------------

// The next-step arrow has clicked and hidden itself: the buttons leave one by
// one to the left, then the bar, and the completion panel pops in.
void Scene_Spa::onNextStep() {
    // With six buttons the first leaves at 0.3 s and the last at 1.8 s, arriving at 2.8 s.
    for (int i = 0; i < kToolButtons; ++i)
        buttons_[i]->runAction(sequence(delay(0.3 * (i + 1)), moveTo(1.0, kButtonRest[i] + kOffScreenLeft),
                                        call([] { play("m_btn.mp3"); })));
    // The bar sets off at 2.1 s, while the last buttons are still moving, and arrives at 3.1 s.
    // The panel thus opens after everything has left; a longer button delay needs a longer one
    // here.
    toolBar_->runAction(sequence(delay(2.1), moveTo(1.0, kToolBarOut), call([this] {
                                     play("m_btn.mp3");
                                     showCompletionPanel();
                                 })));
}

void Scene_Spa::backMenuCallback(Node*) { play("m_click.mp3"); }
