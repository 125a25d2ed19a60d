// The output list of the panel: the analysis, then the document with its
// input data, load tables, drawings, design code, fastener capacities,
// check chapters, anchor forces and summary. The list is written under a
// temporary name and takes its place only when it is complete.
#include "panel/output_list.h"

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "catalogues/holzgueten.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_predicates.h"
#include "output/nad_tables.h"
// The renderer's paragraph record before the writer's function of that name.
#include "output/olipdf.h"
#include "output/oliheads.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "support/clocale.h"
#include "output/uoliplot.h"
#include "panel/analysis.h"
#include "panel/check_chapter.h"
#include "panel/check_chapters.h"
#include "panel/check_kinds.h"
#include "panel/combinations.h"
#include "panel/fastener_spacing.h"
#include "panel/main.h"
#include "panel/matfactors.h"
#include "panel/paneldata.h"
#include "panel/output_set.h"
#include "panel/position_title.h"
#include "panel/plots.h"
#include "panel/projfile.h"
#include "panel/racking.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"
#include "panel/result_tables.h"
#include "panel/run_state.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/filename.h"
#include "platform/message.h"
#include "platform/olilayout.h"
#include "platform/tempfile.h"
#include "support/atomfile.h"
#include "support/comment_wrap.h"
#include "support/ttool.h"
#include "support/version.h"

