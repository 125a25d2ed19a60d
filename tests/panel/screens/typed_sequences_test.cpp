// Keys typed one by one, as a person types them, into two neighbouring
// fields of every sheet the program shows: the edit started by typing on
// the focused field or by a click into it, ended by Tab, Enter or Esc, with
// and without a Tab after Enter; the record (or the dialog's bound values)
// read back after each sequence. What was typed is what is stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "kit/state.h"
#include "main_screen_fixture.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/print_settings.h"
#include "catalogues/free_material.h"
#include "platform/events.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"

namespace {

// The field a sequence starts in: a number or a text of the record.
struct Field_Ref {
    double* number = nullptr;
    char* text = nullptr;
    // A field bound to a dialog's working copy: its place on the page
    // (content x, y), the value read from the record the dialog writes.
    int at_x = -1, at_y = -1;
    std::string Value() const {
        if (text) return text;
        char shown[64];
        std::snprintf(shown, sizeof shown, "%g", number ? *number : 0.0);
        return shown;
    }
    bool Is(const Area_Item* it) const {
        if (!it) return false;
        if (at_x >= 0)
            return (it->kind == AREA_NUMBER_FIELD || it->kind == AREA_TEXT_FIELD) && it->x == at_x && it->y == at_y;
        return (number && it->number == number) || (text && it->kind == AREA_TEXT_FIELD && it->text == text);
    }
};

// What the recording run found: the Tabs from the sheet's start to the
// first field (the keyboard's way there) and a point inside its box.
Field_Ref Target;
int Tabs_To_Target = -1;
// The pointer move after the i-th Tab of the recording run goes to
// (TAB_MARK_X + i, 20), beside the sheet's controls: where the pointer is
// tells how many Tabs were typed.
constexpr int TAB_MARK_X = 450;
int Target_X = -1, Target_Y = -1;

const Area_Item* Item_Of(int* area_out) {
    for (int a = 0; a < 20; ++a) {
        const Area* area = Area_Get(a);
        if (!area) continue;
        for (const Area_Item* it = area->first; it; it = it->next)
            if (Target.Is(it)) {
                *area_out = a;
                return it;
            }
    }
    return nullptr;
}

// Called after every event the sheet handles itself.
void Record_Target() {
    int area = -1;
    const Area_Item* it = Item_Of(&area);
    if (!it) return;
    int sx = 0, sy = 0, ox = 0, oy = 0;
    Area_Get_Screen_Origin(area, &sx, &sy);
    Area_Inquire_Scroll(area, &ox, &oy);
    Target_X = sx + it->x - ox + 8;
    Target_Y = sy + it->y - oy - 4;
    const Sheet_Item* focus = Find_Item(Inquire_Focus_of_PS());
    if (Tabs_To_Target < 0 && focus && focus->kind == SI_ESCAPE && Area_Focused_Item(area) == it)
        Tabs_To_Target = M_XPOS - TAB_MARK_X + 1;
}

// The keys of a text typed one by one.
std::string Typed(const std::string& text) {
    std::string script;
    for (char c : text) script += std::string("type ") + c + "\nwait 3\n";
    return script;
}

// One sheet with the two neighbouring fields of one kind.
struct Sheet_Case {
    const char* name;
    std::function<void()> set_up;  // the record before the sheet opens
    std::function<void()> run;     // runs the sheet until its script ends
    std::function<Field_Ref()> first, second;
    const char* a;  // typed into the first field
    const char* b;  // typed into the second
    bool dialog;    // ends with Enter (OK) after the sequence
};

// A sequence of keys after the start; "a" and "b" stand for the typed
// values, the rest are key names. Where each value ends up: 'a', 'b' or
// 'o' (the old value stays).
struct Sequence {
    const char* name;
    std::vector<const char*> keys;
    char first, second;
};

const Sequence Sequences[] = {
    {"a Tab b Tab", {"a", "tab", "b", "tab"}, 'a', 'b'},
    {"a Enter Tab b Enter Tab", {"a", "enter", "tab", "b", "enter", "tab"}, 'a', 'b'},
    {"a Tab b Enter", {"a", "tab", "b", "enter"}, 'a', 'b'},
    {"a Esc Tab b Tab", {"a", "esc", "tab", "b", "tab"}, 'o', 'b'},
    {"a Enter b Enter", {"a", "enter", "b", "enter"}, 'b', 'o'},
    {"a Tab b Esc", {"a", "tab", "b", "esc"}, 'a', 'o'},
    {"a Enter Tab Shift+Tab b Enter", {"a", "enter", "tab", "shift+tab", "b", "enter"}, 'b', 'o'},
};

class Typed_Sequences : public panel_test::Main_Screen {
protected:
    // What the console heard during the last Run.
    std::string said;
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Main_Screen::TearDown();
    }
    void Fresh(const Sheet_Case& c) {
        TearDown();
        SetUp();
        c.set_up();
    }
    // The Tabs from the sheet's start to the first field and its place.
    void Find_Target(const Sheet_Case& c) {
        Fresh(c);
        Target = c.first();
        Tabs_To_Target = -1;
        Target_X = Target_Y = -1;
        std::string script = "wait 5\n";
        for (int i = 0; i < 120; ++i) script += "key tab\nmove " + std::to_string(TAB_MARK_X + i) + " 20\nwait 1\n";
        script += "key escape\nwait 1\nkey escape\n";
        Define_Call_Allways_Function(Record_Target);
        Activate_Call_Allways_Function(1);
        Wt_Events_Reset();
        msStCu(501, 21);
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "suchen"), 0);
        Kit_Stderr_Of(c.run);
        Activate_Call_Allways_Function(0);
        ASSERT_GE(Tabs_To_Target, 1) << "the keyboard reaches the first field";
        ASSERT_GE(Target_X, 0);
    }
    // Runs the sequence from a fresh record; the values of both fields.
    std::pair<std::string, std::string> Run(const Sheet_Case& c, const Sequence& q, bool click, int tabs, int x,
                                            int y, std::string* old_first, std::string* old_second) {
        Fresh(c);
        *old_first = c.first().Value();
        *old_second = c.second().Value();
        std::string script = "wait 5\nmove 501 21\nwait 5\n";
        if (click) {
            script += "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 5\nclick " + std::to_string(x) +
                      " " + std::to_string(y) + "\nwait 5\n";
        } else {
            for (int i = 0; i < tabs; ++i) script += "key tab\nwait 1\n";
        }
        for (const char* k : q.keys) {
            if (std::strcmp(k, "a") == 0) script += Typed(c.a);
            else if (std::strcmp(k, "b") == 0) script += Typed(c.b);
            else script += std::string("key ") + k + "\nwait 3\n";
        }
        // OK by Enter; after a click's Tab the next field's editor is open
        // and takes the first Enter.
        if (c.dialog) script += "wait 5\nkey enter\nwait 5\nkey enter\nwait 5\n";
        script += "wait 5\n";
        Wt_Events_Reset();
        msStCu(501, 21);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "folge"), 0);
        said = Kit_Stderr_Of(c.run);
        EXPECT_EQ(said.find("Ungültige Eingabe"), std::string::npos) << said;
        return {c.first().Value(), c.second().Value()};
    }
};

