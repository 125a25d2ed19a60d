// Output-list text of the check settings: explanations, then per active
// check its heading, service class, comment, options graphic, extremisation
// rules, collectives, generation rules and the call sequence of the
// objects hook.
#include "nachweise/checks/nchw_settings_oli.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/checks/nchw_ext_oli.h"
#include "nachweise/checks/nchw_lkom_oli.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_timber.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "output/oliwrite.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"
#include "support/comment_wrap.h"
#include "support/numtool.h"
#include "support/txtkey.h"
#include "support/util.h"

namespace {

// A stored name without its padding blanks.
template <std::size_t N>
std::string Unpadded(const char (&name)[N]) {
    std::size_t n = strnlen(name, N);
    while (n > 0 && name[n - 1] == ' ') --n;
    return std::string(name, n);
}

enum class Situation { Persistent, Accidental, Seismic };

// ---- Explanations -----------------------------------------------------------------------

void Explanations(FILE* f) {
    if (Nchw_Print_Bookmarks) OLI_setBookmark(f, 0, "Erläuterungen"_cp);
    Txt_Put_Line(f, "#SETFLAGS");
    Txt_Put_Line(f, "80");
    Txt_Put_Line(f, "");
    Txt_Put_Line(f, "");
    Txt_Put_Line(f, "#SHOWTABLE");
    Txt_Put_Line(f, " 0 1 0");
    Txt_Put_Line(f, " Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:"_cp);
    Txt_Put_Line(f, " 0 0 -1 -1 0");
    Txt_Put_Line(f, "  ψ╬H╬Tdom╬r   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    (Leiteinwirkung)"_cp);
    Txt_Put_Line(f, "  ψ╬H╬Tsub╬r   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    (Begleiteinwirkung)"_cp);
    Txt_Put_Line(f, "  γ╬H╬Tsup╬r   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen"_cp);
    Txt_Put_Line(f, "  γ╬H╬Tinf╬r   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen"_cp);
    Txt_Put_Line(f, "#END_OF_TEXT");
    Txt_Put_Line(f, "");

    // The annex named is the one whose values are in force: a chosen annex
    // that is missing or was read as damaged gave way to the recommended
    // values, and the list says so instead of naming it.
    const char* name = NAD_Chosen_Annex_In_Force() ? NAD_Get_Name() : "EC-Standardparameter";
    Txt_Put_Line(f, "");
    Txt_Put_Line(f, "#SHOWTABLE");
    Util_Fprintf(f, " 0 %d 0\n", name ? 5 : 2);
    Txt_Put_Line(f, "  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode."_cp);
    Txt_Put_Line(f, "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt"_cp);
    if (name) {
        Txt_Put_Line(f, "  ");
        Txt_Put_Line(f, "  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:"_cp);
        if (std::strcmp(name, "Deutschland") == 0)
            Txt_Put_Line(f, "  Der nationale Anhang \"Deutschland\" wird berücksichtigt."_cp);
        else if (std::strcmp(name, "EC-Standardparameter") == 0)
            Txt_Put_Line(f, "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt."_cp);
        else
            Util_Fprintf(f, "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird berücksichtigt.\n"_cp, name);
    }
    Txt_Put_Line(f, " 0 0 0 0 0");
}

// ---- Heading, service class, remark ------------------------------------------------------

void Write_Heading(FILE* f, const Nchw_Check* check, int running) {
    const std::string name = Unpadded(check->name);
    if (Nchw_Print_Bookmarks) {
        // The prefix and the name are texts, never formats.
        const std::string text = std::string(Nchw_Print_Heading_Prefix, strnlen(Nchw_Print_Heading_Prefix, sizeof Nchw_Print_Heading_Prefix)) + std::to_string(running) + " Nachweis " +
                                 std::to_string(check->number) + ": " + name;
        OLI_reserveSpaceCM(f, 5.0f);
        OLI_setBookmark(f, 16, text.c_str());
        Txt_Put_Line(f, "#SHOWTABLE");
        Txt_Put_Line(f, " 1 2 0");
        std::fputc(' ', f);
        Txt_Put_Line(f, text.c_str());
    } else {
        Txt_Put_Line(f, "#SHOWTABLE");
        Txt_Put_Line(f, " 1 2 0");
        Util_Fprintf(f, " Nachweis %d: %s\n", check->number, name.c_str());
    }
}

bool Has_Service_Class(int code) {
    switch (code) {
        case 121: case 122: case 123: case 124: case 125: case 221: case 222: case 224: case 225: return true;
        default: return false;
    }
}

void Write_Service_Class(FILE* f) {
    Txt_Put_Line(f, "#SHOWTABLE");
    Txt_Put_Line(f, " 0 1 0");
    Util_Fprintf(f, " Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n", Nchw_Service_Class + 1);
    Txt_Put_Line(f, " 0 0 0 0 0");
}

void Concrete_Line(FILE* f, int row, const char* tail) {
    Util_Fprintf(f, " Materialsicherheitsbeiwerte: γ╬\\C╬r = %.2f, γ╬\\S╬r = %.2f%s\n"_cp,
                 Num_Without_Negative_Zero(Nchw_Concrete_Factors[row][0]),
                 Num_Without_Negative_Zero(Nchw_Concrete_Factors[row][1]), tail);
}

// The concrete pair of the design situation, named unless persistent.
void Concrete_Situation_Line(FILE* f, Situation s) {
    if (s == Situation::Accidental)
        Concrete_Line(f, NCHW_CONCRETE_ACCIDENTAL, " (außergewöhnliche Bemessungssituation)"_cp);
    else if (s == Situation::Seismic)
        Concrete_Line(f, NCHW_CONCRETE_SEISMIC, " (Erdbeben-Bemessungssituation)");
    else
        Concrete_Line(f, NCHW_CONCRETE_PERSISTENT, "");
}

void Remark(FILE* f) {
    Txt_Put_Line(f, "#SHOWTEXT");
    Txt_Put_Line(f, " Bemerkung:");
    if (Nchw_Use_Extr_Rules) {
        Txt_Put_Line(f, " der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften"_cp);
        Txt_Put_Line(f, " noch Lastkollektive zugeordnet sind.");
    } else {
        Txt_Put_Line(f, " der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind."_cp);
    }
    Txt_Put_Line(f, "#END_OF_TEXT");
    Txt_Put_Line(f, "");
}

// ---- Options graphic ----------------------------------------------------------------------

int Option_Count(const Nchw_Check_Type* type) { return std::clamp(type->option_count, 0, NCHW_MAX_OPTIONS); }

// The stored value a radio button is compared with: the check's value at
// the first radio button of its group.
int Radio_Value(const Nchw_Check* check, int slot) {
    const Nchw_Check_Type* type = check->type;
    for (int i = 0; i < Option_Count(type); ++i)
        if (type->options[i].kind == 2 && type->options[i].group == type->options[slot].group)
            return check->options[i];
    return check->options[slot];
}

void Options_Graphic(FILE* f, const Nchw_Check* check) {
    const Nchw_Check_Type* type = check->type;
    const int count = Option_Count(type);
    Txt_Put_Line(f, "#SETFLAGS");
    Txt_Put_Line(f, "0");
    double t = 0.5;
    double highest = 0.5;
    for (int i = 0; i < count; ++i) {
        t += type->options[i].y_offset * 0.45 / 19 + 0.45;
        highest = std::max(highest, t);
    }
    const double height = highest - 0.25;
    if (Nchw_Print_Bookmarks) OLI_setBookmark(f, 0, "Nachweisoptionen");
    Txt_Put_Line(f, "#SHOWGRAFIC");
    Txt_Put_Line(f, " 0 1 0");
    Util_Fprintf(f, " ╬H╬_Nachweisoptionen zum Nachweis %d:╬r\n"_cp, check->number);
    Txt_Put_Line(f, " 0 0 0");
    Txt_Put_Line(f, " -1");
    Util_Fprintf(f, " 0 16.3 %f 0\n", Num_Without_Negative_Zero(height));
    Txt_Put_Line(f, " 7 4");
    t = 0.5;
    for (int i = 0; i < count; ++i) {
        const Nchw_Option_Button& b = type->options[i];
        t += b.y_offset * 0.45 / 19;
        const double x = b.x_indent / 30.0;
        const std::string text(b.text, strnlen(b.text, sizeof b.text));
        if (b.kind == 1 || b.kind == 2) {
            const bool set = b.kind == 1 ? check->options[i] != 0 : Radio_Value(check, i) == b.value_or_font;
            Util_Fprintf(f, "34 %f %f %s\n", Num_Without_Negative_Zero(x + 0.1), Num_Without_Negative_Zero(t),
                         set ? "Okay_Box" : "Empty_Box");
            Util_Fprintf(f, "2 %f %f «%s»\n"_cp, Num_Without_Negative_Zero(x + 0.7), Num_Without_Negative_Zero(t - 0.1),
                         text.c_str());
        } else if (b.kind == 3) {
            Util_Fprintf(f, "2 %f %f «%s»\n"_cp, Num_Without_Negative_Zero(x + 0.1), Num_Without_Negative_Zero(t - 0.1),
                         text.c_str());
        }
        t += 0.45;
    }
    Txt_Put_Line(f, "0");
}

// ---- Extremisation rules -------------------------------------------------------------------

const char* Rule_Line(int index) {
    static const char* const lines[] = {
        "Überlagerungsregel: DIN1055-100"_cp,  "Überlagerungsregel: Eurocode"_cp,
        "Überlagerungsregel: DIN 18800"_cp,    "Überlagerungsregel: charakteristisch"_cp,
        "Überlagerungsregel: DIN 1072"_cp,     "Überlagerungsregel: Brückenbau"_cp,
        "Überlagerungsregel: ?????????"_cp};
    return lines[index >= 0 && index < 6 ? index : 6];
}

// Index of a rule bit 1, 2, 4, ... 32 in the table of rule lines.
int Bit_Index(int bit) {
    for (int i = 0; i < 6; ++i)
        if (bit == 1 << i) return i;
    return 6;
}

void Extr_Rule(FILE* f, const Nchw_Check* check, const Nchw_Extr* rule) {
    const int code = check->type->code;
    if (code == 122) {
        Nchw_Print_Deflection_Rule_Two_Parts(f, rule, check->number);
        return;
    }
    if (code == 123) {
        Nchw_Print_Creep_Rule(f, rule, check->number);
        return;
    }
    if (code == 222) {
        Nchw_Print_Deflection_Rule_Three_Parts(f, rule, check->number, check->options);
        return;
    }
    Situation s = Situation::Persistent;
    double kmod = 0.0;
    if (Nchw_Extr_Has_Accidental_Action(rule)) {
        s = Situation::Accidental;
        kmod = Nchw_Extr_Accidental_Kmod;
    } else if (Nchw_Extr_Has_Seismic_Action(rule)) {
        s = Situation::Seismic;
        kmod = Nchw_Extr_Seismic_Kmod;
    }
    const int bit = rule->rule[0];
    Txt_Put_Line(f, "#SHOWTABLE");
    Util_Fprintf(f, "0 1 %d\n", code == 31 || code == 121 ? 3 : 2);
    Util_Fprintf(f, " ╬H%d: %s╬r\n"_cp, rule->number, Unpadded(rule->name).c_str());
    Txt_Put_Line(f, " ");
    Util_Fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d╬r, %s%s\n"_cp, check->number,
                 rule->table_mode == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", Rule_Line(Bit_Index(bit)));
    if (code == 31) {
        Concrete_Situation_Line(f, s);
    } else if (code == 121) {
        if (s == Situation::Accidental)
            Util_Fprintf(f,
                         " Materialsicherheitsbeiwert: γ╬\\M╬r = %.2f, kmod = %.2f (außergewöhnliche "
                         "Bemessungssituation)\n"_cp,
                         Num_Without_Negative_Zero(Nchw_Gamma_M_Accidental), Num_Without_Negative_Zero(kmod));
        else if (s == Situation::Seismic)
            Util_Fprintf(f,
                         " Materialsicherheitsbeiwert: γ╬\\M╬r = %.2f, kmod = %.2f (Erdbeben-Bemessungssituation)\n"_cp,
                         Num_Without_Negative_Zero(Nchw_Gamma_M_Seismic), Num_Without_Negative_Zero(kmod));
        else
            Util_Fprintf(f,
                         " Materialsicherheitsbeiwert: γ╬\\M╬r = %.2f - Die aufgeführten Gruppen werden einzeln "
                         "extremiert und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n"_cp,
                         Num_Without_Negative_Zero(Nchw_Gamma_M_Persistent));
    }
    Txt_Put_Line(f, "1 0 -1 -1 2");
    Txt_Put_Line(f, "6.0 18.5");
    std::fputs(rule->basis[0] != 0 ? "  LF  " : " Einw.", f);
    Txt_Put_Line(f, bit == 8 ? "   γ╬Tsup╬r  γ╬Tinf╬r"_cp : "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r"_cp);
    if (s == Situation::Persistent && code == 121) {
        Nchw_Print_Kmod_Groups(f, rule);
        return;
    }
    if (s == Situation::Persistent && code == 221) {
        Nchw_Print_Kmod_Groups_EC(f, rule);
        return;
    }
    for (int i = 0; rule->rows && i < rule->row_count; ++i) {
        const Nchw_Factor_Record& r = rule->rows[i];
        if (bit == 8)
            Util_Fprintf(f, "%4d   %5.2f %5.2f\n", r.number, Num_Without_Negative_Zero(r.gamma_sup),
                         Num_Without_Negative_Zero(r.gamma_inf));
        else
            Util_Fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, Num_Without_Negative_Zero(r.psi_dom),
                         Num_Without_Negative_Zero(r.psi_sub), Num_Without_Negative_Zero(r.gamma_sup),
                         Num_Without_Negative_Zero(r.gamma_inf));
    }
    Txt_Put_Line(f, "#END_OF_TEXT");
    Txt_Put_Line(f, "");
}