namespace {
// The serviceability deformation check ran (a loaded combination of tab 3).
bool Serviceability_Checked(const Panel_Record& panel) { return panel.results.sls_deformation_done != 0; }

const char* const SLS_NOT_CHECKED = "Gebrauchstauglichkeit nicht nachgewiesen (keine Kombinationen GZG eingegeben)";

// Whether the list states verdicts ("erfüllt", "nicht erfüllt"): not when
// the data read were damaged (Panel_Verdict_Reason), set per document in
// the run's record (output.verdicts_stated).

bool Bit(const Panel_Record& panel, int bit) { return Ttool_Test_Bit(panel.print_settings.print_options, bit) != 0; }


double Density_Of(int type, int grade) {
    double rho = 0.0;
    Mat_Get_Density(type, grade, 0.0, &rho, nullptr);
    return rho;
}

// "Einbau hochkant " / "Einbau liegend " after a member of an LVL kind.
int Write_Orientation(FILE* file, int material, int orientation) {
    if (!Vm_Is_Steico_LVL(material)) return 0;
    return Oli_Paragraph(file, "%s", orientation == 1 ? "Einbau hochkant " : "Einbau liegend ");
}

// One member line: "<label> ╬b<b> / <h> cm╬r aus <grade> mit ρk = ... kg/m³<tail>".
int Write_Member(const Panel_Record& panel, FILE* file, const char* label, double width, int material, int grade,
                 bool with_spacing) {
    const Panel_Header& h = panel.header;
    if (with_spacing)
        return Oli_Paragraph(
            file, "%s ╬b%.1f / %.1f cm╬r aus %s mit %s╬\\k╬r = %.0lf kg/m╬/3╬r, a╬\\r╬r = %.1lf cm"_cp,
            label, width, h.member_depth, Mat_Get_Grade_Name(material, grade), "ρ"_cp,
            Density_Of(material, grade), h.rib_spacing);
    return Oli_Paragraph(file, "%s ╬b%.1f / %.1f cm╬r aus %s mit %s╬\\k╬r = %.0lf kg/m╬/3╬r"_cp, label,
                         width, h.member_depth, Mat_Get_Grade_Name(material, grade), "ρ"_cp,
                         Density_Of(material, grade));
}

bool Valid_Pair(const Governing_Pair& p) {
    return p.group >= 0 && p.group < PANEL_GROUPS && p.record >= 0 &&
           p.record < PANEL_GROUP_RECORDS;
}

// Whether a listed combination of the table has a horizontal load.
bool Has_Listed_Horizontal_Load(const Combination_Table& table) {
    for (const Combination_Group& g : table.groups) {
        if (!g.used) continue;
        for (const Combination_Record& r : g.records)
            if (r.used && !Combination_Is_Empty(r) && (r.f_v > 0.00001 || r.f_v < -0.00001)) return true;
    }
    return false;
}

// Whether a combination of the check's run governs it: one whose
// utilisation is above 0. Without one (every combination gave 0, a table
// of rows without horizontal force for the racking) nothing governs.
// Results the analysis did not make in this run (a list written from
// results as they stand) count as governed by the pair they name.
bool Check_Governed(const Panel_Run_State& run, const Panel_Check_Kind& kind) {
    return !run.checks.examined[kind.code] || run.checks.maximum[kind.code] > 0.0;
}

// The paragraphs a chapter writer gives for (group, record), written
// nowhere: their prepared texts. The chapter writers write paragraphs only.
template <typename Writer>
std::vector<std::string> Captured(const Writer& write) {
    std::vector<std::string> texts;
    List_Status ignored;
    Oli_Capture_Paragraphs(&texts);
    write(ignored);
    Oli_Capture_Paragraphs(nullptr);
    return texts;
}
std::vector<std::string> Captured_Head(const Panel_Check_Chapter& chapter, const Panel_Record& panel, int g, int r) {
    return Captured([&](List_Status& st) { chapter.head(panel, nullptr, st, g, r); });
}
std::vector<std::string> Captured_Lines(const Panel_Check_Chapter& chapter, Panel_Run_State& run, int g, int r) {
    return Captured([&](List_Status& st) { chapter.lines(run, nullptr, st, g, r); });
}

bool Contains_Text(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// The chapter of one check kind, in the scheme every chapter shares; its
// title, head and lines are the kind's own (check_chapters.h). The head is
// said once, from the first combination printed; a combination says what of
// the head differs for it (gamma_M of a seismic one) in its own lines. A
// line a combination shares with the combination before it (its k_mod,
// design strengths and the derivations from them) is not said again: one
// line names the combination where it stands.
void Write_Check_Chapter(Panel_Run_State& run, FILE* file, List_Status& st, const Panel_Check_Kind& kind,
                         const Panel_Check_Chapter& chapter) {
    const bool characteristic = Characteristic_Mode(run.panel());
    // The design table was formed from the characteristic loads: its
    // chapters give the governing combination alone.
    const bool formed = characteristic && kind.table == CHECK_TABLE_DESIGN;
    const bool governing_only = Bit(run.panel(), PRINT_GOVERNING_ONLY) || formed;
    const Combination_Table& table =
        kind.table == CHECK_TABLE_SERVICE ? run.panel().service_table : run.panel().design_table;
    Governing_Pair gov = run.panel().results.governing[kind.code];
    if (!Valid_Pair(gov)) gov = {0, 0};

    st += Oli_Heading(file, 2, "%s", chapter.title);
    // The combinations printed, in table order.
    std::vector<Governing_Pair> printed;
    auto listed = [&](int g, int r) {
        const Combination_Group& group = table.groups[g];
        return group.used && group.records[r].used && !Combination_Is_Empty(group.records[r]);
    };
    if (governing_only) {
        if (Check_Governed(run, kind) && listed(gov.group, gov.record)) printed.push_back(gov);
    } else {
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r)
                if (listed(g, r)) printed.push_back({g, r});
    }
    if (printed.empty()) {
        // No combination governs: no head of zeros, the reason instead.
        st += Oli_Paragraph(file, "%s",
                            Has_Listed_Horizontal_Load(table)
                                ? "Nachweis entfällt: keine Lastkombination beansprucht ihn (Ausnutzung 0 in allen Lastkombinationen)"_cp
                                : "Nachweis entfällt: keine Lastkombination mit Horizontalkraft (Ausnutzung 0 in allen Lastkombinationen)"_cp);
        return;
    }
    if (formed) {
        const Combination_Record& rec = table.groups[gov.group].records[gov.record];
        const char* formula = Format_Combination_Formula(run.panel(), gov.group, gov.record, 255);
        if (!chapter.kmod)
            st += Oli_Paragraph(file, "Maßgebend: %s"_cp, formula);
        else
            st += Oli_Paragraph(file, "Maßgebend: %s ⇒ k╬\\mod╬r = %.3lf"_cp, formula,
                                chapter.kmod(run.panel().results, gov.group, gov.record));
        st += Oli_Paragraph(
            file,
            "F╬\\v,d╬r = %.3lf kN, E╬\\d,l╬r = %.3lf kN/m, E╬\\d,r╬r = %.3lf kN/m, F╬\\d,Rand╬r = %.3lf kN, F╬\\d,innen╬r = %.3lf kN"_cp,
            rec.f_v, rec.e_left, rec.e_right, rec.values_a[0], rec.values_a[1]);
        // The checks of vertical forces take the combination part by part.
        if (chapter.vertical_parts)
            st += Oli_Paragraph(
                file, "%s",
                "Vertikale Anteile veränderlicher Lastfälle jeder für sich nur, wo sie drücken (abhebende = 0); Lastfälle mit Horizontalkraft auch von rechts, an der Tafelmitte gespiegelt; maßgebend die größere Kraft"_cp);
    }
    // Entered combinations with a horizontal load: the checks of vertical
    // forces take it from both sides with the vertical loads as entered.
    if (!formed && chapter.vertical_parts && Has_Listed_Horizontal_Load(table))
        st += Oli_Paragraph(file, "%s", Entered_Combinations_From_The_Right());
    // The head, from the first combination printed.
    const Governing_Pair first = printed.front();
    const std::vector<std::string> head = Captured_Head(chapter, run.panel(), first.group, first.record);
    for (const std::string& t : head) st += Oli_Paragraph_Prepared(file, t);

    const bool headings = !formed;
    std::vector<std::string> before;             // the lines of the combination before
    std::vector<std::pair<std::string, int>> at;  // each line text with the combination it was last printed in
    auto printed_in = [&](const std::string& t) {
        for (const auto& [text, number] : at)
            if (text == t) return number;
        return 0;
    };
    auto note = [&](const std::string& t, int number) {
        for (auto& [text, n] : at)
            if (text == t) {
                n = number;
                return;
            }
        at.emplace_back(t, number);
    };
    const std::string underline = "╬_"_cp;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const int g = printed[i].group, r = printed[i].record;
        // The number of the row in the combination table printed above.
        const int number = Listed_Combination_Number(table, g, r);
        if (headings) {
            if (Bit(run.panel(), PRINT_GOVERNING_ONLY))
                st += Oli_Heading(file, 3, "Maßgebende Lastkombination %d"_cp, number);
            else
                st += Oli_Heading(file, 3, "Lastkombination %d", number);
        }
        // What of the head differs for this combination.
        if (i > 0)
            for (const std::string& t : Captured_Head(chapter, run.panel(), g, r))
                if (!Contains_Text(head, t)) st += Oli_Paragraph_Prepared(file, t);
        const std::vector<std::string> lines = Captured_Lines(chapter, run, g, r);
        // Lines shared with the combination before are left out; the last
        // (the utilisation) never; a sub-heading stays where the line under
        // it is said.
        std::vector<bool> said(lines.size(), true);
        if (i > 0)
            for (std::size_t k = 0; k + 1 < lines.size(); ++k) said[k] = !Contains_Text(before, lines[k]);
        // With parts under several sub-headings (two sheathings) a part
        // is said whole or not at all: a symbol each part prints for
        // itself is read under its own sub-heading.
        int parts = 0;
        for (const std::string& t : lines) parts += t.find(underline) != std::string::npos;
        if (parts > 1) {
            std::size_t begin = 0;
            while (begin < lines.size()) {
                std::size_t end = begin + 1;
                while (end < lines.size() && lines[end].find(underline) == std::string::npos) ++end;
                bool any = false;
                for (std::size_t k = begin; k < end; ++k) any = any || said[k];
                if (any)
                    for (std::size_t k = begin; k < end; ++k) said[k] = true;
                begin = end;
            }
        }
        for (std::size_t k = 0; k + 1 < lines.size(); ++k)
            if (!said[k] && lines[k].find(underline) != std::string::npos && said[k + 1]) said[k] = true;
        std::vector<int> sources;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (!said[k]) {
                const int n = printed_in(lines[k]);
                if (std::find(sources.begin(), sources.end(), n) == sources.end()) sources.push_back(n);
            }
        std::sort(sources.begin(), sources.end());
        // Where the lines left out stand is said after the shortest line
        // the combination prints (not a sub-heading), in its line; in a line
        // of its own before the utilisation where that would grow too long.
        std::string list;
        for (std::size_t j = 0; j < sources.size(); ++j)
            list += (j == 0 ? "" : j + 1 == sources.size() ? " und " : ", ") + std::to_string(sources[j]);
        std::size_t carrier = lines.size();
        for (std::size_t k = 0; k < lines.size() && !sources.empty(); ++k)
            if (said[k] && lines[k].find(underline) == std::string::npos &&
                (carrier == lines.size() || lines[k].size() < lines[carrier].size()))
                carrier = k;
        if (carrier < lines.size() && lines[carrier].size() + list.size() + 50 > 240) carrier = lines.size();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (!said[k]) continue;
            if (k + 1 == lines.size() && !sources.empty() && carrier == lines.size())
                st += Oli_Paragraph(file, "Werte und Herleitungen wie bei Lastkombination %s (nicht wiederholt)", list.c_str());
            if (k != carrier) {
                st += Oli_Paragraph_Prepared(file, lines[k]);
            } else {
                // A closing reset of the line's marks goes after the note.
                std::string line = lines[k];
                const std::string reset = "╬r"_cp;
                const bool closed =
                    line.size() > reset.size() && line.compare(line.size() - reset.size(), reset.size(), reset) == 0;
                if (closed) line.resize(line.size() - reset.size());
                while (!line.empty() && line.back() == ' ') line.pop_back();
                st += Oli_Paragraph_Prepared(file, line + " (Herleitungen wie bei Lastkombination " + list + ")" +
                                                       (closed ? reset : std::string()));
            }
            note(lines[k], number);
        }
        before = lines;
    }
}

// ---- The document -----------------------------------------------------------------------

