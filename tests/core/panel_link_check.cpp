// The panel's core alone: a program that links the panel's core library,
// the checks' factors and the engineering core (connections, catalogues,
// annex, support and the platform's core) and nothing of the screen: no
// form toolkit, no platform screen, no SDL. It computes the default panel
// and the shipped sample project (component W1, file 1) read as the program
// reads it at start, in a scratch installation like the one the program
// runs in. Exit status 0 when every answer is right.
//
//   panel_link_check <repository>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/curob.h"

namespace {

namespace fs = std::filesystem;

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

struct Utilisations {
    double total = -1, racking = -1, sill = -1, chord = -1, outer = -1, inner = -1, uls = -1, sls = -1;
};

int Analyse(Utilisations* u) {
    return Compute_Panel_Checks(-1, -1, -1, -1, &u->total, &u->racking, &u->sill, &u->chord, &u->outer, &u->inner,
                                &u->uls, &u->sls);
}

// EXEC with the private data directory (the repository's data), DATA with
// the shipped annexes, TEMP, ZOZU with its annex folder, and the project
// directory with the sample, which becomes the working directory. "" when
// it cannot be made.
std::string Install(const std::string& source) {
    std::string pattern = (fs::temp_directory_path() / "panel_link_check_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    const std::string root = pattern;
    std::error_code ec;
    fs::create_directories(root + "/exec/Q7-Vndrl", ec);
    fs::create_directory_symlink(source + "/data", root + "/exec/Q7-Vndrl/DATA", ec);
    fs::create_directories(root + "/data", ec);
    fs::copy(source + "/data/NAD", root + "/data/NAD", fs::copy_options::recursive, ec);
    fs::create_directories(root + "/temp", ec);
    fs::create_directories(root + "/zozu/NADS", ec);
    fs::create_directories(root + "/projekt", ec);
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(source + "/data/sample/" + f, root + "/projekt/" + f, ec);
    if (ec || !fs::exists(root + "/projekt/W1_01.inp")) return "";
    setenv("EXEC", (root + "/exec").c_str(), 1);
    setenv("DATA", (root + "/data").c_str(), 1);
    setenv("TEMP", (root + "/temp").c_str(), 1);
    setenv("ZOZU", (root + "/zozu").c_str(), 1);
    if (chdir((root + "/projekt").c_str()) != 0) return "";
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: panel_link_check <Quellbaum>\n");
        return 2;
    }
    const std::string root = Install(argv[1]);
    if (root.empty()) {
        std::fprintf(stderr, "FEHLER: die Arbeitsumgebung kann nicht angelegt werden.\n");
        return 1;
    }
    static std::string private_data = root + "/exec/Q7-Vndrl/DATA";
    Set_CurOb_Privat_Datapath(private_data.c_str());
    Set_RWB_Data_Path(private_data.c_str());
    Expect(Set_Run_Identity("W1", 1) == 1, "die Kennung W1, Datei 1 wird nicht angenommen");
    Expect(std::string(Project_File_Path) == "W1_01.inp", std::string("Projektdatei ") + Project_File_Path);

    // The fastener catalogues and the product tables, as at start.
    Expect(Load_Panel_Catalogues() == 1, "der Nagel- oder der Klammerkatalog fehlt");

    // The default panel carries no load: no design combination to check,
    // nothing utilised, and no verdict.
    Set_Panel_Defaults();
    Utilisations d;
    Expect(Analyse(&d) == 0, "die Analyse der Standardtafel meldet einen Fehler");
    Expect(d.total == 0.0, "die Standardtafel ohne Lasten ist ausgenutzt");
    Expect(Panel_Verdict_Reason() == PANEL_NO_VERDICT_NO_COMBINATIONS,
           "die Standardtafel ohne Lasten bekommt ein Ergebnis");

    // The sample's racking check by hand (DIN EN 1995-1-1 with the German
    // annex): staples 1.83 x 55 mm at a_v = 75 mm in one row through OSB
    // 15 mm into C24 (rho_k 350), short-term, k_mod 0.9, gamma_M 1.3.
    //   f_h,1,k = 65 d^-0.7 t^0.1      (OSB, 8.22)          = 55.82 N/mm²
    //   f_h,2,k = 0.082 rho_k d^-0.3   (8.15)               = 23.95 N/mm²
    //   M_y,Rk  = 150 d^3              (staples, NA)         = 919.3 Nmm
    //   leg, (8.6 f): 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d)
    //                                                        = 386.2 N
    //   staple: 2 legs, 0.7 for a crown along the grain (8.4 (3)), 1.2 for
    //   shear-stiff edges (9.2.4.2 (5)): 2 * 0.7 * 1.2 * 386.2 = 648.8 N
    //   F_v,Rd = 0.9 * 648.8 / 1.3 = 449.2 N, f_v,0,d = F_v,Rd / a_v
    //   F_v,Ed = 1.5 * 9.5 kN (wind), U = F_v,Ed / (f_v,0,d * 2500 mm) = 0.952
    // The other checks: the values of the sample's list, worked out once
    // beside it (sill 0.47, chord 0.67, outer ribs 0.18, inner ribs 0.09,
    // deformation at the ultimate limit state 0.64); the racking check
    // governs.
    Read_Data_File();
    Expect(!Project_File_Damaged, "das Beispiel wird als beschädigt gelesen");
    Expect(!Project_File_Empty, "das Beispiel wird als leer gelesen");
    Utilisations s;
    Expect(Analyse(&s) == 0, "die Analyse des Beispiels meldet einen Fehler");
    Expect(Panel_Verdict_Reason() == PANEL_VERDICT_GIVEN, "das Beispiel bekommt kein Ergebnis");
    const double dk = 1.83, rho_k = 350.0;
    const double f_h1 = 65.0 * std::pow(dk, -0.7) * std::pow(15.0, 0.1);
    const double f_h2 = 0.082 * rho_k * std::pow(dk, -0.3);
    const double m_y = 150.0 * dk * dk * dk;
    const double beta = f_h2 / f_h1;
    const double leg = 1.15 * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * m_y * f_h1 * dk);
    const double f_v_rd = 0.9 * 2.0 * 0.7 * 1.2 * leg / 1.3;
    const double racking = 1.5 * 9500.0 / (f_v_rd / 75.0 * 2500.0);
    Expect_Listed("Scheibenbeanspruchung", racking);
    Expect_Listed("Schwellenpressung", 0.47);
    Expect_Listed("Druckgurt", 0.67);
    Expect_Listed("Vertikale Rippen außen", 0.18);
    Expect_Listed("Vertikale Rippen innen", 0.09);
    Expect_Listed("Verformung Tragfähigkeit", 0.64);
    char line[160];
    std::snprintf(line, sizeof line, "größte Ausnutzung %.4f, von Hand %.4f (Scheibe)", s.total, racking);
    Expect(std::isfinite(s.total) && std::fabs(s.total - racking) <= 0.005, line);
    Expect(s.total <= 1.0, "das Beispiel ist nicht erfüllt");

    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(root, ec);
    if (Faults) return 1;
    std::printf("Der Kern der Wandtafel rechnet ohne Bildschirm: Beispiel U_max = %.2f.\n", s.total);
    return 0;
}
