/*
 * Starts canned, timed effects on nodes the caller hands in. Each helper builds an action
 * sequence, gives it to a node and returns at once, so the effect plays out over later frames and
 * its end state is not there yet on return. The helpers keep no state and do not call one another.
 * Their callbacks hold raw pointers, so a second node named in a call, such as the panel or the
 * label, must still exist when the callback fires.
 */
#include "kit/MyClass.h"

#include <cstdlib>
#include <string>

#include "app/Bridge.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "kit/Animations.h"
#include "kit/LayoutTable.h"

using namespace engine;

namespace {

constexpr int kPraiseVoices = 10;  // "m_random_1.mp3" .. "m_random_10.mp3"
constexpr Vec2 kCoinCounter{548, 580};
// The design area is 640 high, so this is 680 above its top edge; x matches the screen centre,
// which makes the drop vertical.
constexpr Vec2 kAboveTheScreen{548, 1320};

}  // namespace

void MyClass::ScaleTo(Node* node) {
    node->runAction(repeatForever(sequence(scaleTo(0.3, 1.0f), scaleTo(0.3, 0.9f))));
}

void MyClass::Sparking(ParticleSystem* particles, int range) {
    particles->runAction(sequence(
        call([particles, range] {
            particles->resetSystem();
            audio().playEffect("m_sparking.mp3");
            // A range of 0 would divide by zero: treat it as "no voice".
            if (range <= 0) return;
            // A range above ten makes the voice rarer: with 20, r = 4 plays m_random_5.mp3 and r =
            // 14 plays none.
            const int r = std::rand() % range;
            if (r < kPraiseVoices) audio().playEffect("m_random_" + std::to_string(r + 1) + ".mp3");
        }),
        delay(1.0),
        call([particles] { particles->stopSystem(); })));
}

void MyClass::eyeOpenClose(Sprite* eyes, std::string openImage, std::string closedImage) {
    // Builds a new action on each call, because the sequence below needs the open and the closed
    // step twice each. The image names are captured by value, as they are used long after this
    // function returns.
    auto open = [eyes, openImage] { return call([eyes, openImage] { Animations::changetexture(eyes, openImage); }); };
    auto closed = [eyes, closedImage] {
        return call([eyes, closedImage] { Animations::changetexture(eyes, closedImage); });
    };
    eyes->runAction(repeatForever(
        sequence(open(), delay(0.2), closed(), delay(0.2), open(), delay(1.0), closed(), delay(0.2))));
}

void MyClass::eyeOpenClose(Sprite* closedEyesOverlay) {
    closedEyesOverlay->runAction(
        repeatForever(sequence(hide(), delay(0.2), show(), delay(0.2), hide(), delay(5.0), show(), delay(0.2))));
}

void MyClass::levelComplete(Node* panel, ParticleSystem* particles) {
    // The whole timeline runs on the particle node, so stopping that node's actions early would
    // also keep the panel from appearing.
    particles->runAction(sequence(
        call([] { privateMessage("showSlot3"); }),
        delay(1.0),
        call([particles] {
            audio().playEffect("m_scene_done.mp3");
            particles->resetSystem();
        }),
        delay(1.7),
        call([panel, particles] {
            particles->stopSystem();
            // Scaled to zero before it is made visible, so the panel never flashes at full size.
            panel->setScale(0);
            panel->setVisible(true);
            panel->runAction(sequence(scaleTo(0.4, 1.0f), scaleTo(0.1, 0.9f), scaleTo(0.1, 1.0f), scaleTo(0.1, 1.0f)));
        })));
}

void MyClass::coins(Node* coin, Label* label, int amount) {
    coin->setVisible(true);
    // An earlier flight leaves the coin hidden at scale 0, so both are reset here. The start
    // position is the caller's to set.
    coin->setScale(2);
    audio().playEffect("m_coin.mp3");
    coin->runAction(spawn(sequence(moveTo(0.5, kCoinCounter), call([label, coin, amount] {
                                       label->setString(std::to_string(amount));
                                       coin->setVisible(false);
                                   })),
                          scaleTo(0.5, 0.0f)));
}

void MyClass::miniGameBtn(Node* incoming, Node* outgoing) {
    const Vec2 centre = layout::kScreenCentre;
    incoming->setPosition(kAboveTheScreen);
    incoming->setScale(0);
    incoming->setVisible(true);
    incoming->runAction(sequence(moveTo(0.6, centre), moveTo(0.2, centre + Vec2{0, 15}), moveTo(0.2, centre)));
    incoming->runAction(scaleTo(0.6, 1.0f));

    // A relative move, so the panel falls from wherever it stands. It ends displaced and at scale
    // 0, which is why the incoming half above sets position, scale and visibility afresh.
    outgoing->runAction(sequence(moveBy(0.6, {0, -1000}), hide()));
    outgoing->runAction(scaleTo(0.6, 0.0f));
}
