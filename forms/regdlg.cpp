// Register dialogs: the descriptor and page defaults, the two drivers (the
// descriptor driver and the older plain one) with their sheet geometry,
// tabs, page areas, tables and buttons, the shared event loop that builds
// the current page at every pass, the nesting levels and the commit of the
// registered values.
//
// Modes of the descriptor driver (frame, buttons and their codes, default
// button):
//   0 and any value not listed: centred, framed; cancel (100), help when a
//     key is set, OK (200); default cancel
//   1: text button "Weiter" (100), no rollovers or tooltips
//   2: no buttons
//   3: text button "Weiter" (200), no rollovers or tooltips
//   4: the whole screen without a frame, no buttons
//   5: cancel, help, OK; default OK
//   6: OK only; default OK
//   7: cancel, help; default cancel
//   8: the whole screen without a frame, fixed size, menu background; text
//     button "Weiter" (200)
//   9: help, OK; default OK
#include "forms/regdlg.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "forms/buttons.h"
#include "forms/fields.h"
#include "forms/picpopup.h"
#include "forms/widget.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/gui.h"

namespace {

constexpr const char* kWeiter = "Weiter      ";  // six blanks keep the button wide
constexpr int kSlider = 17;
constexpr int kTableRowHeight = 20;
constexpr int kPlainCancel = 1;
constexpr int kPlainConfirm = 2;

// A remembered sheet centre of a driver.
struct Centre {
    bool set = false;
    int x = 0, y = 0;
};
Centre Dialog_Centre;
Centre Plain_Centre;

// One open register dialog.
struct Level {
    Reg_Dialog* dialog = nullptr;  // none for the plain driver
    Reg_Page* pages = nullptr;
    int n = 0;
    int current = 0;
    int shown = 0;  // the page shown so far
    bool plain = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the sheet as defined
    int dx = 0, dy = 0;                  // how far the user moved it
    int register_handle = 0;
    std::vector<int> members, areas, escapes, tables, table_draw, pushed;
    // Tab texts, relative to the sheet's corner.
    std::vector<int> tab_x;
    int tab_upper_y = 0, tab_text_y = 0, tab_single_y = 0;
    bool tab_texts = false;
    int cancel_code = REG_CODE_CANCEL, confirm_code = REG_CODE_CONFIRM;
    int default_button = 0;
    // A dialog with cancel and OK: the first control of the page shown
    // first takes the keyboard focus once the page is built.
    bool focus_on_page = false;
    Reg_Status_Function status = nullptr;
    int status_x1 = 0, status_y1 = 0, status_x2 = 0, status_y2 = 0;
    Centre* centre = nullptr;
    int centre_x0 = 0, centre_y0 = 0;  // the centre the sheet was opened on
};

// Open dialogs, the innermost last; the records stay where they are while
// inner dialogs open (the sheet's displacement ints are bound to them).
std::vector<std::unique_ptr<Level>> Levels;

int Reg_Sheet_X = 0, Reg_Sheet_Y = 0;
int Cancel_Request = 0, Confirm_Request = 0, Rebuild_Request = 0;
int Reg_Mouse_To_Default = 1;
int Reg_Drop_Int_Fields = 1;

Level* Innermost() { return Levels.empty() ? nullptr : Levels.back().get(); }

void First_Run(Centre& c) {
    if (c.set) return;
    c.x = NPIXEL_X / 2;
    c.y = NPIXEL_Y / 2;
    c.set = true;
}

void Set_Level() { Field_Set_Dialog_Level(static_cast<int>(Levels.size())); }

Level& Open_Level(Reg_Dialog* dialog, Reg_Page* pages, int n, bool plain) {
    Levels.push_back(std::make_unique<Level>());
    Level& L = *Levels.back();
    L.dialog = dialog;
    L.pages = pages;
    L.n = n;
    L.plain = plain;
    const std::size_t count = static_cast<std::size_t>(n);
    L.members.assign(count, 0);
    L.areas.assign(count, -1);
    L.escapes.assign(count, 0);
    L.tables.assign(count, -1);
    L.table_draw.assign(count, 1);
    L.pushed.assign(count, 0);
    L.tab_x.assign(count, 0);
    Set_Level();
    return L;
}

// The area, escape area, layout and table of page p over the rectangle.
void Make_Page_Area(Level& L, int p, int x1, int y1, int x2, int y2, bool layout) {
    Reg_Page& page = L.pages[p];
    const int hs = page.horizontal_slider ? 1 : 0, vs = page.vertical_slider ? 1 : 0;
    const int area = Area_Create(x1, y1, x2, y2, hs, vs);
    if (area < 0) return;  // no slot: the page shows nothing
    L.areas[static_cast<std::size_t>(p)] = area;
    const int escape = Add_Escape_Area_to_PS(x1, y1, x2 - (vs ? kSlider : 0), y2 - (hs ? kSlider : 0), 0,
                                             REG_CODE_AREA + p);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    // A stop of the Tab order: its controls take the focus in turn.
    Set_Escape_Area_to_TabStop(escape, 1);
    // Only the shown page's area takes events: the escape areas of the
    // pages lie over one another, and the last one would catch them all.
    if (p != L.current) Change_Activity_PS(escape, 0);
    L.escapes[static_cast<std::size_t>(p)] = escape;
    if (layout) {
        Widget_Hover_Function = Reg_Draw_Button_Hover;
        const int before = Widget_Layout_Count();
        Widget_Push_Layout(escape, area, x1, y1, x2, y2, &L.dx, &L.dy);
        L.pushed[static_cast<std::size_t>(p)] = Widget_Layout_Count() > before ? 1 : 0;
    }
    const int right = page.table_width > 0 ? page.table_left + page.table_width
                                           : (x2 - x1) - 10 - (vs ? kSlider : 0);
    L.tables[static_cast<std::size_t>(p)] =
        Table_Create(area, page.table_top, page.table_left, right, kTableRowHeight, page.table_row_size,
                     page.table_cell);
}

// The page rectangle narrowed by the page's area offsets and sizes.
void Narrow(const Reg_Page& page, int* x1, int* y1, int* x2, int* y2) {
    if (page.area_x >= 0 && page.area_width > 0) {
        const int right = *x2;
        *x1 = std::min(*x1 + page.area_x, right);
        *x2 = std::min(*x1 + page.area_width, right);
    }
    if (page.area_y >= 0 && page.area_height > 0) {
        const int bottom = *y2;
        *y1 = std::min(*y1 + page.area_y, bottom);
        *y2 = std::min(*y1 + page.area_height, bottom);
    }
}

void Draw_Tab_Text(const Level& L, int p, int colour, bool on_sheet) {
    const Reg_Page& page = L.pages[p];
    const int x = L.x1 + L.dx + L.tab_x[static_cast<std::size_t>(p)];
    const int base = L.y1 + L.dy;
    const bool upper = page.upper_tab[0] != '\0';
    if (on_sheet) {
        // Written on the sheet, so that they move with it.
        if (upper) {
            Draw_Funny_Text_to_PS(L.x1 + L.tab_x[static_cast<std::size_t>(p)], L.y1 + L.tab_upper_y, page.upper_tab,
                                  FONT_SMALL, 2);
            Draw_Funny_Text_to_PS(L.x1 + L.tab_x[static_cast<std::size_t>(p)], L.y1 + L.tab_text_y, page.tab_text,
                                  FONT_STANDARD, 2);
        } else {
            Draw_Funny_Text_to_PS(L.x1 + L.tab_x[static_cast<std::size_t>(p)], L.y1 + L.tab_single_y,
                                  page.tab_text, FONT_STANDARD, 2);
        }
        return;
    }
    if (upper) {
        Screen_Draw_Text(x, base + L.tab_upper_y, page.upper_tab, FONT_SMALL, colour);
        Screen_Draw_Text(x, base + L.tab_text_y, page.tab_text, FONT_STANDARD, colour);
    } else {
        Screen_Draw_Text(x, base + L.tab_single_y, page.tab_text, FONT_STANDARD, colour);
    }
}

void Restore_Scroll(Reg_Page& page, int area) {
    if (page.scroll_x <= 0 && page.scroll_y <= 0) return;
    // The offsets kept are pixels; the area takes fractions of its range.
    int cw = 0, ch = 0, vw = 0, vh = 0;
    Area_Get_Extent(area, &cw, &ch);
    Area_Get_Visible_Size(area, &vw, &vh);
    auto fraction = [](int offset, int range) {
        if (offset <= 0 || range <= 0) return 0.0;
        return std::min(1.0, (offset + 0.5) / range);
    };
    Area_Set_Scroll_Fraction(area, fraction(page.scroll_x, cw - vw), fraction(page.scroll_y, ch - vh));
    page.scroll_x = -1;
    page.scroll_y = -1;
}

void Build_Page(Level& L) {
    const int p = L.current;
    const int area = L.areas[static_cast<std::size_t>(p)];
    if (area < 0) return;
    Reg_Page& page = L.pages[p];
    const int table = L.tables[static_cast<std::size_t>(p)];
    for (int pass = 0; pass < 2; ++pass) {
        Rebuild_Request = 0;
        Area_Clear(area);
        Widget_Select_Area(area);
        if (page.draw) page.draw(area, table);
        if (L.table_draw[static_cast<std::size_t>(p)] && table >= 0) Table_Draw(table);
        Restore_Scroll(page, area);
        Area_Set_Activity(area, 1);
        Area_Update(area);
        Change_Activity_PS(L.escapes[static_cast<std::size_t>(p)], 1);
        if (!Rebuild_Request) break;
    }
    Rebuild_Request = 0;
}

void Move_Centre(Level& L) {
    L.centre->x = L.centre_x0 + L.dx;
    L.centre->y = L.centre_y0 + L.dy;
}

// Cancel path: true when the dialog ends.
bool Cancel_Path(Level& L) {
    Move_Centre(L);
    if (L.dialog && L.dialog->cancel_check && L.dialog->cancel_check()) return false;
    return true;
}

// Confirm path: true when the dialog ends confirmed.
bool Confirm_Path(Level& L) {
    Move_Centre(L);
    if (Reg_Commit_Page(static_cast<int>(Levels.size()) - 1) != 0) return false;
    if (L.dialog && L.dialog->confirm_check && L.dialog->confirm_check()) return false;
    return true;
}

// The page after an inactive current page: the shown one, or the first
// page that is not inactive (descriptor driver); the page before it, from
// page 0 the next one (plain driver).
void Leave_Inactive_Page(Level& L, int shown_before) {
    if (L.pages[L.current].state != REG_PAGE_INACTIVE) return;
    int to = L.current;
    if (L.plain) {
        to = L.current > 0 ? L.current - 1 : (L.n > 1 ? 1 : 0);
    } else if (shown_before != L.current) {
        to = shown_before;
    } else {
        for (int p = 0; p < L.n; ++p)
            if (L.pages[p].state != REG_PAGE_INACTIVE) {
                to = p;
                break;
            }
    }
    L.current = to;
    if (L.register_handle) Set_Selected_Register_Member(L.members[static_cast<std::size_t>(to)]);
}

// The event loop of an open dialog: 1 confirmed, 0 cancelled.
int Run_Passes(Level& L) {
    for (;;) {
        Cancel_Request = 0;
        Confirm_Request = 0;
        if (L.status) {
            char text[REG_STATUS_TEXT_SIZE] = {};
            L.status(text);
            text[REG_STATUS_TEXT_SIZE - 1] = '\0';
            Gui_Draw_Text_Area(L.status_x1 + L.dx, L.status_y1 + L.dy, L.status_x2 + L.dx, L.status_y2 + L.dy, text,
                               209, 1, FONT_STANDARD, BLACK_CI, BUTTON_CI);
        }
        if (L.default_button) Change_Activity_PS(L.default_button, 1);
        const int buffering = pxBuff(-1);
        if (L.dialog && L.dialog->page_shown) L.dialog->page_shown(L.current);

        const int shown_before = L.shown;
        if (L.current != L.shown) {
            const int old_area = L.areas[static_cast<std::size_t>(L.shown)];
            if (old_area >= 0) {
                Area_Set_Activity(old_area, 0);
                Change_Activity_PS(L.escapes[static_cast<std::size_t>(L.shown)], 0);
            }
            if (L.dialog && L.dialog->page_switch_check && L.dialog->page_switch_check(L.shown, L.current))
                L.current = L.shown;
        }
        if (L.n > 1) {
            Leave_Inactive_Page(L, shown_before);
            if (L.tab_texts) {
                for (int p = 0; p < L.n; ++p) {
                    if (p == L.current) continue;
                    const Reg_Page& page = L.pages[p];
                    if (L.plain)
                        Draw_Tab_Text(L, p,
                                      page.state == REG_PAGE_INACTIVE ? page.inactive_colour : page.active_colour,
                                      false);
                    else if (page.state == REG_PAGE_INACTIVE)
                        Draw_Tab_Text(L, p, page.inactive_colour, false);
                }
            }
        }
        L.shown = L.current;
        Build_Page(L);
        if (L.focus_on_page) {
            // The page's first control has the focus, when it has one; else
            // the default button keeps it.
            L.focus_on_page = false;
            const int area = L.areas[static_cast<std::size_t>(L.current)];
            if (Area* a = area >= 0 ? Area_Get(area) : nullptr) {
                a->focus = 1;
                if (Area_Focused_Item(area)) Set_Focus_to_Item_of_PS(L.escapes[static_cast<std::size_t>(L.current)]);
                else a->focus = 0;
            }
        }

        pxBuff(buffering);
        int code;
        if (L.dialog && L.dialog->preset >= 0) {
            code = L.dialog->preset;
            L.dialog->preset = -1;
        } else {
            code = Edit_Prop_Sheet();
            if (Wt_Frame_Closed()) return 0;
        }
        Reg_Sheet_X = L.x1 + L.dx;
        Reg_Sheet_Y = L.y1 + L.dy;

        if (code == L.cancel_code) {
            if (Cancel_Path(L)) return 0;
            continue;
        }
        if (code == L.confirm_code) {
            if (Confirm_Path(L)) return 1;
            continue;
        }
        bool handled = false;
        if (L.dialog && L.dialog->event_filter) {
            Widget_Resume_Hover(0);
            handled = L.dialog->event_filter(code) != 0;
            Widget_Resume_Hover(1);
        }
        if (!handled) {
            if (L.n > 1 && code >= REG_CODE_TAB && code < REG_CODE_TAB + L.n) {
                L.current = code - REG_CODE_TAB;
            } else if (code >= REG_CODE_AREA && code < REG_CODE_AREA + L.n) {
                const std::size_t p = static_cast<std::size_t>(code - REG_CODE_AREA);
                if (L.areas[p] >= 0 && L.tables[p] >= 0) {
                    if (Table_Handle_Event(L.tables[p]) == TABLE_EVENT_NONE) Area_Handle_Event(L.areas[p]);
                }
            }
        }
        if (Cancel_Request) {
            if (Cancel_Path(L)) return 0;
        } else if (Confirm_Request) {
            if (Confirm_Path(L)) return 1;
        }
    }
}

// The end of a dialog: registrations released, page areas, tables and
// layouts removed, the sheet taken away and the level closed.
void Close_Level(Level& L) {
    Field_Release_Scaled();
    Field_Release_Ints(Reg_Drop_Int_Fields);
    Field_Release_Clamps();
    // A rollover or tooltip of this dialog goes before its sheet does.
    Widget_Select_Area(-1);
    Reg_Draw_Button_Hover();
    for (int p = 0; p < L.n; ++p) {
        const std::size_t i = static_cast<std::size_t>(p);
        if (L.areas[i] < 0) continue;
        Area_Inquire_Scroll(L.areas[i], &L.pages[p].scroll_x, &L.pages[p].scroll_y);
        Table_Delete_All(L.areas[i]);
        Area_Delete(L.areas[i]);
        if (L.pushed[i]) Widget_Pop_Layout();
    }
    if (L.dialog && L.dialog->closing) L.dialog->closing();
    if (L.dialog) L.dialog->page = L.shown;
    Undefine_Prop_Sheet();
    Levels.pop_back();
    Set_Level();
}

int Add_Button(int x, int y, int code, const char* text, const RWB_Image* picture, const char* comment) {
    const int handle = Add_Single_Button_to_PS(x, y, 1, code, text, picture, 0);
    if (comment) Set_Comment_to_Button_PS(handle, comment);
    return handle;
}

}  // namespace

