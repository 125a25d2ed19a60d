// Shared generation scheme of the assistant's templates: run state, object
// creation through the actions library's constructors, alternative groups.
#include "nachweise/assistant/assist_scheme.h"

#include <cmath>
#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_pages.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "support/txtkey.h"

namespace {

struct Run_State {
    int group = 0;          // last group formed, 0..10
    int action_number = 0;  // numbers of this run
    int loadcase_number = 0;
    int imperfection_number = 0;  // running n of "Imperfektion (n)"
    bool stopped = false;
    int imperfection_base = 0;  // highest imperfection number before the run
};
Run_State Run;

constexpr int COUNT_BOUND = 100000;
int Editable = 1;

}  // namespace

int Assist_Count(double answer) {
    if (!(answer > 0.0)) return 0;  // also NaN
    if (answer >= COUNT_BOUND) return COUNT_BOUND;
    return static_cast<int>(std::ceil(answer));
}

int Assist_Lane_Count(double answer) {
    const int n = Assist_Count(answer);
    return n > ASSIST_LANE_ROOM ? ASSIST_LANE_ROOM : n;
}

void Assist_Begin_Run() {
    // The assistant opens on a structure without actions, but load cases
    // without an action and imperfections may be there already: their ids
    // and numbers are never issued twice.
    if (!Einw_Action_List.head) Einw_Last_Action_Id = 0;
    if (!Einw_Loadcase_List.head) Einw_Last_Loadcase_Id = 0;
    Run = {0, Einw_Next_Action_Number() - 1, Einw_Next_Loadcase_Number() - 1, 0, false};
    Run.imperfection_base = Einw_Next_Imperfection_Number() - 1;
}

bool Assist_Run_Stopped() { return Run.stopped; }

void Assist_Forget_Run() { Run = Run_State{}; }

Einw_Action* Assist_Add_Action(const char* name, int kind, int category) {
    if (Run.stopped) return nullptr;
    Einw_Action* a = Einw_New_Action();
    if (!a) {
        Run.stopped = true;
        return nullptr;
    }
    Einw_Store_Name(a->name, EINW_NAME_WIDTH, name);
    a->id = Einw_Issue_Action_Id();
    a->number = ++Run.action_number;
    a->kind = kind;
    a->category = category;
    a->open_state = EINW_OPEN;
    a->tree_item = nullptr;
    return a;
}

Einw_Folder* Assist_Add_Folder(const char* name, Einw_Action* action, int type) {
    if (Run.stopped) return nullptr;
    Einw_Folder* f = Einw_New_Folder();
    if (!f) {
        Run.stopped = true;
        return nullptr;
    }
    Einw_Store_Name(f->name, EINW_FOLDER_NAME_WIDTH, name);
    f->type = type;
    f->bridge_category = 0;
    f->open_state = EINW_OPEN;
    f->parent = nullptr;
    f->action = action;
    f->tree_item = nullptr;
    return f;
}

int Assist_Form_Group(const char* text) {
    if (Run.group < EINW_GROUP_COUNT) ++Run.group;
    Einw_Set_Group_Name(static_cast<unsigned>(Run.group - 1), Txt_Pad_Static(text, EINW_GROUP_TEXT_WIDTH));
    return Run.group;
}

void Assist_Add_Loadcases(Einw_Action* action, Einw_Folder* folder, int count, const char* format, int first,
                          bool two, int group_letter) {
    for (int k = 1; k <= count && !Run.stopped; ++k) {
        Einw_Loadcase* l = Einw_New_Loadcase();
        if (!l) {
            Run.stopped = true;
            return;
        }
        char name[64];
        if (two)
            std::snprintf(name, sizeof name, format, first, k);
        else
            std::snprintf(name, sizeof name, format, k);
        Einw_Store_Name(l->name, EINW_NAME_WIDTH, name);
        l->id = Einw_Issue_Loadcase_Id();
        l->number = ++Run.loadcase_number;
        l->group_mode = group_letter > 0 ? EINW_GROUP_ALTERNATIVE : EINW_GROUP_ADDITIVE;
        l->group_letter = group_letter > 0 ? group_letter : 1;
        l->folder = folder;
        l->action = action;
        l->tree_item = nullptr;
    }
}