// ---- Load collectives ---------------------------------------------------------------------

void Timber_Lkom_Line(FILE* f, Situation s, double gamma_m, double kmod) {
    const char* situation = s == Situation::Accidental ? "außergewöhnliche Bemessungssituation"_cp
                            : s == Situation::Seismic  ? "Erdbeben-Bemessungssituation"
                                                       : "ständige und vorübergehende Bemessungssituation"_cp;
    Util_Fprintf(f, " Materialsicherheitsbeiwert: γ╬\\M╬r = %.2f (%s);  kmod = %.2f\n"_cp,
                 Num_Without_Negative_Zero(gamma_m), situation, Num_Without_Negative_Zero(kmod));
}

void Lkom(FILE* f, const Nchw_Check* check, const Nchw_Lkom* lkom) {
    const int code = check->type->code;
    const Situation s = Nchw_Lkom_Has_Accidental_Action(lkom) ? Situation::Accidental
                        : Nchw_Lkom_Has_Seismic_Action(lkom)   ? Situation::Seismic
                                                               : Situation::Persistent;
    const int entries = lkom->entries && lkom->entry_count > 0 ? lkom->entry_count : 0;
    Txt_Put_Line(f, "#SHOWTABLE");
    Util_Fprintf(f, "0 1 %d\n", code == 31 || code == 121 || code == 221 ? 2 : 1);
    Util_Fprintf(f, " ╬H%d: %s╬r \n"_cp, lkom->number, Unpadded(lkom->name).c_str());
    Util_Fprintf(f,
                 " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n",
                 check->number);
    if (code == 31) {
        Concrete_Situation_Line(f, s);
    } else if (code == 121) {
        const double gamma_m = s == Situation::Accidental ? Nchw_Gamma_M_Accidental
                               : s == Situation::Seismic  ? Nchw_Gamma_M_Seismic
                                                          : Nchw_Gamma_M_Persistent;
        Timber_Lkom_Line(f, s, gamma_m, Nchw_Max_Kmod(entries, lkom->entries));
    } else if (code == 221) {
        const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
        Timber_Lkom_Line(f, s, s == Situation::Accidental ? values.gamma_a : values.gamma_1,
                         Nchw_Max_Annex_Kmod(entries, lkom->entries));
    }
    Txt_Put_Line(f, "1 0 -1 -1 1");
    Txt_Put_Line(f, "6.0");
    std::fputs("  LF  ", f);
    Txt_Put_Line(f, lkom->rule[0] == 8 ? "    γ"_cp : "   ψ  *  γ = Faktor"_cp);
    for (int i = 0; i < entries; ++i) {
        const Nchw_Lkom_Entry& e = lkom->entries[i];
        if (lkom->rule[0] == 8)
            Util_Fprintf(f, "%4d   %5.2f\n", e.loadcase, Num_Without_Negative_Zero(e.total));
        else
            Util_Fprintf(f, "%4d   %5.2f %5.2f %5.2f\n", e.loadcase, Num_Without_Negative_Zero(e.factor_1),
                         Num_Without_Negative_Zero(e.factor_2), Num_Without_Negative_Zero(e.total));
    }
    Txt_Put_Line(f, "#END_OF_TEXT");
    Txt_Put_Line(f, "");
}

