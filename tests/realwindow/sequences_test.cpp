// What a user types and clicks in the real window, sent through the X
// server at three speeds (0, 20 and 80 ms between events), each sequence
// in a fresh process on a copy of the sample project; the project file is
// read back where the sequence says. A sequence is a line of steps:
//   click X Y | dclick X Y | tclick X Y   one, two or three clicks
//   key COMBO                             as "Tab", "ctrl+s", "alt+Down"
//   type TEXT                             the characters of TEXT (the rest
//                                         of the step, blanks too)
//   settle                                wait until the program rests
//   check LINE FIELD VALUE                the project file on disk now;
//                                         LINE may be @MARK+N: N lines
//                                         below the line holding MARK
//   store NAME | nostore NAME             the store of named data sets
//                                         holds a record NAME, or none
//   remarks + TEXT | remarks = TEXT | remarks kept
//                                         the file's remarks now: the
//                                         sample's followed by TEXT, TEXT
//                                         alone, or the sample's
//   finish                                the close box, "Ja" if it asks,
//                                         and the program's end
//   close                                 the close box alone
//   alive                                 the program still runs
//   ended                                 the program ends as after "Ja"
//   fill N TEXT                           N times: TEXT typed, then Tab
//   framed N                              N times: Tab, and the focus mark
//                                         shows (no stop without it)
//   marked                                the focus mark shows now
//   frames N                              N focus marks show now (rings
//                                         of the mark's colour apart);
//                                         WT_XSESSION_SHOTS keeps the
//                                         screen as frames_K.png
// Coordinates are those of a window of 1024 x 768.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/xsession.h"
#include "realwindow/project_fields.h"

#include <gtest/gtest.h>

