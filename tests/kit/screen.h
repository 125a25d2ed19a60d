// The tests' headless screen: one start for every test program that draws,
// runs sheets or plays event scripts, and the reading of snapshots.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Every test program that uses the kit starts each test from the kit's
// module state, the host's services among it (state.h).
#include "kit/state.h"

enum Kit_Screen_Flag {
    KIT_SHEETS = 1,    // prepare the property sheets (anew on every call)
    KIT_PICTURES = 2,  // find the shipped pictures (data/bitmaps)
    KIT_RESTART = 4,   // start graphics mode anew even when it runs
    KIT_NO_FONTS = 8,  // leave the fonts unloaded
};

// Starts the headless presenter of the size ("1024x768"; nullptr keeps the
// default) with no event script of the caller's environment, a close of the
// frame that does not end the process and no close handler. A screen that
// already runs at that size is kept unless KIT_RESTART is given. False (and
// a test failure) when graphics mode or the fonts cannot start.
bool Kit_Start_Screen(const char* size, int flags = 0);
// Loads an event script for the next reads of events, the events of earlier
// scripts dropped (with them the mouse wheel's switch, turned on again when
// wheel is set, as the program's start-up does); false (and a test failure)
// when it does not parse.
bool Kit_Script(const std::string& text, bool wheel = false);
// Every byte a text field takes from the keyboard: ¶ (0x14) and § (0x15)
// and the code page's printable bytes (0x20 to 0xFF but 0x7F).
std::vector<unsigned char> Kit_Typable_Bytes();
// The script line that types the byte as a user does ("key N", or "type"
// with the character for ¶ and §).
std::string Kit_Key_Line(unsigned char b);
// The same, the mouse wheel's switch left as the program's start-up set it
// (Env_Start_Up before graphics mode).
bool Kit_Script_As_Started(const std::string& text);
// Little-endian numbers of 16 and 32 bits into a file image at a position.
void Kit_Put16(std::string& s, std::size_t at, unsigned v);
void Kit_Put32(std::string& s, std::size_t at, std::uint32_t v);
// The bytes of a BMP of 24 bits (palette empty, pixels 0xRRGGBB) or 8 bits
// (pixels are indices into the palette); rows given from the top, stored
// bottom-up unless top_down.
std::string Kit_Bmp(int w, int h, int bpp, const std::vector<std::uint32_t>& pixels,
                    const std::vector<std::uint32_t>& palette = {}, bool top_down = false);
// Pixels of a PNG file (RGB, grey or palette) as 0xRRGGBB row after row;
// empty when unreadable.
std::vector<std::uint32_t> Kit_Read_Png(const std::string& path, int* w, int* h);
// The focus mark as the back buffer shows it: true, with the box its pixels
// surround, when the pixels of FOCUS_CI on the whole screen are exactly one
// solid frame two pixels wide (its every pixel there, none elsewhere); else
// false with the reason for the test's message.
bool Kit_Focus_Mark(int* x1, int* y1, int* x2, int* y2, std::string* why);
// The back buffer's colour indices, row after row.
std::vector<int> Kit_Screen_Pixels();
// A box on the screen, its corners included.
struct Kit_Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The focus marks in the back buffer: the groups of touching pixels (corners
// count) of FOCUS_CI, as their bounding boxes. A mark is one closed ring two
// pixels wide, so each mark is one group.
std::vector<Kit_Box> Kit_Focus_Marks();