// ---- Generation rules ---------------------------------------------------------------------

void Genrule(FILE* f, Nchw_Check* check, const Nchw_Genrule* rule) {
    const int code = check->type->code;
    Txt_Put_Line(f, "#SHOWTABLE");
    Util_Fprintf(f, "0 1 %d\n", code == 31 ? 3 : 2);
    Util_Fprintf(f, " ╬H%d: %s╬r\n"_cp, rule->number, Unpadded(rule->name).c_str());
    Txt_Put_Line(f, " ");
    Util_Fprintf(f, " Generierungsvorschrift zum Nachweis %d╬r, %s%s\n"_cp, check->number,
                 rule->factorisation_mode == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ",
                 Rule_Line(rule->rule_index));
    if (code == 31) Concrete_Line(f, NCHW_CONCRETE_PERSISTENT, "");
    Txt_Put_Line(f, "0 0 0 0 0");
    Txt_Put_Line(f, "");

    Lkom_Load_Genrule_Settings(rule);
    Lkom_Prepare_Item_Arrays();
    Lkom_Load_Genrule_Factors(rule);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    Lkom_Generated_Holder.number = check->number;
    Nchw_Current_Lkom = Lkom_Generated_Holder.lkom_head;
    Nchw_Print_Genrule_Lkoms(&Lkom_Generated_Holder, rule, f);
    Nchw_Current_Lkom = nullptr;
    Lkom_Reset_Generated_Holder();
}

