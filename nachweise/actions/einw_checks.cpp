// The five consistency checks of the load structure and their silent run.
// Findings are lines in four styles: warnings (bold), messages, green status
// lines and indented teal hints.
#include "nachweise/actions/einw_checks.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_handover.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_sheet.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "support/strtool.h"

namespace {

// The colours of the state check, looked up in the palette at their first
// use.
struct Colour_State {
    int teal = BLACK_CI;
    int green = BLACK_CI;
    bool resolved = false;
};
Colour_State Colours;

// Where the state-check sheet stood last (unset: the screen's centre).
Einw_Sheet_Centre Check_Centre = {false, 0, 0};

void Resolve_Colours() {
    Colours.teal = Nearest_Color_Index(30, 160, 180);
    Colours.green = Nearest_Color_Index(0, 120, 0);
    Colours.resolved = true;
}

void Ensure_Colours() {
    if (!Colours.resolved) Resolve_Colours();
}

void Warning(int area, int* y, const std::string& text) {
    Area_Add_Text(area, 10, *y, text.c_str(), AREA_FONT_STANDARD | AREA_FONT_BOLD, BLACK_CI, 0);
    *y += 15;
}

void Message(int area, int* y, const std::string& text) {
    Area_Add_Text(area, 10, *y, text.c_str(), AREA_FONT_STANDARD, BLACK_CI, 0);
    *y += 15;
}

void Status(int area, int* y, const char* title) {
    std::string line = title;
    line += "  ";
    line += '\x06';
    Area_Add_Text(area, 10, *y, line.c_str(), AREA_FONT_STANDARD, Colours.green, 0);
    *y += 20;
}

// Two or three hint lines; y advances by 30 resp. 40.
void Hints(int area, int* y, const char* a, const char* b, const char* c = nullptr) {
    const int font = AREA_FONT_STANDARD + 2;
    Area_Add_Text(area, 25, *y - 2, a, font, Colours.teal, 0);
    Area_Add_Text(area, 25, *y + 10, b, font, Colours.teal, 0);
    if (c) Area_Add_Text(area, 25, *y + 22, c, font, Colours.teal, 0);
    *y += c ? 40 : 30;
}

template <class T>
bool Numbered_From_One(const T* head) {
    int expected = 1;
    for (const T* o = head; o; o = o->next)
        if (o->number != expected++) return false;
    return true;
}

std::string Format(const char* pattern, int a, const std::string& b) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, a, b.c_str());
    return buffer;
}

}  // namespace

int Einw_Check_Numbering(int area, int* y) {
    Ensure_Colours();
    int failed = 0;
    if (!Numbered_From_One(Einw_Action_List.head)) {
        Message(area, y, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++failed;
    }
    if (!Numbered_From_One(Einw_Loadcase_List.head)) {
        Message(area, y, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++failed;
    }
    if (!Numbered_From_One(Einw_Imperfection_List.head)) {
        Message(area, y, "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++failed;
    }
    if (failed)
        Hints(area, y, "Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
              "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß"_cp,
              "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."_cp);
    else
        Status(area, y, "Numerierung der Lastobjekte");
    return failed;
}

int Einw_Check_Actions_Without_Loadcases(int area, int* y) {
    Ensure_Colours();
    int found = 0;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        bool used = false;
        for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l && !used; l = l->next) used = l->action == a;
        if (used) continue;
        Message(area, y, Format("Der Einwirkung %d: \"%s\" sind keine Lastfälle zugeordnet."_cp, a->number, Str_Trim_Right(a->name)));
        ++found;
    }
    if (found)
        Hints(area, y, "Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei",
              "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."_cp);
    else
        Status(area, y, "Einwirkungen");
    return found;
}

int Einw_Check_Loadcase_Assignments(int area, int* y) {
    Ensure_Colours();
    int found = 0;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->action) continue;
        Message(area, y, Format("Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", l->number, Str_Trim_Right(l->name)));
        ++found;
    }
    if (found)
        Hints(area, y, "Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
              "Führen der Nachweise unberücksichtigt."_cp);
    if (Einw_Settings.has_loads) {
        int without = 0;
        for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
            if (l->has_loads != 0) continue;
            Message(area, y, Format("Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.", l->number, Str_Trim_Right(l->name)));
            ++without;
        }
        if (without) *y += 5;
        found += without;
    }
    if (!found) Status(area, y, "Lastfälle"_cp);
    return found;
}