// A free material whose every value lies inside its range (an OSB of
// typical values), so that OK takes it.
Free_Material_Record Valid_Free_Material() {
    Free_Material_Record m{};
    std::snprintf(m.name, sizeof m.name, "%s", "OSB typisch");
    m.material_kind = 4;
    m.density = 550;
    for (int j = 0; j < 4; ++j) {
        m.e_mean[j] = 3500;
        m.g_mean[j] = 1080;
        m.f_m_k[j] = 14.8;
        m.f_t_k[j] = 9.4;
        m.f_c_k[j] = 15.4;
        m.f_v_k[j] = 6.8;
    }
    for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 5; ++d) m.k_mod[c][d] = 0.4 + 0.1 * d;
    m.k_def[0] = 1.5;
    m.k_def[1] = 2.25;
    m.k_def[2] = 2.25;
    m.gamma_m = 1.3;
    return m;
}

// A value as the field stores it, for comparing with what was typed.
std::string Stored(const std::string& typed, const Field_Ref& f) {
    if (f.text) return typed;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%g", std::stod(typed));
    return shown;
}

TEST_F(Typed_Sequences, WhatIsTypedIsStoredInEverySheet) {
    Panel_Record& p = Panel_Data;
    const auto main_sheet = [] { Main_Prop_Sheet(); };
    const Sheet_Case cases[] = {
        // Tab 1: the panel's width and height (options band).
        {"Breite, Höhe", [] { Main_Tab = 1; }, main_sheet, [&] { return Field_Ref{&p.header.panel_width}; },
         [&] { return Field_Ref{&p.header.panel_height}; }, "240", "265", false},
        // Tab 1: b and h of the outer ribs.
        {"Rippen b, h", [] { Main_Tab = 1; }, main_sheet, [&] { return Field_Ref{&p.header.rib_width}; },
         [&] { return Field_Ref{&p.header.member_depth}; }, "8", "24", false},
        // Tab 5: E_kr and F_c,kr of the wind row (an active load case).
        {"Lasten E_kr, F_c,kr",
         [&] {
             Main_Tab = 5;
             p.input_mode = 1;
             p.load_cases[1].active = 1;
         },
         main_sheet, [&] { return Field_Ref{&p.load_cases[1].e_right}; },
         [&] { return Field_Ref{&p.load_cases[1].f_c_right}; }, "4.8", "1.2", false},
        // Tab 5: F_c,ki and the row's remark, a text field.
        {"Lasten F_c,ki, Bemerkung",
         [&] {
             Main_Tab = 5;
             p.input_mode = 1;
             p.load_cases[1].active = 1;
         },
         main_sheet, [&] { return Field_Ref{&p.load_cases[1].f_c_inner}; },
         [&] { return Field_Ref{nullptr, p.load_cases[1].remark}; }, "2.5", "7", false},
        // The fastener dialog: d and l of a fastener with free parameters.
        {"Verbindungsmittel d, l",
         [&] {
             p.header.free_fastener_params[0] = 1;
             // The values the dialog opens with.
             Load_Fastener_Work(&p, 0);
         },
         [&] { Fastener_Dialog(&p, 0); }, [] { return Field_Ref{&Fastener_Work.fastener_diameter}; },
         [] { return Field_Ref{&Fastener_Work.fastener_length}; }, "2.8", "31", true},
        // The free material: k_mod "ständig" of service classes 1 and 2,
        // then E_mean parallel and perpendicular.
        {"freies Material k_mod", [&] { p.free_materials[0] = Valid_Free_Material(); },
         [&] { Free_Material_Dialog(&p, 0); },
         [&] { return Field_Ref{&p.free_materials[0].k_mod[0][0], nullptr, 110, 230}; },
         [&] { return Field_Ref{&p.free_materials[0].k_mod[1][0], nullptr, 170, 230}; }, "0.4", "0.3", true},
        {"freies Material E_mean", [&] { p.free_materials[0] = Valid_Free_Material(); },
         [&] { Free_Material_Dialog(&p, 0); },
         [&] { return Field_Ref{&p.free_materials[0].e_mean[0], nullptr, 500, 95}; },
         [&] { return Field_Ref{&p.free_materials[0].e_mean[1], nullptr, 600, 95}; }, "4930", "1980", true},
        // The print settings: the elevation plot's width and height.
        {"Druckeinstellungen Breite, Höhe", [&] { p.print_settings.print_options |= 1u << PRINT_PLOT_ELEVATION; },
         [] { Print_Settings_Sheet(); }, [&] { return Field_Ref{&p.print_settings.elevation_width}; },
         [&] { return Field_Ref{&p.print_settings.elevation_height}; }, "10", "11", true},
    };
    for (const Sheet_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Find_Target(c);
        if (HasFatalFailure()) return;
        const int tabs = Tabs_To_Target, x = Target_X, y = Target_Y;
        for (bool click : {false, true}) {
            for (const Sequence& q : Sequences) {
                SCOPED_TRACE(std::string(click ? "Klick, " : "Tasten, ") + q.name);
                std::string old_first, old_second;
                const auto [first, second] = Run(c, q, click, tabs, x, y, &old_first, &old_second);
                const Field_Ref f = c.first(), s = c.second();
                const std::string want_first =
                    q.first == 'a' ? Stored(c.a, f) : q.first == 'b' ? Stored(c.b, f) : old_first;
                const std::string want_second = q.second == 'b' ? Stored(c.b, s) : old_second;
                EXPECT_EQ(first, want_first);
                EXPECT_EQ(second, want_second);
            }
        }
    }
}

