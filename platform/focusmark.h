// The mark of the keyboard focus: a solid frame two pixels wide in the
// colour FOCUS_CI, which nothing else draws with, round the control that has
// the focus. Sheets, pages and icon bars all show the focus with it. The
// screen shows one mark, in the sheet that takes the next key: a sheet
// opened over others takes the marks on the screen away, its closing puts
// them back.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/colours.h"

// Width of the mark in pixels.
inline constexpr int FOCUS_MARK_WIDTH = 2;

// A mark on the screen: its pixels and, for each, what lay under it.
struct Focus_Mark {
    struct Pixel {
        int x, y;
        std::uint8_t under;
    };
    std::vector<Pixel> pixels;
};

// Shows the mark round the box x1..x2, y1..y2 (the control's own outline,
// which stays visible): the FOCUS_MARK_WIDTH rings of pixels just outside
// it, as far as they lie on the screen and inside the current viewport. A
// mark shown before at another place is taken away first; at the same place
// only its pixels drawn over since are drawn again (over what is there now).
// Draws into the back buffer and flushes nothing. A box with x2 < x1 or
// y2 < y1 only takes the mark away.
void Focus_Mark_Show(Focus_Mark& m, int x1, int y1, int x2, int y2);
// Takes the mark away: each of its pixels that still shows FOCUS_CI gets
// back what lay under it; a pixel drawn over since keeps what was drawn.
void Focus_Mark_Hide(Focus_Mark& m);
// Forgets the mark without touching the screen (what it lay on was put back
// or drawn anew as a whole).
void Focus_Mark_Forget(Focus_Mark& m);

// Takes every mark on the screen away, whoever drew it (a sheet, a page, an
// icon bar): each of its pixels that still shows FOCUS_CI gets back what
// lay under it. Returns those pixels with what lay under them, for
// Focus_Marks_Put_Back. The marks' owners keep their records: a later hide
// leaves the pixels alone, a later show at the same place draws them again.
std::vector<Focus_Mark::Pixel> Focus_Marks_Take_All();
// Puts back marks taken by Focus_Marks_Take_All: each pixel that shows
// again what lay under it (nothing was drawn there since) shows FOCUS_CI.
void Focus_Marks_Put_Back(const std::vector<Focus_Mark::Pixel>& pixels);