void Assist_Add_Block(double answer, const char* name, int kind, int category, const char* format,
                      const char* group_text) {
    const int count = Assist_Count(answer);
    if (count <= 0) return;
    Einw_Action* a = Assist_Add_Action(name, kind, category);
    if (!a) return;
    const int letter = group_text ? Assist_Form_Group(group_text) : 0;
    Assist_Add_Loadcases(a, nullptr, count, format, 0, false, letter);
}

void Assist_Add_Imperfections(double answer) {
    const int count = Assist_Count(answer);
    for (int n = 1; n <= count && !Run.stopped; ++n) {
        Einw_Imperfection* m = Einw_New_Imperfection();
        if (!m) {
            Run.stopped = true;
            return;
        }
        char name[32];
        std::snprintf(name, sizeof name, "Imperfektion (%d)", n);
        Einw_Store_Name(m->name, EINW_NAME_WIDTH, name);
        m->number = Run.imperfection_base + ++Run.imperfection_number;
        m->id = Einw_Issue_Imperfection_Id();
        // The constructor's manual type, eigenmode, eccentricity and creep
        // coefficient stay.
    }
}

void Assist_Add_Roof_Snow_Wind(const Assist_Roof_Snow_Wind& a, const char* roof_group_text) {
    Assist_Add_Block(a.roof, "Dachlasten", 2, 6, "Dachlast (%d)", a.roof_alternative ? roof_group_text : nullptr);
    Assist_Add_Block(a.snow, "Schneelasten", 2, 7, "Schneelast (%d)",
                     a.snow_alternative ? "unterschiedliche Schneefelder" : nullptr);
    Assist_Add_Block(a.wind, "Windlasten", 2, 8, "Windlast (%d)",
                     a.wind_alternative ? "unterschiedliche Windrichtungen" : nullptr);
}

void Assist_End_Run(int view_norm) {
    Einw_Derive_Kled_Classes();
    Einw_Set_View_Norm(view_norm, Einw_Imperfection_Types);
}

bool Assist_Imperfections_Offered() {
    return !(Einw_Pages.flags & EINW_OPT_NO_IMPERFECTIONS) && Einw_Imperfection_Types != 0;
}

int Assist_Label_Font(const char* text, int x, int font, int limit) {
    const int flags = font & ~0xFFFF;
    int face = font & 0xFFFF;
    for (int narrower : {FONT_NOTE, FONT_SMALL})
        if (x + Area_Text_Width_In_Font(text, face | flags) > limit &&
            Area_Text_Width_In_Font(text, narrower | flags) < Area_Text_Width_In_Font(text, face | flags))
            face = narrower;
    return face | flags;
}

int Assist_Page_Label(int area, int x, int y, const char* text, int font, int colour, int limit) {
    const int used = Assist_Label_Font(text, x, font, limit);
    Area_Add_Text(area, x, y, text, used, colour, 0);
    return used;
}

void Assist_Page_Header(int area) {
        const char* first = "Bitte geben Sie die Anzahl der Lastfälle für die"_cp;
    const int font = Assist_Page_Label(area, 7, 25, first, ASSIST_FONT, BLACK_CI, ASSIST_PAGE_RIGHT);
    Area_Add_Text(area, 7 + Area_Text_Width_In_Font("Bitte geben Sie die ", font), 25, "Anzahl der Lastfälle"_cp, font,
                  BLACK_CI, 0);
    Assist_Page_Label(area, 7, 41, "unterschiedlichen Einwirkungstypen ein.", ASSIST_FONT, BLACK_CI, ASSIST_PAGE_RIGHT);
}

Assist_Page_Colours Assist_Colours() {
    return {BLACK_CI, Nearest_Color_Index(0, 0, 220), Nearest_Color_Index(0, 170, 0),
            Nearest_Color_Index(220, 0, 0)};
}

void Assist_Page_Field(int area, int x, int y, double* field, const char* format) {
    Area_Add_Number_Field(area, x, y, field, format, ASSIST_FONT, BLACK_CI, &Editable);
}

void Assist_Page_Row(int area, int y, const char* label, int font, int colour, double* field, int limit) {
    Assist_Page_Label(area, 60, y, label, font, colour, limit);
    if (field) Assist_Page_Field(area, 16, y, field, "%3.0f");
}

void Assist_Page_Switch(int area, int x, int y, int colour, int* state) {
    Area_Add_Check_Box(area, x, y, "alternativ", ASSIST_FONT, colour, state, &Editable);
}
