// The six meals. Each one is a single sequence on the food's icon, from the
// moment the dragged food reaches the mouth to its done step: solid foods are
// carried to the mouth and eaten bite by bite; the dry food and the milk are
// tipped over the table, poured, put away off the right edge, then eaten or drunk.

#include <string>
#include <vector>

#include "activities/food/Scene_Food.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/MenuItemImage.h"
#include "kit/Animations.h"
#include "kit/MyClass.h"

using namespace engine;
using namespace food;

namespace {

void play(const char* sound) { engine::audio().playEffect(sound); }
void stopSounds() { engine::audio().stopAllEffects(); }

constexpr double kFirstBite = 0.7;  // from the eat step
constexpr double kBiteEvery = 0.4;
constexpr double kCarry = 0.5;  // to the mouth, or over the bowl
constexpr double kTip = 0.5;    // tipping the pack over and back
constexpr double kPour = 1.5;
constexpr double kFillIn = 1.0;  // the bowl or the milk fades in as it is poured
constexpr double kPouredMealToPraise = 4.0;
constexpr float kTipped = -90;
constexpr double kMilkDrink = 1.4;
constexpr double kWrongAfterMeal = 0.3;  // the next wish's sound, except after the dry food

// One bite: the food's picture after it (null: the food is gone) and the lips'.
struct Bite {
    const char* food;
    const char* lips;
};

// How a solid food is eaten, and what its meal does around the praise.
struct SolidMeal {
    std::vector<Bite> bites;
    bool hideAfterLastBite;  // the food picture goes 0.4 s after the last bite
    double toPraise;         // from the eat step
    double toDone;           // from the praise step
    bool quietBeforePraise;  // stop all sound effects before the sparkle
    bool unlockAtPraise;     // clear the input lock already at the praise step
};

const SolidMeal& solidMeal(int n) {
    static const SolidMeal fish{.bites = {{"sf_fish_2.png", "sf_lips_1.png"},
                                          {"sf_fish_3.png", "sf_lips_2.png"},
                                          {"sf_fish_4.png", "sf_lips_1.png"},
                                          {"sf_fish_5.png", "sf_lips_2.png"}},
                                .hideAfterLastBite = true,
                                .toPraise = 2.2,
                                .toDone = 2.0,
                                .quietBeforePraise = true,
                                .unlockAtPraise = true};
    static const SolidMeal biscuits{.bites = {{"sf_bicuits_2.png", "sf_lips_1.png"},
                                              {"sf_bicuits_3.png", "sf_lips_2.png"},
                                              {"sf_bicuits_4.png", "sf_lips_1.png"}},
                                    .hideAfterLastBite = false,  // the last picture stays
                                    .toPraise = 2.3,
                                    .toDone = 2.4,
                                    .quietBeforePraise = false,
                                    .unlockAtPraise = false};
    static const SolidMeal meat{.bites = {{"sf_meat_1.png", "sf_lips_2.png"},
                                          {"sf_meat_2.png", "sf_lips_1.png"},
                                          {"sf_meat_3.png", "sf_lips_2.png"},
                                          {"sf_meat_4.png", "sf_lips_1.png"}},
                                .hideAfterLastBite = true,
                                .toPraise = 3.0,
                                .toDone = 2.5,
                                .quietBeforePraise = true,
                                .unlockAtPraise = false};
    static const SolidMeal bone{.bites = {{"sf_bone_2.png", "sf_lips_1.png"},
                                          {"sf_bone_3.png", "sf_lips_2.png"},
                                          {nullptr, "sf_lips_1.png"}},  // the last bite takes it all
                                .hideAfterLastBite = false,
                                .toPraise = 3.0,
                                .toDone = 2.5,
                                .quietBeforePraise = true,
                                .unlockAtPraise = true};
    switch (n) {
        case kFish:
            return fish;
        case kBiscuits:
            return biscuits;
        case kMeat:
            return meat;
        default:
            return bone;
    }
}

bool isSolid(int n) { return n != kDryFood && n != kMilk; }

}  // namespace

