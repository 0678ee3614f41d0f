#pragma once
// The game's one table of shared design points (1096 x 640, origin bottom-left)
// and its one colour. Screens name the entries they use through the constants
// below; the unnamed entries are kept so that every index stays where it was.

#include <array>
#include <cstddef>

#include "engine/Geometry.h"

namespace layout {

inline constexpr std::array<engine::Vec2, 37> kPoints = {{
    {193, 400},   //  0 completion panel: home button
    {458, 400},   //  1 completion panel: rate-us button
    {193, 280},   //  2 completion panel: play-again button
    {458, 280},   //  3 completion panel: next button
    {318, 150},   //  4 completion panel: more-games button
    {0, 0},       //  5
    {548, 320},   //  6
    {548, 320},   //  7
    {-552, 320},  //  8
    {-552, 320},  //  9
    {308, 160},   // 10 home: play button
    {580, 270},   // 11
    {98, 350},    // 12 home: sound and mute buttons
    {443, 90},    // 13 home: exit dialog yes button
    {653, 90},    // 14 home: exit dialog no button
    {548, 388},   // 15
    {548, 320},   // 16 screen centre
    {438, 403},   // 17 home: promotion icon 1
    {628, 403},   // 18 home: promotion icon 2
    {438, 248},   // 19 home: promotion icon 3
    {628, 248},   // 20 home: promotion icon 4
    {120, 500},   // 21
    {120, 400},   // 22
    {148, 320},   // 23
    {128, 470},   // 24
    {998, 590},   // 25
    {998, 590},   // 26
    {548, 590},   // 27
    {563, 590},   // 28
    {78, 590},    // 29
    {143, 586},   // 30 daily bonus
    {548, 90},    // 31
    {388, 130},   // 32
    {548, 140},   // 33
    {708, 130},   // 34
    {418, 340},   // 35
    {668, 340},   // 36
}};

// The table's colour, pure green; no screen draws with it.
inline constexpr engine::Color3B kColour{0, 255, 0};

// Completion panel buttons, in the panel's own coordinates (origin at the
// bottom-left corner of the panel picture).
inline constexpr engine::Vec2 kPanelHome = kPoints[0];
inline constexpr engine::Vec2 kPanelRateUs = kPoints[1];
inline constexpr engine::Vec2 kPanelPlayAgain = kPoints[2];
inline constexpr engine::Vec2 kPanelNext = kPoints[3];
inline constexpr engine::Vec2 kPanelMoreGames = kPoints[4];

// Home screen.
inline constexpr engine::Vec2 kHomePlay = kPoints[10];
inline constexpr engine::Vec2 kHomeSound = kPoints[12];
inline constexpr engine::Vec2 kExitYes = kPoints[13];
inline constexpr engine::Vec2 kExitNo = kPoints[14];
inline constexpr engine::Vec2 kHomePromo1 = kPoints[17];
inline constexpr engine::Vec2 kHomePromo2 = kPoints[18];
inline constexpr engine::Vec2 kHomePromo3 = kPoints[19];
inline constexpr engine::Vec2 kHomePromo4 = kPoints[20];

// Daily bonus screen.
inline constexpr engine::Vec2 kDailyBonusPoint = kPoints[30];

// The screen centre: full-screen pictures, the completion panel, the story
// card, particle finales and the pop-up panels.
inline constexpr engine::Vec2 kScreenCentre = kPoints[16];

}  // namespace layout