// ---- Descriptors ---------------------------------------------------------------------------------

Reg_Dialog* Reg_Init_Dialog(Reg_Dialog* dialog) {
    if (!dialog) return nullptr;
    std::memset(dialog, 0, sizeof *dialog);
    dialog->item_reserve = 40;
    dialog->height = 150;
    dialog->width = 200;
    dialog->top = dialog->bottom = dialog->left = dialog->right = 8;
    dialog->page = -1;
    dialog->preset = -1;
    return dialog;
}

void Reg_Init_Pages(int count, Reg_Page* pages) {
    if (!pages) return;
    for (int p = 0; p < count; ++p) {
        Reg_Page& page = pages[p];
        std::memset(&page, 0, sizeof page);
        page.state = REG_PAGE_ACTIVE;
        page.active_colour = -9;
        page.inactive_colour = -6;
        page.area_x = page.area_y = page.area_width = page.area_height = -1;
        page.scroll_x = page.scroll_y = -1;
        page.table_width = -1;
        page.table_left = 30;
        page.table_top = 10;
    }
}

// ---- The descriptor driver -------------------------------------------------------------------------

int Reg_Run_Dialog(Reg_Dialog* dialog, int count, Reg_Page* pages) {
    Reg_Draw_Button_Hover();
    First_Run(Dialog_Centre);
    if (count < 1 || !pages) return 0;
    Reg_Dialog defaults;
    Reg_Dialog* D = dialog ? dialog : Reg_Init_Dialog(&defaults);
    const int buffering = pxBuff(-1);

    int mode = D->mode;
    if (mode < 0 || mode > 9) mode = 0;
    const bool full_screen = mode == 4 || mode == 8;
    const int n = count;
    const int h = n == 1 ? 0 : (D->register_height ? D->register_height : 30);
    const int s = n == 1 ? 0 : h + 10;
    const int m = n == 1 ? 0 : 10;
    const int t = full_screen ? 0 : 33;
    const int b = (mode == 2 || full_screen) ? 0 : 27;
    const int W = std::min(D->width, NPIXEL_X - 2 * m - D->left - D->right - 15);
    int visible = 0;
    int last_visible = -1;
    for (int p = 0; p < n; ++p)
        if (pages[p].state != REG_PAGE_HIDDEN) {
            ++visible;
            last_visible = p;
        }
    const bool auto_tab = D->tab_width < 1;
    const int tab_width = !auto_tab ? D->tab_width : (visible > 0 ? (W + 2 * m - (visible - 1)) / visible : W);

    int x1, y1, x2, y2;
    const int centre_x0 = Dialog_Centre.x, centre_y0 = Dialog_Centre.y;
    const int capacity = D->item_reserve + 5 * n + 100;
    if (full_screen) {
        x1 = 0;
        y1 = 0;
        x2 = NPIXEL_X - 1;
        y2 = NPIXEL_Y - 1;
        Init_Mouse_Move_Restriction(x1, y1, x2, y2);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        if (mode == 8) {
            RWBSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            pxBgc(MENUE_CI);
            pxCls();
        }
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", capacity, 1);
    } else {
        const int H = std::min(D->height, NPIXEL_Y - 2 * m - h - t - D->top - D->bottom - b - 30);
        const int SW = D->left + W + 2 * m + D->right;
        const int SH = H + s + m + t + D->top + D->bottom + b;
        x1 = Dialog_Centre.x - SW / 2;
        y1 = Dialog_Centre.y - SH / 2;
        x2 = x1 + SW - 1;
        y2 = y1 + SH - 1;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, D->title, capacity, 1);
    }

    Level& L = Open_Level(D, pages, n, false);
    L.x1 = x1;
    L.y1 = y1;
    L.x2 = x2;
    L.y2 = y2;
    L.centre = &Dialog_Centre;
    L.centre_x0 = centre_x0;
    L.centre_y0 = centre_y0;

    // The register.
    if (n > 1) {
        const int rx1 = x1 + D->left, ry1 = y1 + t + D->top, rx2 = x2 - D->right, bottom = ry1 + h;
        const int keep = pxQFgc();
        pxFgc(GetRWBColor(-1));
        pxRect(rx1, ry1, rx2, bottom);
        pxFgc(keep);
        L.tab_upper_y = bottom - 18 - y1;
        L.tab_text_y = bottom - 6 - y1;
        L.tab_single_y = bottom - 10 - y1;
        int v = 0;
        for (int p = 0; p < n; ++p) {
            if (pages[p].state == REG_PAGE_HIDDEN) continue;
            L.tab_x[static_cast<std::size_t>(p)] = D->left + 8 + v * (tab_width + 1);
            ++v;
        }
        if (D->register_picture[0]) {
            pxDrawTransparentDIB(D->register_picture, rx1, ry1, rx2, bottom, 201, -1, 192, 192, 192);
        } else {
            L.tab_texts = true;
            for (int p = 0; p < n; ++p)
                if (pages[p].state != REG_PAGE_HIDDEN) Draw_Tab_Text(L, p, 0, true);
        }
        L.register_handle = Add_Register_to_PS(rx1, ry1, rx2, y2 - D->bottom - b, bottom);
        v = 0;
        for (int p = 0; p < n; ++p) {
            int member;
            if (pages[p].state == REG_PAGE_HIDDEN) {
                member = Add_Member_to_Register(L.register_handle, rx2, rx2, 0, REG_CODE_TAB + p);
            } else {
                const int mx1 = rx1 + v * (tab_width + 1);
                const int mx2 = (auto_tab && p == last_visible) ? rx2 : rx1 + v + (v + 1) * tab_width;
                member = Add_Member_to_Register(L.register_handle, mx1, mx2, 1, REG_CODE_TAB + p);
                ++v;
            }
            L.members[static_cast<std::size_t>(p)] = member;
        }
    }

    // The start page.
    int j = 0;
    if (n > 1) j = D->page < 0 ? 0 : std::min(D->page, n - 1);
    if (!full_screen && L.register_handle) {
        L.current = L.shown = j;
        Set_Selected_Register_Member(L.members[static_cast<std::size_t>(j)]);
    } else {
        L.current = 0;
        L.shown = j;
    }

    // Page areas.
    const bool layouts = mode != 1 && mode != 3;
    for (int p = 0; p < n; ++p) {
        if (pages[p].state == REG_PAGE_HIDDEN || !pages[p].draw) continue;
        int ax1 = x1 + m + D->left, ax2 = x2 - m - D->right;
        int ay1 = y1 + t + D->top + h + m, ay2 = y2 - m - D->bottom - b;
        Narrow(pages[p], &ax1, &ay1, &ax2, &ay2);
        Make_Page_Area(L, p, ax1, ay1, ax2, ay2, layouts);
    }

    // Buttons: the 35 pixels wide pictures stand 3 pixels outside the
    // margins, the cancel button on the left, the OK button on the right.
    const int cancel_x = x1 + D->left - 3, ok_x = x2 - D->right - 32, by = y2 - 29;
    const int help_x = D->status_text ? x1 + D->left + 36 : (x1 + x2) / 2 - 23;
    const bool help = D->help_key[0] != '\0';
    auto add_cancel = [&] { return Add_Button(cancel_x, by, REG_CODE_CANCEL, "", SYMBOLIC_BREAK_RASTER, "abbrechen"); };
    auto add_ok = [&](bool comment) {
        return Add_Button(ok_x, by, REG_CODE_CONFIRM, "", SYMBOLIC_OK_RASTER, comment ? "bestätigen"_cp : nullptr);
    };
    auto add_help = [&] {
        if (!help) return;
        const int handle = Add_Help_to_PS(help_x, by, 1, 0, 0, D->help_key);
        Set_Comment_to_Button_PS(handle, "Hilfe");
    };
    auto add_text = [&](int code, int y) { return Add_Button((x1 + x2) / 2 - 50, y, code, kWeiter, nullptr, nullptr); };
    switch (mode) {
        case 1: L.default_button = add_text(REG_CODE_CANCEL, by); break;
        case 2:
        case 4: break;
        case 3: L.default_button = add_text(REG_CODE_CONFIRM, by); break;
        case 5: {
            add_cancel();
            add_help();
            L.default_button = add_ok(true);
            L.focus_on_page = true;
            break;
        }
        case 6: L.default_button = add_ok(false); break;
        case 7: {
            L.default_button = add_cancel();
            add_help();
            break;
        }
        case 8: L.default_button = add_text(REG_CODE_CONFIRM, y2 - 37); break;
        case 9: {
            add_help();
            L.default_button = add_ok(true);
            break;
        }
        default: {
            L.default_button = add_cancel();
            add_help();
            add_ok(true);
            L.focus_on_page = true;
            break;
        }
    }
    // Enter confirms from the page's fields.
    if (L.focus_on_page) Set_Windows_OK_Button(REG_CODE_CONFIRM);
    L.status = D->status_text;
    L.status_x1 = help_x + 40;
    L.status_y1 = y2 - 26;
    L.status_x2 = ok_x - 20;
    L.status_y2 = y2 - 9;

    if (D->decorator) D->decorator(x1, y1, x2, y2);
    for (int p = 0; p < n; ++p)
        if (pages[p].init) pages[p].init(L.tables[static_cast<std::size_t>(p)]);
    if (Reg_Mouse_To_Default && L.default_button) Move_Mouse_Cursor_to_Button_of_PS(L.default_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&L.dx, &L.dy);

    const int result = Run_Passes(L);
    Close_Level(L);
    return result;
}