// ---- One check ----------------------------------------------------------------------------

void Rules_Collectives_Genrules(FILE* f, Nchw_Check* check, int n_extr) {
    if (n_extr > 0) {
        if (Nchw_Print_Bookmarks) OLI_setBookmark(f, 0, "Extremalbildungsvorschriften");
        int i = 0;
        for (const Nchw_Extr* rule = check->extr_head; rule && i < n_extr; rule = rule->next, ++i)
            Extr_Rule(f, check, rule);
    }

    bool collectives_done = false;
    if (Nchw_Print_Lkoms_Compact && check->lkom_count > 0 && check->lkom_head)
        collectives_done = Nchw_Print_Genrule_Lkoms(check, nullptr, f) != 0;
    if (!collectives_done && check->lkom_count > 0) {
        if (Nchw_Print_Bookmarks) OLI_setBookmark(f, 0, "Lastkollektive");
        int i = 0;
        for (const Nchw_Lkom* lkom = check->lkom_head; lkom && i < check->lkom_count; lkom = lkom->next, ++i)
            Lkom(f, check, lkom);
    }

    if (check->genrule_count > 0) {
        if (Nchw_Print_Bookmarks) OLI_setBookmark(f, 0, "Generierungsvorschriften");
        int i = 0;
        for (const Nchw_Genrule* rule = check->genrule_head; rule && i < check->genrule_count; rule = rule->next, ++i)
            Genrule(f, check, rule);
    }
}

