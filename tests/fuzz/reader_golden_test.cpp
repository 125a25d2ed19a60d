// The readers of project, annex, plot and catalogue files read the same
// inputs to the same values as the readers they replaced. Each reader here
// reads its seeds, edge variants of them (CR LF ends, no final line end,
// zero bytes, code page bytes, an over-long line, an over-long number) and
// seeded mutations; what it accepted and what it read (the record written
// back, or its fields) is kept as one line of a table. The table in
// tests/fuzz/golden/readers.txt was written by the readers before they
// moved onto the shared text reader (WT_GOLDEN_WRITE=<file> writes it
// anew); every line must come out the same. The cases where a former
// reader took a cut number for the whole one are mended and are listed in
// Mended below with the reason. The annex reader reads whole rows: of its
// inputs those it still takes read as before, those it now refuses were
// taken in part before; so it is with the wind and snow table definitions,
// the free material's store body and the actions and checks sections.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad_ec1.h"
#include "annex/nad_file.h"
#include "catalogues/free_material.h"
#include "forms/msglog.h"
#include "kit/files.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_file.h"
#include "nachweise/checks/nchw_types.h"
#include "output/oliwrite.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/main.h"
#include "panel/projfile.h"
#include "support/datver.h"
#include "support/rwblib/rwbparam.h"
#include "support/txtkey.h"
#include "tests/fuzz/fuzz_drivers.h"
#include "panel/screens/screen_run.h"

namespace {

// 64-bit FNV-1a of the bytes, as 16 hex digits.
std::string Digest(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Everything written to the stream the writer is given.
std::string Written(const std::function<void(FILE*)>& write) {
    char* data = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    if (!out) return "<no memory>";
    write(out);
    std::fclose(out);
    std::string bytes(data ? data : "", size);
    std::free(data);
    return bytes;
}

// The bytes as a stream (an empty one for none).
FILE* Stream_Of(const std::string& bytes) { return Kit_Stream_Of(bytes); }

std::string Seed(const std::string& corpus_file) {
    return Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/" + corpus_file);
}

// One mutation of the bytes (fixed by the generator's seed).
std::string Mutated(const std::string& seed, std::mt19937& random) {
    static const char* const tokens[] = {"\n", "\r", "\r\n", " ", "-", "0", "9", ".", "e", "nan", "inf",
                                         "2147483647", "99999999999999999999", "1e308", "\xae", "\xaf",
                                         "#", "\x81", "\xff"};
    std::string text = seed;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
        const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 5) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1u << (random() % 8)));
                break;
            case 1:
                text.insert(at, tokens[random() % (sizeof tokens / sizeof tokens[0])]);
                break;
            case 2:
                text.insert(at, 1, '\0');
                break;
            case 3:
                text.resize(at);
                break;
            default:
                text.erase(at, std::min<std::size_t>(1 + random() % 16, text.size() - std::min(at, text.size())));
        }
    }
    return text;
}

// The seed, its edge variants and count mutations of it.
std::vector<std::string> Inputs(const std::string& seed, int count, unsigned salt) {
    std::vector<std::string> inputs{seed};
    inputs.push_back(Kit_With_Crlf(seed));
    std::string unended = seed;
    while (!unended.empty() && (unended.back() == '\n' || unended.back() == '\r')) unended.pop_back();
    inputs.push_back(unended);
    const std::size_t middle = seed.size() / 2;
    const std::size_t line_start = seed.rfind('\n', middle) == std::string::npos ? 0 : seed.rfind('\n', middle) + 1;
    std::string zero = seed;
    zero.insert(middle, 1, '\0');
    inputs.push_back(zero);
    std::string code_page = seed;
    code_page.insert(middle, "\x84\x94\x81\xe1\x8e\x99\x9a");
    inputs.push_back(code_page);
    std::string long_line = seed;
    long_line.insert(line_start, std::string(700, 'x') + "\n");
    inputs.push_back(long_line);
    std::string long_number = seed;
    long_number.insert(line_start, "1" + std::string(120, '0') + " ");
    inputs.push_back(long_number);
    std::string long_digits = seed;
    const std::size_t digit = seed.find_first_of("123456789");
    if (digit != std::string::npos) long_digits.insert(digit, std::string(90, '7'));
    inputs.push_back(long_digits);
    std::mt19937 random(20261213u + salt);
    for (int m = 0; m < count; ++m) inputs.push_back(Mutated(seed, random));
    return inputs;
}

