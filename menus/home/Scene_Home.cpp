#include "menus/home/Scene_Home.h"

#include <string>

#include "app/Bridge.h"
#include "app/MusicState.h"
#include "app/Screen.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "kit/Animations.h"
#include "kit/LayoutTable.h"
#include "kit/ParentalGate.h"
#include "kit/StoredKeys.h"
#include "menus/age/Scene_Age.h"
#include "menus/dailybonus/Scene_DailyBonus.h"

using namespace engine;

namespace {

constexpr const char* kMusic = "m_bg.mp3";
constexpr const char* kEyesOpen = "sh_eyes_Open.png";
constexpr const char* kEyesClosed = "sh_eyes_close.png";
constexpr Vec2 kCentre = layout::kScreenCentre;

// The gentle breathing of the round side buttons.
void pulse(Node* node) {
    node->runAction(repeatForever(sequence(scaleTo(0.5, 1.3f, 1.0f), delay(1.0), scaleTo(0.5, 1.0f), delay(1.0))));
}

}  // namespace

std::unique_ptr<Scene> Scene_Home::createScene() { return app::createScreenScene<Scene_Home>("Scene_Home"); }

bool Scene_Home::init() {
    // Keys are taken and all ignored; touches reach only the menus.
    enableKeys();

    buildExitDialog();
    buildCharacters();
    startBlinking();
    buildTitleAndStartArrival();
    buildSoundSwitch();

    if (getMusicState() != 0) {
        mute_->setVisible(false);
        audio().playBackgroundMusic(kMusic, true);
    } else {
        mute_->setVisible(true);  // over the sound item, which stays underneath
    }

    buildMainMenu();
    gate_ = ParentalGate::addTo(*this);

    dbCount = store().getInt(storedkeys::kBonusCounter, 0);
    bonusStep = store().getInt(storedkeys::kBonusStep, 0);
    return true;
}

void Scene_Home::buildExitDialog() {
    auto onExitItem = [this](Node* sender) { backMenuCallback(sender); };
    auto yes = MenuItemImage::create("e_btn_yes.png", "e_btn_yes_p.png", onExitItem);
    exitYes_ = yes.get();
    exitYes_->setPosition(layout::kExitYes);
    auto no = MenuItemImage::create("e_btn_no.png", "e_btn_no_p.png", onExitItem);
    exitNo_ = no.get();
    exitNo_->setPosition(layout::kExitNo);

    const std::array<const char*, 4> iconImages = {"e_icon_1.PNG", "e_icon_2.png", "e_icon_3.png", "e_icon_4.png"};
    const std::array<Vec2, 4> iconPositions = {layout::kHomePromo1, layout::kHomePromo2, layout::kHomePromo3,
                                               layout::kHomePromo4};
    std::array<std::unique_ptr<MenuItemImage>, 4> icons;
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i] = MenuItemImage::create(iconImages[i], iconImages[i], onExitItem);
        icons[i]->setPosition(iconPositions[i]);
        Animations::scaleUpDown2(icons[i].get());
        promoIcons_[i] = icons[i].get();
    }

    exitMenu_ = add(Menu::create(std::move(yes), std::move(no), std::move(icons[0]), std::move(icons[1]),
                                 std::move(icons[2]), std::move(icons[3])),
                    515);
    overlay_ = add(Sprite::create("e_overlay.png"), 513);
    overlay_->setPosition(kCentre);
    darkOverlay_ = add(Sprite::create("e_overlay_black.png"), 512);
    darkOverlay_->setPosition(kCentre);
    darkOverlay_->setOpacity(200);

    exitMenu_->setVisible(false);
    overlay_->setVisible(false);
    darkOverlay_->setVisible(false);
}

void Scene_Home::buildCharacters() {
    background_ = add(Sprite::create("sh_bg.jpg"), 0);
    background_->setPosition(kCentre);

    character_ = add(Sprite::create("sh_chr.png"), 50);
    character_->setPosition({1644, 320});  // off the right edge until it walks in

    dog_ = add(Sprite::create("sh_dog.png"), 1);
    dog_->setPosition(kCentre);

    // The dog picture is full-screen, so its centre in its own coordinates is the screen centre.
    eyes_ = dog_->add(Sprite::create(kEyesClosed), 15);
    eyes_->setPosition(kCentre);
}

void Scene_Home::startBlinking() {
    // Open 1.0 s, closed 0.4 s, open 1.0 s, closed 0.2 s: a 2.6 s cycle.
    // The names are made once: the blinking runs as long as the screen does.
    auto show = [this](const char* image) {
        return call([this, picture = std::string(image)] { Animations::changetexture(eyes_, picture); });
    };
    auto open = [&show] { return show(kEyesOpen); };
    auto close = [&show] { return show(kEyesClosed); };
    runAction(repeatForever(
        sequence(open(), delay(1.0), close(), delay(0.2), delay(0.2), open(), delay(1.0), close(), delay(0.2))));
}