void Write_Comment(FILE* f, const Nchw_Check* check) {
    if (!check->comment) return;
    OliText_Set_Comment_Calls();
    Comment_Write_With_Logo(f, check->comment);
}

void Print_Check(FILE* f, Nchw_Check* check, int running) {
    const Nchw_Check_Type* type = check->type;
    const int code = type->code;
    Write_Heading(f, check, running);
    Txt_Put_Line(f, " ");
    Util_Fprintf(f, " ╬H╬_%s:╬r %s\n"_cp, Txt_Trim_Static(type->name), type->description);
    Txt_Put_Line(f, " 0 0 0 0 0");

    if (Has_Service_Class(code)) Write_Service_Class(f);
    Write_Comment(f, check);

    const int n_extr = Nchw_Use_Extr_Rules ? check->extr_count : 0;
    if (n_extr > 0 || check->lkom_count > 0 || check->genrule_count > 0) {
        if (code == 33) {
            Txt_Put_Line(f, "#SHOWTABLE");
            Txt_Put_Line(f, " 0 1 0");
            Concrete_Line(f, NCHW_CONCRETE_FATIGUE, "");
            Txt_Put_Line(f, " 0 0 0 0 0");
        }
    } else {
        Remark(f);
    }

    if (Nchw_Print_Options && Option_Count(type) > 0) Options_Graphic(f, check);
    if (Nchw_Print_Rules) Rules_Collectives_Genrules(f, check, n_extr);
    if (Nchw_Print_Objects && type->object_kind_count > 0) {
        if (Nchw_Print_Bookmarks) OLI_setBookmark(f, 0, "nachzuweisende Objekte");
        Nchw_Print_Check_Objects(f, check, Nchw_Print_Check_Objects_Hook);
    }
    if (Nchw_Print_Bookmarks) OLI_setBookmark(f, 17, nullptr);
}