namespace {

// The colour of the focus mark (nothing else is drawn in it).
constexpr long FOCUS_MARK_RGB = 0x006EFF;

struct Sequence {
    const char* name;
    const char* steps;
};

// The main sheet at 1024 x 768: the page's first fields, the tabs, the
// icons.
//   Breite 372 71, Höhe 372 93, rib grade list 60 261, rib b 59 290
//   tabs 31 88 144 200 256 311 at y 28; icon "sichern" 912 28
// Tab 5: the permanent line load E_kl 460 172. Tab 2: the fastener
// button 75 430; in its dialog a_v 180 427, OK 891 717.
// The print settings (icon 740 28): the "Vorbemerkungen" line 440 186,
// OK 689 646; over it the remarks editor: its text 500 400, cancel
// 703 250, confirm 783 250. The sample's remarks are two lines, the last
// ending in "W2." without a line end: what is typed at the text's end
// follows "W2." (remarks must be longer than four characters to be kept).
const Sequence Sequences[] = {
    // Last turn's: a click-started edit ended by Enter keeps the focus, and
    // digits typed then start a key-started edit of the same field.
    {"click_enter_then_keys_enter", "click 372 71; type 211; key Return; type 222; key Return; finish; "
                                    "check 4 8 222.000"},
    // A click-started edit ended by Tab: the next control (Höhe) takes
    // the digits typed next.
    {"click_tab_then_keys", "click 372 71; type 211; key Tab; type 270; key Return; finish; "
                            "check 4 8 211.000; check 4 9 270.000"},
    // The keyboard alone after the first click: Tab and Shift+Tab move the
    // focus, the digits typed right after them start the next field's edit.
    {"keys_tab_forward", "click 372 71; key Return; key Tab; type 270; key Return; finish; check 4 9 270.000"},
    {"keys_tab_back", "click 372 93; key Return; key shift+Tab; type 211; key Return; finish; check 4 8 211.000"},
    // A double and a triple click select the whole value: typing replaces
    // it (4.5 -> 8, not 4.508; 6.0 -> 8, not 6.08).
    {"double_click_replaces", "click 256 28; dclick 460 172; type 8; key Return; finish; "
                              "check @Decke+2 1 8.000000"},
    {"triple_click_replaces", "tclick 59 290; type 8; key Return; finish; check 4 1 8.000"},
    // One Tab order: Tab after a click-started edit goes to the next
    // control and opens no list; Down there changes no grade (C24 is
    // grade 5 on line 3).
    {"tab_opens_no_list", "click 372 93; type 270; key Tab; key Down; key Return; finish; "
                          "check 4 9 270.000; check 3 1 5; check 3 4 5"},
    {"fastener_tab_opens_no_list", "click 88 28; click 75 430; settle; click 180 427; type 50; key Tab; key Down; "
                                   "key Tab; click 891 717; finish; check 7 3 50.000; check 7 1 1; check 7 2 1"},
    // A letter and a digit typed on the fastener kinds (the staple, the
    // sample's kind, clicked at 137 161): dropped, the dialog goes on
    // drawing; a_v typed next is stored, the kind stays.
    // One focus mark, in the sheet that takes the next key: the fastener
    // dialog's after a Tab in it, not the main page's beside it as well;
    // after OK the page's again. The store sheet over the free material
    // (opened on its name field): neither the free material dialog's nor
    // the main page's besides.
    {"fastener_one_frame", "click 88 28; click 75 430; settle; key Tab; frames 1; click 891 717; frames 1; finish"},
    {"store_over_free_material_one_frame", "click 88 28; click 60 306; click 76 338; click 396 661; settle; frames 1; "
                                           "finish"},
    {"fastener_radio_letter_then_value", "click 88 28; click 75 430; settle; click 137 161; type x7; settle; "
                                         "click 180 427; type 50; key Return; click 891 717; finish; "
                                         "check 7 3 50.000; check 7 1 1"},
    // An open edit is taken first by the close box (which then asks), by
    // Ctrl+S, by an icon and by a tab switch.
    {"close_box_takes_open_edit", "click 372 71; type 211; finish; check 4 8 211.000"},
    {"ctrl_s_takes_open_edit", "click 372 71; type 211; key ctrl+s; check 4 8 211.000; finish"},
    {"save_icon_takes_open_edit", "click 372 71; type 211; click 912 28; check 4 8 211.000; finish"},
    {"tab_switch_takes_open_edit", "click 372 71; type 211; click 88 28; finish; check 4 8 211.000"},
    {"ctrl_pgdn_takes_open_edit", "click 372 71; type 211; key ctrl+Next; key ctrl+s; check 4 8 211.000; finish"},
    // The remarks editor opens with the caret at the text's end and takes
    // every key typed after the click that opened it, at once and later.
    {"remarks_click_typed", "click 740 28; click 440 186; type Hallo; settle; type Welt; click 783 250; "
                            "click 689 646; key ctrl+s; remarks + HalloWelt; finish"},
    // Opened from the keyboard (the print settings open on their first
    // control, the line: Space typed at once opens; before, Space pressed
    // OK and nothing was stored): the text has the caret; Shift+Tab leads
    // to the confirm button before it, Return presses it, Return confirms
    // the print settings.
    {"remarks_keys_typed", "click 740 28; settle; key space; type Hallo; key shift+Tab; "
                           "key Return; key Return; key ctrl+s; remarks + Hallo; finish"},
    // One Esc cancels the remarks (nothing stored), the next the print
    // settings; the main sheet takes the width typed then.
    {"remarks_esc_cancels", "click 740 28; click 440 186; type Hallo; key Escape; key Escape; click 372 71; "
                            "type 211; key Return; key ctrl+s; check 4 8 211.000; remarks kept; finish"},
    // Ctrl+A selects the whole text: typing replaces it.
    {"remarks_ctrl_a_replaces", "click 740 28; click 440 186; key ctrl+a; type Neuetext; click 783 250; "
                                "click 689 646; key ctrl+s; remarks = Neuetext; finish"},
    // The store of named data sets, from the free material of sheathing 1
    // (tab 2, "Freies Mat." 60 306, "Parameter" 76 338; in its dialog the
    // store button 396 661). The store sheet at 280, 104 .. 743, 664: its
    // name field 340 597, " speichern" 644 631, the tab "bearbeiten"
    // 470 159, the first row 403 231, "umbenennen" 614 631, OK 705 631. A
    // record "Alt" is stored first; the rename box (297, 314 .. 726, 453)
    // takes the keys typed right after the click on "umbenennen", its old
    // name marked: typing replaces it, Ctrl+A marks it again, Enter
    // confirms, one Esc cancels.
    // The store sheet opens on its name field: a name typed at once is
    // stored by " speichern" (before, the focus on cancel took nothing).
    {"store_opens_on_name", "click 88 28; click 60 306; click 76 338; click 396 661; settle; type Alt; "
                            "click 644 631; store Alt; finish"},
    {"store_rename_typed", "click 88 28; click 60 306; click 76 338; click 396 661; click 340 597; type Alt; "
                           "click 644 631; click 396 661; click 470 159; click 403 231; click 614 631; type Neu; "
                           "key Return; click 705 631; store Neu; nostore Alt; finish"},
    {"store_rename_ctrl_a", "click 88 28; click 60 306; click 76 338; click 396 661; click 340 597; type Alt; "
                            "click 644 631; click 396 661; click 470 159; click 403 231; click 614 631; type Grob; "
                            "key ctrl+a; type Fein; key Return; click 705 631; store Fein; nostore GrobFein; finish"},
    {"store_rename_esc_cancels", "click 88 28; click 60 306; click 76 338; click 396 661; click 340 597; type Alt; "
                                 "click 644 631; click 396 661; click 470 159; click 403 231; click 614 631; type Neu; "
                                 "key Escape; click 614 631; type Zwei; key Return; click 705 631; store Zwei; "
                                 "nostore Neu; finish"},
    // The close box with the fastener dialog open and a_v typed: the field
    // and the dialog take it as Enter and OK do, the close asks, "Ja"
    // stores it.
    {"fastener_close_box_takes_dialog", "click 88 28; click 75 430; settle; click 180 427; type 50; finish; "
                                        "check 7 3 50.000"},
    // The close box with remarks typed: the editor and the print settings
    // end as confirmed, the close asks, "Ja" stores the remarks.
    {"remarks_close_box_asks", "click 740 28; click 440 186; type Hallo; finish; remarks + Hallo"},
    // The print settings with a plot width typed (the edit open): taken as
    // by Enter and OK, "Ja" stores it (line 985, the elevation's width).
    {"print_settings_close_box_takes_value", "click 740 28; settle; click 447 227; type 15; finish; "
                                             "check 985 1 15.000000"},
    // The free material of sheathing 1 (its sheet at 157, 89 .. 865, 677:
    // the name field 253 157). Every value filled as in
    // free_material_tab_to_ok (two Tabs from the name, where the sheet
    // opens, to the first k_mod), then Ctrl+A in the name and "GKB Test"
    // typed, the edit open: the close box takes the name and the values as
    // OK does, "Ja" stores them (line 1000: type 8, density 650; line 1001
    // the name, its blank as the byte 0xFE).
    {"free_material_close_box_takes_name",
     "click 88 28; click 60 306; click 77 338; settle; key Tab; key Tab; "
     "fill 19 1; key Tab; fill 22 1; type 650; click 253 157; key ctrl+a; type GKB; key space; type Test; finish; "
     "check 1000 1 8; check 1000 2 650.000000; check 1001 1 GKB\xFE" "Test"},
    // The sample's free material is empty (type 0, density 0, no name): a
    // name alone is no material, OK would refuse it. The close box asks,
    // naming the entries dropped; Esc goes back to the sheet, the name
    // still typed there: two Tabs from it lead to the first k_mod, the
    // values filled; four Tabs after the density (store, help, cancel)
    // land on OK, which stores name and values.
    {"free_material_incomplete_close_back",
     "click 88 28; click 60 306; click 77 338; settle; click 253 157; key ctrl+a; type GKB; key space; type Test; "
     "close; alive; key Escape; alive; click 253 157; key Tab; key Tab; fill 19 1; key Tab; fill 22 1; type 650; "
     "key Tab; key Tab; key Tab; key Tab; key space; settle; alive; key ctrl+s; check 1000 2 650.000000; check 1001 1 GKB\xFE" "Test; finish"},
    // The same close answered "Ja": the program ends, the project saved
    // without the dropped entries (the sample's zeros and empty name) and
    // with the board sheathing 1 had before "Freies Mat." (line 5, field 4:
    // OSB, 4), which the next start computes.
    {"free_material_incomplete_close_ja",
     "click 88 28; click 60 306; click 77 338; settle; click 253 157; key ctrl+a; type GKB; key space; type Test; "
     "close; alive; key Return; ended; check 1000 1 0; check 1000 2 0.000000; check 1001 1 \xFE; check 5 4 4"},
    // Cancelled, the free material's sheet leaves the board before it too.
    {"free_material_incomplete_cancel",
     "click 88 28; click 60 306; click 77 338; settle; key Escape; settle; key ctrl+s; check 5 4 4; finish"},
    // Return in the store sheet's name field stores under the name typed
    // and closes the store sheet.
    {"store_name_return_stores", "click 88 28; click 60 306; click 76 338; click 396 661; settle; type Alt; "
                                 "key Return; settle; store Alt; finish"},
    // The frame's service class raised above the board's on tab 1 (the
    // radio "Nutzungskl. 2" 516 80): the question comes, Return takes its
    // default "Ja", the board follows (line 8: frame, sheathing 1, 2).
    {"frame_class_above_board_asks", "click 31 28; click 516 80; settle; key Return; settle; key ctrl+s; "
                                     "check 8 1 2; check 8 2 2; finish"},

    // ---- The keyboard reaches every control that acts ----
    // Tab 3 by the keyboard alone: Ctrl+PgDn twice leaves the focus on
    // "mehr ..." (the page's only control); Enter adds the first
    // combination and its first field takes the focus: F_v,k 1.5, Tab,
    // E_kl 2.5; four Tabs more reach "mehr ..." under the row (E_kr,
    // F_c,kr, F_c,ki, the link), Enter adds the second, F_v,k 3. The
    // serviceability table's first group stands on line 498 (after the
    // design table's 6 x 40 combinations of two lines), its combinations
    // from 499 on, two lines each; a combination's first line is: used,
    // seismic, E_l, E_r, F_v.
    {"sls_more_by_keys", "key ctrl+Next; key ctrl+Next; key Return; type 1.5; key Tab; type 2.5; key Tab; key Tab; "
                         "key Tab; key Tab; key Return; type 3; key Return; key ctrl+s; check 499 1 1; "
                         "check 499 5 1.500000; check 499 3 2.500000; check 501 1 1; check 501 5 3.000000; finish"},
    // A row deleted by the keyboard: two rows made by "mehr ...", five Tabs
    // from the second row's first field reach its delete mark, Enter
    // deletes it; the focus, shown, goes to the row before (none took the
    // last row's place): 7 typed goes into the first row's F_v,k, and a
    // reflex Return adds no row (line 501, the second row, stays unused).
    {"sls_delete_by_keys", "key ctrl+Next; key ctrl+Next; key Return; key Return; key Tab; key Tab; key Tab; key Tab; "
                           "key Tab; key Return; key Tab; key Tab; key Tab; key Tab; key Tab; key Return; marked; "
                           "type 7; key Return; key Return; key ctrl+s; check 499 5 7.000000; check 501 1 0; finish"},
    // Space on the delete mark of the first of two rows (Shift+Tab from the
    // second row's first field): the second row takes its place and the
    // focus, 7 goes into its F_v,k (now on line 499) and Return adds no row.
    {"sls_delete_first_by_space", "key ctrl+Next; key ctrl+Next; key Return; key Return; key Tab; key Tab; key Tab; "
                                  "key Tab; key Tab; key Return; key shift+Tab; key space; marked; type 7; key Return; "
                                  "key Return; key ctrl+s; check 499 5 7.000000; check 501 1 0; finish"},
    // A tab reached by Ctrl+PgDn takes the next key at its first control:
    // tab 5's is the check box of LF1 (Space clears it: the load case's
    // active flag, field 1 of line 1030, 1 -> 0).
    {"ctrl_pgdn_first_control", "key ctrl+Next; key ctrl+Next; key ctrl+Next; key ctrl+Next; key space; key ctrl+s; "
                                "check 1030 1 0; finish"},
    // Tab 4 (design loads chosen first): a click on the tab puts the focus on
    // its first control, the first group's fold mark; Enter opens the
    // group, four Tabs reach F_v,d of its first row (KLED, the group's
    // delete mark, the check box A): 4.5 on line 13.
    {"tab4_keys_after_click", "click 386 33; click 200 28; key Return; key Tab; key Tab; key Tab; key Tab; type 4.5; "
                              "key Return; key ctrl+s; check 12 3 1; check 13 5 4.500000; finish"},
    // Tab 1 by the keyboard alone, once round all the sheet's 32 stops and
    // on: the program starts on the page's first control, "innen/außen
    // gleich"; 32 Tabs lead past every other stop (the check boxes of the
    // rib and chord columns, the stop where a Tab was once dropped, among
    // them) back to it, then "oben/unten gleich", Breite and Höhe (35
    // Tabs). Each Tab the page uses, and the digits typed
    // right after it, stay for the page: 270 lands in Höhe (line 4, field
    // 9). A Tab dropped anywhere on the round leaves it elsewhere.
    {"tab1_past_stop_16_typed", "key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; "
                                "key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; "
                                "key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; "
                                "key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; type 270; "
                                "key Return; key ctrl+s; check 4 9 270.000; finish"},
    // Keys typed at once after the start, before any click or Tab: the
    // first tab's first control, "innen/außen gleich", has the keys and
    // shows the focus mark; Space clears it (line 2, field 6: 1 -> 0).
    // Before, nothing had the focus and the key was lost.
    {"start_keys_first_control", "marked; key space; key ctrl+s; check 2 6 0; finish"},
    // The fastener dialog opens on its first control, the kind (the
    // sample's staple): Up typed at once chooses the nail before it, OK
    // stores it (line 5, field 6: kind 1 -> 0). Before, OK had the focus
    // and the arrow did nothing.
    {"fastener_opens_on_kind", "click 88 28; click 75 430; settle; key Up; click 891 717; settle; key ctrl+s; "
                               "check 5 6 0; finish"},
    // The free material opens on its name, marked: "GKB Test" typed at
    // once, as people type it (Shift held round each capital, the blank
    // between the words), is the name; two Tabs lead on to the first
    // k_mod, the values filled as in free_material_tab_to_ok, OK stores
    // name and values (line 1001, the blank as the byte 0xFE). Before, OK
    // had the focus and the letters were dropped; then the marked name
    // dropped every key typed with Shift and the blank ("est" was left).
    {"free_material_opens_on_name",
     "click 88 28; click 60 306; click 77 338; settle; type GKB Test; key Tab; key Tab; fill 19 1; key Tab; "
     "fill 22 1; type 650; key Tab; key Tab; key Tab; key Tab; key space; settle; alive; key ctrl+s; "
     "check 1000 2 650.000000; check 1001 1 GKB\xFE" "Test; finish"},
    // Every stop shows the focus mark: each tab's page from its first
    // control round the sheet's stops, and the dialogs from their first
    // control on.
    {"tab1_every_stop_framed", "framed 30; finish"},
    {"tab2_every_stop_framed", "key ctrl+Next; framed 30; finish"},
    {"tab3_every_stop_framed", "key ctrl+Next; key ctrl+Next; framed 18; finish"},
    {"tab4_every_stop_framed", "click 386 33; click 200 28; framed 24; finish"},
    {"tab5_every_stop_framed", "key ctrl+Next; key ctrl+Next; key ctrl+Next; key ctrl+Next; framed 24; finish"},
    {"tab6_every_stop_framed", "click 311 28; framed 18; finish"},
    {"fastener_every_stop_framed", "click 88 28; click 75 430; settle; framed 20; key Escape; finish"},
    {"print_settings_every_stop_framed", "click 740 28; settle; framed 20; key Escape; finish"},
    {"annex_list_every_stop_framed", "click 697 28; settle; framed 6; key Escape; finish"},
    // The free material: it opens on the name; Tab leads to the type, the
    // second Tab to the first k_mod; every number typed (k_mod 15, k_def 3, gamma_M, then past the
    // formula's check box E, G 8 and the strengths 14), the density 650
    // last; four Tabs after it (store, help, cancel) land on OK, the last
    // stop, Space confirms and the record is stored (the first free
    // material on line 1000: its type 8, the density).
    {"free_material_tab_to_ok", "click 88 28; click 60 306; click 77 338; settle; key Tab; key Tab; "
                                "fill 19 1; key Tab; fill 22 1; type 650; key Tab; key Tab; key Tab; key Tab; key space; "
                                "settle; alive; key ctrl+s; check 1000 1 8; check 1000 2 650.000000; finish"},
    // The print settings: a plot width typed and kept by OK (line of the
    // print settings, 985: the elevation's width first).
    {"print_settings_value_kept", "click 740 28; settle; click 447 227; type 15; key Return; click 688 646; settle; "
                                  "key ctrl+s; check 985 1 15.000000; finish"},

    // ---- Sheet keys and the close box while an edit is open ----
    // Ctrl+S with a list open takes the highlighted entry first, then
    // saves: Down from C24 (grade 5) to C27 (6) on line 3, field 4.
    {"ctrl_s_takes_list_choice", "click 60 261; key Down; key ctrl+s; check 3 4 6; finish"},
    // The close box likewise: the list's choice first, then the question,
    // "Ja" saves C27.
    {"close_box_takes_list_choice", "click 60 261; key Down; finish; check 3 4 6"},
    // A width out of range (0 < 10 cm) and the close box: the refusal shows
    // as Enter gives it, nothing wrong is stored, the program stays; the
    // user confirms the message, types 300 and then ends.
    {"out_of_range_then_close_box", "click 372 71; type 0; close; alive; check 4 8 250.000; key Return; alive; "
                                    "type 300; key Return; finish; check 4 8 300.000"},
};

struct Run_Case {
    const Sequence* sequence;
    int delay_ms;
};

std::vector<Run_Case> All_Cases() {
    std::vector<Run_Case> cases;
    for (const Sequence& s : Sequences)
        for (int delay : {0, 20, 80}) cases.push_back({&s, delay});
    return cases;
}

// The line named by LINE of a check step in the text: a number, or
// @MARK+N.
int Line_Of(const std::string& text, const std::string& where) {
    if (where.empty() || where[0] != '@') return std::stoi(where);
    const std::size_t plus = where.find('+');
    const std::string mark = where.substr(1, plus - 1);
    const int below = plus == std::string::npos ? 0 : std::stoi(where.substr(plus + 1));
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line.find(mark) != std::string::npos) return n + below;
    return -1;
}