// A reader of the table: its name, its seeds and what it reads from one input.
struct Golden_Reader {
    const char* name;
    std::vector<std::string> (*seeds)();
    std::string (*read)(const std::string& input);
};

std::string Annex(const std::string& input) {
    static NAD_Record record{};
    NAD_Reset_Record(&record);
    FILE* file = Stream_Of(input);
    const int got = NAD_Read_File(file, &record);
    std::fclose(file);
    return std::to_string(got) + " " + Digest(Written([](FILE* out) { NAD_Write_File(out, &record); }));
}

// The definitions of the wind and snow tables, read from the shipped
// file's place (put back afterwards).
std::string Annex_EC1(const std::string& input) {
    const std::string path = std::string(std::getenv("DATA")) + "/NAD/WUSL-Tabs.def";
    const std::string shipped = Kit_Read_File(path);
    Kit_Write_File(path, input);
    static NAD_EC1_Tables part{};
    NAD_Free_EC1_Tables(&part);
    const int got = NAD_Read_EC1_Definitions(&part);
    Kit_Write_File(path, shipped);
    std::string seen;
    for (const NAD_EC1_Table* table : part.tables) {
        if (!table) {
            seen += "-|";
            continue;
        }
        seen += std::string(table->title) + "|" + table->description + "|" + table->name + "|" +
                std::to_string(table->columns) + "x" + std::to_string(table->rows) + "|";
        for (int i = 0; i < 4; ++i)
            seen += std::to_string(table->first_group[i]) + " " + std::to_string(table->second_group[i]) + " ";
    }
    return std::to_string(got) + " " + Digest(seen);
}

std::string Checks_Section(const std::string& input) {
    // The checks stand on a sound catalogue (the catalogue's own inputs
    // may have left a damaged one loaded).
    if (!Nchw_Ensure_Catalogue()) Nchw_Unload_Catalogue();
    FILE* file = Stream_Of(input);
    Nchw_Read_Checks_Section(file);
    std::fclose(file);
    // A section read as damaged takes nothing.
    if (Nchw_Checks_Section_Damage(nullptr)) return "refused";
    return Digest(Written([](FILE* out) { Nchw_Write_Checks_Section(out); }));
}

std::string Actions_Section(const std::string& input) {
    FILE* file = Stream_Of(input);
    Einw_Read_Section(file);
    std::fclose(file);
    // A section read as damaged takes nothing.
    if (Einw_Section_Damage(nullptr)) return "refused";
    return Digest(Written([](FILE* out) { Einw_Write_Section(out); }));
}

std::string Picture_Info(const std::string& input) {
    FILE* file = Stream_Of(input);
    Oli_Picture_Info info;
    const int got = Oli_Read_Picture_Info(file, &info);
    std::fclose(file);
    char text[200];
    std::snprintf(text, sizeof text, "%d %s %d %d %d %.17g %.17g", got, Digest(info.name).c_str(), info.width,
                  info.height, info.resolution, info.real_width, info.real_height);
    return text;
}

std::string Free_Material(const std::string& input) {
    Free_Material_Record record{};
    FILE* file = Stream_Of(input);
    const int got = Read_Free_Material(file, &record);
    std::fclose(file);
    return std::to_string(got) + " " + Digest(Written([&](FILE* out) { Write_Free_Material(out, &record); }));
}

std::string Project(const std::string& input) {
    Kit_Write_File("W1_01.inp", input);
    std::snprintf(Panel_Screens_Run().identity.project_file_path, sizeof Panel_Screens_Run().identity.project_file_path, "%s", "W1_01.inp");
    std::snprintf(Panel_Screens_Run().identity.component_id, sizeof Panel_Screens_Run().identity.component_id, "%s", "W1");
    Read_Data_File(Panel_Screens_Run());
    return std::to_string(Panel_Screens_Run().project_file.damaged) + " " + std::to_string(Panel_Screens_Run().project_file.damaged_line) + " " +
           std::to_string(Panel_Screens_Run().project_file.empty) + " " + Digest(Project_File_Text(Panel_Data));
}

