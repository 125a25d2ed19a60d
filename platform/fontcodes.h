// The window library's font codes (faces and sizes are listed in rfont.h)
// and the flag bits the forms layer adds above them. Every file names a font
// through these; the values are those the screens and files have always used.
#pragma once

enum Font_Code : int {
    FONT_STANDARD = 4096,  // DejaVu Sans 12 px
    FONT_TITLE = 4097,     // DejaVu Sans Bold 14 px
    FONT_SMALL = 4098,     // DejaVu Sans 10 px: indices, subscripts, explanations
    FONT_LIST = 4099,      // DejaVu Sans 13 px: list names
    FONT_HEADING = 4100,   // DejaVu Sans Bold 12 px
    FONT_MONO = 4101,      // DejaVu Sans Mono 12 px
    FONT_NOTE = 4102,      // DejaVu Sans 11 px
};

// Flag bits above the font code; the raster font ignores them, the forms
// layer draws bold and shaded text with them.
constexpr int FONT_FLAG_BOLD = 0x10000;
constexpr int FONT_FLAG_SHADED = 0x20000;        // mix weight 0.35
constexpr int FONT_FLAG_SHADED_LIGHT = 0x40000;  // mix weight 0.1
