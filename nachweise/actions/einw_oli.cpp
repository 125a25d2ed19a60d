// Output-list text of the load structure: group table and stripe graphic
// written as the output writer's control and opcode lines.
#include "nachweise/actions/einw_oli.h"

#include <cstring>
#include <string>

#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_texts.h"
#include "platform/cp437.h"
#include "support/txtkey.h"
#include "support/util.h"

namespace {

constexpr int MAX_LEVELS = 29;
int Levels[MAX_LEVELS];
int Level_Count = 0;
char Mode_Text[80];

const char* const Bridge_Names[27] = {
    "Eigengewicht G1", "Eigengewicht G2", "Eigengewicht G3", "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund", "Vorspannung mit nachträgl. Verbund"_cp, "wahrscheinliche Stützensenkung"_cp,
    "mögliche Stützensenkung"_cp, "Lagerwechsel", "alt. gleichmäßige Temperatur"_cp, "alt. ungleichmäßige Temperatur"_cp,
    "alternative Windlast", "Restflächenlast (p=3.0 kN/m2)"_cp, "Gehwegflächenlast (p=5.0 kN/m2)"_cp, "alternative Spur",
    "Hauptspur", "Flächenüberlast einer Hauptspur"_cp, "Tandem-Stellung einer Hauptspur", "alternative Erdbebenlast",
    "alternative Sonderlast", "Fahrzeug LM3", "alternative Eisenbahnlasttypen", "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen", "alternative SW/2-Stellungen", "verbundlose Vorspannung", "externe Vorspannung"};

void Guide_Lines(FILE* f) {
    for (int i = 0; i < Level_Count; ++i)
        if (Levels[i] != 0) Util_Fprintf(f, " 1 %d 0 %d 58\n", Levels[i], Levels[i]);
}

void Connector(FILE* f, int x, bool last) {
    if (last)
        Util_Fprintf(f, " 1 %d 30 %d 58\n", x, x);
    else
        Util_Fprintf(f, " 1 %d  0 %d 58\n", x, x);
}

const char* Group_Text(const Einw_Loadcase* l) {
    static char text[40];
    if (l->group_mode == 2) {
        std::snprintf(text, sizeof text, "alternativ in Gruppe %c", static_cast<char>('A' + l->group_letter - 1));
        return text;
    }
    if (l->group_mode == 999) return "additiv (abschnittsweise aufzuteilen)";
    if (l->group_mode == 1) return "additiv";
    return "?????";
}

}  // namespace

const char* Einw_Bridge_Category_Name(int category) {
    return category >= 0 && category < 27 ? Bridge_Names[category] : " ??? ";
}

const char* Einw_Get_Folder_Mode_Text(const Einw_Folder* folder) {
    const char* text = "?????";
    if (!folder)
        text = "additiv";
    else if (folder->type == 0)
        text = "allgemein additiv";
    else if (folder->type == 1)
        text = "allgemein alternativ";
    else if (folder->type == 999)
        text = "additiv (abschnittsweise aufzuteilen)";
    else if (folder->type == 2) {
        std::snprintf(Mode_Text, sizeof Mode_Text, "%s%s", "Brückenbau: "_cp, Einw_Bridge_Category_Name(folder->bridge_category));
        return Mode_Text;
    }
    std::snprintf(Mode_Text, sizeof Mode_Text, "%s", text);
    return Mode_Text;
}