// One round of the objects part for the code (or its negation).
void Objects_Round(FILE* f, const Nchw_Check* check, int code, Nchw_Check_Objects_Hook hook) {
    const Nchw_Check_Type* type = check->type;
    const int kinds = std::clamp(type->object_kind_count, 0, NCHW_MAX_OBJECT_KINDS);
    for (int k = 0; k < kinds; ++k) {
        const int kind = type->object_kind_index[k];
        hook(f, code, check->number, check->options, kind, 0);
        if (check->selection_mode[k] == 0) {
            if (kind >= 0 && kind < NCHW_HOST_OBJECT_KINDS) {
                const Nchw_Host_Object_Table& table = Nchw_Host_Object_Tables[kind];
                for (int i = 0; table.rows && i < table.count; ++i)
                    hook(f, code, check->number, check->options, kind, table.rows[i].number);
            }
        } else if (check->selection_mode[k] == 2 && check->object_list[k]) {
            const int* list = check->object_list[k];
            for (int i = 0; i < list[0]; ++i) hook(f, code, check->number, check->options, kind, list[i + 1]);
        }
        hook(f, code, 0, check->options, kind, 0);
    }
}

}  // namespace

void Nchw_Print_Check_Objects_Hook(FILE*, int, int, const int*, int, int) {}

void Nchw_Print_Check_Objects(FILE* file, const Nchw_Check* check, Nchw_Check_Objects_Hook hook) {
    if (!check || !check->type || !hook) return;
    const int code = check->type->code;
    Objects_Round(file, check, code, hook);
    if (code == 124 || code == 214 || code == 224) Objects_Round(file, check, -code, hook);
}

int Nchw_Print_Check_Settings(FILE* file) {
    if (!file || !Nchw_Check_List.head) return 0;
    if (!Nchw_Print_Options && !Nchw_Print_Rules && !Nchw_Print_Objects) return 0;
    Nchw_Transfer_Factors();
    Explanations(file);
    int running = 0;
    for (Nchw_Check* check = Nchw_Check_List.head; check; check = check->next) {
        if (!(check->flags & 1) || !check->type) continue;
        Print_Check(file, check, ++running);
    }
    return 0;
}
