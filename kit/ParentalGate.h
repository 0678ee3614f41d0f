#pragma once
// The grown-ups' check before anything leaves the game for a store or a web
// page: a panel over the screen asks to press and hold one marked spot for
// 3 s while a ring of dots fills around it. Letting go earlier, or sliding off
// the spot, empties the ring. The close button and the back key cancel it and
// leave the screen as it was; every other touch does nothing while it shows.
//
//   gate_ = ParentalGate::addTo(*this);
//   gate_->open([] { privateMessage("rateUs"); });   // runs once the hold completes
//   ...
//   void onKeyReleased(int code) override { if (gate_->takeBackKey(code)) return; ... }

#include <array>
#include <functional>

#include "engine/Layer.h"
#include "engine/Touch.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class ParentalGate final : public engine::Layer {
public:
    static constexpr double kHoldSeconds = 3.0;
    static constexpr int kRingDots = 20;
    static constexpr int kZOrder = 1000;  // above every screen's own pictures and panels

    // Builds a closed gate as a child of the screen.
    static ParentalGate* addTo(engine::Node& screen);
    bool init() override;

    // Shows the gate; passed runs once, when the hold completes and the gate has closed.
    void open(std::function<void()> passed);
    // Cancels: hides the gate, the screen beneath carries on as it was.
    void close();
    bool isOpen() const { return open_; }
    bool isHolding() const { return holding_; }
    int litDots() const { return litDots_; }
    // The back key while the gate shows closes it; true when the key was taken.
    bool takeBackKey(int keyCode);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void listTouchTargets(engine::TouchTargets& out) const override;
    bool blocksTouchesBeneath() const override { return open_; }

    engine::Sprite* holdSpot() const { return holdSpot_; }
    engine::MenuItemImage* closeButton() const { return closeButton_; }

private:
    void startHold();
    void emptyRing();
    void lightDot(int k);
    void pass();

    engine::Sprite* shade_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* ring_ = nullptr;
    engine::Sprite* holdSpot_ = nullptr;
    std::array<engine::Sprite*, kRingDots> dots_{};
    engine::MenuItemImage* closeButton_ = nullptr;

    std::function<void()> passed_;
    bool open_ = false;
    bool holding_ = false;
    int litDots_ = 0;
};
