// The comment sheet and wrapped comment texts in areas.
#include "forms/comment_sheet.h"

#include <cstring>
#include <string>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/comment_wrap.h"
#include "support/txtkey.h"
#include "support/urto.h"

namespace {

bool started = false;
int centre_x = 0, centre_y = 0;
int ground = 0, white = 0;

constexpr int kHeight = 400;
// The sheet's codes: its cancel (the close box and Esc) and the one it
// gets when the frame is to close.
constexpr int kCancel = 2;
constexpr int kTakeOnClose = 3;
constexpr int kBufferSize = 5000;
// The bytes the next sheet refuses.
const char* next_unkept = nullptr;

}  // namespace

void Comment_Add_Wrapped_Text(int area, int x, int width, int* y, const char* text, int font,
                              int colour, int line_height) {
    if (!y || !text) return;
    Pop_RFont(font & 0xFFFF);
    // In the standard font the lines break as the output list breaks them,
    // by the one rule and the font's table; another font is measured on the
    // screen.
    const bool standard = (font & 0xFFFF) == FONT_STANDARD;
    std::string line;
    for (const char* p = text; *p;) {
        const int n = standard ? Comment_Line_Length_Standard(p, width) : Comment_Line_Length(p, width);
        if (n > 0) {
            line.assign(p, static_cast<std::size_t>(n));
            Area_Add_Text(area, x, *y, line.c_str(), font, colour, 0);
        }
        *y += line_height;
        p = Comment_Next_Line(p, n);
    }
    Push_RFont();
}

void Comment_Sheet_Forget_Place() {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    started = false;
}

void Comment_Sheet_Refuse_Next(const char* bytes) { next_unkept = bytes; }

char* Comment_Edit_Sheet(char* text, const char* title) {
    const char* unkept = next_unkept;
    next_unkept = nullptr;
    if (!started) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        ground = Nearest_RGB_Color(255, 251, 240);
        white = WHITE_CI;
        started = true;
    }
    int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (width >= NPIXEL_Y - 49) width = NPIXEL_Y - 50;
    int x1 = centre_x - width / 2, x2 = x1 + width - 1;
    int y1 = centre_y - kHeight / 2, y2 = centre_y + kHeight / 2 - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = x1 + width / 2;
    centre_y = y1 + kHeight / 2;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 4, 1);
    const int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Area_Create(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(kCancel);
    // Keys reach the editor wherever the pointer is: typing starts at the
    // end of the text without a click.
    Set_KeyboardBreakEvent_to_PS(1);
    // The text typed is taken when the frame is to close, as by the
    // confirm button; the close then asks whether to save.
    Set_Close_Takes_Code_to_PS(kTakeOnClose);

    const int length = text ? static_cast<int>(std::strlen(text)) : 0;
    const int size = length >= kBufferSize - 3 ? 4 * length : kBufferSize;
    char* buffer = Txb_Copy_N(text, size);
    // The editor keeps the text's last character last and its cursor before
    // it: a final line feed of our own lets Ctrl+End and a click below the
    // text reach the end of what the user wrote. It is taken off again.
    bool added_end = false;
    const std::size_t given = buffer ? std::strlen(buffer) : 0;
    if (buffer && (given == 0 || buffer[given - 1] != '\n')) {
        const std::size_t n = given;
        buffer[n] = '\n';
        buffer[n + 1] = '\0';
        added_end = true;
    }
    Activate_Prop_Sheet();

    char* result = text;
    if (buffer && area >= 0) {
        int w = 0, h = 0;
        Area_Get_Visible_Size(area, &w, &h);
        Area_Set_Background(area, ground);
        int action = 0, on = 1;
        Area_Add_Bitmap(area, "UComment.bmp", 14, 5, 75, 70, ground);
        Area_Add_Text(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, 85, 35, "Diese werden an geeigneter Stelle", FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, 85, 50, "in der Druckliste ausgegeben.", FONT_STANDARD, BLACK_CI, 0);
        static const char* const kHover[] = {"abbrechen", "Hilfe", "bestätigen"_cp};
        for (int i = 0; i < 3; ++i)
            Area_Add_Bitmap_Button(area, w - 120 + 40 * i, 15, 36, 36, "Glory3.bmp", 36 * i, ground,
                                   18, kHover[i], i + 1, &action, &on);
        // The editor begins below the picture (which ends at y 70).
        Area_Add_Text_Editor(area, 5, 76, w - 5, h - 5, buffer, size - 1, BLACK_CI, white, 0, &on);
        Area_Set_Unkept_Bytes(area, unkept);
        Area_Update(area);
        // The sheet is for the text: it opens with the caret at its end,
        // and every key typed since the sheet was asked for goes there.
        Area_Start_Text_Editor(area);
        for (;;) {
            const int code = Edit_Prop_Sheet();
            if (code == kCancel) break;
            if (code == kTakeOnClose) {
                action = 3;
            } else {
                // The editor ends on a press outside its box and hands that
                // press back: the next edit of the sheet takes it, on a
                // button of the page or the close box alike.
                const int handled = Area_Handle_Event(area);
                if (handled != 1) continue;
            }
            if (action == 2) {
                Helpview("USER_COMMENT");
            } else if (action == 3) {
                const std::size_t n = std::strlen(buffer);
                if (added_end && n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = '\0';
                char* copy = Mem_Strdup(__FILE__, __LINE__, "comment", buffer);
                if (copy) {
                    if (text) Mem_Free(__FILE__, __LINE__, "comment", text);
                    result = copy;
                }
                break;
            } else if (action == 1) {
                break;
            }
            action = 0;
        }
    }
    Txb_Free(buffer);
    if (area >= 0) Area_Delete(area);
    Undefine_Prop_Sheet();
    return result;
}