void Scene_Food::startMeal(int n) {
    eating_[index(n)] = true;
    Sprite* icon = icons_[index(n)];
    std::vector<ActionPtr> steps;
    if (isSolid(n)) {
        const SolidMeal& meal = solidMeal(n);
        steps.push_back(moveTo(kCarry, kAtTheMouth));
        steps.push_back(call([this, n] { eatSolid(n); }));
        steps.push_back(delay(meal.toPraise));
        steps.push_back(call([this, n] { praiseStep(n); }));
        steps.push_back(delay(meal.toDone));
        steps.push_back(call([this, n] { doneStep(n); }));
    } else {
        steps.push_back(moveTo(kCarry, kPouring));
        steps.push_back(rotateTo(kTip, kTipped));
        steps.push_back(call([this, n] { pourStart(n); }));
        steps.push_back(call([this, n] { fillStart(n); }));
        steps.push_back(delay(kPour));
        steps.push_back(call([this, n] { pourStop(n); }));
        steps.push_back(rotateTo(kTip, 0));
        steps.push_back(moveTo(kCarry, kPutAway));  // it stays there, off the right edge
        steps.push_back(call([this, n] {
            if (n == kDryFood)
                eatDryFood();
            else
                drinkMilk();
        }));
        steps.push_back(delay(kPouredMealToPraise));
        steps.push_back(call([this, n] { praiseStep(n); }));
        steps.push_back(call([this, n] { doneStep(n); }));
    }
    icon->runAction(sequence(std::move(steps)));
}

// The icon goes and the food lies on the table; the bites run on the screen.
void Scene_Food::eatSolid(int n) {
    const SolidMeal& meal = solidMeal(n);
    Sprite* onTable = tablePicture(n);
    icons_[index(n)]->setVisible(false);
    onTable->setVisible(true);

    std::vector<ActionPtr> steps;
    for (size_t b = 0; b < meal.bites.size(); ++b) {
        steps.push_back(delay(b == 0 ? kFirstBite : kBiteEvery));
        steps.push_back(call([this, onTable, bite = meal.bites[b]] {
            play("m_eat.mp3");
            if (bite.food != nullptr)
                Animations::changetexture(onTable, bite.food);
            else
                onTable->setVisible(false);
            Animations::changetexture(lips_, bite.lips);
        }));
    }
    if (meal.hideAfterLastBite) {
        steps.push_back(delay(kBiteEvery));
        steps.push_back(call([onTable] { onTable->setVisible(false); }));
    }
    runAction(sequence(std::move(steps)));
}

void Scene_Food::pourStart(int n) {
    if (n == kDryFood) {
        fallingDryFood_->setOpacity(255);
        play("m_flour.mp3");
    } else {
        fallingMilk_->setOpacity(255);
        play("m_pouring.mp3");
    }
}

void Scene_Food::fillStart(int n) { (n == kDryFood ? bowl_ : milk_)->runAction(fadeIn(kFillIn)); }

void Scene_Food::pourStop(int n) { (n == kDryFood ? fallingDryFood_ : fallingMilk_)->setOpacity(0); }

// Two bites out of the bowl, then it is empty and goes.
void Scene_Food::eatDryFood() {
    const auto bite = [this](const char* bowlPicture, const char* lipsPicture) {
        return call([this, bowlPicture, lipsPicture] {
            play("m_eat.mp3");
            Animations::changetexture(bowl_, bowlPicture);
            Animations::changetexture(lips_, lipsPicture);
        });
    };
    runAction(sequence(delay(kFirstBite), call([this] { bowl_->setVisible(true); }), delay(kBiteEvery),
                       bite("sf_food_bowl_2.png", "sf_lips_1.png"), delay(kBiteEvery),
                       bite("sf_food_bowl_3.png", "sf_lips_2.png"), delay(kBiteEvery),
                       call([this] { bowl_->setVisible(false); })));
}

void Scene_Food::drinkMilk() {
    Animations::changetexture(lips_, "sf_lips_1.png");
    milk_->runAction(fadeOut(kMilkDrink));
    play("m_drink.mp3");
}

void Scene_Food::praiseStep(int n) {
    if (isSolid(n)) {
        const SolidMeal& meal = solidMeal(n);
        if (meal.quietBeforePraise) stopSounds();
        if (meal.unlockAtPraise) inputLock_ = false;
    }
    sparking();
}

// The meal is over: a sixth more on the bar and the next wish, or after the
// last food the next-step arrow.
void Scene_Food::doneStep(int n) {
    if (isSolid(n)) stopSounds();
    inputLock_ = false;
    eating_[index(n)] = false;
    fed_[index(n)] = true;
    plist();
    if (n == kFoods) {
        nextStepButton_->setVisible(true);
        return;
    }
    popWish(n + 1);
    playWrongAfter(n == kDryFood ? 0.0 : kWrongAfterMeal);
    if (n == kDryFood || n == kMilk) MyClass::ScaleTo(icons_[index(n + 1)]);
}
