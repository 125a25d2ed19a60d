// Icon bars: a row of buttons drawn from frames of one bitmap, outside the
// property sheet's items. The owner draws the bar and, when the pointer
// enters its rectangle, hands control to Iconbar_Run, which follows the
// pointer: it lights the icon under it, shows the icon's hint when the
// pointer rests, opens an icon's sub-bar below it, shows the pressed frame
// on a click and returns the clicked icon's id.
#pragma once

struct Iconbar;

// One icon: four frames of the same size in the bar's bitmap.
struct Iconbar_Item {
    int width, height;              // size of every frame in pixels
    int normal_x, normal_y;         // top-left corners of the frames in the bitmap
    int hover_x, hover_y;
    int inactive_x, inactive_y;
    int pressed_x, pressed_y;
    int x_offset, y_offset;         // position relative to the bar's x1, y1
    int state;                      // above 0 active; else drawn inactive, never lit
    int id;                         // nonzero; returned when the icon is clicked
    const char* hint;               // lines separated by '\n'; none: no hint box
    Iconbar* sub_bar;               // opened below the icon while it is lit; or none
};

// A bar, owned by the caller (usually static).
struct Iconbar {
    int count;                      // number of icons
    int x1, y1, x2, y2;             // the bar's rectangle in screen pixels
    const char* bitmap;             // picture file holding all frames
    Iconbar_Item* icons;            // count consecutive icons
};

// Frame kinds of Iconbar_Draw_Icon_Frame.
inline constexpr int ICONBAR_FRAME_NORMAL = 1;
inline constexpr int ICONBAR_FRAME_HOVER = 2;
inline constexpr int ICONBAR_FRAME_INACTIVE = 3;
inline constexpr int ICONBAR_FRAME_PRESSED = 4;

// Draws every icon in its normal frame (active) or inactive frame.
void Iconbar_Draw(const Iconbar* bar);
// Follows the pointer over the bar until it leaves it, an icon is clicked,
// the button is pressed beside the icons or a key is typed (left waiting for
// the sheet; the hint goes with it and shows again only once the pointer
// has moved); returns the id of the clicked icon (after the button is
// released), else 0. A press already down when it is
// called, or the first event after the pointer came, counts on the icon
// under the pointer as on a lit one. The environment's timer is on
// meanwhile and is set back as it was on every return.
int Iconbar_Run(const Iconbar* bar);
// The keyboard on the bar when the sheet's focus is on it (its escape area
// a stop of the Tab order): Tab and Shift+Tab move the focus through the
// active icons and on to the sheet's next stop past the last or first one,
// the left and right arrows move it along the bar, Space or Enter press the
// focused icon. Iconbar_Draw frames the focused icon with the focus mark
// (platform/focusmark.h: a solid frame in FOCUS_CI). Returns
// the pressed icon's id, 0 when the key was taken otherwise, -1 when it is
// none of these (left waiting).
int Iconbar_Handle_Key(const Iconbar* bar);
// The id of the icon that has the keyboard focus, 0 none.
int Iconbar_Focused_Icon(const Iconbar* bar);
// The hint of the icon with the keyboard focus, in the box the pointer's
// rest shows, just below the icon; taken away while no icon of the bar has
// the focus. Called again after whatever was drawn over it.
void Iconbar_Show_Focus_Hint(const Iconbar* bar);
// Takes the hint of the focused icon away now, giving back what lay under
// it: called before what lies under it is drawn anew, so that taking it away
// later cannot bring back pixels of the screen as it was.
void Iconbar_Hide_Focus_Hint();
// Draws one icon of a bar whose corner is (x1, y1) in its normal or inactive
// frame.
void Iconbar_Draw_Icon(int x1, int y1, const Iconbar_Item* icon, const char* bitmap);
// The same in a frame kind: 2 hover, 4 pressed, 3 inactive, any other the
// normal frame; an inactive icon always shows its inactive frame.
void Iconbar_Draw_Icon_Frame(int x1, int y1, const Iconbar_Item* icon, const char* bitmap, int kind);
// 1 (the default): each icon's rectangle is filled with the sheet background
// before its frame is drawn; 0: the frame is drawn over what is there.
void Iconbar_Set_Clear_Background(int flag);
// Forgets the colour indices looked up once per run (the next drawing looks
// them up anew) and the keyboard focus. For a test whose screen was started
// anew (a new palette) or that starts over.
void Iconbar_Forget_Colours();
