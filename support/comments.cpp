// The comment's widths measured in the screen's fonts.
#include "support/comments.h"

#include <cstring>

#include "platform/fontcodes.h"
#include "platform/rfont.h"

int Comment_Width_Current(const char* text) {
    if (!text) return 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, static_cast<int>(std::strlen(text)), &x1, &y1, &x2, &y2);
    return x2 - x1;
}

int Comment_Width_Standard(const char* text) {
    if (!text) return 0;
    Pop_RFont(FONT_STANDARD);
    const int width = Comment_Width_Current(text);
    Push_RFont();
    return width;
}