// The number of focus marks in the window now (false when it cannot be
// read): the groups of touching pixels (corners count) of the mark's
// colour; a mark is one ring two pixels wide.
bool Focus_Marks_Seen(int* marks) {
    constexpr int W = 1024, H = 768;
    std::vector<long> rgb;
    if (!Xs_Read_Rect(0, 0, W, H, &rgb) || rgb.size() != static_cast<std::size_t>(W * H)) return false;
    std::vector<char> seen(rgb.size(), 0);
    *marks = 0;
    for (std::size_t start = 0; start < rgb.size(); ++start) {
        if (rgb[start] != FOCUS_MARK_RGB || seen[start]) continue;
        ++*marks;
        std::vector<std::size_t> todo = {start};
        seen[start] = 1;
        while (!todo.empty()) {
            const int k = static_cast<int>(todo.back());
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = k % W + dx, y = k / W + dy;
                    if (x < 0 || y < 0 || x >= W || y >= H) continue;
                    const std::size_t n = static_cast<std::size_t>(y * W + x);
                    if (seen[n] || rgb[n] != FOCUS_MARK_RGB) continue;
                    seen[n] = 1;
                    todo.push_back(n);
                }
        }
    }
    return true;
}

// The store of named data sets the program keeps in its desk directory
// (ZOZU, beside the project), as it is on disk.
std::string Read_Store() {
    std::ifstream f(Xs_Project_Dir() + "/../zozu/Q7_VANDRL.PSC", std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// The remarks of the sample as its copy stood at the session's start.
std::string& Sample_Remarks() {
    static std::string remarks;
    return remarks;
}

// The close box; the question's default "Ja" when it asks; the end.
void Finish() {
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    if (Xs_Program_Running()) {
        ASSERT_TRUE(Xs_Key("Return")) << Xs_Error();
    }
    EXPECT_EQ(Xs_Wait_Program_End(), 1) << "Das Programm endet nicht wie nach \"Ja\"\n" << Xs_Program_Stderr();
}

void Run_Steps(const std::string& steps) {
    std::istringstream all(steps);
    std::string step;
    while (std::getline(all, step, ';')) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        if (verb.empty()) continue;
        SCOPED_TRACE(step);
        if (verb == "click" || verb == "dclick" || verb == "tclick") {
            int x = 0, y = 0;
            words >> x >> y;
            ASSERT_TRUE(Xs_Click(x, y, verb == "click" ? 1 : verb == "dclick" ? 2 : 3)) << Xs_Error();
        } else if (verb == "key") {
            std::string combo;
            words >> combo;
            ASSERT_TRUE(Xs_Key(combo)) << Xs_Error();
        } else if (verb == "type") {
            // The rest of the step, blanks and all.
            std::string text;
            std::getline(words >> std::ws, text);
            ASSERT_TRUE(Xs_Type(text)) << Xs_Error();
        } else if (verb == "remarks") {
            std::string how, text;
            words >> how >> text;
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
            const std::string expected = how == "=" ? text : how == "+" ? Sample_Remarks() + text : Sample_Remarks();
            EXPECT_EQ(Project_Remarks(Xs_Read_Project()), expected);
        } else if (verb == "store" || verb == "nostore") {
            std::string name;
            words >> name;
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
            // A record's second line: "~~~~~ " and its name.
            const std::string store = Read_Store();
            EXPECT_EQ(store.find("~~~~~ " + name + "\r\n") != std::string::npos, verb == "store") << store;
        } else if (verb == "settle") {
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
        } else if (verb == "check") {
            std::string line, expected;
            int field = 0;
            words >> line >> field >> expected;
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
            const std::string text = Xs_Read_Project();
            const int n = Line_Of(text, line);
            EXPECT_EQ(Project_Field(text, Project_Place{n, field}), expected);
        } else if (verb == "close") {
            ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
        } else if (verb == "alive") {
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
            ASSERT_TRUE(Xs_Program_Running()) << "Das Programm endet\n" << Xs_Program_Stderr();
        } else if (verb == "ended") {
            EXPECT_EQ(Xs_Wait_Program_End(), 1) << "Das Programm endet nicht wie nach \"Ja\"\n" << Xs_Program_Stderr();
        } else if (verb == "fill") {
            int n = 0;
            std::string text;
            words >> n >> text;
            for (int i = 0; i < n; ++i) {
                ASSERT_TRUE(Xs_Type(text)) << Xs_Error();
                ASSERT_TRUE(Xs_Key("Tab")) << Xs_Error();
            }
        } else if (verb == "marked") {
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
            EXPECT_GT(Xs_Count_Colour(0, 0, 1024, 768, FOCUS_MARK_RGB), 0) << "kein Fokus zu sehen";
        } else if (verb == "frames") {
            int n = 0, seen = 0;
            words >> n;
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
            ASSERT_TRUE(Focus_Marks_Seen(&seen)) << Xs_Error();
            EXPECT_EQ(seen, n) << "Fokusrahmen auf dem Bildschirm";
            // WT_XSESSION_SHOTS keeps the screen counted, one picture a step.
            if (const char* dir = std::getenv("WT_XSESSION_SHOTS")) {
                static int shot = 0;
                Xs_Screenshot(std::string(dir) + "/frames_" + std::to_string(++shot) + ".png");
            }
        } else if (verb == "framed") {
            int n = 0;
            words >> n;
            for (int i = 1; i <= n; ++i) {
                ASSERT_TRUE(Xs_Key("Tab")) << Xs_Error();
                ASSERT_TRUE(Xs_Settle()) << Xs_Error();
                EXPECT_GT(Xs_Count_Colour(0, 0, 1024, 768, FOCUS_MARK_RGB), 0) << "Tab " << i << " zeigt keinen Fokus";
            }
        } else if (verb == "finish") {
            if (const char* dir = std::getenv("WT_XSESSION_SHOTS")) {
                ASSERT_TRUE(Xs_Settle()) << Xs_Error();
                const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
                std::string name = info->name();
                for (char& ch : name)
                    if (ch == '/') ch = '_';
                Xs_Screenshot(std::string(dir) + "/" + name + ".png");
            }
            ASSERT_NO_FATAL_FAILURE(Finish());
        } else {
            FAIL() << "unbekannter Schritt " << verb;
        }
    }
}

class Sequences_Test : public testing::TestWithParam<Run_Case> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Sequences_Test, TheProjectFileHoldsWhatWasTyped) {
    const Run_Case c = GetParam();
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    // The sample's remarks: 107 characters, "Außenwand Erdgeschoss, ..."
    // to "... Pos. D1 und W2.".
    Sample_Remarks() = Project_Remarks(Xs_Read_Project());
    ASSERT_EQ(Sample_Remarks().size(), 107u);
    ASSERT_EQ(Sample_Remarks().substr(0, 2), "Au");
    ASSERT_EQ(Sample_Remarks().substr(104), "W2.");
    Xs_Set_Delay(c.delay_ms);
    Run_Steps(c.sequence->steps);
}

