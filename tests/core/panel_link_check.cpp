// The main job from the core alone: a program that links the panel's core
// library, the checks' factors, the output-list writers with the PDF
// renderer and the engineering core (connections, catalogues, annex, support
// and the platform's core) and nothing of the screen: no form toolkit, no
// platform screen, no SDL. It computes the default panel and the shipped
// sample project (component W1, file 1) read as the program reads it at
// start, in a scratch installation like the one the program runs in; the
// sample goes through the program's main job (Run_Main_Job: read,
// normalise, analyse, write the output list, plot files and PDF). It checks
// the utilisations against a hand calculation and compares the list
// and the PDF's text with the ones shipped beside the sample
// (data/sample/W1_01.oli, W1_01.pdf), apart from the version line. Exit
// status 0 when every answer is right.
//
//   panel_link_check <repository>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/main_job.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/run_state.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "tests/core/link_check_install.h"

namespace {

namespace fs = std::filesystem;

// The run of this program, as the panel's start holds one.
Panel_Run_State Check_Run{Panel_Data};

int Faults = 0;

void Expect(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "FEHLER: %s\n", what.c_str());
    ++Faults;
}

// The largest utilisation of the check named (UTF-8) in the check list of
// the last analysis, as the output list prints it: two decimals.
void Expect_Listed(const char* check, double listed) {
    const std::string name = cp437::From_Utf8(check);
    const Check_List& list = Panel_Data.check_list;
    int found = -1;
    for (int k = 0; k < list.count; ++k)
        if (name == list.names[k]) found = k;
    if (found < 0) {
        Expect(false, std::string("der Nachweis ") + check + " fehlt in der Liste der Nachweise");
        return;
    }
    const double u = list.utilisations[found];
    char line[200];
    std::snprintf(line, sizeof line, "%s: Ausnutzung %.4f, die Liste des Beispiels nennt %.2f", check, u, listed);
    Expect(std::isfinite(u) && std::fabs(u - listed) <= 0.005, line);
}

// The largest utilisation of the check named (UTF-8) against a value worked
// by hand, within a relative tolerance (the rounding of the hand
// calculation's tabulated values).
void Expect_By_Hand(const char* check, double by_hand, double tolerance) {
    const std::string name = cp437::From_Utf8(check);
    const Check_List& list = Panel_Data.check_list;
    int found = -1;
    for (int k = 0; k < list.count; ++k)
        if (name == list.names[k]) found = k;
    if (found < 0) {
        Expect(false, std::string("der Nachweis ") + check + " fehlt in der Liste der Nachweise");
        return;
    }
    const double u = list.utilisations[found];
    char line[200];
    std::snprintf(line, sizeof line, "%s: Ausnutzung %.4f, von Hand %.4f", check, u, by_hand);
    Expect(std::isfinite(u) && by_hand > 0 && std::fabs(u - by_hand) <= tolerance * by_hand, line);
}

struct Utilisations {
    double total = -1, racking = -1, sill = -1, chord = -1, outer = -1, inner = -1, uls = -1, sls = -1;
};