// ---- The plain driver -----------------------------------------------------------------------------------

int Reg_Run_Dialog_Plain(int height, int width, const char* title, int count, Reg_Page* pages,
                         Reg_Status_Function status_text, const char* help_key) {
    Reg_Draw_Button_Hover();
    First_Run(Plain_Centre);
    if (count < 1 || !pages) return 0;
    const int buffering = pxBuff(-1);
    const int n = count;
    const bool one = n == 1;
    const int m = one ? 7 : 10;
    const int side = one ? 14 : 20;
    const int title_h = one ? 35 : 40;
    const int button_row = one ? 30 : 35;
    const int register_h = one ? 0 : 30;
    const int strip = one ? 7 : 40;
    const int W = std::min(width, NPIXEL_X - side - 30);
    const int H = std::min(height, NPIXEL_Y - title_h - button_row - register_h - 45);
    const int tab_width = (W + 2 * m - (n - 1)) / n;
    const int SW = W + 4 * m;
    const int SH = strip + H + m + title_h + button_row;
    int x1 = Plain_Centre.x - SW / 2, y1 = Plain_Centre.y - SH / 2;
    int x2 = x1 + SW - 1, y2 = y1 + SH - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Plain_Centre.x = x1 + SW / 2;
    Plain_Centre.y = y1 + SH / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 140, 1);

    Level& L = Open_Level(nullptr, pages, n, true);
    L.x1 = x1;
    L.y1 = y1;
    L.x2 = x2;
    L.y2 = y2;
    L.centre = &Plain_Centre;
    L.centre_x0 = Plain_Centre.x;
    L.centre_y0 = Plain_Centre.y;
    L.cancel_code = kPlainCancel;
    L.confirm_code = kPlainConfirm;
    L.focus_on_page = true;
    Set_Windows_OK_Button(kPlainConfirm);  // Enter confirms from the page's fields

    if (!one) {
        const int rx1 = x1 + m, ry1 = y1 + title_h, rx2 = x2 - m, bottom = ry1 + register_h;
        L.tab_upper_y = bottom - 18 - y1;
        L.tab_text_y = bottom - 6 - y1;
        L.tab_single_y = bottom - 10 - y1;
        L.tab_texts = true;
        for (int p = 0; p < n; ++p) {
            L.tab_x[static_cast<std::size_t>(p)] = m + 8 + p * (tab_width + 1);
            Draw_Tab_Text(L, p, pages[p].active_colour, false);
        }
        L.register_handle = Add_Register_to_PS(rx1, ry1, rx2, y2 - button_row, bottom);
        for (int p = 0; p < n; ++p)
            L.members[static_cast<std::size_t>(p)] =
                Add_Member_to_Register(L.register_handle, rx1 + p * (tab_width + 1), rx1 + p + (p + 1) * tab_width,
                                       pages[p].state != REG_PAGE_INACTIVE ? 1 : 0, REG_CODE_TAB + p);
        Set_Selected_Register_Member(L.members[0]);
    }

    for (int p = 0; p < n; ++p) {
        if (!pages[p].draw) continue;
        int ax1 = x1 + 2 * m, ax2 = x2 - 2 * m;
        int ay1 = y1 + title_h + strip, ay2 = y2 - button_row - m;
        Narrow(pages[p], &ax1, &ay1, &ax2, &ay2);
        Make_Page_Area(L, p, ax1, ay1, ax2, ay2, true);
    }

    const int by = y2 - 29;
    const int help_x = status_text ? x1 + m + 36 : (x1 + x2) / 2;
    L.default_button = Add_Button(x1 + m - 3, by, kPlainCancel, "", SYMBOLIC_BREAK_RASTER, "abbrechen");
    const int help = Add_Help_to_PS(help_x, by, 1, 0, 0, help_key ? help_key : "");
    Set_Comment_to_Button_PS(help, "Hilfe");
    Add_Button(x2 - m - 32, by, kPlainConfirm, "", SYMBOLIC_OK_RASTER, "bestätigen"_cp);
    L.status = status_text;
    L.status_x1 = help_x + 40;
    L.status_y1 = y2 - 26;
    L.status_x2 = x2 - m - 40;
    L.status_y2 = y2 - 9;

    for (int p = 0; p < n; ++p)
        if (pages[p].init) pages[p].init(L.tables[static_cast<std::size_t>(p)]);
    Move_Mouse_Cursor_to_Button_of_PS(L.default_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&L.dx, &L.dy);

    const int result = Run_Passes(L);
    Close_Level(L);
    return result;
}