int Write_Contents(Panel_Run_State& run, FILE* file) {
    List_Status st;
    st += RWB_STDIO_FCT->Fprintf(file, "%s", "#CONTENTS\n");
    // Every page's head: a position without title file is named with the
    // directory it lies in, as the frame names it.
    st += RWB_STDIO_FCT->Fprintf(file, " %s", Position_Frame_Title(run).c_str());
    st += RWB_STDIO_FCT->Fprintf(file, "%s", " \n");
    return st.result;
}

// Today's date as "13.12.2026".
std::string Date_Text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

// The name of a file without the directories before it: a calculation
// document names the annex file, not where one machine keeps it.
const char* File_Name_Only(const char* path) {
    if (!path) return "";
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}

// The editions of the design code in force and, where the program forms
// the combinations, of the code of the actions: DIN EN 1995-1-1:2010-12
// with DIN EN 1995-1-1/NA:2013-08 and DIN EN 1990:2010-12 with
// DIN EN 1990/NA:2010-12 under the German annex; the recommended values of
// EN 1995-1-1 and EN 1990 under the annex of recommended values; DIN
// 1052:2008-12 without an annex.
int Write_Code_Editions(const Panel_Record& panel, FILE* file) {
    List_Status st;
    const bool combinations = Characteristic_Mode(panel);
    if (!Vm_Annex_EC5) {
        st += Oli_Paragraph(file, "%s", "Bemessung nach DIN 1052:2008-12");
        return st.result;
    }
    if (Vm_Annex_EC5->variant != 0) {
        st += Oli_Paragraph(file, "%s", "Bemessung nach DIN EN 1995-1-1:2010-12 mit DIN EN 1995-1-1/NA:2013-08");
        if (combinations)
            st += Oli_Paragraph(
                file, "%s",
                "Teilsicherheitsbeiwerte γ╬\\F╬r und Kombinationsbeiwerte ψ der Einwirkungen nach DIN EN 1990:2010-12 mit DIN EN 1990/NA:2010-12"_cp);
    } else {
        st += Oli_Paragraph(file, "%s",
                            "Bemessung nach EN 1995-1-1:2004 + A1:2008 (DIN EN 1995-1-1:2010-12) mit den empfohlenen Werten");
        if (combinations)
            st += Oli_Paragraph(
                file, "%s",
                "Teilsicherheitsbeiwerte γ╬\\F╬r und Kombinationsbeiwerte ψ der Einwirkungen nach EN 1990:2002 + A1:2005 (DIN EN 1990:2010-12), empfohlene Werte"_cp);
    }
    return st.result;
}

// The partial factors of the materials that the checks below take, each
// under its own name (the frame's is that of the bottom chord, which the
// member checks use).
int Write_Partial_Factors(const Panel_Record& panel, FILE* file) {
    const char* clause = Vm_Annex_EC5 ? " (DIN EN 1995-1-1, 2.4.1, Tab. 2.3 mit NA)"_cp : "";
    // The connections' factor of the annex; under DIN 1052 the fastener
    // chapter gives the factor of the governing failure mode.
    char connections[64] = "";
    if (Vm_Annex_EC5)
        std::snprintf(connections, sizeof connections, ", Verbindungen %.2f", Vm_Annex_EC5->gamma_m_connections);
    // The simplified method takes its own factor: named where it is used.
    std::string simplified;
    const int sheets = panel.header.sheathing2_on ? 2 : 1;
    for (int s = 0; s < sheets; ++s) {
        const Vm_Result& r = panel.results.fastener_results[s][0];
        if (panel.sheathing_ints.verification_method[s] != 0 || !(r.gamma_m_pin > 0.0)) continue;
        if (Vm_Annex_EC5 && r.gamma_m_pin == Vm_Annex_EC5->gamma_m_connections) continue;
        char part[120];
        std::snprintf(part, sizeof part, "%s der Verbindungsmittel%s im vereinfachten Nachweis = %.2f",
                      simplified.empty() ? "" : ",", sheets == 2 ? (s == 0 ? " der Beplankung 1" : " der Beplankung 2") : "",
                      r.gamma_m_pin);
        simplified += part;
    }
    List_Status st;
    if (panel.header.sheathing2_on)
        st += Oli_Paragraph(
            file, "Teilsicherheitsbeiwerte %s╬\\M╬r%s: Rippen und Gurte %.2lf, Beplankung 1 %.2lf, Beplankung 2 %.2lf%s"_cp,
            "γ"_cp, clause, panel.gamma_m[2], panel.gamma_m[0], panel.gamma_m[1], connections);
    else
        st += Oli_Paragraph(file, "Teilsicherheitsbeiwerte %s╬\\M╬r%s: Rippen und Gurte %.2lf, Beplankung %.2lf%s"_cp,
                            "γ"_cp, clause, panel.gamma_m[2], panel.gamma_m[0], connections);
    if (!simplified.empty()) st += Oli_Paragraph(file, "%s╬\\M╬r%s"_cp, "γ"_cp, simplified.c_str());
    return st.result;
}

// The head of page 1: the program's version and the date, the design code
// with the annex file and its version in force, or the one line why the
// chosen annex is not in force and the parameter set used instead; and the
// annex the project asked for when it is not installed. A position without
// title file is named under the first line by its component and file
// number, its project file and the directory it lies in.
int Write_Document_Head(Panel_Run_State& run, FILE* file) {
    List_Status st;
    st += Oli_Paragraph(file, "Wandtafel Version %s, Ausgabe vom %s", Wt_Version(), Date_Text().c_str());
    if (!run.identity.project_directory.empty()) {
        char base[PROJECT_PATH_SIZE];
        std::snprintf(base, sizeof base, "%s_%02d", run.identity.component_name, run.identity.file_id);
        st += Oli_Paragraph(file, "%s, Projektdatei %s.inp (ohne Titeldatei %s.txt)", run.identity.position_title,
                            base, base);
        st += Oli_Paragraph(file, "Projektverzeichnis %s", run.identity.project_directory.c_str());
    }
    if (!Vm_Annex_EC5) {
        st += Oli_Paragraph(file, "%s", "Nachweise nach DIN 1052, kein nationaler Anhang in Kraft");
    } else if (NAD_Chosen_Annex_In_Force()) {
        st += Oli_Paragraph(file, "Nationaler Anhang: %s, Datei %s (NAD/Version %s)", NAD_Get_Document_Name(),
                            File_Name_Only(NAD_Get_File_In_Force()), NAD_Get_File_Version());
    } else {
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, NAD_Get_Not_In_Force_Reason());
        st += Oli_Paragraph(file, "Es gelten die %s", NAD_Get_Document_Name());
    }
    // The annex the project asked for, when another one stands in for it.
    if (Vm_Annex_EC5 && *NAD_Project_Missing_Annex_Notice())
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, NAD_Project_Missing_Annex_Notice());
    st += Write_Code_Editions(run.panel(), file);
    if (run.project_file.empty)
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, Panel_No_Verdict_Text(run, PANEL_NO_VERDICT_EMPTY_FILE));
    return st.result;
}

int Write_Remarks(const Panel_Record& panel, FILE* file) {
    const char* remarks = panel.remarks;
    if (!remarks || !remarks[0]) return 0;
    OliText_Set_Comment_Calls();
    List_Status st;
    st += OliText_Printf(file, "%s", "╬HVorbemerkungen\n"_cp);
    Comment_Write_Wrapped(file, panel.remarks);
    st += OliText_End(file);
    return st.result;
}

