// The factor file "nachweis.val": control words overwrite whole tables,
// malformed lines change nothing and say so, other lines are free, the file
// is found in the private data directory, the shipped file holds the
// build-time values, and truncated or garbled files do no harm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "kit/files.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"

namespace {

using nchw_factor_test::Table;

// The factor-file tests in a private data directory of their own.
class ValFile : public NchwPrivateData {
protected:
    void Write(const std::string& content, const char* name = "nachweis.val") { Write_File(content, name); }
    static bool Tables_As_Built() {
        return std::memcmp(&Nchw_Factor_Tables, &fakt_test::Build_Time_Tables, sizeof Nchw_Factor_Tables) == 0;
    }
};

// The build-time values of a table of the directory.
const double* Built(const Fakt_Table_Entry& entry) {
    const auto offset = reinterpret_cast<const char*>(entry.values) - reinterpret_cast<const char*>(&Nchw_Factor_Tables);
    return reinterpret_cast<const double*>(reinterpret_cast<const char*>(&fakt_test::Build_Time_Tables) + offset);
}

std::vector<double> Values(const char* table, int count) {
    const double* v = Table(table);
    return std::vector<double>(v, v + count);
}

const std::vector<double> PSI_A = {0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.2, 0.21};

TEST_F(ValFile, ControlWordsOverwriteTheirWholeTable) {
    Write("Kommentarzeile\n"
          "DIN1045_psi_0: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n"
          "\n"
          "DIN18800_gamma_sup1_norm: 1.4 1.6 1.7 1.8 1.3 0.5\n"
          "DIN1045_psi_0snow:\t0.11\t0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21 Rest der Zeile\n");
    Nchw_Read_Val_File();
    EXPECT_EQ(Values("DIN1045_psi_0", 11), PSI_A);
    EXPECT_EQ(Values("DIN1045_psi_0snow", 11), PSI_A);
    EXPECT_EQ(Values("DIN18800_gamma_sup1_norm", 6), (std::vector<double>{1.4, 1.6, 1.7, 1.8, 1.3, 0.5}));
    // Tables the file does not name keep their values.
    EXPECT_EQ(std::memcmp(Nchw_Factor_Tables.DIN1045_psi_1, fakt_test::Build_Time_Tables.DIN1045_psi_1,
                          sizeof Nchw_Factor_Tables.DIN1045_psi_1),
              0);
    EXPECT_TRUE(Messages().empty());
}

// One line of the file and what it does to the table it names.
struct Line_Case {
    const char* what;
    const char* line;
    const char* table;
    int count;
    std::vector<double> expected;  // empty: the table keeps its build-time values
    const char* console;           // expected console line, or nullptr for none
};

TEST_F(ValFile, EachLineIsTakenWholeIgnoredOrRefused) {
    const std::vector<Line_Case> cases = {
        {"three numbers for a psi table", "Eurocode_psi_2: 0.1 0.2 0.3", "Eurocode_psi_2", 11, {},
         "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_2:"},
        {"five numbers for a gamma table", "DIN1045_gamma_sup1_linear_norm: 1 2 3 4 5", "DIN1045_gamma_sup1_linear_norm",
         6, {}, "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_gamma_sup1_linear_norm:"},
        {"a word among the numbers", "Eurocode_psi_2: 0.1 0.2 x 0.4 0.5 0.6 0.7 0.8 0.9 1 1.1", "Eurocode_psi_2", 11,
         {}, "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_2:"},
        {"a value that is not finite", "Eurocode_psi_2: 0.1 nan 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1 1.1", "Eurocode_psi_2",
         11, {}, "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_2:"},
        {"a leading blank", " Eurocode_psi_2: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21",
         "Eurocode_psi_2", 11, {}, nullptr},
        {"other case", "eurocode_psi_2: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21", "Eurocode_psi_2",
         11, {}, nullptr},
        {"no colon", "Eurocode_psi_2 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21", "Eurocode_psi_2", 11,
         {}, nullptr},
        // A number too many: a value doubled would shift the rest.
        {"twelve numbers for a psi table",
         "Eurocode_psi_2: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21 0.99", "Eurocode_psi_2", 11, {},
         "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_2:"},
        {"seven numbers for a gamma table", "gamma_altenorm_allways_inf: 0.5 0.6 0.7 0.8 0.9 1.1 9",
         "gamma_altenorm_allways_inf", 6, {}, "Formatfehler in NACHWEIS.VAL bei Steuerwort gamma_altenorm_allways_inf:"},
        // Out of the range of its kind: a psi above 1, a negative gamma.
        {"a psi above 1", "Eurocode_psi_2: 0.1 0.2 1.3 0.4 0.5 0.6 0.7 0.8 0.9 1 1", "Eurocode_psi_2", 11, {},
         "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_2:"},
        {"a negative gamma", "gamma_altenorm_allways_inf: 1 -1 0 0 0 0", "gamma_altenorm_allways_inf", 6, {},
         "Formatfehler in NACHWEIS.VAL bei Steuerwort gamma_altenorm_allways_inf:"},
        {"the snow word fills only its snow table",
         "DIN1045_psi_2snow: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21", "DIN1045_psi_2snow", 11, PSI_A,
         nullptr},
        {"a table without control word", "Eurocode_psi_2E: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21",
         "Eurocode_psi_2E", 11, {}, nullptr},
        {"a serviceability table of the annex", "Eurocode_gamma_sup1_serv: 2 2 2 2 2 2", "Eurocode_gamma_sup1_serv",
         6, {}, nullptr},
        // The values of a table whose control word was deleted: no table
        // takes them, and the file is damaged, not read as if whole.
        {"the numbers of a row whose control word was deleted", "0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21",
         "Eurocode_psi_2", 11, {}, "Formatfehler in NACHWEIS.VAL: Zahlen ohne Steuerwort"},
        {"a gamma row without its word, indented", "   1.35 1.5 1.5 1.0 1.0 0.0", "Eurocode_gamma_sup1_serv", 6, {},
         "Formatfehler in NACHWEIS.VAL: Zahlen ohne Steuerwort"},
        {"carriage return before the line end",
         "DIN18800_psi_H: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\r", "DIN18800_psi_H", 11, PSI_A,
         nullptr},
    };
    for (const Line_Case& c : cases) {
        Nchw_Factor_Tables = fakt_test::Build_Time_Tables;
        nchw_factor_test::Messages().clear();
        Write(std::string(c.line) + "\n");
        Nchw_Read_Val_File();
        if (!c.expected.empty()) {
            EXPECT_EQ(Values(c.table, c.count), c.expected) << c.what;
            // Every other table keeps its values.
            const Fakt_Table_Entry* entry = Fakt_Find_Table(c.table);
            std::memcpy(entry->values, Built(*entry), sizeof(double) * entry->count);
        }
        EXPECT_TRUE(Tables_As_Built()) << c.what;
        const std::vector<std::string> console = Console_Lines();
        // A refused line: the control word, then the file and the line; the
        // read counts as damaged.
        std::string path;
        int line = 0;
        if (c.console) {
            EXPECT_EQ(console, (std::vector<std::string>{c.console, "Datei " + dir_ + "/nachweis.val, Zeile 1"}))
                << c.what;
            EXPECT_EQ(Nchw_Val_File_Damage(&path, &line), 1) << c.what;
            EXPECT_EQ(line, 1);
        } else {
            EXPECT_TRUE(console.empty()) << c.what;
            EXPECT_EQ(Nchw_Val_File_Damage(&path, &line), 0) << c.what;
        }
    }
}

TEST_F(ValFile, RefusedLineLeavesTheTableAndReadingGoesOn) {
    Write("Eurocode_psi_2: 0.1 0.2 0.3\n"
          "DIN18800_psi_H: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n");
    Nchw_Read_Val_File();
    EXPECT_EQ(std::memcmp(Nchw_Factor_Tables.Eurocode_psi_2, fakt_test::Build_Time_Tables.Eurocode_psi_2,
                          sizeof Nchw_Factor_Tables.Eurocode_psi_2),
              0);
    EXPECT_EQ(Values("DIN18800_psi_H", 11), PSI_A);
    EXPECT_EQ(Console_Lines().size(), 2u);
}

TEST_F(ValFile, CrLfFileIsReadLikeLf) {
    Write("Kommentar\r\n"
          "DIN1045_psi_0: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\r\n"
          "gamma_sup_gebrauch_allways: 1 2 3 4 5 6\r\n");
    Nchw_Read_Val_File();
    EXPECT_EQ(Values("DIN1045_psi_0", 11), PSI_A);
    EXPECT_EQ(Values("gamma_sup_gebrauch_allways", 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ValFile, LongCommentLineDoesNotSwallowTheNextLine) {
    Write(std::string(1000, 'x') + "\n" + "DIN18800_psi_H: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n");
    Nchw_Read_Val_File();
    EXPECT_EQ(Values("DIN18800_psi_H", 11), PSI_A);
    EXPECT_TRUE(Messages().empty());
}

// A line is read in pieces of 298 bytes, each piece a line of its own; a
// last line without its end and blank lines between count as lines.
TEST_F(ValFile, LongLinesAreReadInPiecesOf298Bytes) {
    const std::string numbers = " 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21";
    Write(std::string(298, 'x') + "DIN18800_psi_H:" + numbers + "\n\n\r\n" +
          "DIN18800_psi_N:" + std::string(300, ' ') + numbers + "\r\n" +
          std::string(297, 'y') + "\r\n" + "DIN1045_psi_0:" + numbers);
    Nchw_Read_Val_File();
    EXPECT_EQ(Values("DIN18800_psi_H", 11), PSI_A);
    EXPECT_EQ(Values("DIN1045_psi_0", 11), PSI_A);
    // The numbers of DIN18800_psi_N lie beyond the first piece.
    EXPECT_EQ(std::memcmp(Nchw_Factor_Tables.DIN18800_psi_N, fakt_test::Build_Time_Tables.DIN18800_psi_N,
                          sizeof Nchw_Factor_Tables.DIN18800_psi_N),
              0);
    // Its second piece holds numbers without a control word: refused too.
    EXPECT_EQ(Console_Lines(), (std::vector<std::string>{"Formatfehler in NACHWEIS.VAL bei Steuerwort DIN18800_psi_N:",
                                                         "Datei " + dir_ + "/nachweis.val, Zeile 5",
                                                         "Formatfehler in NACHWEIS.VAL: Zahlen ohne Steuerwort",
                                                         "Datei " + dir_ + "/nachweis.val, Zeile 6"}));
}

TEST_F(ValFile, MissingFileOrDirectoryIsSilent) {
    Nchw_Read_Val_File();
    Set_CurOb_Privat_Datapath(nullptr);
    Write("DIN18800_psi_H: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n");
    Nchw_Read_Val_File();
    Set_CurOb_Privat_Datapath((dir_ + "/nirgends").c_str());
    Nchw_Read_Val_File();
    EXPECT_TRUE(Tables_As_Built());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ValFile, NameSettingAndLookupWithoutRegardToCase) {
    Write("DIN18800_psi_H: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n", "NACHWEIS.VAL");
    Set_CurOb_Privat_Datapath((dir_ + "/").c_str());  // a trailing separator is not doubled
    Nchw_Read_Val_File();
    EXPECT_EQ(Values("DIN18800_psi_H", 11), PSI_A);

    Nchw_Set_Val_File_Name("eigene.val");
    EXPECT_STREQ(Nchw_Val_File_Name, "eigene.val");
    Write("DIN18800_psi_N: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n", "eigene.val");
    Nchw_Read_Val_File();
    EXPECT_EQ(Values("DIN18800_psi_N", 11), PSI_A);

    Nchw_Set_Val_File_Name("ein_sehr_langer_name_der_faktordatei.val");
    EXPECT_EQ(std::strlen(Nchw_Val_File_Name), 32u);
    Nchw_Set_Val_File_Name("");
    EXPECT_STREQ(Nchw_Val_File_Name, "nachweis.val");
}

TEST_F(ValFile, ScanOfOneLine) {
    double table[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(Nchw_Scan_Val_Gamma_Line("Wort: 1 2 3 4 5 6", "Anderes:", table), 0);
    EXPECT_EQ(Nchw_Scan_Val_Gamma_Line("Wort: 1 2 3", "Wort:", table), 1);
    EXPECT_EQ(table[0], 7.0);
    EXPECT_EQ(Nchw_Scan_Val_Gamma_Line("Wort: 1 2 3 4 5 6", "Wort:", table), 1);
    EXPECT_EQ(table[5], 6.0);
    EXPECT_EQ(Nchw_Scan_Val_Line(nullptr, "Wort:", table, 6), 0);
    EXPECT_EQ(Nchw_Scan_Val_Line("Wort: 1", nullptr, table, 6), 0);
}

// The shipped file holds the build-time values: reading it changes no table
// and says nothing, and every control word outside the Eurocode tables (which
// the annex in force fills) has its line.
TEST_F(ValFile, ShippedFileHoldsTheBuildTimeValues) {
    const std::string shipped = std::string(WT_SOURCE_DIR) + "/data/nachweis.val";
    const std::string content = Kit_Read_File(shipped);
    ASSERT_FALSE(content.empty()) << shipped;
    nchw_factor_test::Make_Tables_Distinct();
    Write(content);
    Nchw_Read_Val_File();
    EXPECT_TRUE(Messages().empty());
    for (const Fakt_Table_Entry& entry : Fakt_Table_Directory) {
        const bool from_file = entry.control_word && std::strncmp(entry.name, "Eurocode", 8) != 0;
        const bool as_built = std::memcmp(entry.values, Built(entry), sizeof(double) * entry.count) == 0;
        EXPECT_EQ(as_built, from_file) << entry.name;
    }
}

// Truncated and garbled factor files: nothing crashes, every value stays
// finite, and a table is only ever replaced whole.
TEST_F(ValFile, TruncatedAndGarbledFilesDoNoHarm) {
    const std::string good = "Kopf\r\n"
                             "DIN1045_psi_0: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\r\n"
                             "DIN18800_gamma_sup1_norm: 1.4 1.6 1.7 1.8 1.3 0.5\n"
                             "Eurocode_psi_1: 1e308 1e308 -0 0x10 1e-300 0 0 0 0 0 0\n";
    auto check_finite = [](const std::string& where) {
        for (const Fakt_Table_Entry& entry : Fakt_Table_Directory)
            for (int i = 0; i < entry.count; ++i)
                ASSERT_TRUE(std::isfinite(entry.values[i])) << where << " " << entry.name;
    };
    for (std::size_t cut = 0; cut <= good.size(); ++cut) {
        Nchw_Factor_Tables = fakt_test::Build_Time_Tables;
        Write(good.substr(0, cut));
        Nchw_Read_Val_File();
        check_finite("cut " + std::to_string(cut));
        // DIN18800_gamma_sup1_norm is either as built or wholly replaced
        // (a cut inside its last number may shorten that number).
        const double* g = Nchw_Factor_Tables.DIN18800_gamma_sup1_norm;
        const bool replaced = g[0] == 1.4 && g[4] == 1.3;
        if (!replaced) {
            EXPECT_EQ(std::memcmp(g, fakt_test::Build_Time_Tables.DIN18800_gamma_sup1_norm, sizeof(double) * 6), 0)
                << "cut " << cut;
        }
    }

    std::mt19937 random(4711);
    const char* words[] = {"DIN1045_psi_0:", "DIN18800_gamma_sup1_norm:", "Eurocode_psi_2:", "gamma_altenorm_allways_inf:"};
    const char* pieces[] = {" ", "\t", "1", "0.5", "-", "e", "e999", "nan", "inf", "x", "\r", "\n", ":", "\xff",
                            "9999999999999999999999", "0x1p3", "1,5", "."};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int lines = static_cast<int>(random() % 8);
        for (int l = 0; l < lines; ++l) {
            if (random() % 2) text += words[random() % 4];
            const int n = static_cast<int>(random() % 30);
            for (int k = 0; k < n; ++k) text += pieces[random() % (sizeof pieces / sizeof *pieces)];
            if (random() % 3 == 0) text += std::string(static_cast<std::size_t>(random() % 400), ' ');
            text += random() % 2 ? "\n" : "\r\n";
        }
        // A stray NUL byte as well.
        if (random() % 4 == 0) text.insert(text.begin() + static_cast<long>(random() % (text.size() + 1)), '\0');
        Write(text);
        Nchw_Read_Val_File();
        check_finite("round " + std::to_string(round));
    }
}

}  // namespace

namespace {

// Every number of every control-word line of the shipped file deleted in
// turn, and doubled in turn (the numbers after it shifted one column on):
// the line is refused naming the file and its line, its table keeps the
// values it had, and the read counts as damaged; the sound file reads
// without damage.
TEST_F(ValFile, AMissingOrDoubledValueOfTheShippedFileIsNoticed) {
    const std::string shipped = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/nachweis.val");
    ASSERT_FALSE(shipped.empty());
    int edits = 0;
    std::size_t at = 0;
    for (int line = 1; at < shipped.size(); ++line) {
        std::size_t end = shipped.find('\n', at);
        if (end == std::string::npos) end = shipped.size();
        const std::string text = shipped.substr(at, end - at);
        const Fakt_Table_Entry* entry = nullptr;
        for (const Fakt_Table_Entry& e : Fakt_Table_Directory)
            if (e.control_word && text.rfind(e.control_word, 0) == 0) entry = &e;
        if (entry) {
            // The numbers' places in the line.
            std::vector<std::pair<std::size_t, std::size_t>> numbers;
            for (std::size_t i = std::strlen(entry->control_word); i < text.size();) {
                while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                const std::size_t b = i;
                while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                if (i > b) numbers.push_back({b, i});
            }
            ASSERT_EQ(static_cast<int>(numbers.size()), entry->count) << text;
            for (const auto& [b, e] : numbers) {
                for (const bool doubled : {false, true}) {
                    const std::string edited = doubled ? text.substr(0, e) + " " + text.substr(b) : text.substr(0, b) + text.substr(e);
                    SCOPED_TRACE(edited);
                    nchw_factor_test::Make_Tables_Distinct();
                    std::vector<double> before(entry->values, entry->values + entry->count);
                    nchw_factor_test::Messages().clear();
                    Write(shipped.substr(0, at) + edited + shipped.substr(end));
                    Nchw_Read_Val_File();
                    EXPECT_EQ(std::vector<double>(entry->values, entry->values + entry->count), before);
                    std::string path;
                    int damaged = 0;
                    EXPECT_EQ(Nchw_Val_File_Damage(&path, &damaged), 1);
                    EXPECT_EQ(path, dir_ + "/nachweis.val");
                    EXPECT_EQ(damaged, line);
                    const std::vector<std::string> console = Console_Lines();
                    ASSERT_EQ(console.size(), 2u);
                    EXPECT_EQ(console[1], "Datei " + dir_ + "/nachweis.val, Zeile " + std::to_string(line));
                    ++edits;
                }
            }
        }
        at = end + 1;
    }
    EXPECT_GT(edits, 300);
    Write(shipped);
    Nchw_Read_Val_File();
    EXPECT_EQ(Nchw_Val_File_Damage(nullptr, nullptr), 0);
}

}  // namespace
