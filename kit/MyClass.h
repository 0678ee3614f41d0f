#pragma once
// Effect helpers many screens share: the tool pulse, particle bursts with a
// praise voice, eye blinking, the completion panel's entrance, the coin fly-in
// and the swap of two pop-up panels. Each one only starts actions on the nodes
// it is given; it keeps no state and owns nothing. Calling a helper again on the
// same node adds a second set of actions beside the first.

#include <string>

namespace engine {
class Label;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

class MyClass {
public:
    MyClass() = delete;

    // The pulse marking the next tool: forever scale to 1 in 0.3 s, then to 0.9 in 0.3 s.
    static void ScaleTo(engine::Node* node);

    // A one-second burst: restart the system, play the sparkle sound and praise
    // voice r + 1 for r = rand() mod range when r is 0 to 9; stop the system 1 s later.
    // range must not be 0.
    static void Sparking(engine::ParticleSystem* particles, int range);

    // Blinks by swapping pictures, forever: open 0.2 s, closed 0.2 s, open 1 s, closed 0.2 s.
    static void eyeOpenClose(engine::Sprite* eyes, std::string openImage, std::string closedImage);
    // Blinks a closed-eyes overlay, forever: hidden 0.2 s, shown 0.2 s, hidden 5 s, shown 0.2 s.
    static void eyeOpenClose(engine::Sprite* closedEyesOverlay);

    // The completion panel's entrance: "showSlot3" at once; the finale sound and
    // particles at 1 s; the panel pops in from 2.7 s and is fully shown at 3.4 s.
    static void levelComplete(engine::Node* panel, engine::ParticleSystem* particles);

    // A coin flies to the counter at the top and shrinks away in 0.5 s; then the
    // label shows the amount and the coin hides. Stores nothing.
    static void coins(engine::Node* coin, engine::Label* label, int amount);

    // The incoming panel drops in from above to the screen centre in 1 s; the
    // outgoing one falls away, shrinking, and hides after 0.6 s.
    static void miniGameBtn(engine::Node* incoming, engine::Node* outgoing);
};