// The token readers of the shared layer, each read to the end of the input.
std::string Tokens(const std::string& input) {
    std::string seen;
    FILE* file = Stream_Of(input);
    char buffer[TXT_GUILLEMET_BUFFER];
    for (int k = 0; k < 400; ++k) {
        const int n = Txt_Read_Guillemets(file, buffer);
        seen += std::to_string(n) + ":" + std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0) + "|";
        if (std::feof(file)) break;
    }
    std::rewind(file);
    char line[64];
    for (int k = 0; k < 400 && Txt_Read_Line(line, sizeof line, file); ++k) seen += std::string(line) + "|";
    std::rewind(file);
    for (int k = 0; k < 400 && !std::feof(file); ++k) {
        const int n = Param_Read_Line(file, line, sizeof line);
        seen += std::to_string(n) + ":" + line + "|";
    }
    std::rewind(file);
    for (int k = 0; k < 400 && !std::feof(file); ++k) {
        const int n = Param_Read_Delimited(file, line, sizeof line, 0xAE, 0xAF);
        seen += std::to_string(n) + ":" + line + "|";
    }
    std::fclose(file);
    return Digest(seen);
}

// A versioned data file read as a sequence of fields of every type, with
// nested structures: each result and value read.
std::string Versioned(const std::string& input) {
    FILE* file = Stream_Of(input);
    std::string seen = std::to_string(Vdat_Begin_Read(file, 9.0)) + "|";
    const char types[] = "disct";
    for (int k = 0, failures = 0; k < 200 && failures < 8; ++k) {
        int result;
        char buffer[64] = {};
        char* owned = nullptr;
        switch (k % 7) {
            case 5: result = Vdat_Begin_Structure(9.0); break;
            case 6:
                result = Vdat_Read_Counted_String(&owned, 0.0, nullptr);
                seen += owned ? owned : "(null)";
                std::free(owned);
                break;
            default: {
                const char type = types[k % 5];
                result = Vdat_Read_Field(buffer, type, 0.0, 0.0, type == 'c' ? 2 : sizeof buffer);
                char value[100];
                if (type == 'd') {
                    double d;
                    std::memcpy(&d, buffer, sizeof d);
                    std::snprintf(value, sizeof value, "%.17g", d);
                } else if (type == 'i') {
                    int i;
                    std::memcpy(&i, buffer, sizeof i);
                    std::snprintf(value, sizeof value, "%d", i);
                } else {
                    std::snprintf(value, sizeof value, "%s", buffer);
                }
                seen += value;
            }
        }
        seen += ":" + std::to_string(result) + "|";
        if (k % 11 == 10) Vdat_End_Structure();
        failures += result != 0;
    }
    std::fclose(file);
    return Digest(seen);
}

std::vector<std::string> Versioned_Seeds() {
    return {Seed("versioniert/zwei_datensaetze.dat"),
            " 2.0 # Version\n# Kommentar\n 1.0\n Wand~\x8e" "u\xe1" "eres 3.5 -7 x t\n"
            " 1.0 !\xa7$%&/()=? 12.25e1 4 y 5 Abc"};
}

std::vector<std::string> Annex_Seeds() { return {Seed("anhang/Deutschland.NAD")}; }