void Einw_Write_Folder_Graphic(FILE* f, Einw_Folder* folder, int x, int is_last) {
    if (!f || !folder) return;
    const void* last_child = nullptr;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (l->folder == folder) last_child = l;
    if (!last_child)
        for (const Einw_Folder* s = Einw_Folder_List.head; s; s = s->next)
            if (s->parent == folder) last_child = s;

    Txt_Put_Line(f, "58 58");
    Util_Fprintf(f, "27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n", x);
    Txt_Put_Line(f, "7 4");
    Util_Fprintf(f, " 2 %d 16 «%s»\n"_cp, x + 90, folder->name);
    Util_Fprintf(f, " 2 %d 16 «%s»\n"_cp, x + 91, folder->name);
    const std::string parent_mode = Einw_Get_Folder_Mode_Text(folder->parent);
    Util_Fprintf(f, " 2 900 16 «%s»\n"_cp, parent_mode.c_str());
    Util_Fprintf(f, " 2 901 16 «%s»\n"_cp, parent_mode.c_str());
    Guide_Lines(f);
    Connector(f, x - 20, is_last != 0);
    Util_Fprintf(f, " 1 %d 30 %d 30\n", x - 20, x);
    Txt_Put_Line(f, "0");

    const bool pushed = Level_Count < MAX_LEVELS;
    if (pushed) Levels[Level_Count++] = x + 25;
    for (Einw_Folder* s = Einw_Folder_List.head; s; s = s->next) {
        if (s->parent != folder) continue;
        const bool last = s == last_child;
        if (last && pushed) Levels[Level_Count - 1] = 0;
        Einw_Write_Folder_Graphic(f, s, x + 45, last);
    }
    if (pushed) --Level_Count;

    const std::string mode = Einw_Get_Folder_Mode_Text(folder);
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->folder != folder) continue;
        Txt_Put_Line(f, "58 58");
        Util_Fprintf(f, "27 %d 53 %%FONT%%\\LOADCASE.OCM\n", x + 45);
        Txt_Put_Line(f, "7 4");
        Util_Fprintf(f, " 2 %d 16 «%d: %s»\n"_cp, x + 135, l->number, l->name);
        Util_Fprintf(f, " 2 900 16 «%s»\n"_cp, mode.c_str());
        Guide_Lines(f);
        Connector(f, x + 25, l == last_child);
        Util_Fprintf(f, " 1 %d 30 %d 30\n", x + 25, x + 45);
        Txt_Put_Line(f, "0");
    }
}