void Scene_Home::buildTitleAndStartArrival() {
    title_ = add(Sprite::create("sh_name_" + std::to_string(1) + ".png"), 7);
    title_->setPosition({548, 960});  // above the top edge until the owner has arrived

    // The owner waits, walks in and gives a little hop; its arrival brings in the title and play.
    character_->runAction(sequence(delay(0.7), moveTo(1.0, kCentre), moveBy(0.3, {10, 10}), moveBy(0.3, {-10, -10}),
                                   call([this] { titleAndPlayEntrance(); })));
    // The puppy is already in place: its move is a hold before its own hop.
    dog_->runAction(sequence(moveTo(1.0, kCentre), moveBy(0.3, {10, 10}), moveBy(0.3, {-10, -10})));
}

void Scene_Home::buildSoundSwitch() {
    auto onSound = [this](Node* sender) { menuSoundCallback(sender); };
    auto sound = MenuItemImage::create("sh_sound.png", "sh_sound_p.png", onSound);
    sound_ = sound.get();
    sound_->setPosition(layout::kHomeSound);
    pulse(sound_);
    auto mute = MenuItemImage::create("sh_mute.png", "sh_mute_p.png", onSound);
    mute_ = mute.get();
    mute_->setPosition(layout::kHomeSound);
    pulse(mute_);
    add(Menu::create(std::move(sound), std::move(mute)), 25);
}

void Scene_Home::buildMainMenu() {
    auto onItem = [this](Node* sender) { eventHandler(sender); };
    auto play = MenuItemImage::create("sh_btn_play.png", "sh_btn_play_p.png", onItem);
    play_ = play.get();
    play_->setPosition(layout::kHomePlay);
    play_->setScale(0);  // cannot be pressed until it has grown in

    auto rate = MenuItemImage::create("sh_rate.png", "sh_rate_p.png", onItem);
    rate_ = rate.get();
    rate_->setPosition(ratePosition_);
    pulse(rate_);
    auto moreGames = MenuItemImage::create("sh_moreGames.png", "sh_moreGames_p.png", onItem);
    moreGames_ = moreGames.get();
    moreGames_->setPosition(moreGamesPosition_);
    pulse(moreGames_);

    add(Menu::create(std::move(moreGames), std::move(rate), std::move(play)), 50);
}

void Scene_Home::titleAndPlayEntrance() {
    title_->runAction(sequence(moveTo(0.5, kCentre), call([] { audio().playEffect("m_popUp.mp3"); }),
                               moveBy(0.2, {20, 0}), moveBy(0.2, {-20, 0})));
    title_->runAction(repeatForever(sequence(rotateTo(0.5, 2), rotateTo(0.5, -2))));
    play_->runAction(sequence(delay(1.5), scaleTo(0.5, 1.0f), call([this] { startPlayIdle(); })));
}

void Scene_Home::startPlayIdle() {
    play_->runAction(repeatForever(sequence(scaleTo(0.5, 1.0f), scaleTo(0.5, 0.9f))));
    play_->runAction(repeatForever(sequence(rotateTo(0.5, 10), rotateTo(0.5, 0), rotateTo(0.5, -10), delay(0.5))));
}

void Scene_Home::eventHandler(Node* sender) {
    audio().playEffect("m_click.mp3");
    if (sender == play_) {
        audio().playEffect("m_play.mp3");
        play_->runAction(sequence(rotateBy(0.2, 360), call([this] { decideNextScreen(); })));
    } else if (sender == rate_) {
        gate_->open([] { privateMessage("rateUs"); });
    } else if (sender == moreGames_) {
        gate_->open([] { privateMessage("moreGames"); });
    }
}

void Scene_Home::decideNextScreen() {
    // Also cancels the turn of a quick second press, so only one screen change follows.
    stopActionsAndTimersRecursively();
    if (progress::isDailyBonusDue(bonusStep, dbCount)) {
        director().replaceScene(Scene_DailyBonus::createScene(), Transition::fade(1.0));
    } else {
        director().replaceScene(Scene_Age::createScene(), Transition::pageTurn(1.0, false));
    }
}

void Scene_Home::menuSoundCallback(Node* /*sender*/) {
    audio().playEffect("m_click.mp3");
    if (mute_->isVisible()) {
        setMusicState(1);
        mute_->setVisible(false);
        sound_->setVisible(true);
        audio().playBackgroundMusic(kMusic, false);
    } else if (sound_->isVisible()) {
        setMusicState(0);
        mute_->setVisible(true);
        sound_->setVisible(false);
        audio().stopBackgroundMusic();
    }
}

void Scene_Home::backMenuCallback(Node* sender) {
    audio().playEffect("m_click.mp3");
    if (sender == exitYes_) {
        // The host closes the program with status 0 once the engine has ended.
        director().end();
    } else if (sender == exitNo_) {
        exitMenu_->setVisible(false);
        overlay_->setVisible(false);
        darkOverlay_->setVisible(false);
    }
}

void Scene_Home::onKeyReleased(int keyCode) {
    // The back key only closes the grown-ups' check; otherwise it does nothing
    // here: the exit dialog stays hidden.
    gate_->takeBackKey(keyCode);
}