// ---- Commit ---------------------------------------------------------------------------------------------

int Reg_Commit_Page(int level) {
    Field_Release_Scaled();
    Field_Release_Ints(Reg_Drop_Int_Fields);
    if (level < 0 || level >= static_cast<int>(Levels.size())) return 0;
    Level& L = *Levels[static_cast<std::size_t>(level)];
    for (int p = 0; p < L.n; ++p) {
        if (!L.pages[p].check) continue;
        const int r = L.pages[p].check(L.tables[static_cast<std::size_t>(p)]);
        if (r != 0) return r;
    }
    return 0;
}

int Reg_Commit_All() {
    Reg_Drop_Int_Fields = 0;
    int result = 0;
    for (int level = static_cast<int>(Levels.size()) - 1; level >= 0; --level) {
        result = Reg_Commit_Page(level);
        if (result != 0) break;
    }
    Reg_Drop_Int_Fields = 1;
    return result;
}

int Reg_Level_Count() { return static_cast<int>(Levels.size()); }

// ---- Pages of the innermost dialog -------------------------------------------------------------------------

void Reg_Select_Page(int page) {
    Level* L = Innermost();
    if (!L || page < 0 || page >= L->n || page == L->current) return;
    const int old = L->current;
    L->current = page;
    if (L->register_handle) Set_Selected_Register_Member(L->members[static_cast<std::size_t>(page)]);
    if (L->dialog && L->dialog->page_switch_check && L->dialog->page_switch_check(old, page)) L->current = old;
}