void Einw_Write_Structure_Output(FILE* f) {
    if (!f) return;
    Einw_Derive_Kled_Classes();
    bool table = false;
    for (unsigned g = 0; g < static_cast<unsigned>(EINW_GROUP_COUNT); ++g) {
        const char* slot = Einw_Get_Group_Name(g);
        const char* text = std::strlen(slot) > 3 ? slot + 3 : "";
        if (!*text) continue;
        if (!table) {
            Txt_Put_Line(f, "#SHOWTABLE");
            Txt_Put_Line(f, " 0 1 0");
            Txt_Put_Line(f, " Bezeichnungen der alternativen Gruppen");
            Txt_Put_Line(f, " 1 0 -1 -1 1");
            Txt_Put_Line(f, " 7");
            Txt_Put_Line(f, " Gruppe  Bezeichnung");
            table = true;
        }
        Util_Fprintf(f, "    %c    %s\n", static_cast<char>('A' + g), text);
    }
    if (table) {
        Txt_Put_Line(f, "#END_OF_TEXT");
        Txt_Put_Line(f, "");
    }
    Txt_Put_Line(f, "#STRIPEGRAFIC");
    Txt_Put_Line(f, "1 0 4");
    Txt_Put_Line(f, " Beschreibung der Belastungsstruktur");
    Txt_Put_Line(f, " ");
    Txt_Put_Line(f, " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle zueinander in einer Baumstruktur dargestellt. Auf der"_cp);
    Txt_Put_Line(f, " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten zugeordnet angegeben. Ein Lastfallordner entspricht"_cp);
    Txt_Put_Line(f, " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann seinerseits wiederum additiv oder alternativ überlagert werden."_cp);
    Txt_Put_Line(f, "0 0 0");
    Txt_Put_Line(f, "-2");
    Txt_Put_Line(f, "0 2200 0 85");
    Txt_Put_Line(f, "7 4");
    Txt_Put_Line(f, " 2 0 46 «verwendete Symbole:»"_cp);
    Txt_Put_Line(f, "27 500 89 %FONT%\\EINWIRKUNG.OCM");
    Txt_Put_Line(f, " 2 590 46 «Einwirkung»"_cp);
    Txt_Put_Line(f, "27 860 87 %FONT%\\LCSEFOLDER.OCM");
    Txt_Put_Line(f, " 2 950 46 «Lastfallordner»"_cp);
    Txt_Put_Line(f, "27 1285 87 %FONT%\\LOADCASE.OCM");
    Txt_Put_Line(f, " 2 1360 46 «Lastfall»"_cp);
    Txt_Put_Line(f, "27 1550 89 %FONT%\\IMPRFOLDER.OCM");
    Txt_Put_Line(f, " 2 1640 46 «Imperfektionsfälle»"_cp);
    Txt_Put_Line(f, " 1 0 15 2200 15");
    Txt_Put_Line(f, "0");

    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        const void* last_child = nullptr;
        for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
            if (l->action == a && !l->folder) last_child = l;
        if (!last_child)
            for (const Einw_Folder* s = Einw_Folder_List.head; s; s = s->next)
                if (s->action == a && !s->parent) last_child = s;
        Txt_Put_Line(f, "65 260");
        Txt_Put_Line(f, "27 0 59 %FONT%\\EINWIRKUNG.OCM");
        Txt_Put_Line(f, "7 4");
        Util_Fprintf(f, " 2 90 16 «%d: %s»\n"_cp, a->number, a->name);
        Util_Fprintf(f, " 2 92 16 «%d: %s»\n"_cp, a->number, a->name);
        const char* type = Einw_Get_Action_Type_Text(a->kind, a->category);
        if (!type) type = "";
        Util_Fprintf(f, " 2 900 16 «%s»\n"_cp, type);
        Util_Fprintf(f, " 2 902 16 «%s»\n"_cp, type);
        Txt_Put_Line(f, "0");
        Level_Count = 1;
        Levels[0] = 25;
        for (Einw_Folder* s = Einw_Folder_List.head; s; s = s->next) {
            if (s->action != a || s->parent) continue;
            const bool last = s == last_child;
            if (last) Levels[0] = 0;
            Einw_Write_Folder_Graphic(f, s, 45, last);
        }
        for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
            if (l->action != a || l->folder) continue;
            Txt_Put_Line(f, "58 58");
            Txt_Put_Line(f, "27 45 53 %FONT%\\LOADCASE.OCM");
            Txt_Put_Line(f, "7 4");
            Util_Fprintf(f, " 2 135 16 «%d: %s»\n"_cp, l->number, l->name);
            Util_Fprintf(f, "2 900 16 «%s»\n"_cp, Group_Text(l));
            Connector(f, 25, l == last_child);
            Txt_Put_Line(f, " 1 25 30 45 30");
            Txt_Put_Line(f, "0");
        }
    }
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->action) continue;
        Txt_Put_Line(f, "58 58");
        Txt_Put_Line(f, "27 0 53 %FONT%\\LOADCASE.OCM");
        Txt_Put_Line(f, "7 4");
        Util_Fprintf(f, " 2 90 16 «%d: %s»\n"_cp, l->number, l->name);
        Txt_Put_Line(f, "2 900 16 «bleibt bei den Nachweisen unberücksichtigt»"_cp);
        Txt_Put_Line(f, "0");
    }
    if (Einw_Imperfection_List.head) {
        Txt_Put_Line(f, "58 58");
        Txt_Put_Line(f, "27 0 53 %FONT%\\IMPRFOLDER.OCM");
        Txt_Put_Line(f, "7 4");
        Txt_Put_Line(f, " 2 90 16 «Imperfektionsfälle»"_cp);
        Txt_Put_Line(f, " 2 92 16 «Imperfektionsfälle»"_cp);
        Txt_Put_Line(f, "0");
        for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) {
            Txt_Put_Line(f, "58 58");
            Txt_Put_Line(f, "27 45 53 %FONT%\\IMPERFEKTION.OCM");
            Txt_Put_Line(f, "7 4");
            Util_Fprintf(f, " 2 135 16 «%d: %s»\n"_cp, m->number, m->name);
            Connector(f, 25, m->next == nullptr);
            Txt_Put_Line(f, " 1 25 30 45 30");
            Txt_Put_Line(f, "0");
        }
    }
}