void Write_Plots(Panel_Run_State& run, FILE* file) {
    const Print_Settings& p = run.panel().print_settings;
    if (Bit(run.panel(), PRINT_PLOT_ELEVATION) && p.elevation_width > 1 && p.elevation_height > 1)
        Write_Elevation_Plot(run, file);
    if (Bit(run.panel(), PRINT_PLOT_LONGITUDINAL) && p.section_width > 1 && p.section_height > 1)
        Write_Longitudinal_Section_Plot(run, file);
    if (Bit(run.panel(), PRINT_PLOT_CROSS) && p.cross_width > 1 && p.cross_height > 1)
        Write_Cross_Section_Plot(run, file);
}

int Write_Anchor_Chapters(Panel_Record& panel, FILE* file) {
    List_Status st;
    if (Bit(panel, PRINT_ANCHORS_SLS)) st += Write_Anchor_Forces_SLS(panel, file);
    if (Bit(panel, PRINT_ANCHORS_ULS)) {
        if (Characteristic_Mode(panel)) {
            Empty_Combination_Table(&panel.equilibrium_table);
            Build_Equilibrium_Combinations(panel);
            if (panel.load_cases[5].active) Build_Equilibrium_Seismic_Combinations(panel);
            st += Write_Anchor_Forces_EQU(panel, file);
        } else {
            st += Write_Anchor_Forces_ULS(panel, file);
        }
    }
    return st.result;
}

// After a spacing or edge-distance problem, or for a panel narrower than
// H/4, the panel fails by that rule, whatever its utilisations: the
// summary gives the largest one and the rule. true when written.
// Without a loaded combination there is no utilisation to give.
bool Write_Spacing_Summary(const Panel_Record& panel, FILE* file, List_Status& st, double total, bool loaded) {
    const Spacing_Fault& fault = panel.results.spacing_fault;
    if (fault.code == 0 && !panel.results.width_fault) return false;
    std::string reasons;
    char reason[240];
    if (fault.code != 0) {
        Spacing_Fault_Text(fault, reason, sizeof reason);
        reasons = reason;
    }
    if (panel.results.width_fault) {
        Minimum_Width_Text(panel, reason, sizeof reason);
        reasons += (reasons.empty() ? "" : "; ") + std::string(reason);
    }
    char number[64] = "";
    assert(std::isfinite(total));
    OLI_Format_Number(number, sizeof number, total, 2);
    const std::string head = loaded ? "Maximale Ausnutzung aller Nachweise U╬\\max╬r = "_cp + std::string(number) + "; "
                                    : std::string("Keine Lastkombinationen; ");
    st += Oli_Paragraph_Keep(file, (head + reasons + " ⇒ ╬bNachweis nicht erfüllt╬r"_cp).c_str(), 0);
    return true;
}

int Write_Summary(Panel_Run_State& run, FILE* file, double total) {
    List_Status st;
    st += Oli_Heading(file, 1, "%s", "Zusammenfassung");
    const int reason = Panel_Verdict_Reason(run);
    // A damaged read gives no verdict at all; a spacing problem fails the
    // panel whatever its loads; without loads nothing is proved.
    // The read data stand behind a spacing fault too: it fails the panel.
    const bool whole_data = Panel_Verdict_Words_Allowed(run) != 0;
    if (whole_data && Write_Spacing_Summary(run.panel(), file, st, total, reason == PANEL_VERDICT_GIVEN)) {
        if (reason == PANEL_VERDICT_GIVEN && !Serviceability_Checked(run.panel()))
            st += Oli_Paragraph(file, "╬b%s╬r"_cp, SLS_NOT_CHECKED);
        return st.result;
    }
    if (reason != PANEL_VERDICT_GIVEN) {
        // No verdict, whatever the numbers say.
        const std::string text = "╬b"_cp + std::string(Panel_No_Verdict_Text(run, reason)) + "╬r"_cp;
        st += Oli_Paragraph_Keep(file, text.c_str(), 0);
        if (Get_Eccentricity_Flag(run))
            st += Oli_Paragraph(file, "%s", "╬bFehlerhafte Berechnung! Zu große Ausmitte der Lasten!╬r"_cp);
        return st.result;
    }
    char number[64];
    assert(std::isfinite(total));
    OLI_Format_Number(number, sizeof number, total, 2);
    const std::string head = "Maximale Ausnutzung aller Nachweise U╬\\max╬r = "_cp + std::string(number);
    // Without serviceability combinations only the checks made are met.
    const bool all_checks = Serviceability_Checked(run.panel());
    if (total > MET_LIMIT)
        st += Oli_Paragraph_Keep(file, (head + " > 1 ⇒ ╬bNachweis nicht erfüllt╬r"_cp).c_str(), 0);
    else if (all_checks)
        st += Oli_Paragraph_Keep(file, (head + " ≤ 1 ⇒ ╬bAlle Nachweise erfüllt╬r"_cp).c_str(), 1);
    else
        st += Oli_Paragraph_Keep(file, (head + " ≤ 1 ⇒ ╬bAlle geführten Nachweise erfüllt╬r"_cp).c_str(), 1);
    if (!all_checks) st += Oli_Paragraph(file, "╬b%s╬r"_cp, SLS_NOT_CHECKED);
    if (Get_Eccentricity_Flag(run))
        st += Oli_Paragraph(file, "%s", "╬bFehlerhafte Berechnung! Zu große Ausmitte der Lasten!╬r"_cp);
    return st.result;
}

// The rib layout the checks and the drawings use: count and bays.
int Write_Rib_Layout(const Panel_Record& panel, FILE* file) {
    char layout[160];
    Panel_Rib_Layout_Text(panel, layout, sizeof layout);
    return Oli_Paragraph(file, "Rippenachsen: %s", layout);
}

