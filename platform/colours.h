// The fixed colour indices of the screen's palette. Lists that carry a
// colour with each entry (choice lists of the catalogues) take them without
// the screen; pixel.h, which draws with them, includes this file.
#pragma once

inline constexpr int BLACK_CI = 0;
inline constexpr int RED_CI = 12;
inline constexpr int WHITE_CI = 15;
inline constexpr int MENUE_CI = 16;   // menu and sheet background
inline constexpr int BUTTON_CI = 18;  // button face
