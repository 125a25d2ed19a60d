// Register dialogs: modal sheets that show one of several pages, chosen by
// a row of tabs when there is more than one. Each page owns a scrollable
// view area with a table editor in it and is built by the caller's draw
// callback through the widget calls, anew at every pass of the dialog's
// event loop. Dialogs nest (a page callback may run another one); the
// value registrations of the input fields belong to the innermost one.
#pragma once

#include "forms/tabedit.h"

// Callbacks of a dialog.
typedef void (*Reg_Status_Function)(char* text);  // fills a zeroed buffer of 200 bytes
typedef void (*Reg_Decorator_Function)(int x1, int y1, int x2, int y2);
typedef int (*Reg_Event_Filter)(int code);         // nonzero: handled
typedef int (*Reg_Check_Function)();               // nonzero: the dialog stays open
typedef int (*Reg_Switch_Check)(int old_page, int new_page);  // nonzero: the old page stays
typedef void (*Reg_Page_Shown_Function)(int page);
typedef void (*Reg_Closing_Function)();
// Callbacks of a page; table is the page's table slot (-1: none).
typedef void (*Reg_Page_Init_Function)(int table);
typedef void (*Reg_Page_Draw_Function)(int area, int table);
typedef int (*Reg_Page_Check_Function)(int table);  // nonzero refuses the confirmation

constexpr int REG_STATUS_TEXT_SIZE = 200;
// Codes of the sheet: cancel and confirm; a tab and a page area add the
// page index.
constexpr int REG_CODE_CANCEL = 100;
constexpr int REG_CODE_CONFIRM = 200;
constexpr int REG_CODE_TAB = 1000;
constexpr int REG_CODE_AREA = 2000;

// The descriptor of a dialog (defaults by Reg_Init_Dialog).
struct Reg_Dialog {
    int mode;          // 0: cancel, help, OK; see regdlg.cpp for 1 .. 9
    int item_reserve;  // sheet items the caller adds itself (40)
    char title[100];
    int height, width;  // wanted page size (150, 200)
    int top, bottom, left, right;  // margins (8 each)
    int register_height;  // 0: 30
    int tab_width;        // 0: the register width shared equally
    char register_picture[100];  // drawn over the tab strip in place of the tab texts
    char help_key[52];           // not empty: a help button for this topic
    Reg_Status_Function status_text;
    Reg_Decorator_Function decorator;
    Reg_Event_Filter event_filter;
    Reg_Check_Function confirm_check;
    Reg_Check_Function cancel_check;
    Reg_Switch_Check page_switch_check;
    Reg_Page_Shown_Function page_shown;
    Reg_Closing_Function closing;
    int page;    // page to open on (-1); on return the page shown last
    int preset;  // 0 or more: processed in place of the first wait, then -1
};

// Page states.
constexpr int REG_PAGE_ACTIVE = 1;
constexpr int REG_PAGE_INACTIVE = 0;
constexpr int REG_PAGE_HIDDEN = -2;

// One page (defaults by Reg_Init_Pages).
struct Reg_Page {
    int state;            // 1 active, 0 inactive, -2 hidden
    char upper_tab[50];   // small line above the tab text
    char tab_text[50];
    int active_colour;    // -9
    int inactive_colour;  // -6
    int area_x, area_y, area_width, area_height;  // part of the page rectangle (-1: all of it)
    int horizontal_slider, vertical_slider;
    int scroll_x, scroll_y;  // scroll offsets kept from the last run (-1: none)
    int table_row_size;      // 0
    int table_width;         // -1: to the area's right end
    int table_left;          // 30
    int table_top;           // 10
    Table_Cell_Function table_cell;
    Reg_Page_Init_Function init;
    Reg_Page_Draw_Function draw;  // none: the page has no area
    Reg_Page_Check_Function check;
};

Reg_Dialog* Reg_Init_Dialog(Reg_Dialog* dialog);
void Reg_Init_Pages(int count, Reg_Page* pages);
// Runs the dialog: 1 confirmed, 0 cancelled (also for count < 1 and when
// the frame is closed meanwhile).
int Reg_Run_Dialog(Reg_Dialog* dialog, int count, Reg_Page* pages);
// The older driver: the sheet's size limits, title, status text and help
// key given directly; cancel and OK buttons always.
int Reg_Run_Dialog_Plain(int height, int width, const char* title, int count, Reg_Page* pages,
                         Reg_Status_Function status_text, const char* help_key);

// Converts the innermost dialog's registered values back, then asks the
// check callback of every page of the dialog at the level (0 the
// outermost); the first nonzero answer, else 0.
int Reg_Commit_Page(int level);
// Reg_Commit_Page for every open level from the innermost outwards, the int
// fields kept registered; the first nonzero answer, else 0.
int Reg_Commit_All();
// Number of open register dialogs.
int Reg_Level_Count();

// The innermost dialog's pages.
void Reg_Select_Page(int page);
int Reg_Get_Current_Page();  // -1 without a dialog
void Reg_Set_Page_State(int page, int state);
int Reg_Get_Page_State(int page);  // -1 without a dialog or for a bad page
// 1: the page's table is drawn at every pass.
void Reg_Set_Table_Visible(int page, int flag);

// Position of the innermost sheet: where it was defined plus how far the
// user moved it.
void Reg_Get_Sheet_Position(int* x, int* y);

// Requests from page callbacks and event filters: end as cancelled or
// confirmed, or build the page a second time in the same pass.
void Reg_Request_Cancel();
void Reg_Request_Confirm();
void Reg_Request_Rebuild();

// Whether the default button takes the keyboard focus when a dialog opens
// (1). The pointer is never moved.
void Reg_Set_Mouse_To_Default(int value);
void Reg_Mouse_To_Default_On();
void Reg_Mouse_To_Default_Off();
