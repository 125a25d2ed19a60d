// Pop-up menus and the special-character chooser.
#include "platform/menue.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/sheetcore.h"

int MENUE_EXEC_DATA = 0;

namespace {

constexpr int ROW = 18;

struct Box {
    int x1, y1, x2, y2;
};

int Text_Width(const char* t) {
    if (!t || !*t) return 0;
    int x1, y1, x2, y2;
    pxQTxX(t, -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// Places a box of w x h with its top left at (x, y), kept on the screen.
Box Place(int x, int y, int w, int h) {
    Box b{x, y, x + w - 1, y + h - 1};
    if (b.x2 > NPIXEL_X - 1) {
        b.x1 -= b.x2 - (NPIXEL_X - 1);
        b.x2 = NPIXEL_X - 1;
    }
    if (b.y2 > NPIXEL_Y - 1) {
        b.y1 -= b.y2 - (NPIXEL_Y - 1);
        b.y2 = NPIXEL_Y - 1;
    }
    if (b.x1 < 0) {
        b.x2 -= b.x1;
        b.x1 = 0;
    }
    if (b.y1 < 0) {
        b.y2 -= b.y1;
        b.y1 = 0;
    }
    return b;
}

void Draw_Menu(const MENUE& m, const Box& b, int highlighted) {
    int keep = pxQFgc();
    pxFgc(-1);
    pxRect(b.x1, b.y1, b.x2, b.y2);
    Draw_Edge(b.x1, b.y1, b.x2, b.y2, true, 2);
    Pop_RFont(FONT_STANDARD);
    for (int i = 0; i < m.Count; ++i) {
        const MENUE_ENTRY& e = m.Entries[i];
        int top = b.y1 + 3 + i * ROW;
        bool lit = i == highlighted && e.Active;
        if (lit) {
            pxFgc(-8);
            pxRect(b.x1 + 3, top, b.x2 - 3, top + ROW - 1);
        }
        pxFgc(!e.Active ? -6 : lit ? WHITE_CI : -9);
        pxText(b.x1 + 10, top + 13, e.Text ? e.Text : "", -1);
        if (e.Submenu) {
            int cx = b.x2 - 10, cy = top + ROW / 2;
            for (int r = 0; r < 4; ++r) pxLine(cx - 3 + r, cy - 3 + r, cx - 3 + r, cy + 3 - r);
        }
    }
    Push_RFont();
    pxFgc(keep);
    pxFlsh();
}

// Runs one level of menus; returns the entry whose operation was chosen (in
// *chosen) or none. A press outside every open box closes all levels.
bool Run_Level(const MENUE& m, int x, int y, const MENUE_ENTRY** chosen, bool* close_all) {
    if (m.Count <= 0 || !m.Entries) return false;
    Pop_RFont(FONT_STANDARD);
    int widest = 0;
    for (int i = 0; i < m.Count; ++i) widest = std::max(widest, Text_Width(m.Entries[i].Text));
    int cell = Text_Width("X") + 1;
    Push_RFont();
    int w = std::max(widest, m.Width * cell) + 34;
    int h = m.Count * ROW + 6;
    Box b = Place(x, y, w, h);
    if (Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2) != 0) return false;
    int lit = -1;
    Draw_Menu(m, b, lit);
    bool result = false;
    auto entry_at = [&](int px, int py) {
        if (px < b.x1 || px > b.x2 || py < b.y1 + 3 || py > b.y2 - 3) return -1;
        int i = (py - b.y1 - 3) / ROW;
        return i < m.Count ? i : -1;
    };
    // The press that opened the menu must not choose an entry.
    while (M_LEFT && !Wt_Frame_Closed()) {
        RWB_Message msg;
        InitRWBMessage(&msg);
        GetRWBMessage(RWB_EV_LEFT_UP, &msg);
    }
    for (;;) {
        RWB_Message msg;
        InitRWBMessage(&msg);
        // A key already in the buffer is the next one typed (it raises no
        // event of its own).
        int ev = Wt_Buffered_Key() >= 0 ? RWB_EV_KEY
                                        : GetRWBMessage(RWB_EV_LEFT_DOWN | RWB_EV_RIGHT_DOWN | RWB_EV_MOVE | RWB_EV_KEY, &msg);
        if (Wt_Frame_Closed() || ev == 0) {
            *close_all = true;
            break;
        }
        int choose = -1;
        if (ev == RWB_EV_MOVE) {
            int i = entry_at(msg.X, msg.Y);
            if (i != lit && i >= 0) {
                lit = i;
                Draw_Menu(m, b, lit);
            }
            continue;
        }
        if (ev == RWB_EV_KEY) {
            int key = getkey();
            if (key == RWB_KEY_ESC) break;
            if (key == RWB_KEY_DOWN || key == RWB_KEY_UP) {
                for (int k = 0; k < m.Count; ++k) {
                    lit = key == RWB_KEY_DOWN ? (lit + 1) % m.Count : (lit - 1 + m.Count) % m.Count;
                    if (m.Entries[lit].Active) break;
                }
                Draw_Menu(m, b, lit);
                continue;
            }
            if (key == RWB_KEY_ENTER && lit >= 0) choose = lit;
            else continue;
        } else {
            choose = entry_at(msg.X, msg.Y);
            if (choose < 0) {
                *close_all = true;
                break;
            }
            while (M_LEFT && !Wt_Frame_Closed()) {
                RWB_Message up;
                InitRWBMessage(&up);
                GetRWBMessage(RWB_EV_LEFT_UP, &up);
            }
        }
        const MENUE_ENTRY& e = m.Entries[choose];
        if (!e.Active) continue;
        if (e.Submenu) {
            lit = choose;
            Draw_Menu(m, b, lit);
            if (Run_Level(*e.Submenu, b.x2 - 4, b.y1 + 3 + choose * ROW, chosen, close_all)) {
                result = true;
                break;
            }
            if (*close_all) break;
            continue;
        }
        *chosen = &e;
        result = true;
        break;
    }
    Restore_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
    pxFlsh();
    return result;
}

}  // namespace

int Menue_Manager(MENUE* menu) {
    if (!menu) return 0;
    const MENUE_ENTRY* chosen = nullptr;
    bool close_all = false;
    if (!Run_Level(*menu, M_XPOS, M_YPOS, &chosen, &close_all) || !chosen) return 0;
    MENUE_EXEC_DATA = chosen->Data;
    if (chosen->Exec) chosen->Exec();
    return 1;
}

int Get_UserSelected_SpecialCharacter() {
    static const char* const Table = "αβγδεηθλμνρστφψΓΔΣΦΩØ°²³µ±≥≤≈∞√ß§«»"_cp;
    const int n = static_cast<int>(std::char_traits<char>::length(Table));
    constexpr int COLS = 8, CELL = 26;
    int rows = (n + COLS - 1) / COLS;
    Box b = Place(M_XPOS, M_YPOS, COLS * CELL + 8, rows * CELL + 8);
    if (Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2) != 0) return -1;
    int keep = pxQFgc();
    pxFgc(-1);
    pxRect(b.x1, b.y1, b.x2, b.y2);
    Draw_Edge(b.x1, b.y1, b.x2, b.y2, true, 2);
    Pop_RFont(FONT_TITLE);
    for (int i = 0; i < n; ++i) {
        int cx = b.x1 + 4 + (i % COLS) * CELL, cy = b.y1 + 4 + (i / COLS) * CELL;
        pxFgc(WHITE_CI);
        pxRect(cx + 1, cy + 1, cx + CELL - 2, cy + CELL - 2);
        Draw_Edge(cx + 1, cy + 1, cx + CELL - 2, cy + CELL - 2, false, 1);
        pxFgc(BLACK_CI);
        pxBTxt(cx, cy, cx + CELL - 1, cy + CELL - 1, Table + i, 1, 210);
    }
    Push_RFont();
    pxFgc(keep);
    pxFlsh();
    while (M_LEFT && !Wt_Frame_Closed()) {
        RWB_Message up;
        InitRWBMessage(&up);
        GetRWBMessage(RWB_EV_LEFT_UP, &up);
    }
    int result = -1;
    for (;;) {
        RWB_Message msg;
        InitRWBMessage(&msg);
        int ev = Wt_Buffered_Key() >= 0 ? RWB_EV_KEY : GetRWBMessage(RWB_EV_LEFT_DOWN | RWB_EV_RIGHT_DOWN | RWB_EV_KEY, &msg);
        if (Wt_Frame_Closed() || ev == 0) break;
        if (ev == RWB_EV_KEY) {
            if (getkey() == RWB_KEY_ESC) break;
            continue;
        }
        int col = (msg.X - b.x1 - 4) / CELL, row = (msg.Y - b.y1 - 4) / CELL;
        bool inside = msg.X >= b.x1 + 4 && msg.Y >= b.y1 + 4 && col < COLS && row < rows;
        int i = row * COLS + col;
        while (M_LEFT && !Wt_Frame_Closed()) {
            RWB_Message up;
            InitRWBMessage(&up);
            GetRWBMessage(RWB_EV_LEFT_UP, &up);
        }
        if (inside && i < n) result = static_cast<unsigned char>(Table[i]);
        break;
    }
    Restore_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
    pxFlsh();
    return result;
}
