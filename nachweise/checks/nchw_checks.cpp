// The four consistency checks of the checks library, their silent run and
// the status sheet. Findings are lines in four styles: warnings (bold),
// messages, green status lines and small teal hints, each at x = 10.
#include "nachweise/checks/nchw_checks.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_checks.h"
#include "nachweise/actions/einw_sheet.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_state.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

int Teal = BLACK_CI;
int Green = BLACK_CI;

void Resolve_Colours() {
    Teal = Nearest_Color_Index(30, 160, 180);
    Green = Nearest_Color_Index(0, 120, 0);
}

// One line at x = 10; y advances by 15. Nothing is written for a negative area.
__attribute__((format(printf, 5, 6))) void Line(int area, int* y, int font, int colour, const char* pattern, ...) {
    char text[320];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    if (area >= 0) Area_Add_Text(area, 10, *y, text, font, colour, 0);
    *y += 15;
}

constexpr int WARNING_FONT = AREA_FONT_STANDARD | AREA_FONT_BOLD;
constexpr int MESSAGE_FONT = AREA_FONT_STANDARD;
constexpr int HINT_FONT = FONT_SMALL;

// The status line of a checker that found nothing; returns 0.
int Status(int area, int* y, const char* title) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %c", title, 6);
    if (area >= 0) Area_Add_Text(area, 10, *y, text, AREA_FONT_STANDARD, Green, 0);
    *y += 20;
    return 0;
}

// The end of a checker: its status line when it found nothing, else 5 pixels
// below its last line.
int Finish(int area, int* y, const char* title, int found) {
    if (found == 0) return Status(area, y, title);
    *y += 5;
    return found;
}

bool Has_Objects_Listed(const int* list) { return list && list[0] > 0; }

int Check_One_Check(const Nchw_Check& c, int area, int* y) {
    if (!(c.flags & 1)) {
        Line(area, y, MESSAGE_FONT, BLACK_CI, "Der Nachweis %d ist deaktiviert.", c.number);
        return area >= 0 ? 1 : 0;
    }
    int found = 0;
    const bool has_collectives = c.lkom_count > 0 || c.genrule_count > 0;
    if (c.extr_count > 0) {
        if (Nchw_Use_Extr_Rules == 0 && !has_collectives) {
            Line(area, y, WARNING_FONT, BLACK_CI, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.", c.number);
            Line(area, y, HINT_FONT, Teal, "%s",
                 "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
            ++found;
        }
    } else if (!has_collectives) {
        Line(area, y, WARNING_FONT, BLACK_CI,
             "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.", c.number);
        ++found;
    }
    const Nchw_Check_Type* type = c.type;
    const int kinds = type ? type->object_kind_count : 0;
    if (kinds <= 0 || kinds > NCHW_MAX_OBJECT_KINDS) return found;
    int with_objects = 0;
    for (int k = 0; k < kinds; ++k) {
        if (c.selection_mode[k] == 0) {
            ++with_objects;
        } else if (c.selection_mode[k] == 2) {
            if (Has_Objects_Listed(c.object_list[k])) {
                ++with_objects;
            } else {
                Line(area, y, WARNING_FONT, BLACK_CI, "Dem Nachweis %d sind keine %s zugeordnet.", c.number,
                     type->object_kind_name[k]);
                ++found;
            }
        }
    }
    if (with_objects == 0) {
        Line(area, y, WARNING_FONT, BLACK_CI, "Der Nachweis %d wird mit 0 Objekten geführt."_cp, c.number);
        ++found;
    }
    return found;
}

int Check_One_Extr(const Nchw_Check& c, const Nchw_Extr& e, int area, int* y) {
    int found = 0;
    if (e.row_count <= 0 || !e.rows) {
        Line(area, y, WARNING_FONT, BLACK_CI, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.", c.number,
             e.number);
        ++found;
    }
    if (e.table_mode != 2) return found;
    const bool loadcases = e.basis[0] == NCHW_BASIS_LOADCASES;
    for (int i = 0; e.rows && i < e.row_count; ++i) {
        const int number = e.rows[i].number;
        if (loadcases ? Nchw_Find_Loadcase_Item(number) != nullptr : Nchw_Find_Action_Item(number) != nullptr)
            continue;
        Line(area, y, WARNING_FONT, BLACK_CI,
             loadcases ? "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht."
                       : "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.",
             c.number, e.number, number);
        ++found;
    }
    int count = 0;
    Nchw_Factor_Record* standard = Nchw_Get_Check_Factor_Records(&c, &count, nullptr, nullptr, nullptr, nullptr);
    const int differs = Nchw_Compare_Factor_Records(e.rows, e.rows ? e.row_count : 0, standard, standard ? count : 0);
    Nchw_Free_Block(standard);
    if (differs) {
        Line(area, y, MESSAGE_FONT, BLACK_CI,
             "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.", c.number, e.number);
        if (area >= 0) ++found;
    }
    return found;
}

// "A".."J" for the groups 1..10; the number of a folder's group (11 and up).
void Group_Name(int group, char* text, int size) {
    if (group >= 1 && group <= 10)
        std::snprintf(text, static_cast<std::size_t>(size), "%c", 'A' + group - 1);
    else
        std::snprintf(text, static_cast<std::size_t>(size), "%d", group);
}

int Check_One_Lkom(const Nchw_Check& c, const Nchw_Lkom& l, int area, int* y) {
    int found = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) Nchw_Loadcase_Table.rows[i].spare = 0;
    int imperfections = 0;
    if (l.entry_count <= 0 || !l.entries) {
        Line(area, y, MESSAGE_FONT, BLACK_CI, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.", c.number,
             l.number);
        ++found;
    } else {
        for (int i = 0; i < l.entry_count; ++i) {
            const int number = l.entries[i].loadcase;
            if (number > 0) {
                if (Nchw_Loadcase_Item* lc = Nchw_Find_Loadcase_Item(number)) {
                    ++lc->spare;
                    continue;
                }
                Line(area, y, WARNING_FONT, BLACK_CI, "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.",
                     c.number, l.number, number);
            } else if (number < 0) {
                if (Nchw_Find_Imperfection_Item(-number)) {
                    ++imperfections;
                    continue;
                }
                Line(area, y, WARNING_FONT, BLACK_CI,
                     "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.", c.number, l.number,
                     number);
            } else {
                Line(area, y, WARNING_FONT, BLACK_CI, "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.",
                     c.number, l.number);
            }
            ++found;
        }
    }
    const bool exempt = !c.type || c.type->code == 989;
    std::vector<int> groups;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        const Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
        if (lc.spare == 0 && !exempt && lc.action_row && lc.action_row->kind == 1) {
            Line(area, y, MESSAGE_FONT, BLACK_CI,
                 "Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht aufgeführt."_cp, c.number,
                 l.number, lc.number);
            ++found;
        }
        if (lc.spare > 1) {
            Line(area, y, MESSAGE_FONT, BLACK_CI, "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt."_cp,
                 c.number, l.number, lc.number);
            ++found;
        }
        if (lc.spare >= 1 && lc.group >= 1) {
            if (static_cast<int>(groups.size()) <= lc.group) groups.resize(static_cast<std::size_t>(lc.group) + 1, 0);
            ++groups[static_cast<std::size_t>(lc.group)];
        }
    }
    for (std::size_t g = 1; g < groups.size(); ++g) {
        if (groups[g] <= 1) continue;
        char name[16];
        Group_Name(static_cast<int>(g), name, sizeof name);
        Line(area, y, MESSAGE_FONT, BLACK_CI,
             "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe %s aufgeführt."_cp, c.number,
             l.number, name);
        ++found;
    }
    if (imperfections > 1) {
        Line(area, y, MESSAGE_FONT, BLACK_CI,
             "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt.", c.number, l.number);
        ++found;
    }
    return found;
}

}  // namespace

