// Writes the seed files of the readers whose files the program itself
// writes and that no shipped data holds: the output list of the sample
// panel and its plot files, the checks section of a project, an exchange file and a versioned
// data file. Run once to fill corpus/; the files are kept in the repository.
//   fuzz_make_seeds <corpus directory>
#include <cstdio>
#include <string>

#include "nachweise/checks/nchw_file.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "support/datver.h"
#include "support/rwblib/rwbexport.h"
#include "tests/fuzz/fuzz_drivers.h"

namespace {

FILE* Create(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::perror(path.c_str());
    return file;
}

// The whole file ("" when it cannot be read).
std::string Read_All(const std::string& path) {
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        std::perror(path.c_str());
        return text;
    }
    char chunk[8192];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    std::fclose(file);
    return text;
}

void Write_All(const std::string& path, const std::string& text) {
    if (text.empty()) return;
    if (FILE* file = Create(path)) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: fuzz_make_seeds <corpus directory>\n", stderr);
        return 2;
    }
    const std::string corpus = argv[1];
    Fuzz_Environment();
    // The output list is written in the work directory (its path is short)
    // and moved into the corpus.

    // The sample panel's output list as the program writes it, with its
    // tables and the graphic blocks of its three drawings, and the drawings'
    // plot files: seeds of the list and plot readers and renderers.
    std::snprintf(Project_File_Path, sizeof Project_File_Path, "%s",
                  (corpus + "/projekt/beispiel.inp").c_str());
    Read_Data_File();
    std::snprintf(Component_Id, sizeof Component_Id, "%s", "W1");
    std::snprintf(Output_List_Path, sizeof Output_List_Path, "%s", "W1_01.oli");
    if (Write_Output_List() != 0) std::fputs("no output list\n", stderr);
    const std::string list = Read_All("W1_01.oli");
    for (const char* reader : {"druckliste", "liste_darstellen"}) Write_All(corpus + "/" + reader + "/beispiel.oli", list);
    for (int n = 1; n <= 3; ++n) {
        const std::string plot = Read_All("W10" + std::to_string(n) + ".SPF");
        for (const char* reader : {"plot", "plot_darstellen"})
            Write_All(corpus + "/" + reader + "/beispiel_W10" + std::to_string(n) + ".spf", plot);
    }

    if (FILE* file = Create(corpus + "/nachweisabschnitt/leer.txt")) {
        Nchw_Write_Checks_Section(file);
        std::fclose(file);
    }

    if (FILE* file = Create(corpus + "/austausch/platte.txt")) {
        Export_Write_Block_Heading(file, 1);
        Export_Write_Header(file, nullptr);
        Export_Write_Block_Heading(file, 3);
        Export_Object* object = Export_New_Object(3, 1, 2, "Platte", 1, nullptr);
        Export_Set_Comment(object, "Kommentar\nmit zwei Zeilen");
        Export_Write_Object(file, object);
        Export_Free_Object(object);
        std::fclose(file);
    }

    if (FILE* file = Create(corpus + "/versioniert/zwei_datensaetze.dat")) {
        Vdat_Begin_Write(file, 1.5);
        Vdat_Write_Comment("zwei Datensaetze");
        for (int k = 0; k < 2; ++k) {
            Vdat_Begin_Structure_Write(1.2);
            Vdat_Write_Field("Brettschichtholz~GL24h", 't');
            const double values[3] = {11.5, 0.25 * k, 420.0};
            for (double v : values) Vdat_Write_Field(&v, 'd');
            const int count = 3 + k;
            Vdat_Write_Field(&count, 'i');
            Vdat_Write_Field("A", 'c');
            Vdat_End_Line();
            Vdat_Write_Field("C24", 's');
            Vdat_Write_Counted_String(k ? "Zeile 1\nZeile 2" : nullptr);
            Vdat_End_Structure_Write();
        }
        std::fclose(file);
    }
    return 0;
}