// How often the console heard the text.
int Count_Of(const std::string& said, const std::string& what) {
    int n = 0;
    for (std::size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
    return n;
}

// Keys typed one by one past what a text field keeps, the edit started by
// typing on the focused field or by a click, then Enter: the record holds
// exactly the first characters the field keeps (its capacity, worked out
// from the record), and the field's note said so once, not once a key. A
// remark longer than its field (as an old file may hold one) is kept whole
// by Esc and cut on Enter only with the note.
TEST_F(Typed_Sequences, TextsPastTheirFieldAreCutOnlyWithOneWord) {
    Panel_Record& p = Panel_Data;
    const auto main_sheet = [] { Main_Prop_Sheet(); };
    const auto wind_row = [&] {
        Main_Tab = 5;
        p.input_mode = 1;
        p.load_cases[1].active = 1;
    };
    const auto remark = [&] { return Field_Ref{nullptr, p.load_cases[1].remark}; };
    std::string platte;  // "Platte-12" nine characters, eleven times: 99
    for (int i = 0; i < 11; ++i) platte += "Platte-12";
    const std::string name_typed = platte + "XYZ";
    struct Text_Case {
        Sheet_Case sheet;
        std::vector<const char*> keys;
        const char* kept;
        int capacity;      // the note on typing past it, once
        int cut_from = 0;  // the note on a longer text given: its length, once
    };
    const auto long_remark = [&] {
        wind_row();
        std::snprintf(p.load_cases[1].remark, sizeof p.load_cases[1].remark, "%s",
                      "Windlast-aus-Ost-und-West-Achse");  // 31 characters, one more than the field
    };
    const Text_Case cases[] = {
        // A load case's remark: at most 30 characters.
        {{"Lasten Bemerkung", wind_row, main_sheet, remark, remark, "Windlast-aus-Ost-und-West-Achse-B", "", false},
         {"a", "enter"},
         "Windlast-aus-Ost-und-West-Achs",
         30},
        // The free material's name: 99 characters (24 shown, it scrolls).
        {{"freies Material Name", [&] { p.free_materials[0] = Valid_Free_Material(); },
          [&] { Free_Material_Dialog(&p, 0); },
          [&] { return Field_Ref{nullptr, p.free_materials[0].name, 76, 30}; },
          [&] { return Field_Ref{nullptr, p.free_materials[0].name, 76, 30}; }, name_typed.c_str(), "", true},
         {"a", "enter"},
         platte.c_str(),
         99},
        // A remark padded with blanks to the field's 30 (as the default and
        // files hold it): what is typed behind it follows it, up to 30.
        {{"Bemerkung mit Leerzeichen aufgefuellt",
          [&] {
              wind_row();
              std::snprintf(p.load_cases[1].remark, sizeof p.load_cases[1].remark, "%-30s", "Windscheibe Achse 4");
          },
          main_sheet, remark, remark, "-Nord-Sued-Ost-West", "", false},
         {"end", "a", "enter"},
         "Windscheibe Achse 4-Nord-Sued-",
         30},
        {{"Bemerkung zu lang, Esc", long_remark, main_sheet, remark, remark, "", "", false},
         {"esc"},
         "Windlast-aus-Ost-und-West-Achse",
         0,
         31},
        {{"Bemerkung zu lang, Enter", long_remark, main_sheet, remark, remark, "", "", false},
         {"enter"},
         "Windlast-aus-Ost-und-West-Achs",
         0,
         31},
    };
    for (const Text_Case& t : cases) {
        SCOPED_TRACE(t.sheet.name);
        Find_Target(t.sheet);
        if (HasFatalFailure()) return;
        const int tabs = Tabs_To_Target, x = Target_X, y = Target_Y;
        const Sequence q{"", t.keys, 'a', 'o'};
        // A text given is edited by a click; typing on the focused field
        // starts with a character, which replaces the text.
        for (bool click : {false, true}) {
            if (!click && std::strcmp(t.keys[0], "a") != 0) continue;
            SCOPED_TRACE(click ? "Klick" : "Tasten");
            std::string old_first, old_second;
            const auto [first, second] = Run(t.sheet, q, click, tabs, x, y, &old_first, &old_second);
            EXPECT_EQ(first, t.kept);
            const std::string full = "Hinweis: Der Text kann höchstens " + std::to_string(t.capacity) +
                                     " Zeichen lang sein; weitere Zeichen werden nicht übernommen.";
            EXPECT_EQ(Count_Of(said, "Hinweis:"), 1) << said;
            if (t.capacity) {
                EXPECT_EQ(Count_Of(said, full), 1) << said;
            }
            if (t.cut_from) {
                EXPECT_EQ(Count_Of(said, "Hinweis: Der Text hat " + std::to_string(t.cut_from) +
                                             " Zeichen; das Feld kann höchstens 30 aufnehmen"),
                          1)
                    << said;
            }
        }
    }
}

}  // namespace
