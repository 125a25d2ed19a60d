// The analysis without the output list: a program that links the panel's
// analysis with the engineering core alone (connections, catalogues, the
// annex, support, the platform's core and the checks' factors) and neither
// the output-list writers nor the PDF renderer. The linker takes from the
// panel's archive only the objects the analysis needs, so an object of the
// analysis that reaches the list's writer (a chapter of a check kind) fails
// the link with the writer's names undefined. It reads the shipped sample
// project (component W1, file 1) in a scratch installation, analyses it
// with every check and compares the check list with a hand calculation of
// the racking check and with the utilisations the list shipped beside the
// sample prints (data/sample/W1_01.oli), kind by kind. Exit status 0 when
// every answer is right.
//
//   analysis_link_check <repository>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "panel/analysis.h"
#include "panel/check_kinds.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/run_state.h"
#include "platform/cp437.h"
#include "tests/core/link_check_install.h"

namespace {

namespace fs = std::filesystem;

Panel_Run_State Check_Run{Panel_Data};

int Faults = 0;

void Expect(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "FEHLER: %s\n", what.c_str());
    ++Faults;
}

// The utilisations a list prints after "Ausnutzung:" (the last "U = " of
// each such line), in the order of its chapters; empty when the file
// cannot be read.
std::vector<double> Printed_Utilisations(const std::string& path) {
    std::vector<double> found;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Ausnutzung:") == std::string::npos) continue;
        const std::size_t at = line.rfind("U = ");
        double u = NAN;
        if (at == std::string::npos || std::sscanf(line.c_str() + at + 4, "%lf", &u) != 1) u = NAN;
        found.push_back(u);
    }
    return found;
}

// Every check asked, each with its pointer.
int Analyse(double* total, double u[PANEL_CHECK_KINDS]) {
    return Compute_Panel_Checks(Check_Run, -1, -1, -1, -1, total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: analysis_link_check <Quellbaum>\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string root = Link_Check_Install(source, "analysis_link_check");
    if (root.empty()) {
        std::fprintf(stderr, "FEHLER: die Arbeitsumgebung kann nicht angelegt werden.\n");
        return 1;
    }
    Expect(Establish_Directories(Check_Run) == 1, "die Verzeichnisse der Installation werden nicht erkannt");
    Expect(Set_Run_Identity(Check_Run, "W1", 1) == 1, "die Kennung W1, Datei 1 wird nicht angenommen");
    Expect(Load_Panel_Catalogues() == 1, "der Nagel- oder der Klammerkatalog fehlt");

    // The default panel carries no load: nothing utilised.
    Set_Panel_Defaults(Panel_Data);
    double total = -1, u[PANEL_CHECK_KINDS] = {};
    Expect(Analyse(&total, u) == 0, "die Analyse der Standardtafel meldet einen Fehler");
    Expect(total == 0.0, "die Standardtafel ohne Lasten ist ausgenutzt");

    // The sample as the program reads it at start.
    Read_Data_File(Check_Run);
    Expect(!Check_Run.project_file.damaged && !Check_Run.project_file.empty, "das Beispiel wird nicht ganz gelesen");
    Expect(Analyse(&total, u) == 0, "die Analyse des Beispiels meldet einen Fehler");

    // The racking check by hand (DIN EN 1995-1-1 with the German annex):
    // staples 1.83 x 55 mm at a_v = 75 mm through OSB 15 mm into C24 (rho_k
    // 350), gamma_M 1.3, k_mod 1.0 (wind "kurz/sehr kurz"):
    //   f_h,1,k = 65 d^-0.7 t^0.1 = 55.82, f_h,2,k = 0.082 rho_k d^-0.3 = 23.95 N/mm²,
    //   M_y,Rk = 150 d³ = 919.3 Nmm, one leg (8.6 f) 1.15 sqrt(2 beta / (1 + beta))
    //   sqrt(2 M_y f_h,1 d) = 386.2 N; the staple 2 * 0.7 * 1.2 legs:
    //   F_v,Rd = 648.8 / 1.3 = 499.1 N; U = 1.5 * 9.5 kN / (F_v,Rd / a_v * 2500 mm) = 0.857.
    const double d = 1.83;
    const double f_h1 = 65.0 * std::pow(d, -0.7) * std::pow(15.0, 0.1);
    const double f_h2 = 0.082 * 350.0 * std::pow(d, -0.3);
    const double beta = f_h2 / f_h1;
    const double leg = 1.15 * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * 150.0 * d * d * d * f_h1 * d);
    const double racking = 1.5 * 9500.0 / (2.0 * 0.7 * 1.2 * leg / 1.3 / 75.0 * 2500.0);
    char line[200];
    // The check list kind by kind against the list shipped beside the
    // sample, which prints one chapter per kind in the order of the codes
    // (two decimals); the sample has no serviceability combination.
    const std::vector<double> printed = Printed_Utilisations(source + "/data/sample/W1_01.oli");
    const Check_List& list = Panel_Data.check_list;
    Expect(printed.size() == 6, "die mitgelieferte Liste nennt " + std::to_string(printed.size()) +
                                    " Ausnutzungen statt 6");
    Expect(list.count == static_cast<int>(printed.size()),
           "die Liste der Nachweise hat " + std::to_string(list.count) + " Einträge");
    for (int i = 0; i < list.count && i < static_cast<int>(printed.size()); ++i) {
        const int code = list.codes[i];
        Expect(code == i, "Eintrag " + std::to_string(i) + " trägt den Code " + std::to_string(code));
        if (code < 0 || code >= PANEL_CHECK_KINDS) continue;
        Expect(std::string(list.names[i]) == Panel_Check_Kinds[code].name,
               "Eintrag " + std::to_string(i) + " heißt " + cp437::To_Utf8(list.names[i]));
        std::snprintf(line, sizeof line, "%s: Ausnutzung %.4f, die mitgelieferte Liste nennt %.2f",
                      cp437::To_Utf8(list.names[i]).c_str(), list.utilisations[i], printed[i]);
        Expect(std::isfinite(list.utilisations[i]) && std::fabs(list.utilisations[i] - printed[i]) <= 0.005, line);
    }
    if (list.count > 0) {
        std::snprintf(line, sizeof line, "Scheibenbeanspruchung: Ausnutzung %.4f, von Hand %.4f", list.utilisations[0],
                      racking);
        Expect(list.codes[0] == CHECK_RACKING && std::fabs(list.utilisations[0] - racking) <= 0.005 * racking, line);
    }
    std::snprintf(line, sizeof line, "größte Ausnutzung %.4f, von Hand %.4f (Scheibe)", total, racking);
    Expect(std::fabs(total - racking) <= 0.005 * racking, line);

    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(root, ec);
    if (Faults) return 1;
    std::printf("Die Analyse der Wandtafel rechnet ohne die Druckliste: Beispiel U_max = %.2f.\n", total);
    return 0;
}