std::vector<std::string> EC1_Seeds() { return {Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/NAD/WUSL-Tabs.def")}; }

std::vector<std::string> Checks_Seeds() {
    return {Seed("nachweisabschnitt/leer.txt"), Written([](FILE* out) { Nchw_Write_Checks_Section(out); })};
}

// Two actions, a folder, two load cases, an imperfection with two entries,
// a group text and a comment.
std::vector<std::string> Actions_Seeds() {
    Einw_Forget_Library();
    auto action = [](int number, const char* name, int kind) {
        Einw_Action* a = Einw_New_Action();
        a->id = Einw_Issue_Action_Id();
        a->number = number;
        a->kind = kind;
        a->category = 1;
        Einw_Store_Name(a->name, EINW_NAME_WIDTH, name);
        return a;
    };
    auto loadcase = [](int number, const char* name, Einw_Action* a, Einw_Folder* folder) {
        Einw_Loadcase* l = Einw_New_Loadcase();
        l->id = Einw_Issue_Loadcase_Id();
        l->number = number;
        l->action = a;
        l->folder = folder;
        Einw_Store_Name(l->name, EINW_NAME_WIDTH, name);
    };
    Einw_Action* g = action(1, "Eigengewicht", 1);
    Einw_Action* q = action(2, "Verkehr \x84u\xe1" "eres", 2);
    Einw_Folder* f = Einw_New_Folder();
    f->action = q;
    Einw_Store_Name(f->name, EINW_FOLDER_NAME_WIDTH, "Ordner");
    loadcase(1, "G", g, nullptr);
    loadcase(2, "Q", q, f);
    Einw_Imperfection* m = Einw_New_Imperfection();
    m->id = Einw_Issue_Imperfection_Id();
    m->number = 1;
    Einw_Store_Name(m->name, EINW_NAME_WIDTH, "Schief");
    m->entries = static_cast<Einw_Imperfection_Entry*>(Nchw_Alloc_Block(2, sizeof(Einw_Imperfection_Entry)));
    m->entries[0] = {1, 1.35};
    m->entries[1] = {2, 0.5};
    m->entry_count = 2;
    g->comment = static_cast<char*>(std::malloc(4));
    std::snprintf(g->comment, 4, "abc");
    Einw_Set_Group_Name(0, "Kran");
    const std::string seed = Written([](FILE* out) { Einw_Write_Section(out); });
    Einw_Forget_Library();
    return {seed};
}

std::vector<std::string> Picture_Seeds() {
    return {std::string(OLI_PICTURE_INFO_KEYWORD) + "\n\xae" "Giebel links\xaf\n1200 800\n300\n10.16 6.7733\n",
            std::string(OLI_PICTURE_INFO_KEYWORD) + "\r\n\xae\x8e" "u\xe1" "eres\xaf\r\n-1 +2\r\n0\r\n1e3 -0.5"};
}

std::vector<std::string> Free_Material_Seeds() {
    Free_Material_Record m{};
    m.material_kind = 2;
    for (int i = 0; i < 4; ++i) {
        m.e_mean[i] = 3500 + 100 * i;
        m.g_mean[i] = 1080;
        m.f_m_k[i] = 14.8;
        m.f_t_k[i] = 9.4;
        m.f_c_k[i] = 15.4;
        m.f_v_k[i] = 6.8;
    }
    m.density = 550;
    const double kmod[5] = {0.4, 0.5, 0.7, 0.9, 1.1};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 5; ++i) m.k_mod[c][i] = kmod[i] * (c == 2 ? 0.75 : 1.0);
    m.k_def[0] = 1.5;
    m.k_def[1] = 2.25;
    m.k_def[2] = 3.0;
    m.gamma_m = 1.2;
    m.embedding_formula = 1;
    m.embedding_coeffs[0] = 0.082;
    m.embedding_coeffs[1] = -0.3;
    m.embedding_coeffs[2] = 0.0;
    m.embedding_coeffs[3] = 1.0;
    return {Written([&](FILE* out) { Write_Free_Material(out, &m); })};
}

std::vector<std::string> Project_Seeds() {
    return {Seed("projekt/beispiel.inp"), Seed("projekt/alt_v23_materialcode_max.inp"),
            Seed("projekt/cr_nach_anhangschluessel.inp")};
}

std::vector<std::string> Token_Seeds() {
    return {std::string("\xae" "eins\xaf \xae\xaf\n\t\xae") + std::string(300, 'z') + "\xaf\r\n\xae" "offen",
            Seed("anhang/Deutschland.NAD")};
}

const Golden_Reader READERS[] = {
    {"anhang", Annex_Seeds, Annex},
    {"anhang_ec1", EC1_Seeds, Annex_EC1},
    {"nachweisabschnitt", Checks_Seeds, Checks_Section},
    {"einwirkungen", Actions_Seeds, Actions_Section},
    {"bildinfo", Picture_Seeds, Picture_Info},
    {"freies_material", Free_Material_Seeds, Free_Material},
    {"projekt", Project_Seeds, Project},
    {"zeichenfolgen", Token_Seeds, Tokens},
    {"versioniert", Versioned_Seeds, Versioned},
};

// Mutations per seed.
constexpr int MUTATIONS = 60;

// Lines whose result the mended readers rightly change: reader and input
// number, with the reason.
const std::map<std::string, const char*> Mended = {
    {"freies_material 6", "a number of 121 digits was cut to its first 64 and read as 1e63; now refused"},
};

std::vector<std::string> Table() {
    std::vector<std::string> lines;
    unsigned salt = 0;
    for (const Golden_Reader& reader : READERS) {
        int number = 0;
        for (const std::string& seed : reader.seeds()) {
            for (const std::string& input : Inputs(seed, MUTATIONS, salt++))
                lines.push_back(std::string(reader.name) + " " + std::to_string(number++) + " " + reader.read(input));
        }
    }
    return lines;
}

std::string Key(const std::string& line) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    return line.substr(0, second);
}