int System_Description(const Panel_Record& panel, FILE* file) {
    const Panel_Header& h = panel.header;
    List_Status st;
    st += Oli_Heading(file, 2, "%s", "Rippen (senkrecht), Gurte (waagerecht)");
    st += Oli_Paragraph(file, "%s", Service_Class_Text(panel.fastener_codes.rib_service_class));
    st += Oli_Paragraph(file, "Tafelbreite/-höhe = ╬b%.1f / %.1f cm╬r%s"_cp, h.panel_width, h.panel_height,
                  h.edges_shear_stiff ? ", Plattenränder allseitig schubsteif"_cp : "");
    if (h.inner_ribs_like_outer) {
        st += Write_Member(panel, file, "Rippen", h.rib_width, h.rib_material, h.rib_grade, true);
        st += Write_Orientation(file, h.rib_material, h.rib_orientation);
    } else {
        st += Write_Member(panel, file, "Rippen außen"_cp, h.rib_width, h.rib_material, h.rib_grade, false);
        st += Write_Orientation(file, h.rib_material, h.rib_orientation);
        st += Write_Member(panel, file, "Rippen innen", h.inner_rib_width, h.inner_rib_material, h.inner_rib_grade,
                     true);
        st += Write_Orientation(file, h.inner_rib_material, h.inner_rib_orientation);
    }
    st += Write_Rib_Layout(panel, file);
    const bool product = Vm_Is_I_Joist_Product(h.rib_material) ||
                         (!h.inner_ribs_like_outer && Vm_Is_I_Joist_Product(h.inner_rib_material));
    if (h.half_bearing && product)
        st += Oli_Paragraph(file, "%s",
                      "╬bEs ist halbe Lagerung gemäß Konstruktionsheft Steicoträger zu gewährleisten"_cp);
    if (h.chords_alike) {
        st += Write_Member(panel, file, "Gurte", h.chord_width, h.chord_material, h.chord_grade, false);
        st += Write_Orientation(file, h.chord_material, h.chord_orientation);
    } else {
        st += Write_Member(panel, file, "Gurt oben ", h.chord_width, h.chord_material, h.chord_grade, false);
        st += Write_Orientation(file, h.chord_material, h.chord_orientation);
        st += Write_Member(panel, file, "Gurt unten", h.bottom_chord_width, h.bottom_chord_material,
                     h.bottom_chord_grade, false);
        st += Write_Orientation(file, h.bottom_chord_material, h.bottom_chord_orientation);
    }
    if (h.overhang_left > 0 || h.overhang_right > 0)
        st += Oli_Paragraph(file, "Überstand links / rechts =  ╬b%.1f / %.1f cm╬r"_cp, h.overhang_left,
                      h.overhang_right);
    return st.result;
}

// No design combination with a load: the check chapters are left out.
bool Without_Combinations(const Panel_Record& panel) { return Panel_Loaded_Design_Combinations(panel) == 0; }

// ---- The output set of one preview -------------------------------------------
// The list and its plot files are written complete under their staging
// names (each file's name and ".wt~"); what was written is handed over in
// memory and laid out once for the viewer and the PDF (the files are not
// read back), which is written under its staging name too; then the staged
// files are synced and all are put in place together (output_set.h).
// When one of them fails, none is, and the files of the last preview stay.

// The one message of a set that could not be written: the file and why.
void Show_Failure(const std::string& file, int error, bool unfinished) {
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("Die Druckliste kann nicht erzeugt werden!");
    const std::string line = File_Name_Text(file) + ": " + Atomic_Error_Text(error);
    Fill_Message(line.c_str());
    if (unfinished)
        Fill_Message("Die neuen Dateien werden beim nächsten Start an ihren Platz gebracht."_cp);
    else
        Fill_Message("Die Dateien der letzten Vorschau bleiben unverändert."_cp);
    Draw_Message();
}

// The files of one set: the list, the plot files (as far as written) and
// the PDF, each with its staging name.
struct Staged_Set {
    std::string list, staged_list, pdf, staged_pdf;
    std::vector<Staged_Plot> plots;
    // The component's plot files this set leaves as they are (drawings the
    // list was written without): its marker names them too.
    std::vector<std::string> absent;
    // The bytes of the list and the plots as written, by their staged names.
    std::vector<Oli_Written> written;
};

// The files a marker of this list may hold, each with its staged name.
std::vector<Output_Set_File> Set_Files(Panel_Run_State& run) {
    std::vector<Output_Set_File> files;
    for (const std::string& own : {std::string(run.identity.output_list_path), Oli_Pdf_Path(run.identity.output_list_path)})
        files.push_back({own, Atomic_Temp_Path(own), true});
    for (const char* suffix : {"01.SPF", "02.SPF", "03.SPF"}) {
        const std::string plot = std::string(run.identity.component_id) + suffix;
        files.push_back({plot, Output_Set_Shared_Staged_Path(run.identity.output_list_path, plot)});
    }
    return files;
}


// Writes the list and its plot files under their staging names; "" when
// both are complete, else the file that failed (and its errno), with
// nothing left behind.
int Write_Document(Panel_Run_State& run, FILE* file, double total, const std::function<void()>& after_plots);

// A list written on a thread of its own while its preview reads it
// (Stream_Output_Preview): what the writer hands the preview once the
// list's head and the plot files are written (the front), and the set it
// staged, or the file that failed, once it ended. Who touches what:
// - run, text: set by the screen's thread before the writer starts, then
//   only read (the growing text has a lock of its own; the run's fields
//   are shared as run_state.h says);
// - thread: the screen's thread starts it; joined under join_mutex by
//   whichever thread comes first (Join_Writer) or by the last holder;
// - front, front_ok, plots, tid, behind: under mutex (the writer writes
//   the front and its tid, the screen's thread waits for the front, takes
//   the plots and puts the writer behind the screen);
// - set, failed, error: the writer's alone until it is joined, then the
//   joiner's (read only after Join_Writer).
struct Set_Writer {
    Panel_Run_State* run = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable front_signal;
    bool front = false;     // the front is written, or the writer ended before it
    bool front_ok = false;  // ... and no file failed so far
    std::vector<Oli_Written> plots;  // the staged plot files as written
    pid_t tid = 0;          // the writer's thread while it runs (0 before and once it ends)
    bool behind = false;    // put behind the screen's thread
    std::shared_ptr<Oli_Growing_Text> text;  // the list as it is written
    std::mutex join_mutex;  // one thread joins
    Staged_Set set;
    std::string failed;  // after the end: the file that failed, "" when staged
    int error = 0;
    // The last holder waits for the writer (it writes into this record).
    ~Set_Writer() {
        if (!thread.joinable()) return;
        thread.join();
        run->list_writer.store(std::thread::id());
    }
};

// The front of a streamed set written: the plot files' copies and staged
// names to the preview; front_ok unless a file failed so far.
void Signal_Front(Set_Writer* w, std::vector<Oli_Written> plots, bool ok) {
    {
        std::lock_guard<std::mutex> lock(w->mutex);
        if (w->front) return;
        w->front = true;
        w->front_ok = ok;
        w->plots = std::move(plots);
    }
    w->front_signal.notify_all();
}

