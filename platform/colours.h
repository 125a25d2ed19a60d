// The fixed colour indices of the screen's palette. Lists that carry a
// colour with each entry (choice lists of the catalogues) take them without
// the screen; pixel.h, which draws with them, includes this file.
#pragma once

inline constexpr int BLACK_CI = 0;
inline constexpr int RED_CI = 12;
inline constexpr int WHITE_CI = 15;
inline constexpr int MENUE_CI = 16;   // menu and sheet background
inline constexpr int BUTTON_CI = 18;  // button face
// The mark of the keyboard focus (platform/focusmark.h) and nothing else:
// the colour searches never hand it out, so a pixel of this index on the
// screen is the mark.
inline constexpr int FOCUS_CI = 22;