int Einw_Check_Alternative_Groups(int area, int* y) {
    Ensure_Colours();
    int found = 0;
    int members[EINW_GROUP_COUNT] = {};
    int action_position[EINW_GROUP_COUNT] = {};
    bool mixed[EINW_GROUP_COUNT] = {};
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->group_mode != 2 || l->folder || !l->action) continue;
        if (l->group_letter < 1 || l->group_letter > static_cast<int>(EINW_GROUP_COUNT)) {
            char text[128];
            std::snprintf(text, sizeof text, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.", l->number);
            Warning(area, y, text);
            ++found;
            continue;
        }
        const int g = l->group_letter - 1;
        int position = 0, i = 1;
        for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next, ++i)
            if (a == l->action) {
                position = i;
                break;
            }
        if (++members[g] == 1)
            action_position[g] = position;
        else if (position == 0 || position != action_position[g])
            mixed[g] = true;
    }
    int singles = 0;
    for (unsigned g = 0; g < EINW_GROUP_COUNT; ++g) {
        if (members[g] != 1) continue;
        char text[128];
        std::snprintf(text, sizeof text, "die alternative Lastgruppe %c enthält nur einen Lastfall."_cp, 'A' + g);
        Message(area, y, text);
        ++singles;
    }
    if (singles)
        Hints(area, y, "Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält"_cp,
              "sich dieser (mangels Alternativen) wie ein additiver Lastfall.");
    int mixes = 0;
    for (unsigned g = 0; g < EINW_GROUP_COUNT; ++g) {
        if (!mixed[g]) continue;
        char text[160];
        std::snprintf(text, sizeof text, "Lastfälle der alternativen Lastgruppe %c gehören zu unterschiedlichen Einwirkungen."_cp,
                      'A' + g);
        Warning(area, y, text);
        ++mixes;
    }
    if (mixes)
        Hints(area, y, "Lastfälle derselben alternativen Lastgruppe müssen immer"_cp,
              "auch derselben Einwirkung zugeordnet sein.");
    found += singles + mixes;
    if (!found) Status(area, y, "alternative Lastfallgruppen");
    return found;
}

int Einw_Check_Imperfections(int area, int* y) {
    Ensure_Colours();
    if (Einw_Imperfection_Types == 0) return 0;
    int found = 0;
    bool missing_case = false;
    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) {
        if (m->type != 2) continue;
        char text[160];
        if (m->entry_count <= 0 || !m->entries) {
            std::snprintf(text, sizeof text, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", m->number);
            Warning(area, y, text);
            ++found;
            continue;
        }
        for (int e = 0; e < m->entry_count; ++e) {
            bool exists = false;
            for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l && !exists; l = l->next)
                exists = l->number == m->entries[e].loadcase;
            if (exists) continue;
            std::snprintf(text, sizeof text, "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                          m->number, m->entries[e].loadcase);
            Warning(area, y, text);
            ++found;
            missing_case = true;
        }
    }
    if (missing_case)
        Hints(area, y, "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
              "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."_cp);
    if (!found) Status(area, y, "Imperfektionen");
    return found;
}

int Einw_Check_Silent(int area, int* y) {
    Einw_Refresh_Has_Loads();
    Resolve_Colours();
    int found = Einw_Check_Numbering(area, y);
    found += Einw_Check_Actions_Without_Loadcases(area, y);
    found += Einw_Check_Loadcase_Assignments(area, y);
    found += Einw_Check_Alternative_Groups(area, y);
    found += Einw_Check_Imperfections(area, y);
    Einw_Warn_Loadcase_Limit();
    return found;
}

void Einw_Draw_Check_Legend(int area) {
    Resolve_Colours();
    const int yellow = Nearest_Color_Index(255, 255, 0);
    Area_Add_Bitmap(area, "checkpic.bmp", 8, 15, 80, 70, yellow);
    Area_Add_Text(area, 70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)"_cp,
                  AREA_FONT_STANDARD | AREA_FONT_BOLD, BLACK_CI, 0);
    Area_Add_Text(area, 80, 35, "normal gesetzte Meldungen (weisen auf aussergewöhnliche Zustände hin)"_cp,
                  AREA_FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, 90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)"_cp,
                  AREA_FONT_STANDARD, Colours.green, 0);
    Area_Add_Text(area, 100, 63, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)"_cp,
                  AREA_FONT_STANDARD + 2, Colours.teal, 0);
    Area_Add_Line(area, 10, 73, 510, 73, BLACK_CI);
}

void Einw_Draw_All_Clear(int area, int y) {
    Resolve_Colours();
    Area_Add_Text(area, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt."_cp,
                  AREA_FONT_STANDARD | AREA_FONT_BOLD, Colours.green, 0);
}

void Einw_Show_State_Check() {
    const int width = NPIXEL_X <= 564 ? NPIXEL_X - 15 : 550;
    const int height = NPIXEL_Y <= 364 ? NPIXEL_Y - 15 : 350;
    Einw_Run_Area_Sheet(&Check_Centre, width, height, "Überprüfung des aktuellen Zustandes"_cp, [](int area) {
        Einw_Draw_Check_Legend(area);
        int y = 105;
        int found = Einw_Check_Numbering(area, &y);
        found += Einw_Check_Actions_Without_Loadcases(area, &y);
        found += Einw_Check_Loadcase_Assignments(area, &y);
        found += Einw_Check_Alternative_Groups(area, &y);
        found += Einw_Check_Imperfections(area, &y);
        if (found == 0) Einw_Draw_All_Clear(area, y);
    });
}

void Einw_Forget_Check_Colours() { Colours = Colour_State{}; }

void Einw_Forget_Check_Place() { Check_Centre = {false, 0, 0}; }