std::string Stage_Output_Set(Panel_Run_State& run, double total, Staged_Set* set, int* error,
                             Set_Writer* stream = nullptr) {
    set->list = run.identity.output_list_path;
    set->staged_list = Atomic_Temp_Path(set->list);
    set->pdf = Oli_Pdf_Path(set->list.c_str());
    set->staged_pdf = Atomic_Temp_Path(set->pdf);
    *error = 0;
    // What is written is kept in memory as well, so that the preview needs
    // not read it back; the files are synced once, when the set is put in
    // place (Finish_Output_Set), not while the user waits for page 1.
    Atomic_Keep_Copies(true);
    FILE* file = Atomic_Open(set->staged_list, "w");
    if (!file) {
        *error = Atomic_Last_Error();
        Atomic_Take_Copies();
        return set->list;
    }
    Plots_Begin_Set(run);
    std::function<void()> after_plots;
    if (stream) {
        // The list's bytes go to its reader as they are written; once the
        // plot files are complete, the reader may begin.
        Oli_Growing_Text* text = stream->text.get();
        Atomic_Tap(file, [text](const char* data, std::size_t size) { Oli_Growing_Text_Add(text, data, size); });
        after_plots = [&run, file, stream] {
            std::fflush(file);
            std::vector<Oli_Written> plots;
            for (Atomic_Copy& copy : Atomic_Take_Copies_So_Far())
                plots.push_back({copy.target, std::make_shared<const std::string>(std::move(copy.bytes)), nullptr});
            // Every plot file staged is among the copies (each is kept at its commit).
            bool ok = Plots_Set_Fault(run).code == 0 && !std::ferror(file);
            for (const Staged_Plot& p : Plots_Staged(run)) {
                bool copied = false;
                for (const Oli_Written& w : plots) copied = copied || w.path == p.staged;
                ok = ok && copied;
            }
            Signal_Front(stream, std::move(plots), ok);
        };
    }
    const bool ok = Write_Document(run, file, total, after_plots) == 0;
    // Complete under its staging name also when only the directory's sync
    // failed. Each file's reason is the one its own write that failed was
    // given (the list's stream and each plot keep theirs), never an errno
    // that later calls left.
    const int committed = Atomic_Commit(file, set->staged_list, ok);
    for (Atomic_Copy& copy : Atomic_Take_Copies())
        set->written.push_back({copy.target, std::make_shared<const std::string>(std::move(copy.bytes))});
    const bool list_failed = committed == ATOMIC_FAILED || committed == ATOMIC_NOT_RENAMED;
    const int list_error = Atomic_Last_Error();
    const unsigned long list_order = Atomic_Last_Failure_Order();
    const Plot_Set_Fault plot_fault = Plots_Set_Fault(run);
    // The plots are written while the list is: of both, the one whose
    // write failed first is named (a full disk fails every write after it).
    const bool plot_first = list_order == 0 || (plot_fault.order != 0 && plot_fault.order < list_order);
    if (plot_fault.code != 0 && (!list_failed || plot_first)) {
        *error = plot_fault.error;
        Plots_Abandon_Set(run);
        std::remove(set->staged_list.c_str());
        return plot_fault.target;
    }
    if (list_failed) {
        Plots_Abandon_Set(run);
        *error = list_error;
        return set->list;
    }
    set->plots = Plots_Staged(run);
    Plots_Forget_Set(run);
    for (const Output_Set_File& f : Set_Files(run)) {
        bool staged = f.always;
        for (const Staged_Plot& p : set->plots) staged = staged || p.target == f.target;
        if (!staged) set->absent.push_back(f.target);
    }
    return std::string();
}

void Abandon_Output_Set(const Staged_Set& set) {
    for (const Staged_Plot& p : set.plots) std::remove(p.staged.c_str());
    std::remove(set.staged_pdf.c_str());
    std::remove(set.staged_list.c_str());
}

// What putting a staged set in place came to: in place, or the file that
// failed, the system's reason and whether the set is left half in place.
struct Set_Placed {
    bool done = false;  // the file work was done (by Place_Output_Set)
    bool in_place = false;
    std::string failed;
    int error = 0;
    bool unfinished = false;
};

// The file work of ending a staged set once its PDF was written
// (pdf_written) or could not be (the report names the file and the
// reason): puts all in place, or removes the staged files. Draws and says
// nothing, so that any thread may do it; each file is synced once.
Set_Placed Place_Output_Set(const Staged_Set& set, bool pdf_written, const Oli_Render_Report& report) {
    Set_Placed placed;
    placed.done = true;
    if (!pdf_written) {
        Abandon_Output_Set(set);
        // The PDF that could not be written, or the list that could not be read.
        const bool unread = report.error == 0 && report.code == OLI_READ_FILE;
        placed.failed = unread ? set.list : set.pdf;
        placed.error = report.error;
        return placed;
    }
    // The staged list and plots on the disk before any of them moves.
    std::vector<std::pair<std::string, std::string>> staged;  // target, staged
    for (const Staged_Plot& p : set.plots) staged.push_back({p.target, p.staged});
    staged.push_back({set.list, set.staged_list});
    for (const auto& [target, file] : staged) {
        if (const int error = Atomic_Sync_Path(file)) {
            Abandon_Output_Set(set);
            placed.failed = target;
            placed.error = error;
            return placed;
        }
    }
    // The plots, the PDF and last the list take their places.
    std::vector<Output_Set_File> files;
    for (const Staged_Plot& p : set.plots) files.push_back({p.target, p.staged});
    files.push_back({set.pdf, set.staged_pdf});
    files.push_back({set.list, set.staged_list});
    const int result =
        Output_Set_Commit(files, Output_Set_Marker_Path(set.list), &placed.failed, &placed.error, set.absent);
    placed.in_place = result == OUTPUT_SET_IN_PLACE;
    placed.unfinished = result == OUTPUT_SET_UNFINISHED;
    return placed;
}

// Says what Place_Output_Set found (a failure in one message); true when
// the set is in place.
bool Tell_Output_Set(const Set_Placed& placed) {
    if (placed.in_place) return true;
    Show_Failure(placed.failed, placed.error, placed.unfinished);
    return false;
}

// Ends a staged set once its PDF was written (pdf_written) or could not be
// (the report names the file and the reason): puts all in place, or removes
// the staged files; a failure is said in one message. true when in place.
bool Finish_Output_Set(const Staged_Set& set, bool pdf_written, const Oli_Render_Report& report) {
    return Tell_Output_Set(Place_Output_Set(set, pdf_written, report));
}

// The staged files of a set from the analysis the run keeps (one over every
// combination with every check, made now when the run keeps none);
// OUTPUT_LIST_WRITE_ERROR when a file could not be written (said in the
// message), the analysis's code when it failed, else 0.
int Begin_Output_Set(Panel_Run_State& run, Staged_Set* set) {
    // The list of a streamed preview before is written first (the same files).
    Output_Preview_Written();
    if (!run.checks.all_asked) Analyse_Panel(run);
    const int code = run.checks.code;
    // A fastener spacing below the minimum, or a panel narrower than H/4,
    // is shown as a failed racking check in the list; every other code
    // leaves no list.
    if (code != 0 && code != PANEL_ERROR_SPACING && code != PANEL_ERROR_MIN_WIDTH) return code;
    // A set that a killed run left half in place is completed first.
    Recover_Output_Set(run);
    Show_Output_Set_Recovery(run);
    int error = 0;
    const std::string failed = Stage_Output_Set(run, run.checks.total, set, &error);
    if (!failed.empty()) {
        Show_Failure(failed, error, false);
        return OUTPUT_LIST_WRITE_ERROR;
    }
    return 0;
}

// The preview of a staged set: read from its staging names, the PDF to its
// staging name, the set put in place after it. The written bytes go to the
// preview alone (the set's file work needs only the names), so that they
// are let go once the preview's reader is done with them.
Oli_Preview Preview_Of(const Staged_Set& set) {
    Oli_Preview preview;
    preview.list = set.staged_list;
    for (const Staged_Plot& p : set.plots) preview.plots.push_back(p.staged);
    preview.pdf = set.staged_pdf;
    preview.pdf_final = set.pdf;
    preview.written = set.written;
    Staged_Set files = set;
    files.written.clear();
    // The file work may be done apart (the viewer's PDF worker does it):
    // the finish then says what it found, once.
    auto placed = std::make_shared<Set_Placed>();
    preview.place = [files, placed](bool written, const Oli_Render_Report& report) {
        *placed = Place_Output_Set(files, written, report);
    };
    preview.finish = [files, placed](bool written, const Oli_Render_Report& report) {
        const Set_Placed result = placed->done ? *placed : Place_Output_Set(files, written, report);
        *placed = Set_Placed();
        return Tell_Output_Set(result);
    };
    return preview;
}