int Reg_Get_Current_Page() {
    Level* L = Innermost();
    return L ? L->current : -1;
}

void Reg_Set_Page_State(int page, int state) {
    Level* L = Innermost();
    if (L && page >= 0 && page < L->n) L->pages[page].state = state;
}

int Reg_Get_Page_State(int page) {
    Level* L = Innermost();
    return L && page >= 0 && page < L->n ? L->pages[page].state : -1;
}

void Reg_Set_Table_Visible(int page, int flag) {
    Level* L = Innermost();
    if (L && page >= 0 && page < L->n) L->table_draw[static_cast<std::size_t>(page)] = flag;
}

void Reg_Get_Sheet_Position(int* x, int* y) {
    if (x) *x = Reg_Sheet_X;
    if (y) *y = Reg_Sheet_Y;
}

void Reg_Request_Cancel() { Cancel_Request = 1; }
void Reg_Request_Confirm() { Confirm_Request = 1; }
void Reg_Request_Rebuild() { Rebuild_Request = 1; }

void Reg_Set_Mouse_To_Default(int value) { Reg_Mouse_To_Default = value; }
void Reg_Mouse_To_Default_On() { Reg_Mouse_To_Default = 1; }
void Reg_Mouse_To_Default_Off() { Reg_Mouse_To_Default = 0; }