// The remarks editor opened by a click and by the keyboard, before any key
// typed into it: the focus mark round its text (colour 0, 110, 255 of the
// focus mark, two pixels wide round the box from 219, 292 to 804, 577: its
// frame has 2 * (588 + 288) = 1752 pixels a ring, the two rings some 3500)
// and the blue caret (0, 0, 255) behind "W2." on the second line, 15
// pixels high. WT_XSESSION_SHOTS keeps the screen as remarks_open.png.
class Remarks_Editor_Test : public testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Remarks_Editor_Test, OpensWithTheCaretInTheTextAndTheFocusMarkRoundIt) {
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    Xs_Set_Delay(20);
    Run_Steps(GetParam());
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    if (const char* dir = std::getenv("WT_XSESSION_SHOTS")) Xs_Screenshot(std::string(dir) + "/remarks_open.png");
    EXPECT_GT(Xs_Count_Colour(214, 287, 596, 296, 0x006EFF), 3000) << "the focus mark round the text";
    EXPECT_GE(Xs_Count_Colour(221, 294, 580, 60, 0x0000FF), 14) << "the caret";
}

// The pointer rests where an icon of the bar will be when the program
// starts (the user left it on a launcher there): the icon lights and its
// hint shows. Keys typed then act and are drawn at once, the hint going
// with the first: Tab, Tab and 211 into Breite, Return. What the window
// shows then is what it shows once the pointer has moved away (off the
// bar, to a blank corner of the page), the bar's row itself aside (the
// icon's lit frame goes with the pointer), and the width is kept. Before,
// the hint stayed and the screen stood still until the pointer moved.
// WT_XSESSION_SHOTS keeps the screen as resting_pointer_<ms>ms.png.
class Resting_Pointer_Test : public testing::TestWithParam<int> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Resting_Pointer_Test, EveryKeyIsDrawnWhileThePointerRestsOnAnIcon) {
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    // On "sichern" (912, 28).
    ASSERT_TRUE(Xs_Put_Pointer(912, 28)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    // The hint shows after a second's rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    Xs_Set_Delay(GetParam());
    Run_Steps("key Tab; key Tab; type 211; key Return; settle");
    const std::string shots = std::getenv("WT_XSESSION_SHOTS") ? std::getenv("WT_XSESSION_SHOTS") : "";
    if (!shots.empty()) Xs_Screenshot(shots + "/resting_pointer_" + std::to_string(GetParam()) + "ms.png");
    // Below the icon bar's row (its icons end at y 50).
    constexpr int TOP = 52;
    std::vector<long> shown, moved;
    ASSERT_TRUE(Xs_Read_Rect(0, TOP, 1024, 768 - TOP, &shown)) << Xs_Error();
    ASSERT_TRUE(Xs_Put_Pointer(1010, 740)) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Read_Rect(0, TOP, 1024, 768 - TOP, &moved)) << Xs_Error();
    ASSERT_EQ(shown.size(), moved.size());
    long differing = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) differing += shown[i] != moved[i];
    if (!shots.empty() && differing) Xs_Screenshot(shots + "/resting_pointer_" + std::to_string(GetParam()) + "ms_moved.png");
    EXPECT_EQ(differing, 0) << "Pixel, die erst die Bewegung des Zeigers zeigt";
    Run_Steps("key ctrl+s; check 4 8 211.000; finish");
}

INSTANTIATE_TEST_SUITE_P(Window, Resting_Pointer_Test, testing::Values(0, 20, 80),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "ms"; });

INSTANTIATE_TEST_SUITE_P(Window, Remarks_Editor_Test,
                         testing::Values("click 740 28; click 440 186", "click 740 28; settle; key space"),
                         [](const testing::TestParamInfo<const char*>& i) {
                             return std::string(i.index == 0 ? "by_click" : "by_keys");
                         });

INSTANTIATE_TEST_SUITE_P(Window, Sequences_Test, testing::ValuesIn(All_Cases()),
                         [](const testing::TestParamInfo<Run_Case>& i) {
                             return std::string(i.param.sequence->name) + "_" + std::to_string(i.param.delay_ms) +
                                    "ms";
                         });

}  // namespace
