// Writes the seed files of the readers whose files the program itself
// writes and that no shipped data holds: the output list of the sample
// panel and its plot files (whole for the readers, small pieces of one kind
// each for the renderers and readers), small project files (the tables
// cut to one row), the checks section of a project, an exchange file and a versioned
// data file. Run once to fill corpus/; the files are kept in the repository.
//   fuzz_make_seeds <corpus directory>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "nachweise/checks/nchw_file.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "support/datver.h"
#include "support/rwblib/rwbexport.h"
#include "tests/fuzz/fuzz_drivers.h"
#include "panel/screens/screen_run.h"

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

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string First_Word(const std::string& line) {
    const std::size_t begin = line.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    return line.substr(begin, line.find_first_of(" \n", begin) - begin);
}

// Small seeds of the list renderer, one per block kind of the output list
// (the smallest block of each kind behind the list's layout head) and one
// per opcode of its graphic blocks (a graphic block of the first few
// elements of that opcode): each input draws one kind of thing.
std::map<std::string, std::string> List_Seeds(const std::string& list) {
    std::map<std::string, std::string> seeds;
    const std::vector<std::string> lines = Lines_Of(list);
    std::vector<std::vector<std::string>> blocks;
    for (const std::string& line : lines) {
        const bool starts = !line.empty() && line[0] == '#' && line.rfind("#END_OF_TEXT", 0) != 0;
        if (starts || blocks.empty()) blocks.emplace_back();
        blocks.back().push_back(line);
    }
    std::string head;
    std::map<std::string, std::string> smallest;
    for (const auto& block : blocks) {
        std::string text;
        for (const std::string& line : block) text += line + "\n";
        const std::string kind = block.front();
        if (kind == "#OLI_SETFLAGS" || kind == "#OLI_SETLAYOUT") {
            if (head.size() < 64) head += text;
            continue;
        }
        if (kind.empty() || kind[0] != '#') continue;
        if (kind == "#SHOWGRAFIC" && block.size() > 5) {
            // Its head (four lines), then one opcode a line up to -1.
            std::map<std::string, std::string> by_opcode;
            std::map<std::string, int> count;
            for (std::size_t k = 5; k < block.size(); ++k) {
                const std::string opcode = First_Word(block[k]);
                if (opcode.empty() || opcode == "-1") continue;
                if (++count[opcode] <= 4) by_opcode[opcode] += block[k] + "\n";
            }
            std::string graphic_head;
            for (std::size_t k = 0; k < 5; ++k) graphic_head += block[k] + "\n";
            for (const auto& [opcode, elements] : by_opcode)
                if (!seeds.count("grafik_" + opcode)) seeds["grafik_" + opcode] = graphic_head + elements + " -1\n";
            continue;
        }
        std::string& kept = smallest[kind];
        if (kept.empty() || text.size() < kept.size()) kept = text;
    }
    for (auto& [kind, text] : seeds) text = head + text;
    for (const auto& [kind, text] : smallest) {
        std::string name = kind.substr(1);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        seeds[name] = head + text;
    }
    return seeds;
}

// Small seeds of the plot renderer, one per entity kind of a plot file: its
// tables, then the first few entities of that kind (with the points that
// follow a line) behind the coordinate system and layer.
std::map<std::string, std::string> Plot_Seeds(const std::string& plot) {
    std::map<std::string, std::string> seeds;
    const std::vector<std::string> lines = Lines_Of(plot);
    std::string head;
    std::size_t k = 0;
    for (; k < lines.size(); ++k) {
        head += lines[k] + "\n";
        if (lines[k].rfind("*ENTITIES", 0) == 0) break;
    }
    // The entities, each with its continuation lines.
    std::vector<std::string> entities;
    for (++k; k < lines.size(); ++k) {
        if (lines[k].rfind("*EOI", 0) == 0) break;
        if (!lines[k].empty() && lines[k][0] == '-') entities.emplace_back();
        if (!entities.empty()) entities.back() += lines[k] + "\n";
    }
    std::string frame;
    for (const std::string& e : entities)
        if (e.rfind("-setcoorsys", 0) == 0 || e.rfind("-setlayer", 0) == 0) frame += e;
    std::map<std::string, int> count;
    for (std::size_t e = 0; e < entities.size(); ++e) {
        std::string kind = First_Word(entities[e]).substr(1);
        if (kind == "setcoorsys" || kind == "setlayer" || kind == "point" || kind == "closegroup") continue;
        if (++count[kind] > 4) continue;
        std::string& seed = seeds[kind];
        seed += entities[e];
        // What belongs to it: the points of a line, a group's content.
        for (std::size_t f = e + 1; f < entities.size(); ++f) {
            const std::string next = First_Word(entities[f]);
            if (next != "-point" && !(kind == "opengroup" && next != "-opengroup")) break;
            seed += entities[f];
            if (next == "-closegroup") break;
        }
    }
    for (auto& [kind, text] : seeds) text = head + frame + text + "*EOI\n";
    return seeds;
}

// The tokens of a line split at blanks.
std::vector<std::string> Words_Of(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string::npos) {
        const std::size_t end = line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    return words;
}