// The streamed set's writer joined (by whichever thread comes first); the
// run is no longer the writer's.
void Join_Writer(Set_Writer& w) {
    std::lock_guard<std::mutex> lock(w.join_mutex);
    if (!w.thread.joinable()) return;
    w.thread.join();
    w.run->list_writer.store(std::thread::id());
}

// Puts a streamed set's writer behind the screen's thread once page 1's
// bytes are read (the preview's page_one_read, on the screen's thread):
// five steps lower than the screen (as far as the system allows), so
// that on a busy machine the user's keys come first and the chapters
// after page 1 are written while nobody waits for them. Until then it runs
// as the screen does: the screen waits for its bytes. Nothing once it has
// ended (its thread id may be another's then) or was put behind already.
void Put_Writer_Behind(Set_Writer& w) {
    std::lock_guard<std::mutex> lock(w.mutex);
    if (w.tid == 0 || w.behind) return;
    w.behind = true;
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(w.tid));
    if (errno == 0) setpriority(PRIO_PROCESS, static_cast<id_t>(w.tid), std::min(nice + 5, 19));
}

// Ends a streamed set as Place_Output_Set ends a staged one, once its
// writer ended: a file the writer could not write abandons the set and is
// the one named (whatever the preview made of the list it could read).
Set_Placed Place_Streamed_Set(Set_Writer& w, bool pdf_written, const Oli_Render_Report& report) {
    Join_Writer(w);
    if (w.failed.empty()) return Place_Output_Set(w.set, pdf_written, report);
    Set_Placed placed;
    placed.done = true;
    Abandon_Output_Set(w.set);
    placed.failed = w.failed;
    placed.error = w.error;
    return placed;
}

// The writer of the last streamed preview (the screen's thread's); the
// run's writer fields are its own until it is joined (run_state.h).
std::shared_ptr<Set_Writer> Running_Writer;

// The thread of a streamed set: owns the run's writer fields, stages the
// set, then ends the list's text (failed when a file failed) and signals
// the front when it had not. It runs at the screen's priority (it inherits
// the screen thread's) until the screen has read page 1 (Put_Writer_Behind).
void Write_Streamed_Set(Panel_Run_State* run, double total, Set_Writer* w) {
    run->list_writer.store(std::this_thread::get_id());
    {
        std::lock_guard<std::mutex> lock(w->mutex);
        w->tid = gettid();
    }
    int error = 0;
    const std::string failed = Stage_Output_Set(*run, total, &w->set, &error, w);
    w->failed = failed;
    w->error = error;
    Oli_Growing_Text_End(w->text.get(), !failed.empty());
    {
        std::lock_guard<std::mutex> lock(w->mutex);
        w->tid = 0;
    }
    Signal_Front(w, {}, false);
}

}  // namespace

namespace {

int Write_Document(Panel_Run_State& run, FILE* file, double total, const std::function<void()>& after_plots) {
    // Every figure of the list in the C form, also those the chapter
    // writers format themselves, whatever the process locale is.
    C_Numeric_Scope c_numbers;
    const Panel_Header& h = run.panel().header;
    List_Status st;
    run.output.verdicts_stated = Panel_Verdict_Words_Allowed(run) != 0;
    Plot_Set_Colour_Groups(1);
    st += Oli_Begin_Document(file);
    Oli_Init_Headings(3, 2, 1);
    st += Write_Contents(run, file);
    st += Write_Document_Head(run, file);
    if (run.project_file.damaged) st += Oli_Paragraph(file, "%s\n", Project_File_Damage_Notice(run));
    st += Write_Remarks(run.panel(), file);

    st += Oli_Heading(file, 1, "%s", "Eingabedaten");
    st += System_Description(run.panel(), file);
    st += Write_Sheathing_And_Fasteners(run.panel(), file, 0, run.analysis.sheathing_class_entered[0]);
    if (h.sheathing2_on)
        st += Write_Sheathing_And_Fasteners(run.panel(), file, 1, run.analysis.sheathing_class_entered[1]);

    Clear_Eccentricity_Flag(run);
    if (Characteristic_Mode(run.panel()))
        st += Write_Characteristic_Force_Table(run.panel(), file);
    else
        st += Write_ULS_Combination_Table(run, file);
    st += Write_SLS_Combination_Table(run, file);

    Write_Plots(run, file);
    if (after_plots) after_plots();

    if (Vm_Annex_EC5) {
        st += Oli_Heading(file, 1, "Nachweise nach DIN EN 1995-1-1, %s", NAD_Get_Document_Name());
        if (Bit(run.panel(), PRINT_ANNEX_PARAMETERS)) {
            st += Oli_Paragraph(file, "%s", "   \n");
            st += NAD_Print_EC5_Table(file);
        }
    } else {
        st += Oli_Heading(file, 1, "%s", "Nachweise nach DIN 1052:2008");
    }
    st += Write_Partial_Factors(run.panel(), file);
    st += Write_Fastener_Capacities(run.panel(), file, 0);
    if (h.sheathing2_on) st += Write_Fastener_Capacities(run.panel(), file, 1);

    if (Without_Combinations(run.panel())) {
        // Nothing was checked: no chapters of zeros.
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, Panel_No_Verdict_Text(run, PANEL_NO_VERDICT_NO_COMBINATIONS));
        // What to enter, as the utilisation page says it (a serviceability
        // table alone proves nothing without the design combinations).
        st += Oli_Paragraph(file, "%s", Panel_No_Verdict_Input(run, PANEL_NO_VERDICT_NO_COMBINATIONS));
    } else {
        for (const Panel_Check_Kind& kind : Panel_Check_Kinds) {
            if (!kind.applies(run.panel())) continue;
            if (kind.table == CHECK_TABLE_SERVICE && !Serviceability_Checked(run.panel())) {
                // Said where its chapter would stand.
                st += Oli_Paragraph(file, "╬b%s╬r"_cp, SLS_NOT_CHECKED);
                continue;
            }
            // Every kind has its chapter (check_chapters.cpp proves it).
            const Panel_Check_Chapter* chapter = Panel_Check_Chapter_Of(kind.code);
            assert(chapter);
            if (chapter) Write_Check_Chapter(run, file, st, kind, *chapter);
        }
        st += Write_Anchor_Chapters(run.panel(), file);
    }
    st += Write_Summary(run, file, total);
    st += Oli_Close_Bookmarks(file);
    st += Oli_End_Document(file);
    return st.result;
}

}  // namespace

int Write_Output_Document(Panel_Run_State& run, FILE* file, double total) {
    return Write_Document(run, file, total, nullptr);
}

void Write_System_Description(const Panel_Record& panel, FILE* file) { System_Description(panel, file); }

int Write_Output_List(Panel_Run_State& run) {
    Analyse_Panel(run);
    return Write_Analysed_Output_List(run);
}