int Nchw_Check_Checks(int area, int* y) {
    int found = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) found += Check_One_Check(*c, area, y);
    return Finish(area, y, "Nachweise", found);
}

int Nchw_Check_Extr_Rules(int area, int* y) {
    int found = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        for (const Nchw_Extr* e = c->extr_head; e; e = e->next) found += Check_One_Extr(*c, *e, area, y);
    return Finish(area, y, "Extremierungen", found);
}

int Nchw_Check_Lkoms(int area, int* y) {
    // The spare ints count the occurrences; the selection list's values in
    // them are given back afterwards.
    std::vector<int> spares;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) spares.push_back(Nchw_Loadcase_Table.rows[i].spare);
    int found = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        for (const Nchw_Lkom* l = c->lkom_head; l; l = l->next) found += Check_One_Lkom(*c, *l, area, y);
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) Nchw_Loadcase_Table.rows[i].spare = spares[static_cast<std::size_t>(i)];
    return Finish(area, y, "Lastkollektive", found);
}

int Nchw_Check_Objects(int area, int* y) {
    int found = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        const Nchw_Check_Type* type = c->type;
        const int kinds = type ? type->object_kind_count : 0;
        for (int k = 0; k < kinds && k < NCHW_MAX_OBJECT_KINDS; ++k) {
            const int* list = c->object_list[k];
            if (c->selection_mode[k] != 2 || !Has_Objects_Listed(list)) continue;
            for (int i = 1; i <= list[0]; ++i) {
                if (Nchw_Object_Exists(list[i], type->object_kind_index[k])) continue;
                Line(area, y, WARNING_FONT, BLACK_CI, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.", c->number,
                     list[i], type->object_kind_name[k]);
                ++found;
            }
        }
    }
    return Finish(area, y, "Nachweisobjekte", found);
}

int Nchw_Check_Silent(int area, int* y) {
    Resolve_Colours();
    int found = Nchw_Check_Checks(area, y);
    found += Nchw_Check_Extr_Rules(area, y);
    found += Nchw_Check_Lkoms(area, y);
    found += Nchw_Check_Objects(area, y);
    Nchw_Warn_Lkom_Limit();
    return found;
}

void Nchw_Show_Check_Status() {
    static Einw_Sheet_Centre centre = {false, 0, 0};
    const int width = NPIXEL_X <= 574 ? NPIXEL_X - 15 : 560;
    const int height = NPIXEL_Y <= 364 ? NPIXEL_Y - 15 : 350;
    Einw_Run_Area_Sheet(&centre, width, height, "Überprüfung des aktuellen Zustandes"_cp, [](int area) {
        Resolve_Colours();
        Einw_Draw_Check_Legend(area);
        int y = 105;
        int found = Nchw_Check_Checks(area, &y);
        found += Nchw_Check_Extr_Rules(area, &y);
        found += Nchw_Check_Lkoms(area, &y);
        found += Nchw_Check_Objects(area, &y);
        if (found == 0) Einw_Draw_All_Clear(area, y);
    });
}