// The project file with its two combination tables cut to their first
// group and its first combination (counts "1 1 5"): the tables are fixed at
// six groups of forty combinations in a written file and make up nine
// tenths of its lines. Empty when the file holds no table of that size.
std::string Small_Tables(const std::string& project) {
    const std::vector<std::string> lines = Lines_Of(project);
    const int groups = PANEL_GROUPS, records = PANEL_GROUP_RECORDS, pairs = PANEL_VALUE_PAIRS;
    const std::vector<std::string> counts = {std::to_string(groups), std::to_string(records), std::to_string(pairs)};
    std::size_t at = 0;
    while (at < lines.size() && Words_Of(lines[at]) != counts) ++at;
    const std::size_t group_lines = 1 + 2 * static_cast<std::size_t>(records);
    const std::size_t table_lines = group_lines * static_cast<std::size_t>(groups);
    if (at + 2 * table_lines >= lines.size()) return "";
    std::string text;
    for (std::size_t k = 0; k < at; ++k) text += lines[k] + "\n";
    text += " 1 1 " + std::to_string(pairs) + "\n";
    for (std::size_t table = 0; table < 2; ++table)
        for (std::size_t k = 0; k < 3; ++k) text += lines[at + 1 + table * table_lines + k] + "\n";
    for (std::size_t k = at + 1 + 2 * table_lines; k < lines.size(); ++k) text += lines[k] + "\n";
    return text;
}

// Small seeds of the project readers: each seed of the corpus with its
// tables cut (the table's rows are read alike, one of each kind is enough),
// the file without tables (counts "0 0 0"), and one whose loads are
// combinations typed into the table (input mode 0, a group and a
// combination in use) instead of characteristic load cases.
std::map<std::string, std::string> Project_Seeds(const std::map<std::string, std::string>& corpus) {
    std::map<std::string, std::string> seeds;
    for (const auto& [name, text] : corpus) {
        const std::string small = Small_Tables(text);
        if (!small.empty()) seeds["klein_" + name] = small;
    }
    const auto sample = seeds.find("klein_beispiel.inp");
    if (sample == seeds.end()) return seeds;
    std::vector<std::string> lines = Lines_Of(sample->second);
    std::size_t counts = 0;
    while (counts < lines.size() && Words_Of(lines[counts]) != std::vector<std::string>{"1", "1", "5"}) ++counts;
    if (counts + 6 >= lines.size()) return seeds;
    // Without tables: the counts line is followed by the print settings.
    std::string none;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == counts) none += " 0 0 5\n";
        else if (k < counts || k > counts + 6) none += lines[k] + "\n";
    }
    seeds["klein_ohne_tabellen.inp"] = none;
    // The design table in use: a group of duration class "mittel" (2) and
    // one combination of 10 kN racking load with 5 and 3 kN vertical loads.
    lines[counts + 1] = " 1 2 0 0.80 0.80 0.80";
    lines[counts + 2] = "   1 0 0.000000 0.000000 10.000000 ";
    lines[counts + 3] = " 5.000000 5.000000  3.000000 3.000000  0.000000 0.000000  0.000000 0.000000  0.000000 0.000000 ";
    // Row 20: rib and chord orientation, then the input mode.
    for (std::size_t k = counts + 7; k < lines.size(); ++k) {
        std::vector<std::string> words = Words_Of(lines[k]);
        if (words.size() == 10 && words[7] == "96" && words[8] == "96" && words[9] == "96" && words[2] == "1") {
            words[2] = "0";
            std::string line;
            for (std::size_t w = 0; w < words.size(); ++w) line += (w == 2 ? "  " : " ") + words[w];
            lines[k] = line;
            break;
        }
    }
    std::string typed;
    for (const std::string& line : lines) typed += line + "\n";
    seeds["klein_kombinationen_gzt.inp"] = typed;
    return seeds;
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
    std::snprintf(Panel_Screens_Run().identity.project_file_path, sizeof Panel_Screens_Run().identity.project_file_path, "%s",
                  (corpus + "/projekt/beispiel.inp").c_str());
    Read_Data_File(Panel_Screens_Run());
    std::snprintf(Panel_Screens_Run().identity.component_id, sizeof Panel_Screens_Run().identity.component_id, "%s", "W1");
    std::snprintf(Panel_Screens_Run().identity.output_list_path, sizeof Panel_Screens_Run().identity.output_list_path, "%s", "W1_01.oli");
    if (Write_Output_List(Panel_Screens_Run()) != 0) std::fputs("no output list\n", stderr);
    const std::string list = Read_All("W1_01.oli");
    Write_All(corpus + "/druckliste/beispiel.oli", list);
    for (const char* renderer : {"/liste_darstellen", "/plot_darstellen"}) mkdir((corpus + renderer).c_str(), 0755);
    // The renderers get small seeds, one per kind of block or element: a
    // whole list takes a second to draw.
    // So do the readers of the list and of the plot files: a whole list
    // takes as long to read as a hundred small ones.
    for (const auto& [name, seed] : List_Seeds(list))
        for (const char* dir : {"/liste_darstellen/", "/druckliste/"}) Write_All(corpus + dir + name + ".oli", seed);
    for (int n = 1; n <= 3; ++n) {
        const std::string plot = Read_All("W10" + std::to_string(n) + ".SPF");
        Write_All(corpus + "/plot/beispiel_W10" + std::to_string(n) + ".spf", plot);
        if (n == 1)
            for (const auto& [name, seed] : Plot_Seeds(plot))
                for (const char* dir : {"/plot_darstellen/", "/plot/"}) Write_All(corpus + dir + name + ".spf", seed);
    }
    // The project readers: small seeds beside the whole files of each
    // corpus.
    for (const char* dir : {"/projekt", "/projekt_liste"}) {
        std::map<std::string, std::string> whole;
        for (const auto& entry : std::filesystem::directory_iterator(corpus + dir)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.rfind("klein_", 0) != 0) whole[name] = Read_All(entry.path().string());
        }
        for (const auto& [name, seed] : Project_Seeds(whole)) Write_All(corpus + dir + "/" + name, seed);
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
