/*
 * Puts a touch-blocking panel over a screen and runs the caller's callback only after an unbroken
 * press on one spot. Opening stores the callback; a touch on the spot starts timed actions that
 * light the dots and end in pass(), which closes the gate and then runs the callback. Letting go,
 * sliding off, closing and reopening all go through emptyRing(), which cancels those timers. open_
 * decides whether touches are taken, holding_ whether a hold is being timed.
 */
#include "kit/ParentalGate.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "kit/LayoutTable.h"

using namespace engine;

namespace {

constexpr Vec2 kHoldSpot{548, 290};
constexpr float kRingRadius = 92;
constexpr Vec2 kCloseButton{800, 500};  // the panel's top-right corner

// Dot k of the ring, clockwise from the top.
Vec2 dotPosition(int k) {
    // Sine on x and cosine on y start the ring at the top: k = 0 gives (548, 382), and k = 5, a
    // quarter turn, gives (640, 290).
    const double turn = 2 * std::numbers::pi * k / ParentalGate::kRingDots;
    return {kHoldSpot.x + kRingRadius * static_cast<float>(std::sin(turn)),
            kHoldSpot.y + kRingRadius * static_cast<float>(std::cos(turn))};
}

}  // namespace

ParentalGate* ParentalGate::addTo(Node& screen) {
    auto gate = std::make_unique<ParentalGate>();
    gate->init();
    // Ownership passes to the screen; the caller gets a plain pointer that must not outlive it.
    return screen.add(std::move(gate), kZOrder);
}

bool ParentalGate::init() {
    setPosition({0, 0});
    enableTouch(true);
    setVisible(false);

    shade_ = add(Sprite::create("c_gate_bg.png"));
    shade_->setPosition(layout::kScreenCentre);
    panel_ = add(Sprite::create("c_gate_panel.png"));
    panel_->setPosition(layout::kScreenCentre);
    ring_ = add(Sprite::create("c_gate_ring.png"));
    ring_->setPosition(kHoldSpot);
    for (int k = 0; k < kRingDots; ++k) {
        Sprite* dot = add(Sprite::create("c_gate_dot.png"));
        dot->setPosition(dotPosition(k));
        dot->setVisible(false);
        dots_[static_cast<size_t>(k)] = dot;
    }
    holdSpot_ = add(Sprite::create("c_gate_hold.png"));
    holdSpot_->setPosition(kHoldSpot);

    auto close = MenuItemImage::create("c_gate_close.png", "c_gate_close_p.png", [this](Node*) {
        audio().playEffect("m_click.mp3");
        this->close();
    });
    close->setPosition(kCloseButton);
    // Taken before the item is moved into the menu, after which the local pointer is empty.
    closeButton_ = close.get();
    Menu* menu = add(Menu::create(std::move(close)), 1);
    menu->setPosition({0, 0});
    return true;
}

void ParentalGate::open(std::function<void()> passed) {
    passed_ = std::move(passed);
    open_ = true;
    // Reopening during a hold drops its timers, so the new callback needs a full hold of its own.
    emptyRing();
    setVisible(true);
}

void ParentalGate::close() {
    emptyRing();
    open_ = false;
    passed_ = nullptr;
    setVisible(false);
}

bool ParentalGate::takeBackKey(int keyCode) {
    // False lets the screen handle the key itself, as when the gate is closed.
    if (!open_ || keyCode != kKeyBack) return false;
    close();
    return true;
}

// ---- the hold ----------------------------------------------------------------------------

// Every touch is the gate's while it shows, so nothing beneath can be pressed.
bool ParentalGate::onTouchBegan(const Touch& touch) {
    if (!open_) return false;
    // The holding_ check keeps a second finger from starting a second set of timers.
    if (!holding_ && holdSpot_->boundingBox().containsPoint(touch.location)) startHold();
    return true;
}

// Sliding off the spot counts as letting go.
void ParentalGate::onTouchMoved(const Touch& touch) {
    if (holding_ && !holdSpot_->boundingBox().containsPoint(touch.location)) emptyRing();
}

void ParentalGate::onTouchEnded(const Touch&) {
    if (holding_) emptyRing();
}

// The dots light one after the other; the last lights as the hold completes.
void ParentalGate::startHold() {
    holding_ = true;
    // 3.0 / 20 is 0.15 s per dot: dots 0 to 18 light from 0.15 s to 2.85 s, and pass() lights dot
    // 19 at 3 s.
    constexpr double step = kHoldSeconds / kRingDots;
    for (int k = 0; k + 1 < kRingDots; ++k)
        runAction(sequence(delay(step * (k + 1)), call([this, k] { lightDot(k); })));
    runAction(sequence(delay(kHoldSeconds), call([this] { pass(); })));
}

void ParentalGate::emptyRing() {
    stopAllActions();  // the gate runs nothing but the hold
    holding_ = false;
    litDots_ = 0;
    for (Sprite* dot : dots_) dot->setVisible(false);
}

void ParentalGate::lightDot(int k) {
    dots_[static_cast<size_t>(k)]->setVisible(true);
    litDots_ = k + 1;
}

void ParentalGate::pass() {
    lightDot(kRingDots - 1);
    // Moved out first because close() clears passed_. Closing before the call means the callback
    // finds the gate shut and may open it again.
    auto passed = std::move(passed_);
    close();
    if (passed) passed();
}

void ParentalGate::listTouchTargets(TouchTargets& out) const {
    if (open_ && !holding_) addTouchTarget(out, *holdSpot_);
}