// The lines of a file (bytes as written, without their line ends); empty
// when it cannot be read.
std::vector<std::string> Lines_Of(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// True for the line that names the program's version and the day of the
// output: the only line that may differ from the shipped list.
bool Is_Version_Line(const std::string& line) { return line.find("Wandtafel Version ") != std::string::npos; }

// The written file's lines equal the shipped file's, apart from the one
// version line each must hold; the first difference is reported.
void Expect_Same_Lines(const std::vector<std::string>& shipped, const std::vector<std::string>& written,
                       const std::string& what) {
    if (shipped.empty()) {
        Expect(false, what + ": die mitgelieferte Fassung fehlt oder ist leer");
        return;
    }
    int versions = 0;
    for (const std::string& line : written) versions += Is_Version_Line(line);
    Expect(versions == 1, what + ": die Versionszeile fehlt oder steht mehrfach darin");
    const std::size_t n = std::min(shipped.size(), written.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (shipped[k] == written[k] || (Is_Version_Line(shipped[k]) && Is_Version_Line(written[k]))) continue;
        Expect(false, what + ": Zeile " + std::to_string(k + 1) + " weicht ab: \"" + cp437::To_Utf8(written[k]) +
                          "\" statt \"" + cp437::To_Utf8(shipped[k]) + "\"");
        return;
    }
    Expect(shipped.size() == written.size(), what + ": " + std::to_string(written.size()) + " Zeilen statt " +
                                                 std::to_string(shipped.size()));
}

// The text of a PDF as pdftotext extracts it (pages separated by form
// feeds), written to `text`; false when the tool cannot be run or fails.
bool Pdf_To_Text(const std::string& pdf, const std::string& text) {
    const char* argv[] = {"pdftotext", "-enc", "UTF-8", pdf.c_str(), text.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "pdftotext", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The utilisations the list prints after "Ausnutzung:" (the last "U = "
// of each such line), in the order of the checks.
std::vector<double> Printed_Utilisations(const std::vector<std::string>& lines) {
    std::vector<double> found;
    for (const std::string& line : lines) {
        if (line.find("Ausnutzung:") == std::string::npos) continue;
        const std::size_t at = line.rfind("U = ");
        double u = NAN;
        if (at == std::string::npos || std::sscanf(line.c_str() + at + 4, "%lf", &u) != 1) u = NAN;
        found.push_back(u);
    }
    return found;
}

// The first line of the list (in UTF-8) after line `from` that holds key,
// the text after key; "" when none.
std::string Printed_After(const std::vector<std::string>& lines, const std::string& key, std::size_t* from) {
    for (std::size_t i = *from; i < lines.size(); ++i) {
        const std::string line = cp437::To_Utf8(lines[i]);
        const std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        *from = i + 1;
        return line.substr(at + key.size());
    }
    return "";
}

// A checker's pass over the page: the edge stud force of the sill chapter
// and the deflection of the ultimate limit state rebuilt from the figures
// printed beside them, with the formulas printed there (EN 1995-1-1, Table
// 7.1 for K_ser of staples; the four terms as the chapter states them).
void Rebuild_From_The_Page(const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (; at < lines.size() && lines[at].find("Nachweis der Schwellenpressung") == std::string::npos; ++at) {
    }
    // A_q = c q l, then F_Rand + A_q + H/B |F_v,d|.
    double c = 0, q = 0, l = 0, a = 0;
    const std::string model = Printed_After(lines, "A╬\\q╬r = c q l = ", &at);
    Expect(std::sscanf(model.c_str(), "%lf ∙ %lf kN/m ∙ %lf m = %lf", &c, &q, &l, &a) == 4,
           "Schwellenpressung: Modell des Gurtes nicht lesbar: " + model);
    Expect(std::fabs(c - 11.0 / 28.0) < 0.00005, "Randrippe über vier gleichen Feldern: c = 11/28 (Balkentabelle)");
    Expect(std::fabs(c * q * l - a) < 0.001, "A_q = c q l aus den gedruckten Werten: " + model);
    double point = 0, line = 0, height = 0, width = 0, f_v = 0, sum = 0;
    const std::string summed = Printed_After(lines, "|F╬\\v,d╬r| = ", &at);
    Expect(std::sscanf(summed.c_str(), "%lf + %lf + %lf/%lf ∙ %lf = %lf", &point, &line, &height, &width, &f_v, &sum) == 6,
           "Schwellenpressung: Summe nicht lesbar: " + summed);
    Expect(std::fabs(point + line + height / width * f_v - sum) < 0.0015,
           "Summe der Randrippe aus den gedruckten Werten: " + summed);
    double force = 0;
    Expect(std::sscanf(Printed_After(lines, "ΣF╬\\c,d Rand╬r = ", &at).c_str(), "%lf", &force) == 1 &&
               std::fabs(force - sum * 1000) < 1.0,
           "gedruckte Kraft der Randrippe = gedruckte Summe");

    for (; at < lines.size() && lines[at].find("Grenzzustand der Tragf") == std::string::npos; ++at) {
    }
    // K_ser = rho_m^1.5 d^0.8 / 80 with rho_m = sqrt(rho_m,1 rho_m,2).
    double r1 = 0, r2 = 0, rho = 0, d = 0, k_ser = 0;
    const std::string density = Printed_After(lines, "ρ╬\\m╬r = √(ρ╬\\m,1╬r ρ╬\\m,2╬r) = √(", &at);
    const std::size_t d_at = density.find(", d = ");
    Expect(std::sscanf(density.c_str(), "%lf ∙ %lf) = %lf", &r1, &r2, &rho) == 3 && d_at != std::string::npos &&
               std::sscanf(density.c_str() + d_at, ", d = %lf mm", &d) == 1,
           "Verformung: Dichte nicht lesbar: " + density);
    const std::string kser_text = density.substr(density.find("K╬\\ser╬r = ") + std::string("K╬\\ser╬r = ").size());
    Expect(std::sscanf(kser_text.c_str(), "%lf", &k_ser) == 1, "K_ser nicht lesbar: " + density);
    Expect(std::fabs(std::sqrt(r1 * r2) - rho) < 0.05, "rho_m = sqrt(rho_m,1 rho_m,2): " + density);
    Expect(std::fabs(std::pow(rho, 1.5) * std::pow(d, 0.8) / 80.0 - k_ser) < 0.1, "K_ser nach Tab. 7.1: " + density);
    double g1 = 0, g2 = 0, gamma = 0, k_ser_again = 0, k_u = 0;
    const std::string design = Printed_After(lines, "/ 2 = (", &at);
    Expect(std::sscanf(design.c_str(), "%lf + %lf) / 2 = %lf", &g1, &g2, &gamma) == 3 &&
               std::fabs((g1 + g2) / 2 - gamma) < 0.0005,
           "gamma_M der Verformung: " + design);
    // K_u,d in the line of gamma_M or in the line after it.
    const std::string ku = design.find("2/3 ∙ ") != std::string::npos
                               ? design.substr(design.find("2/3 ∙ ") + std::string("2/3 ∙ ").size())
                               : Printed_After(lines, "= 2/3 ∙ ", &at);
    Expect(std::sscanf(ku.c_str(), "%lf / %*f = %lf", &k_ser_again, &k_u) == 2 &&
               std::fabs(2.0 / 3.0 * k_ser_again / gamma - k_u) < 0.05 && k_ser_again == k_ser,
           "K_u,d = 2/3 K_ser / gamma_M: " + design);
    // L = 2 B + n_h B + 2 H + n_v H with the joints, then u_k from it.
    double wb = 0, nh = 0, wb2 = 0, hh = 0, nv = 0, hh2 = 0, line_length = 0;
    const std::string lines_text = Printed_After(lines, "╬r H = 2 ∙ ", &at);
    Expect(std::sscanf(lines_text.c_str(), "%lf + %lf ∙ %lf + 2 ∙ %lf + %lf ∙ %lf = %lf mm", &wb, &nh, &wb2, &hh, &nv, &hh2,
                       &line_length) == 7 &&
               std::fabs(2 * wb + nh * wb2 + 2 * hh + nv * hh2 - line_length) < 0.5,
           "L = 2 B + n_h B + 2 H + n_v H: " + lines_text);
    double length = 0, a_v = 0, force_n = 0, k_d = 0, b = 0, u_k = 0;
    // The rules stand above their figures: F, then u_k = L a_v F / (K B²).
    const std::string slip = Printed_After(lines, "F = |F╬\\v,d╬r| = ", &at);
    Expect(std::sscanf(slip.c_str(), "%*f N, u╬\\k╬r = %lf ∙ %lf ∙ %lf / (%lf ∙ %lf╬/2╬r) = %lf", &length, &a_v, &force_n, &k_d,
                       &b, &u_k) == 6 &&
               length == line_length && std::fabs(length * a_v * force_n / (k_d * b * b) - u_k) < 0.01,
           "u_k = L a_v F / (K B²): " + slip);
    double f2 = 0, h2 = 0, g = 0, t = 0, b2 = 0, u_g = 0;
    const std::string shear = Printed_After(lines, "u╬\\G╬r = ", &at);
    Expect(std::sscanf(shear.c_str(), "%lf ∙ %lf / (%lf ∙ %lf ∙ %lf) = %lf", &f2, &h2, &g, &t, &b2, &u_g) == 6 &&
               std::fabs(f2 * h2 / (g * t * b2) - u_g) < 0.01,
           "u_G = F H / (G t B): " + shear);
    double b3 = 0, h3 = 0, b4 = 0, f3 = 0, e = 0, area = 0, u_e = 0;
    const std::string strain = Printed_After(lines, "u╬\\E╬r = (", &at);
    Expect(std::sscanf(strain.c_str(), "%lf + %lf╬/3╬r / %lf╬/2╬r) ∙ 2/3 ∙ %lf / (%lf ∙ %lf) = %lf", &b3, &h3, &b4, &f3, &e, &area,
                       &u_e) == 7 &&
               std::fabs((b3 + h3 * h3 * h3 / (b4 * b4)) * 2.0 / 3.0 * f3 / (e * area) - u_e) < 0.01,
           "u_E = (B + H³/B²) 2/3 F / (E A_r): " + strain);
    double f_sill = 0, al = 0, ar = 0, sigma = 0;
    const std::string bearing = Printed_After(lines, "c90╬r = 2 ∙ ", &at);
    Expect(std::sscanf(bearing.c_str(), "%lf / (%lf + %lf) = %lf", &f_sill, &al, &ar, &sigma) == 4 &&
               std::fabs(2 * f_sill / (al + ar) - sigma) < 0.005 && f_sill == force,
           "sigma_c90 aus der Kraft der Schwellenpressung: " + bearing);
    double h4 = 0, b5 = 0, s2 = 0, kc90 = 0, fc90 = 0, u_v = 0;
    const std::string indent = Printed_After(lines, "v╬r = 2 ∙ ", &at);
    Expect(std::sscanf(indent.c_str(), "%lf/%lf ∙ %lf / (1.2 ∙ %lf ∙ %lf) ∙ 1 mm = %lf", &h4, &b5, &s2, &kc90, &fc90, &u_v) == 6 &&
               std::fabs(2 * h4 / b5 * s2 / (1.2 * kc90 * fc90) - u_v) < 0.01,
           "u_v = 2 H/B sigma / (1.2 k_c90 f_c90) 1 mm: " + indent);
    double total = 0;
    const std::string summed_u = Printed_After(lines, "u╬\\v╬r = ", &at);
    Expect(std::sscanf(summed_u.c_str(), "%lf", &total) == 1 && std::fabs(u_k + u_g + u_e + u_v - total) < 0.015,
           "Summe der vier Anteile: " + summed_u);
}

int Analyse(Utilisations* u) {
    return Compute_Panel_Checks(Check_Run, -1, -1, -1, -1, &u->total, &u->racking, &u->sill, &u->chord, &u->outer, &u->inner,
                                &u->uls, &u->sls);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: panel_link_check <Quellbaum>\n");
        return 2;
    }
    const std::string root = Link_Check_Install(argv[1], "panel_link_check");
    if (root.empty()) {
        std::fprintf(stderr, "FEHLER: die Arbeitsumgebung kann nicht angelegt werden.\n");
        return 1;
    }
    // The directories as the start forms them from the environment.
    Expect(Establish_Directories(Check_Run) == 1, "die Verzeichnisse der Installation werden nicht erkannt");
    Expect(std::string(Check_Run.identity.private_data_path) == root + "/exec/Q7-Vndrl/DATA",
           std::string("privates Datenverzeichnis ") + Check_Run.identity.private_data_path);
    Expect(Set_Run_Identity(Check_Run, "W1", 1) == 1, "die Kennung W1, Datei 1 wird nicht angenommen");
    Expect(std::string(Check_Run.identity.project_file_path) == "W1_01.inp", std::string("Projektdatei ") + Check_Run.identity.project_file_path);

    // The fastener catalogues and the product tables, as at start.
    Expect(Load_Panel_Catalogues() == 1, "der Nagel- oder der Klammerkatalog fehlt");

    // The default panel carries no load: no design combination to check,
    // nothing utilised, and no verdict.
    Set_Panel_Defaults(Panel_Data);
    Utilisations d;
    Expect(Analyse(&d) == 0, "die Analyse der Standardtafel meldet einen Fehler");
    Expect(d.total == 0.0, "die Standardtafel ohne Lasten ist ausgenutzt");
    Expect(Panel_Verdict_Reason(Check_Run) == PANEL_NO_VERDICT_NO_COMBINATIONS,
           "die Standardtafel ohne Lasten bekommt ein Ergebnis");

    // The sample's racking check by hand (DIN EN 1995-1-1 with the German
    // annex): staples 1.83 x 55 mm at a_v = 75 mm in one row through OSB
    // 15 mm into C24 (rho_k 350), gamma_M 1.3. The wind is "kurz/sehr kurz"
    // under the German annex (Table NA.1): k_mod the mean of "kurz" and "sehr
    // kurz", (0.9 + 1.1) / 2 = 1.0 for C24 and for OSB/3 in service class 1,
    // so k_mod = sqrt(1.0 * 1.0) = 1.0 for the staple.
    //   f_h,1,k = 65 d^-0.7 t^0.1      (OSB, 8.22)          = 55.82 N/mm²
    //   f_h,2,k = 0.082 rho_k d^-0.3   (8.15)               = 23.95 N/mm²
    //   M_y,Rk  = 150 d^3              (staples, NA)         = 919.3 Nmm
    //   leg, (8.6 f): 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d)
    //                                                        = 386.2 N
    //   staple: 2 legs, 0.7 for a crown along the grain (8.4 (5)), 1.2 for
    //   shear-stiff edges (9.2.4.2 (5)): 2 * 0.7 * 1.2 * 386.2 = 648.8 N
    //   F_v,Rd = 1.0 * 648.8 / 1.3 = 499.1 N, f_v,0,d = F_v,Rd / a_v
    //   F_v,Ed = 1.5 * 9.5 kN (wind), U = F_v,Ed / (f_v,0,d * 2500 mm) = 0.857
    // The other checks are worked by hand below; the racking check governs.
    // The main job as the program runs it: the sample read and normalised,
    // analysed, then its output list, plot files and PDF written (checked
    // further below).
    Main_Job_Result s;
    const int job = Run_Main_Job(Check_Run, MAIN_JOB_OUTPUT, &s);
    Expect(!Check_Run.project_file.damaged, "das Beispiel wird als beschädigt gelesen");
    Expect(!Check_Run.project_file.empty, "das Beispiel wird als leer gelesen");
    Expect(s.analysis == 0, "die Analyse des Beispiels meldet einen Fehler");
    Expect(s.output == 0 && job == 0, "die Druckliste des Beispiels wird nicht geschrieben");
    Expect(Panel_Verdict_Reason(Check_Run) == PANEL_VERDICT_GIVEN, "das Beispiel bekommt kein Ergebnis");
    const double dk = 1.83, rho_k = 350.0;
    const double f_h1 = 65.0 * std::pow(dk, -0.7) * std::pow(15.0, 0.1);
    const double f_h2 = 0.082 * rho_k * std::pow(dk, -0.3);
    const double m_y = 150.0 * dk * dk * dk;
    const double beta = f_h2 / f_h1;
    const double leg = 1.15 * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * m_y * f_h1 * dk);
    const double f_v_rd = 1.0 * 2.0 * 0.7 * 1.2 * leg / 1.3;
    const double racking = 1.5 * 9500.0 / (f_v_rd / 75.0 * 2500.0);
    Expect_Listed("Scheibenbeanspruchung", racking);

    // Loads of the frame (N, mm). Self weight as the sample asks for it
    // (automatic): top and bottom chord 60/160 C24 at 4.2 kN/m³ plus OSB
    // 15 mm over the height 2.60 m at 8.0 kN/m³ along the top chord,
    //   g_1 = 2 * 0.06 * 0.16 * 4.2 + 0.015 * 2.6 * 8.0  = 0.3926 kN/m,
    // and each stud 60/160 x 2.60 m on its own,
    //   P_k = 0.06 * 0.16 * 2.6 * 4.2                   = 0.1048 kN.
    // Characteristic line loads on the top chord: permanent 4.5 kN/m,
    // imposed 3.0 kN/m (category A, psi_0 0.7), snow 2.0 kN/m (300 m above
    // sea level: short-term, psi_0 0.5); wind 9.5 kN racking (psi_0 0.6).
    // Ribs at 0, 625, 1250, 1875, 2500 mm: the top chord a continuous beam
    // over four equal spans l = 625 mm, support forces 11/28 q l at the ends
    // and 8/7 q l at the second supports (beam tables).
    // Combinations with the wind are "kurz/sehr kurz" (k_mod 1.0 for C24 in
    // service class 1), those of snow without the wind "kurz" (k_mod 0.9):
    //   wind leading:  q = 1.35 (g_1 + 4.5) + 1.05 * 3.0 + 0.75 * 2.0
    //                    = 11.2551 kN/m,  F_v = 1.5 * 9.5 = 14.25 kN
    //   snow leading:  q = 1.35 (g_1 + 4.5) + 1.5 * 2.0 + 1.05 * 3.0
    //                    = 12.7551 kN/m,  F_v = 0.9 * 9.5 = 8.55 kN
    //                    (without the wind: F_v = 0, "kurz")
    // Edge stud (anchored end of the panel, H/W = 2600/2500, no reduction
    // of the racking share under EN 1995 with the German annex):
    //   N_e = 1.35 P_k + H/W F_v + 11/28 q l                 (wind leading)
    //       = 0.1415 + 14.82 + 2.7636                        = 17.725 kN
    //   (snow leading gives 12.17 kN with the wind, 3.27 kN / 0.9 without;
    //   the medium- and long-term groups carry no racking force and give
    //   less even after dividing by their k_mod.)
    // Inner stud, most loaded at the second support (snow leading, the wind
    // adds nothing to it: the combination without the wind, "kurz", k_mod
    // 0.9, governs):
    //   N_i = 1.35 P_k + 8/7 q l = 0.1415 + 9.1108           = 9.2523 kN
    //   (medium-term 1.35 G + 1.5 Q: 8.07 kN / 0.8 < 9.25 kN / 0.9.)
    // C24 (EN 338): f_c,0,k = 21, f_c,90,k = 2.5, E_0,05 = 7400 N/mm²;
    // gamma_M = 1.3.
    const double g_1 = 2.0 * 0.06 * 0.16 * 4.2 + 0.015 * 2.6 * 8.0;
    const double p_d = 1.35 * 0.06 * 0.16 * 2.6 * 4.2;
    const double l_span = 0.625;
    const double q_wind = 1.35 * (g_1 + 4.5) + 1.5 * 0.7 * 3.0 + 1.5 * 0.5 * 2.0;
    const double q_snow = 1.35 * (g_1 + 4.5) + 1.5 * 2.0 + 1.5 * 0.7 * 3.0;
    const double n_edge = (p_d + 2600.0 / 2500.0 * 1.5 * 9.5 + 11.0 / 28.0 * q_wind * l_span) * 1000.0;
    const double n_inner = (p_d + 8.0 / 7.0 * q_snow * l_span) * 1000.0;
    const double f_c0d = 1.0 * 21.0 / 1.3;        // with the wind
    const double f_c0d_short = 0.9 * 21.0 / 1.3;  // snow without the wind
    // E_0,05 of the grade table of solid softwood: 2/3 E_0,mean (see the chord).
    const auto k_c = [](double length, double radius) {  // 6.3.2, beta_c 0.2 (solid timber)
        const double lambda_rel = length / radius / std::numbers::pi * std::sqrt(21.0 / (2.0 / 3.0 * 11000.0));
        const double k = 0.5 * (1.0 + 0.2 * (lambda_rel - 0.3) + lambda_rel * lambda_rel);
        return 1.0 / (k + std::sqrt(k * k - lambda_rel * lambda_rel));
    };

    // Sill (6.1.5): the edge stud 60 mm wide at the panel's end (no
    // overhang) bears on the sill 60/160; effective length 60 + 30 mm
    // (30 mm only inwards), A_ef = 160 * 90 = 14400 mm².
    //   sigma_c,90,d = 17725 / 14400                       = 1.2309 N/mm²
    //   clear distance of the studs 625 - 60 = 565 mm >= 2 * 60 mm:
    //   k_c,90 = 1.25 (softwood on continuous support)
    //   f_c,90,d = 1.0 * 2.5 / 1.3 = 1.9231, raised by 20 % for the sill of
    //   a wall panel (German annex, NA.21)                 = 2.3077 N/mm²
    //   U = 1.2309 / (1.25 * 2.3077)                       = 0.427
    // (the inner stud: 9252 / (160 * 120) = 0.48 N/mm², less).
    const double sill = n_edge / (160.0 * 90.0) / (1.25 * 1.2 * 1.0 * 2.5 / 1.3);
    Expect_By_Hand("Schwellenpressung", sill, 0.005);

    // Chord: the racking force 14.25 kN in the chord 60/160 over the panel
    // width, buckling about its 60 mm side. The grade table of solid
    // softwood takes E_0,05 = 2/3 E_0,mean = 7333 N/mm² for C24 (EN 338
    // tabulates 7400 N/mm²: the table's value is the safe one, 0.7 % on U)
    // and i = 0.289 b:
    //   sigma_c,0,d = 14250 / 9600 = 1.4844 N/mm², i = 17.34 mm,
    //   lambda = 2500 / 17.34 = 144.18, lambda_rel = 144.18 / pi
    //   * sqrt(21 / 7333) = 2.4559, k = 0.5 (1 + 0.2 (2.4559 - 0.3)
    //   + 2.4559²) = 3.7313, k_c = 1 / (k + sqrt(k² - lambda_rel²))
    //   = 0.1529, f_c,0,d = 1.0 * 21 / 1.3 = 16.154 N/mm²
    //   U = 1.4844 / (0.1529 * 16.154)                     = 0.601
    Expect_By_Hand("Druckgurt", 14250.0 / 9600.0 / (k_c(2500.0, 0.289 * 60.0) * f_c0d), 0.005);

    // Outer ribs: N_e = 17.725 kN on a stud 60/160, H = 2600 mm, held by the
    // sheathing about its weak axis, buckling about the 160 mm side
    // (i = 160 / sqrt(12) = 46.19 mm):
    //   sigma_c,0,d = 17725 / 9600 = 1.8464 N/mm², lambda = 56.29,
    //   lambda_rel = 56.29 / pi * sqrt(21 / 7333) = 0.9588, k = 1.0256,
    //   k_c = 0.7197
    //   U = 1.8464 / (0.7197 * 16.154)                     = 0.1588
    // Inner ribs: N_i = 9.2523 kN, same stud, "kurz":
    //   U = 0.9638 / (0.7197 * 14.538)                     = 0.0921
    // (with EN 338's 7400 N/mm² both would be 0.3 % lower.)
    const double k_c_stud = k_c(2600.0, 160.0 / std::sqrt(12.0));
    Expect_By_Hand("Vertikale Rippen außen", n_edge / 9600.0 / (k_c_stud * f_c0d), 0.005);
    Expect_By_Hand("Vertikale Rippen innen", n_inner / 9600.0 / (k_c_stud * f_c0d_short), 0.005);

    // Deformation at the ultimate limit state: horizontal displacement of
    // the panel's top under F_v = 14.25 kN against H / 100 = 26 mm, as the
    // sum of four parts (no joints in the sheathing, n_h = n_v = 0), with
    // design stiffnesses mean / gamma_M (gamma_M 1.3) and K_u = 2/3 K_ser:
    //   staples: K_ser = rho_m^1.5 d^0.8 / 80 per staple (Table 7.1),
    //   rho_m = sqrt(420 * 660) = 526.5 kg/m³ (C24 rho_mean 420; OSB
    //   1.2 * rho_k 550 = 660), K_ser = 244.9 N/mm, K_u = 2/3 * 244.9 / 1.3
    //   = 125.6 N/mm; slip along all edges of the board:
    //   u_1 = (2 W + 2 H) a_v F / (K_u W²)
    //       = 10200 * 75 * 14250 / (125.6 * 2500²)            = 13.889 mm
    //   shear of the OSB (G_mean 1080 N/mm², t = 15 mm):
    //   u_2 = F H / (G_d t W) = 14250 * 2600 / (830.8 * 15 * 2500) = 1.189 mm
    //   studs and chords (E_0,mean 11000 N/mm², mean section 9600 mm²):
    //   u_3 = (W + H³ / W²) * 2/3 F / (E_d A)                  = 0.621 mm
    //   sill: 1 mm of indentation when sigma_c,90 reaches 1.2 k_c,90
    //   f_c,90,k / gamma_M, tilting the panel by 2 / W: with the mean sill
    //   stress 1.2309 N/mm² of the wind-leading combination above
    //   u_4 = 2 H / W * 1.2309 / (1.2 * 1.25 * 2.5 / 1.3)      = 0.888 mm
    //   U = (13.889 + 1.189 + 0.621 + 0.888) / 26 = 16.587 / 26 = 0.638
    const double W = 2500.0, H = 2600.0, F = 1.5 * 9.5 * 1000.0;
    const double k_u = 2.0 / 3.0 * std::pow(std::sqrt(420.0 * 660.0), 1.5) * std::pow(1.83, 0.8) / 80.0 / 1.3;
    const double u_1 = (2.0 * W + 2.0 * H) * 75.0 * F / (k_u * W * W);
    const double u_2 = F * H / (1080.0 / 1.3 * 15.0 * W);
    const double u_3 = (W + H * H * H / (W * W)) * 2.0 / 3.0 * F / (11000.0 / 1.3 * 9600.0);
    const double u_4 = 2.0 * H / W * (n_edge / (160.0 * 90.0)) / (1.2 * 1.25 * 2.5 / 1.3);
    Expect_By_Hand("Verformung Tragfähigkeit", (u_1 + u_2 + u_3 + u_4) / (H / 100.0), 0.005);
    char line[160];
    std::snprintf(line, sizeof line, "größte Ausnutzung %.4f, von Hand %.4f (Scheibe)", s.checks.total, racking);
    Expect(std::isfinite(s.checks.total) && std::fabs(s.checks.total - racking) <= 0.005, line);
    Expect(s.checks.total <= 1.0, "das Beispiel ist nicht erfüllt");

    // What the main job wrote above: the position's title read, then the
    // output list, its three plot files and the PDF of both.
    Expect(std::string(Check_Run.identity.position_title) == "Position EG Achse 4, Wandscheibe W1",
           std::string("Titel der Position: ") + Check_Run.identity.position_title);
    const std::vector<std::string> list = Lines_Of("W1_01.oli");
    Expect_Same_Lines(Lines_Of(std::string(argv[1]) + "/data/sample/W1_01.oli"), list, "W1_01.oli");
    for (const char* plot : {"W101.SPF", "W102.SPF", "W103.SPF"})
        Expect(fs::exists(plot) && fs::file_size(plot) > 0, std::string(plot) + " fehlt");
    // The utilisations it prints, two decimals, against the hand values
    // above in the order of the chapters: racking, sill, chord, outer and
    // inner ribs, deformation.
    const double by_hand[] = {racking,
                              n_edge / (160.0 * 90.0) / (1.25 * 1.2 * 1.0 * 2.5 / 1.3),
                              14250.0 / 9600.0 / (k_c(2500.0, 0.289 * 60.0) * f_c0d),
                              n_edge / 9600.0 / (k_c_stud * f_c0d),
                              n_inner / 9600.0 / (k_c_stud * f_c0d_short),
                              (u_1 + u_2 + u_3 + u_4) / (H / 100.0)};
    Rebuild_From_The_Page(list);
    const std::vector<double> printed = Printed_Utilisations(list);
    Expect(printed.size() == std::size(by_hand),
           "die Druckliste nennt " + std::to_string(printed.size()) + " Ausnutzungen statt 6");
    for (std::size_t k = 0; k < printed.size() && k < std::size(by_hand); ++k) {
        std::snprintf(line, sizeof line, "Druckliste, %zu. Ausnutzung: %.2f, von Hand %.4f", k + 1, printed[k],
                      by_hand[k]);
        Expect(std::isfinite(printed[k]) && std::fabs(printed[k] - by_hand[k]) <= 0.005 + 0.005 * by_hand[k], line);
    }
    // The PDF says what the shipped one says, page for page.
    const bool written_text = Pdf_To_Text("W1_01.pdf", "geschrieben.txt");
    const bool shipped_text = Pdf_To_Text(std::string(argv[1]) + "/data/sample/W1_01.pdf", "mitgeliefert.txt");
    Expect(written_text && shipped_text, "pdftotext liest die PDF-Dateien nicht (ist poppler-utils installiert?)");
    if (written_text && shipped_text)
        Expect_Same_Lines(Lines_Of("mitgeliefert.txt"), Lines_Of("geschrieben.txt"), "Text von W1_01.pdf");

    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(root, ec);
    if (Faults) return 1;
    std::printf("Der Kern der Wandtafel rechnet und schreibt die Druckliste ohne Bildschirm: Beispiel U_max = %.2f.\n", s.checks.total);
    return 0;
}