int Write_Analysed_Output_List(Panel_Run_State& run) {
    Staged_Set set;
    const int code = Begin_Output_Set(run, &set);
    if (code != 0) return code;
    // Read once, laid out once, its PDF written; then the set is put in place.
    Oli_Render_Report report;
    Oli_Preview preview = Preview_Of(set);
    Oli_Printout* printout =
        Oli_Printout_Open_Written(preview.list.c_str(), preview.plots, preview.written, &report);
    // The bytes as written are the printout's now: it lets them go once read.
    std::vector<Oli_Written>().swap(set.written);
    std::vector<Oli_Written>().swap(preview.written);
    const bool written =
        printout && Oli_Printout_Pdf(printout, set.staged_pdf.c_str(), &report) != OLI_RENDER_NO_OUTPUT;
    Oli_Printout_Free(printout);
    return Finish_Output_Set(set, written, report) ? 0 : OUTPUT_LIST_WRITE_ERROR;
}

int Stage_Output_Preview(Panel_Run_State& run, Oli_Preview* preview) {
    if (!preview) return OUTPUT_LIST_WRITE_ERROR;
    Analyse_Panel(run);
    Staged_Set set;
    const int code = Begin_Output_Set(run, &set);
    if (code != 0) return code;
    *preview = Preview_Of(set);
    return 0;
}

int Stream_Output_Preview(Panel_Run_State& run, Oli_Preview* preview) {
    if (!preview) return OUTPUT_LIST_WRITE_ERROR;
    Output_Preview_Written();
    Analyse_Panel(run);
    const int code = run.checks.code;
    if (code != 0 && code != PANEL_ERROR_SPACING && code != PANEL_ERROR_MIN_WIDTH) return code;
    Recover_Output_Set(run);
    Show_Output_Set_Recovery(run);
    auto w = std::make_shared<Set_Writer>();
    w->run = &run;
    w->text = Oli_Growing_Text_Make();
    // The list's writer starts here. It owns the run's writer fields
    // (run_state.h) from its start until a thread joins it; every path
    // that ends a preview joins it (Join_Writer, one joiner at a time):
    // - Output_Preview_Written: the preview's click once its viewer
    //   returned (output_preview.cpp), the program's end
    //   (Finish_Output_Preview in the close handler), the next preview
    //   streamed or staged and the main job's list (Begin_Output_Set), and
    //   this function when the front failed;
    // - the set's place, on the PDF worker's thread once the PDF is in
    //   place, or its finish on the screen's thread (Place_Streamed_Set);
    // - the record's last holder (~Set_Writer) when none of these came.
    // The screen waits for its front without a time limit (the writer
    // signals it also when it ends before), and a layout that needs bytes
    // not yet written waits for them the same way (the growing text ends
    // when the writer does, failed or not).
    try {
        w->thread = std::thread(Write_Streamed_Set, &run, run.checks.total, w.get());
    } catch (const std::system_error&) {
        // No thread to be had: the set is written whole first.
        Staged_Set set;
        int error = 0;
        const std::string failed = Stage_Output_Set(run, run.checks.total, &set, &error);
        if (!failed.empty()) {
            Show_Failure(failed, error, false);
            return OUTPUT_LIST_WRITE_ERROR;
        }
        *preview = Preview_Of(set);
        return 0;
    }
    Running_Writer = w;
    bool front_ok = false;
    std::vector<Oli_Written> plots;
    {
        std::unique_lock<std::mutex> lock(w->mutex);
        w->front_signal.wait(lock, [&w] { return w->front; });
        front_ok = w->front_ok;
        plots.swap(w->plots);
    }
    if (!front_ok) {
        // A file failed before the preview could begin: said as a set
        // written whole says it, nothing shown.
        Output_Preview_Written();
        if (!w->failed.empty()) {
            Show_Failure(w->failed, w->error, false);
            return OUTPUT_LIST_WRITE_ERROR;
        }
        // Complete after all: read from its files.
        *preview = Preview_Of(w->set);
        return 0;
    }
    const std::string list = run.identity.output_list_path;
    Oli_Preview p;
    p.list = Atomic_Temp_Path(list);
    for (const Oli_Written& plot : plots) p.plots.push_back(plot.path);
    p.pdf_final = Oli_Pdf_Path(list.c_str());
    p.pdf = Atomic_Temp_Path(p.pdf_final);
    p.written = std::move(plots);
    p.written.push_back({p.list, nullptr, w->text});
    auto placed = std::make_shared<Set_Placed>();
    p.place = [w, placed](bool written, const Oli_Render_Report& report) {
        *placed = Place_Streamed_Set(*w, written, report);
    };
    p.page_one_read = [w] { Put_Writer_Behind(*w); };
    p.finish = [w, placed](bool written, const Oli_Render_Report& report) {
        const Set_Placed result = placed->done ? *placed : Place_Streamed_Set(*w, written, report);
        *placed = Set_Placed();
        return Tell_Output_Set(result);
    };
    *preview = std::move(p);
    return 0;
}

void Output_Preview_Written() {
    if (!Running_Writer) return;
    Join_Writer(*Running_Writer);
    Running_Writer.reset();
}

int Recover_Output_Set(Panel_Run_State& run) {
    run.output.recovery_result = Output_Set_Recover(Output_Set_Marker_Path(run.identity.output_list_path), Set_Files(run), &run.output.recovery_lost);
    return run.output.recovery_result;
}

void Show_Output_Set_Recovery(Panel_Run_State& run) {
    const int result = run.output.recovery_result;
    run.output.recovery_result = OUTPUT_SET_NO_MARKER;
    if (result != OUTPUT_SET_ROLLED_BACK && result != OUTPUT_SET_INCOMPLETE && result != OUTPUT_SET_DAMAGED) return;
    // The files as the user named them.
    const std::string marker = File_Name_Text(Output_Set_Marker_Path(run.identity.output_list_path));
    const std::string list = File_Name_Text(run.identity.output_list_path);
    Init_Message();
    Set_Message_Title("Ausgabe unvollständig"_cp);
    std::string line;
    if (result != OUTPUT_SET_DAMAGED)
        line = "Zur unterbrochenen Vorschau von " + list + " (Satzdatei " +
               marker + ") fehlt (gelöscht oder von einem anderen Programm ersetzt):"_cp;
    else if (!run.output.recovery_lost.empty())
        line = "Die Satzdatei " + marker + " der unterbrochenen Vorschau von " + list +
               " nennt nicht jede Datei des Satzes; es fehlt:";
    else
        line = "Die Satzdatei " + marker + " der unterbrochenen Vorschau von " + list +
               " ist beschädigt."_cp;
    Fill_Message(line.c_str());
    for (const std::string& lost : run.output.recovery_lost) Fill_Message(("   " + File_Name_Text(lost)).c_str());
    if (result == OUTPUT_SET_INCOMPLETE)
        Fill_Message("Ein Teil ihrer Dateien stand schon an seinem Platz; die übrigen wurden verworfen: die Ausgabe ist nicht vollständig."_cp);
    else
        Fill_Message("Keine ihrer Dateien wurde an ihren Platz gebracht; die Dateien der vorigen Vorschau bleiben unverändert."_cp);
    Fill_Message("Bitte die Vorschau neu erzeugen.");
    Draw_Message();
}