TEST(Reader_Golden, EveryReaderReadsAsBefore) {
    Fuzz_Environment();
    Msg_Set_Output_Mode(MSG_MODE_NONE);
    // The readers tell of every damage on standard error: not here.
    std::vector<std::string> lines;
    Kit_Stderr_Of([&] { lines = Table(); });
    if (const char* out = std::getenv("WT_GOLDEN_WRITE")) {
        std::ofstream file(out, std::ios::binary);
        for (const std::string& line : lines) file << line << '\n';
        GTEST_SKIP() << "table written to " << out << ", not compared";
    }
    const std::string stored = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/fuzz/golden/readers.txt");
    ASSERT_FALSE(stored.empty()) << "tests/fuzz/golden/readers.txt missing";
    std::vector<std::string> expected;
    std::istringstream in(stored);
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    ASSERT_EQ(expected.size(), lines.size()) << "the table has another number of inputs";
    int differ = 0;
    int annex_refused = 0;
    int ec1_refused = 0;
    int material_refused = 0;
    int section_refused = 0;
    std::set<std::string> refused_readers;
    std::set<std::string> mended_seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == expected[i]) continue;
        // The annex reader reads whole rows now: an input it takes reads as
        // before, but one the former reader took in part (a value missing,
        // shifted or outside its limits, a section missing) is refused and
        // leaves the record as it was.
        if (lines[i].starts_with("anhang ") && expected[i].starts_with("anhang ")) {
            const std::string now = lines[i].substr(Key(lines[i]).size());
            const std::string was = expected[i].substr(Key(expected[i]).size());
            if (now.starts_with(" 0 ") && was.starts_with(" 1 ")) {
                ++annex_refused;
                continue;
            }
        }
        // So do the wind and snow table definitions: a file the former
        // reader took in part (tables before a broken one kept, a stray or
        // shifted row passed over) now defines no table.
        if (lines[i].starts_with("anhang_ec1 ") && expected[i].starts_with("anhang_ec1 ")) {
            const std::string now = lines[i].substr(Key(lines[i]).size());
            const std::string was = expected[i].substr(Key(expected[i]).size());
            if (now.starts_with(" 0 ") && !was.starts_with(" 0 ")) {
                ++ec1_refused;
                continue;
            }
        }
        // The actions and checks sections read whole rows too: one the
        // former reader took in part is refused and takes nothing.
        // What a section read leaves (the settings of the checks, the
        // group texts of the actions) is where the next input of the same
        // reader starts from: after a refusal the state may differ.
        const bool section = lines[i].starts_with("nachweisabschnitt ") || lines[i].starts_with("einwirkungen ");
        if (section && lines[i].ends_with(" refused")) {
            ++section_refused;
            refused_readers.insert(lines[i].substr(0, lines[i].find(' ')));
            continue;
        }
        if (section && refused_readers.count(lines[i].substr(0, lines[i].find(' ')))) continue;
        if (Mended.count(Key(lines[i]))) {
            mended_seen.insert(Key(lines[i]));
            continue;
        }
        // The free material's store body is read in whole rows: a body the
        // former reader took in part is refused, the record left as it was.
        if (lines[i].starts_with("freies_material ") && expected[i].starts_with("freies_material ")) {
            const std::string now = lines[i].substr(Key(lines[i]).size());
            const std::string was = expected[i].substr(Key(expected[i]).size());
            if (now.starts_with(" 0 ") && was.starts_with(" 1 ")) {
                ++material_refused;
                continue;
            }
        }
        if (++differ <= 20) ADD_FAILURE() << "was: " << expected[i] << "\nnow: " << lines[i];
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(annex_refused, 0) << "no garbled annex is refused any more";
    EXPECT_GT(ec1_refused, 0) << "no garbled table definition is refused any more";
    EXPECT_GT(material_refused, 0) << "no garbled free material is refused any more";
    EXPECT_GT(section_refused, 0) << "no garbled actions or checks section is refused any more";
    // A mend listed reads otherwise than before, else the list is stale.
    for (const auto& [key, reason] : Mended) EXPECT_TRUE(mended_seen.count(key)) << key << ": " << reason;
}

}  // namespace
