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

    // The sample: its shipped output list gives 2.2 racking U = 0.95, 2.3
    // sill 0.47, 2.4 chord 0.67, 2.5 outer ribs 0.18, 2.6 inner ribs 0.09,
    // 2.7 deformation in the ultimate limit state 0.64; every check
    // fulfilled, the largest 0.95.
    Read_Data_File();
    Expect(!Project_File_Damaged, "das Beispiel wird als beschädigt gelesen");
    Expect(!Project_File_Empty, "das Beispiel wird als leer gelesen");
    Utilisations s;
    Expect(Analyse(&s) == 0, "die Analyse des Beispiels meldet einen Fehler");
    Expect(Panel_Verdict_Reason() == PANEL_VERDICT_GIVEN, "das Beispiel bekommt kein Ergebnis");
    Expect_Listed("Scheibenbeanspruchung", 0.95);
    Expect_Listed("Schwellenpressung", 0.47);
    Expect_Listed("Druckgurt", 0.67);
    Expect_Listed("Vertikale Rippen außen", 0.18);
    Expect_Listed("Vertikale Rippen innen", 0.09);
    Expect_Listed("Verformung Tragfähigkeit", 0.64);
    char line[160];
    std::snprintf(line, sizeof line, "größte Ausnutzung %.4f, die Liste des Beispiels nennt 0.95", s.total);
    Expect(std::isfinite(s.total) && std::fabs(s.total - 0.95) <= 0.005, line);
    Expect(s.total <= 1.0, "das Beispiel ist nicht erfüllt");

    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(root, ec);
    if (Faults) return 1;
    std::printf("Der Kern der Wandtafel rechnet ohne Bildschirm: Beispiel U_max = %.2f.\n", s.total);
    return 0;
}
