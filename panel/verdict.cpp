// The one decision whether the analysis's result is a verdict, shared by
// the output list and the utilisation page.
#include "panel/verdict.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmdat.h"
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "panel/analysis.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/run_state.h"
#include "platform/cp437.h"

namespace {
char Text_Buffer[160];
char Annex_Text_Buffer[400];  // the annex's file name may be long
}  // namespace

int Panel_Loaded_Design_Combinations(const Panel_Record& panel) {
    int n = 0;
    for (const Combination_Group& g : panel.design_table.groups) {
        if (!g.used) continue;
        for (const Combination_Record& r : g.records) n += r.used && !Combination_Is_Empty(r);
    }
    return n;
}


namespace {

// A damaged section of the actions or checks library that a host read from
// its project file: 1 with the first of them into *damage (when given).
int Section_Damage(Nchw_Read_Damage* damage) {
    return Nchw_Read_Damage_Of(NCHW_DAMAGE_ACTIONS_SECTION, damage) ||
           Nchw_Read_Damage_Of(NCHW_DAMAGE_CHECKS_SECTION, damage);
}

// The check-type catalogue or the factor file of the checks read as
// damaged: 1 with the first of them into *damage (when given).
int Checks_File_Damage(Nchw_Read_Damage* damage) {
    return Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, damage) ||
           Nchw_Read_Damage_Of(NCHW_DAMAGE_FACTOR_FILE, damage);
}

// The file's name without its directory: the text stands in a box of the
// page (the message at the reading gave the full one).
std::string Base_Name(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int Panel_Verdict_Reason(const Panel_Run_State& run) {
    if (run.verdict_reason_override) return run.verdict_reason_override();
    if (run.project_file.damaged || Section_Damage(nullptr)) return PANEL_NO_VERDICT_DAMAGED;
    // Only where the design follows the annex (not under DIN 1052).
    if (Vm_Annex_EC5 && NAD_Chosen_Annex_Damaged()) return PANEL_NO_VERDICT_ANNEX_DAMAGED;
    if (VmKat_Damaged_Catalogue(nullptr, nullptr) || Checks_File_Damage(nullptr))
        return PANEL_NO_VERDICT_CATALOGUE_DAMAGED;
    if (Panel_Loaded_Design_Combinations(run.panel()) == 0)
        return run.project_file.empty ? PANEL_NO_VERDICT_EMPTY_FILE : PANEL_NO_VERDICT_NO_COMBINATIONS;
    return PANEL_VERDICT_GIVEN;
}

const char* Panel_No_Verdict_Text(const Panel_Run_State& run, int reason) {
    switch (reason) {
    case PANEL_NO_VERDICT_DAMAGED: {
        Nchw_Read_Damage damage;
        if (!run.project_file.damaged && Section_Damage(&damage)) {
            // "W1_01.inp (EINWIRK-2003)": the section of the host's file.
            std::snprintf(Text_Buffer, sizeof Text_Buffer, "%s %.80s %s %d", "Kein Nachweis:"_cp,
                          Base_Name(damage.where).c_str(), "beschädigt gelesen, Zeile"_cp, damage.line);
            return Text_Buffer;
        }
        if (run.project_file.damaged_line > 0)
            std::snprintf(Text_Buffer, sizeof Text_Buffer, "%s, Zeile %d",
                          "Kein Nachweis: Projektdatei beschädigt gelesen"_cp, run.project_file.damaged_line);
        else
            std::snprintf(Text_Buffer, sizeof Text_Buffer, "%s", "Kein Nachweis: Projektdatei beschädigt gelesen"_cp);
        return Text_Buffer;
    }
    case PANEL_NO_VERDICT_ANNEX_DAMAGED:
        std::snprintf(Annex_Text_Buffer, sizeof Annex_Text_Buffer, "%s %s %s", "Kein Nachweis: nationaler Anhang",
                      NAD_Get_Damaged_File(), "beschädigt gelesen"_cp);
        if (NAD_Get_Damaged_Line() > 0)
            std::snprintf(Annex_Text_Buffer + std::strlen(Annex_Text_Buffer),
                          sizeof Annex_Text_Buffer - std::strlen(Annex_Text_Buffer), ", Zeile %d",
                          NAD_Get_Damaged_Line());
        return Annex_Text_Buffer;
    case PANEL_NO_VERDICT_CATALOGUE_DAMAGED: {
        std::string path;
        int line = 0;
        // A fastener catalogue, else the check-type catalogue or the factor
        // file of the checks.
        Nchw_Read_Damage damage;
        const bool checks_file = !VmKat_Damaged_Catalogue(&path, &line) && Checks_File_Damage(&damage);
        if (checks_file) {
            path = damage.where;
            line = damage.line;
        }
        const bool factors = checks_file && !Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, nullptr);
        const char* what = factors ? "Kein Nachweis: Faktordatei"_cp : "Kein Nachweis: Katalogdatei"_cp;
        // The file's name without its directory (the message log at start-up
        // gave the full one): the text stands in a box of the page.
        if (line > 0)
            std::snprintf(Text_Buffer, sizeof Text_Buffer, "%s %.60s %s %d", what, Base_Name(path).c_str(),
                          "beschädigt gelesen, Zeile"_cp, line);
        else  // there, but no regular file of bounded size
            std::snprintf(Text_Buffer, sizeof Text_Buffer, "%s %.60s %s", what, Base_Name(path).c_str(),
                          "nicht lesbar"_cp);
        return Text_Buffer;
    }
    case PANEL_NO_VERDICT_NO_COMBINATIONS:
        return "Keine Lastkombinationen - kein Nachweis geführt"_cp;
    case PANEL_NO_VERDICT_EMPTY_FILE:
        return "Projektdatei leer gelesen: Vorgabewerte ohne Lasten - kein Nachweis geführt"_cp;
    default:
        return "";
    }
}

const char* Panel_No_Verdict_Input(const Panel_Run_State& run, int reason) {
    switch (reason) {
    case PANEL_NO_VERDICT_DAMAGED:
        if (!run.project_file.damaged && Section_Damage(nullptr))
            return "Bitte Einwirkungen und Nachweise prüfen und die Projektdatei sichern; erst dann gilt der Nachweis."_cp;
        return "Bitte alle Eingaben prüfen und die Projektdatei sichern; erst dann gilt der Nachweis."_cp;
    case PANEL_NO_VERDICT_ANNEX_DAMAGED:
        return "Bitte die Datei des nationalen Anhangs berichtigen oder einen anderen nationalen Anhang wählen."_cp;
    case PANEL_NO_VERDICT_CATALOGUE_DAMAGED:
        if (!VmKat_Damaged_Catalogue(nullptr, nullptr) && !Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, nullptr) &&
            Nchw_Read_Damage_Of(NCHW_DAMAGE_FACTOR_FILE, nullptr))
            return "Bitte die Faktordatei aus der Installation ersetzen und das Programm neu starten."_cp;
        return "Bitte die Katalogdatei aus der Installation ersetzen und das Programm neu starten."_cp;
    case PANEL_NO_VERDICT_NO_COMBINATIONS:
    case PANEL_NO_VERDICT_EMPTY_FILE:
        return Panel_Get_Error_Input(run.panel(), PANEL_NO_COMBINATIONS);
    default:
        return "";
    }
}

int Panel_Verdict_Words_Allowed(const Panel_Run_State& run) {
    const int reason = Panel_Verdict_Reason(run);
    return reason == PANEL_VERDICT_GIVEN || reason == PANEL_NO_VERDICT_NO_COMBINATIONS ||
           reason == PANEL_NO_VERDICT_EMPTY_FILE;
}
