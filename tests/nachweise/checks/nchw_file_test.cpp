// The checks file sections: "NACHWEISE-2003" written and read back byte for
// byte with every record kind, the older format versions, settings lines
// that are missing or negative, checks of unknown types, short rows, write
// errors, truncated and garbled sections; "NACHWEISE-ARGS" and
// "NACHWEISE-STATE".
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "nachweise/checks/lkom_genrule.h"
#include "tests/nachweise/checks/nchw_file_fixture.h"

using namespace nchw_file_test;

namespace {

// Every record kind: two checks, one with an explicit list of 65 objects,
// rules, a collective, a generation rule with user factors and a comment.
class ChecksSection : public NchwFile {
protected:
    void Build() {
        Nchw_Check* a = Add_Check(3, 17, "Biegung Pfetten");
        a->selection_mode[0] = 2;
        a->selection_mode[1] = 1;
        std::vector<int> objects;
        for (int i = 1; i <= 65; ++i) objects.push_back(100 + i);
        a->object_list[0] = Object_List(objects);
        a->options[0] = 2;
        a->options[1] = 2;
        a->options[2] = 0;
        Add_Extr(a, 1, "Extremierung 1", {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
        Nchw_Extr* r2 = Add_Extr(a, 2, "Quasi-ständig", {{3, 0.3, 0.3, 1.0, -0.0}});
        r2->basis[0] = r2->basis[1] = 1;
        r2->check_kind[0] = r2->check_kind[1] = 2;
        r2->combination_kind[0] = r2->combination_kind[1] = 4;
        r2->gamma_set[0] = 1;
        Nchw_Lkom* k = Add_Lkom(a, 7, "LK 7", {{10, 1, 1.0, 1.35, 0}, {-2, 0, 0.5, 1.5, 0}});
        k->leading[0] = 2;
        k->gamma_set[0] = k->gamma_set[1] = 1;

        Nchw_Genrule* g = Nchw_Create_Genrule(a);
        ++a->genrule_count;
        g->number = 4;
        std::snprintf(g->name, sizeof g->name, "%s", Padded("Generierung", 30).c_str());
        g->generated_count = -3001;
        g->rule_index = 1;
        g->check_kind_index = 1;
        g->combination_kind_index = 2;
        g->allow_no_imperfection = 1;
        g->leading_unfavourable = 1;
        g->main_combinations = 1;
        g->imperfection_signs = 1;
        g->entries = static_cast<Nchw_Genrule_Entry*>(Nchw_Alloc_Block(2, sizeof(Nchw_Genrule_Entry)));
        g->entries[0] = {1, 5, 1, 0};
        g->entries[1] = {2, 10, 3, 2};
        g->entry_count = 2;
        g->factorisation_mode = 2;
        g->factorisation_detail = 1;
        g->user_rows[1] = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(1, sizeof(Nchw_Genrule_Factor_Row)));
        g->user_rows[1][0] = {5, 1, 0.7, 0.5, 1.5, 0.0};
        g->user_row_count[1] = 1;
        const char comment[] = "Zeile eins\nZeile zwei";
        a->comment = static_cast<char*>(Nchw_Alloc_Block(sizeof comment, 1));
        std::memcpy(a->comment, comment, sizeof comment);

        Nchw_Check* b = Add_Check(8, 18, "Durchbiegung");
        b->flags = 0;

        Nchw_Snow_Switch = 1;
        Nchw_Din18800_Rule = 4;
        Nchw_Din1055_Gamma_G_Set = 2;
        Nchw_Concrete_Factors[NCHW_CONCRETE_ACCIDENTAL][0] = 1.25;
        Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][1] = 1.05;
        Nchw_Service_Class = 2;
        Nchw_Standard_Gamma_M = 0;
        Nchw_Timber_Extra_Switch = 0;
        Nchw_Gamma_M_Persistent = 1.25;
        Nchw_Kmod_Table[4] = 1.05;
        Nchw_Kdef = 2.0;
        Nchw_Standard_Deflection_Limits = 0;
        Nchw_Deflection_Limits[0] = 400;
        Nchw_Auto_Extr_Situations = 9;
    }

    static std::string Write() {
        return Written([](FILE* f) { EXPECT_EQ(Nchw_Write_Checks_Section(f), 1); });
    }

    static void Read(const std::string& bytes) {
        FILE* f = File_Of(bytes);
        Nchw_Read_Checks_Section(f);
        std::fclose(f);
    }

    // The settings back at their program-start values.
    static void Default_Settings() {
        Nchw_Snow_Switch = 0;
        Nchw_Din18800_Rule = 4;
        Nchw_Din1055_Gamma_G_Set = 1;
        std::memcpy(Nchw_Concrete_Factors, NCHW_STANDARD_CONCRETE_FACTORS, sizeof Nchw_Concrete_Factors);
        Nchw_Service_Class = 0;
        Nchw_Standard_Gamma_M = 1;
        Nchw_Timber_Extra_Switch = 1;
        Nchw_Gamma_M_Persistent = 1.3;
        Nchw_Kmod_Table[4] = 1.1;
        Nchw_Kdef = 0.6;
        Nchw_Standard_Deflection_Limits = 1;
        Nchw_Deflection_Limits[0] = 300;
        Nchw_Auto_Extr_Situations = 0;
    }

    static int Box_Count(const char* title) {
        int n = 0;
        for (const auto& m : Messages()) n += m.kind == NCHW_MESSAGE_BOX && m.title == title;
        return n;
    }
};

TEST_F(ChecksSection, WriteReadWriteIsByteIdentical) {
    Build();
    const std::string first = Write();
    Nchw_Free_All_Checks();
    Default_Settings();
    Read(first);
    EXPECT_EQ(Write(), first);
    EXPECT_TRUE(Messages().empty());

    // The text as the format lays it down.
    EXPECT_EQ(first.rfind("\nNACHWEISE-2003 2\n5\n", 0), 0u);
    std::string list = "    65";
    for (int i = 1; i <= 65; ++i) list += (i == 31 || i == 61 ? "\n       " : " ") + std::to_string(100 + i);
    EXPECT_NE(first.find(" 3 17 1 2 1 1 2 1 0 \xAE" + Padded("Biegung Pfetten", 50) + "\xAF\n" + list +
                         "\n     0\n     0\n     4 2 2 0 0\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("          3 0.300000 0.300000 1.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(first.find("     4 -3001 2 1 1 2 1 0 1 1 1 \xAE" + Padded("Generierung", 30) + "\xAF\n"),
              std::string::npos);
    EXPECT_NE(first.find("Snow: 1\nPara: 4 2 1.50 1.15 1.25 1.00 1.50 1.15 1.50 1.05\n"
                         "Holz: 2 0 1 0 1.25 1.30 1.00 2.00 0.60 0.70 0.80 0.90 1.05\n"
                         "more: 0 400 150 200 100 200 100\nrest: 9 0\n"),
              std::string::npos)
        << first;

    // What was read.
    auto checks = Checks();
    ASSERT_EQ(checks.size(), 2u);
    Nchw_Check* a = checks[0];
    EXPECT_EQ(a->tree_state, 2);
    EXPECT_EQ(a->type, Nchw_Find_Check_Type(17));
    EXPECT_EQ(std::string(a->name), Padded("Biegung Pfetten", 50));
    EXPECT_EQ(a->extr_count, 2);
    EXPECT_EQ(a->lkom_count, 1);
    EXPECT_EQ(a->genrule_count, 1);
    ASSERT_NE(a->lkom_head, nullptr);
    EXPECT_DOUBLE_EQ(a->lkom_head->entries[0].total, 1.35);
    EXPECT_EQ(a->lkom_head->entries[0].unfavourable, 1);
    ASSERT_NE(a->comment, nullptr);
    EXPECT_STREQ(a->comment, "Zeile eins\nZeile zwei");
    ASSERT_NE(a->genrule_head, nullptr);
    EXPECT_EQ(a->genrule_head->user_row_count[1], 1);
    EXPECT_EQ(a->genrule_head->imperfection_signs, 1);
    EXPECT_EQ(checks[1]->flags, 0);
    EXPECT_EQ(checks[1]->comment, nullptr);
    EXPECT_EQ(Nchw_Auto_Extr_Situations, 9);
    EXPECT_EQ(Nchw_Timber_Extra_Switch, 0);
    EXPECT_DOUBLE_EQ(Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][1], 1.05);
}

TEST_F(ChecksSection, CrLfLineEndsReadAsLf) {
    Build();
    const std::string first = Write();
    std::string crlf;
    for (char c : first) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Nchw_Free_All_Checks();
    Default_Settings();
    Read(crlf);
    EXPECT_EQ(Write(), first);
}

// One check of type 17 with one rule (row 1), one collective (entry 10) and
// per version its generation rule and comment.
struct Version_Case {
    const char* name;
    std::string text;
    int genrules;
    int signs;
    int factor_rows;  // user factor rows per action read
    bool comment;
    int warnings;
};

TEST_F(ChecksSection, FormatVersions) {
    const std::string rule = "     1 1 1 2 2 0 0 1 1 0 0 0 0 \xAE" "R\xAF\n          1 1 1 1.35 1\n";
    const std::string lkom = "     1 1 2 2 0 0 1 1 0 0 0 0 \xAE" "K\xAF\n          10 0 1 1.5\n";
    const std::string lists = "     0\n     0\n     0\n     0\n";
    const std::string entry = "          2 10 2 0\n";
    const std::string factors = "0 1 2 1 0\n 5 1 0.7 0.5 1.5 0\n";
    // Older writers may leave settings lines out; version 5 writes all five.
    const std::string settings = "Snow: 1\nrest: 3 0\n";
    const std::string settings5 =
        "Snow: 1\nPara: 0 0 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
        "Holz: 1 1 1 1 1.30 1.00 1.00 0.60 0.60 0.70 0.80 0.90 1.10\nmore: 1 300 200 300 150 250 150\nrest: 3 0\n";
    const std::vector<Version_Case> cases = {
        {"2001", "NACHWEISE-2001 1\n 1 17 1 1 1 0 0 0 \xAE" "A\xAF\n" + lists + rule + lkom + settings, 0, 0, 0,
         false, 0},
        {"2", "NACHWEISE-2003 1\n2\n 1 17 1 1 1 1 0 0 0 \xAE" "A\xAF\n" + lists + rule + lkom +
                  "     1 0 1 1 0 0 0 0 1 1 \xAE" "G\xAF\n" + entry + settings,
         1, 0, 0, false, 0},
        {"3", "NACHWEISE-2003 1\n3\n 1 17 1 1 1 1 0 0 0 \xAE" "A\xAF\n" + lists + rule + lkom +
                  "     1 0 1 1 0 0 0 0 1 1 \xAE" "G\xAF\n" + entry + factors + settings,
         1, 0, 1, false, 0},
        {"4", "NACHWEISE-2003 1\n4\n 1 17 1 1 1 1 0 0 0 \xAE" "A\xAF\n" + lists + rule + lkom +
                  "     1 0 1 1 0 0 0 0 1 1 1 \xAE" "G\xAF\n" + entry + factors + settings,
         1, 1, 1, false, 0},
        {"5", "NACHWEISE-2003 1\n5\n 1 17 1 1 1 1 0 0 0 \xAE" "A\xAF\n" + lists + rule + lkom +
                  "     1 0 1 1 0 0 0 0 1 1 1 \xAE" "G\xAF\n" + entry + factors + "TXB3\n\xAE" "abc\xAF\n" + settings5,
         1, 1, 1, true, 0},
        {"6", "NACHWEISE-2003 1\n6\n 1 17 1 1 1 1 0 0 0 \xAE" "A\xAF\n" + lists + rule + lkom +
                  "     1 0 1 1 0 0 0 0 1 1 1 \xAE" "G\xAF\n" + entry + factors + "TXB3\n\xAE" "abc\xAF\n" + settings5,
         1, 1, 1, true, 1},
    };
    for (const Version_Case& c : cases) {
        SCOPED_TRACE(c.name);
        nchw_factor_test::Messages().clear();
        Nchw_Auto_Extr_Situations = 0;
        Read(c.text);
        auto checks = Checks();
        ASSERT_EQ(checks.size(), 1u);
        Nchw_Check* a = checks[0];
        EXPECT_EQ(a->extr_count, 1);
        ASSERT_NE(a->extr_head, nullptr);
        EXPECT_EQ(a->extr_head->row_count, 1);
        EXPECT_EQ(a->lkom_count, 1);
        ASSERT_NE(a->lkom_head, nullptr);
        EXPECT_DOUBLE_EQ(a->lkom_head->entries[0].total, 1.5);
        EXPECT_EQ(a->genrule_count, c.genrules);
        if (c.genrules) {
            ASSERT_NE(a->genrule_head, nullptr);
            EXPECT_EQ(a->genrule_head->entry_count, 1);
            EXPECT_EQ(a->genrule_head->imperfection_signs, c.signs);
            EXPECT_EQ(a->genrule_head->user_row_count[1], c.factor_rows);
            EXPECT_EQ(a->genrule_head->factorisation_mode, c.factor_rows ? 2 : 1);
        }
        EXPECT_EQ(a->comment != nullptr, c.comment);
        EXPECT_EQ(Nchw_Snow_Switch, 1);
        EXPECT_EQ(Nchw_Auto_Extr_Situations, 3);
        EXPECT_EQ(Box_Count("Warnung"), c.warnings);
        EXPECT_EQ(Box_Count("Formatfehler"), 0);
    }
}

TEST_F(ChecksSection, SettingsWithoutChecksAndWithoutSection) {
    // Count 0: no checks, but the settings lines are read; in a section of
    // an older writer missing lines keep their values, a missing "rest"
    // line switches the automatic extremisation off, a "Para" line without
    // the seismic pair takes 1.5 and 1.15.
    Nchw_Auto_Extr_Situations = 5;
    Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][0] = 9;
    Read("x\nNACHWEISE-2003 0\n5\nSnow: -2\nPara: 1 3 1.4 1.1 1.2 1.0 1.3 1.1\n");
    EXPECT_EQ(Nchw_Checks_Section_Damage(nullptr), 1);  // version 5 writes all five lines
    EXPECT_DOUBLE_EQ(Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][0], 9);
    Read("x\nNACHWEISE-2003 0\n4\nSnow: -2\nPara: 1 3 1.4 1.1 1.2 1.0 1.3 1.1\nmore: 0 500 250 300 150 250 "
         "125\n");
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(Nchw_Snow_Switch, 0);
    EXPECT_EQ(Nchw_Din18800_Rule, 1);
    EXPECT_EQ(Nchw_Din1055_Gamma_G_Set, 3);
    EXPECT_DOUBLE_EQ(Nchw_Concrete_Factors[NCHW_CONCRETE_PERSISTENT][0], 1.4);
    EXPECT_DOUBLE_EQ(Nchw_Concrete_Factors[NCHW_CONCRETE_ACCIDENTAL][0], 1.2);
    EXPECT_DOUBLE_EQ(Nchw_Concrete_Factors[NCHW_CONCRETE_FATIGUE][1], 1.1);
    EXPECT_DOUBLE_EQ(Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][0], 1.5);
    EXPECT_DOUBLE_EQ(Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][1], 1.15);
    EXPECT_DOUBLE_EQ(Nchw_Kdef, 0.6);
    EXPECT_DOUBLE_EQ(Nchw_Deflection_Limits[5], 125);
    EXPECT_EQ(Nchw_Auto_Extr_Situations, 0);

    // No section: the settings keep their values; the checks are gone.
    Add_Check(1, 17, "Alt");
    Nchw_Snow_Switch = 1;
    Nchw_Auto_Extr_Situations = 5;
    Read("EINWIRK-2003 7\n");
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(Nchw_Snow_Switch, 1);
    EXPECT_EQ(Nchw_Auto_Extr_Situations, 5);

    // Version 0 reads nothing further.
    Read("NACHWEISE-2003 0\n0\nSnow: 0\n");
    EXPECT_EQ(Nchw_Snow_Switch, 1);
}

// The five settings lines a section of version 5 ends with.
const std::string All_Settings =
    "Snow: 0\nPara: 0 0 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
    "Holz: 1 1 1 1 1.30 1.00 1.00 0.60 0.60 0.70 0.80 0.90 1.10\nmore: 1 300 200 300 150 250 150\nrest: 1 0\n";

TEST_F(ChecksSection, NegativeSettingsTakeTheTypesValues) {
    Read("NACHWEISE-2003 1\n5\n 1 17 1 1 1 0 0 0 0 \xAE" "A\xAF\n     0\n     0\n     0\n     0\n"
         "     1 0 1 -1 -1 1 1 -1 -1 -1 -1 1 1 \xAE" "R\xAF\n"
         "     2 0 -1 -1 3 0 -1 -1 -1 -1 1 0 \xAE" "K\xAF\nTXB0\n" + All_Settings);
    auto checks = Checks();
    ASSERT_EQ(checks.size(), 1u);
    const Nchw_Extr* r = checks[0]->extr_head;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rule[0], 15);  // the type's rule mask
    EXPECT_EQ(r->rule[1], 2);   // its default rule
    EXPECT_EQ(r->basis[0], 1);
    EXPECT_EQ(r->check_kind[0], 3);
    EXPECT_EQ(r->check_kind[1], 1);
    EXPECT_EQ(r->combination_kind[0], 7);
    EXPECT_EQ(r->combination_kind[1], 1);
    EXPECT_EQ(r->auto_kind, 0);
    const Nchw_Lkom* k = checks[0]->lkom_head;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->rule[0], 15);
    EXPECT_EQ(k->rule[1], 2);
    EXPECT_EQ(k->leading[0], 3);
    EXPECT_EQ(k->check_kind[0], 3);
    EXPECT_EQ(k->combination_kind[1], 1);
    EXPECT_EQ(k->gamma_set[0], 1);
    // Option values the file does not give keep the type's defaults.
    EXPECT_EQ(checks[0]->options[1], 1);
    EXPECT_EQ(checks[0]->options[2], 1);
}

TEST_F(ChecksSection, ChecksOfUnknownTypesAreDroppedAndNamedOnce) {
    const std::string body = "     0\n     0\n     0\n     0\nTXB0\n";
    Read("NACHWEISE-2003 4\n5\n 1 99 1 0 0 0 0 0 0 \xAE" "A\xAF\n" + body + " 2 17 1 0 0 0 0 0 0 \xAE" "B\xAF\n" +
         body + " 3 98 1 0 0 0 0 0 0 \xAE" "C\xAF\n" + body + " 4 99 1 0 0 0 0 0 0 \xAE" "D\xAF\n" + body +
         All_Settings);
    auto checks = Checks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->number, 2);
    EXPECT_EQ(checks[0]->prev, nullptr);
    EXPECT_EQ(Nchw_Check_List.tail, checks[0]);
    EXPECT_EQ(Nchw_Auto_Extr_Situations, 1);
    ASSERT_EQ(Box_Count("Warnung"), 1);
    for (const auto& m : Messages())
        if (m.title == "Warnung") {
            ASSERT_GE(m.lines.size(), 2u);
            EXPECT_NE(m.lines[0].find("3 Nachweise"), std::string::npos) << m.lines[0];
            EXPECT_NE(m.lines[1].find("99, 98"), std::string::npos) << m.lines[1];
        }
}

TEST_F(ChecksSection, AShortRowTakesNoCheckAndNoSetting) {
    Nchw_Snow_Switch = 1;
    Read("NACHWEISE-2003 2\n5\n 1 17 1 2 0 0 0 0 0 \xAE" "A\xAF\n     0\n     0\n     0\n     0\n"
         "     1 1 1 2 2 0 0 1 1 0 0 0 0 \xAE" "R1\xAF\n          1 1 1 1.35 1\n"
         "     2 3 1 2 2 0 0 1 1 0 0 0 0 \xAE" "R2\xAF\n          1 1 1 1.35 1\n          2 1 x\n"
         " 2 17 1 0 0 0 0 0 0 \xAE" "B\xAF\n     0\n     0\n     0\n     0\nTXB0\nSnow: 0\n");
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(Nchw_Snow_Switch, 1);  // the settings as they were
    // The user is told where the section is damaged and why.
    ASSERT_EQ(Box_Count("Formatfehler"), 1);
    for (const auto& m : Messages())
        if (m.title == "Formatfehler") {
            ASSERT_EQ(m.lines.size(), 3u);
            EXPECT_NE(m.lines[0].find("ab Zeile 12 "), std::string::npos) << m.lines[0];
            EXPECT_EQ(m.lines[1], "(3 Werte statt 5).");
        }
}

TEST_F(ChecksSection, HugeCountsAreRefusedBeforeAnythingIsAllocated) {
    // The check count, a rule count, an object list's count: each far
    // beyond what the file holds.
    for (const char* text : {"NACHWEISE-2003 2000000000\n5\n 1 17 1 0 0 0 2 0 0 \xAE" "A\xAF\n",
                             "NACHWEISE-2003 1\n5\n 1 17 1 2000000000 0 0 2 0 0 \xAE" "A\xAF\n",
                             "NACHWEISE-2003 1\n5\n 1 17 1 0 0 0 2 0 0 \xAE" "A\xAF\n 2000000000 1 2 3\n"}) {
        SCOPED_TRACE(text);
        Read(text);
        EXPECT_TRUE(Checks().empty());
        EXPECT_EQ(Nchw_Checks_Section_Damage(nullptr), 1);
    }
}

TEST_F(ChecksSection, WriteErrorIsReported) {
    Build();
    FILE* f = std::fopen("/dev/null", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Nchw_Write_Checks_Section(f), 0);
    std::fclose(f);
    EXPECT_EQ(Nchw_Write_Checks_Section(nullptr), 0);
}

TEST_F(ChecksSection, MissingCatalogueReadsNothing) {
    Build();
    const std::string text = Write();
    Nchw_Unload_Catalogue();  // frees the checks too
    std::remove((dir_ + "/nachweis.def").c_str());
    Nchw_Snow_Switch = 0;
    Read(text);
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(Nchw_Snow_Switch, 0);
}

TEST_F(ChecksSection, TruncatedAndGarbledSectionsDoNoHarm) {
    Build();
    const std::string text = Write();
    for (std::size_t n = 0; n < text.size(); n += 7) {
        Read(text.substr(0, n));
        for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
            EXPECT_NE(c->type, nullptr);
            EXPECT_EQ(strnlen(c->name, sizeof c->name), 50u);
        }
    }
    std::mt19937 random(70);
    for (int round = 0; round < 300; ++round) {
        std::string garbled = text;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i) {
            std::size_t at = 20 + random() % (garbled.size() - 20);
            const char bytes[] = {'-', '9', ' ', '\n', '\xAE', '\xAF', 'x', '0', '.'};
            garbled[at] = bytes[random() % sizeof bytes];
        }
        Read(garbled);
        int n = 0;
        for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
            ++n;
            int rules = 0;
            for (Nchw_Extr* r = c->extr_head; r; r = r->next) {
                ++rules;
                EXPECT_EQ(r->rows == nullptr, r->row_count == 0);
            }
            EXPECT_EQ(rules, c->extr_count);
        }
        EXPECT_LE(n, 2);
    }
    Nchw_Free_All_Checks();
}

// ---- "NACHWEISE-ARGS" -------------------------------------------------------------

TEST_F(NchwFile, ManageConfigRoundTripDefaultsAndDamage) {
    Nchw_Manage_Config config = {0x44, 3, 1, -1, 2, {5, 6, 7, 8}, nullptr};
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(Nchw_Write_Manage_Config(f, &config), 1); });
    EXPECT_EQ(text, "\nNACHWEISE-ARGS 0\n68\n3 1 -1 2\n5 6 7 8\n");
    FILE* f = File_Of("header\n" + text);
    Nchw_Manage_Config* read = Nchw_Read_Manage_Config(f);
    std::fclose(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->flags, 0x44);
    EXPECT_EQ(read->select_genrule, 2);
    EXPECT_EQ(read->unused[3], 8);
    EXPECT_EQ(read->type_filter, nullptr);
    Nchw_Free_Manage_Config(read);

    EXPECT_EQ(Written([](FILE* file) { Nchw_Write_Manage_Config(file, nullptr); }),
              "\nNACHWEISE-ARGS 0\n0\n-1 -1 -1 -1\n-1 -1 -1 -1\n");
    EXPECT_EQ(Nchw_Write_Manage_Config(nullptr, &config), 0);

    // Every truncation short of the last number gives none.
    for (std::size_t n = 0; n + 1 < text.size(); ++n) {
        FILE* g = File_Of(text.substr(0, n));
        Nchw_Manage_Config* cut = Nchw_Read_Manage_Config(g);
        EXPECT_EQ(cut, nullptr) << n;
        Nchw_Free_Manage_Config(cut);
        std::fclose(g);
    }
}

// ---- "NACHWEISE-STATE" ------------------------------------------------------------

TEST_F(NchwFile, StateRoundTripAndShortSection) {
    Nchw_State state{};
    state.settings_flags = 31;
    state.generation_limits[0] = 3000;
    state.generation_limits[1] = 2999;
    state.generation_limits[2] = 2000;
    state.generation_limits[3] = 100;
    state.comments_enabled = 1;
    const int defaults[5] = {0, 1, 0, 1, 1};
    std::memcpy(state.genrule_defaults, defaults, sizeof defaults);
    std::snprintf(state.def_file_name, sizeof state.def_file_name, "meine.def");
    std::snprintf(state.val_file_name, sizeof state.val_file_name, "meine.val");
    state.use_extr_rules = 0;
    std::snprintf(state.help_key, sizeof state.help_key, "XNCHW_GLOBAL");
    state.lkom_limit = 250;
    std::snprintf(state.program_name, sizeof state.program_name, "%s", "Stabwerk »3D«"_cp);

    const std::string text = Written([&](FILE* f) { EXPECT_EQ(Nchw_Write_State_Section(f, &state), 1); });
    EXPECT_EQ(text, "\nNACHWEISE-STATE 0\n31\n3000 2999 2000 100\n1\n0 1 0 1 1\n0\n\xAEmeine.def\xAF\n"
                    "\xAEmeine.val\xAF\n0\n\xAEXNCHW_GLOBAL\xAF\n250\n\xAEStabwerk \"3D\xAE\xAF\n");

    Nchw_State read{};
    FILE* f = File_Of(text);
    EXPECT_EQ(Nchw_Read_State_Section(f, &read), 1);
    std::fclose(f);
    EXPECT_EQ(read.generation_limits[1], 2999);
    EXPECT_EQ(read.genrule_defaults[4], 1);
    EXPECT_STREQ(read.val_file_name, "meine.val");
    EXPECT_EQ(read.use_extr_rules, 0);
    EXPECT_EQ(read.lkom_limit, 250);
    EXPECT_STREQ(read.program_name, "Stabwerk \"3D\xAE");

    // A number that does not read ends with 0, and the record keeps all it
    // held: nothing of a section read short is taken.
    Nchw_State partial{};
    std::snprintf(partial.help_key, sizeof partial.help_key, "ALT");
    f = File_Of("NACHWEISE-STATE 0\n 7\n 1 2 3 4\n 0\n 0 0 0 1 1\n 1\n 1\n");
    EXPECT_EQ(Nchw_Read_State_Section(f, &partial), 0);
    std::fclose(f);
    EXPECT_EQ(partial.settings_flags, 0);
    EXPECT_EQ(partial.use_extr_rules, 0);
    EXPECT_STREQ(partial.help_key, "ALT");

    EXPECT_EQ(Nchw_Write_State_Section(nullptr, &state), 0);
    EXPECT_EQ(Nchw_Write_State_Section(stdout, nullptr), 0);
}

TEST_F(NchwFile, StateSectionKeepsPathsAsLongAsTheirFields) {
    // Paths fill fields of 260 bytes, more than a guillemet buffer holds:
    // the settings behind them must read back all the same.
    struct Case { std::size_t def_length, val_length; } cases[] = {{255, 10}, {256, 259}, {259, 259}};
    for (const auto& c : cases) {
        Nchw_State state{};
        const std::string def = "/d/" + std::string(c.def_length - 3, 'd');
        const std::string val = "/v/" + std::string(c.val_length - 3, 'v');
        std::snprintf(state.def_file_name, sizeof state.def_file_name, "%s", def.c_str());
        std::snprintf(state.val_file_name, sizeof state.val_file_name, "%s", val.c_str());
        state.use_extr_rules = 1;
        std::snprintf(state.help_key, sizeof state.help_key, "XNCHW_GLOBAL");
        state.lkom_limit = 250;
        std::snprintf(state.program_name, sizeof state.program_name, "Stabwerk");
        const std::string text = Written([&](FILE* f) { EXPECT_EQ(Nchw_Write_State_Section(f, &state), 1); });

        Nchw_State read{};
        FILE* f = File_Of(text);
        EXPECT_EQ(Nchw_Read_State_Section(f, &read), 1) << c.def_length;
        std::fclose(f);
        EXPECT_EQ(std::string(read.def_file_name), def);
        EXPECT_EQ(std::string(read.val_file_name), val);
        EXPECT_EQ(read.use_extr_rules, 1);
        EXPECT_STREQ(read.help_key, "XNCHW_GLOBAL");
        EXPECT_EQ(read.lkom_limit, 250);
        EXPECT_STREQ(read.program_name, "Stabwerk");
    }
    // A text longer than its field is cut to it and the reading goes on.
    Nchw_State read{};
    FILE* f = File_Of("NACHWEISE-STATE 0\n0\n0 0 0 0\n0\n0 0 0 0 0\n0\n\xAE" + std::string(400, 'p') +
                      "\xAF\n\xAEv\xAF\n1\n\xAE" + std::string(80, 'h') + "\xAF\n7\n\xAEP\xAF\n");
    EXPECT_EQ(Nchw_Read_State_Section(f, &read), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(read.def_file_name), std::string(259, 'p'));
    EXPECT_STREQ(read.val_file_name, "v");
    EXPECT_EQ(std::string(read.help_key), std::string(49, 'h'));
    EXPECT_EQ(read.lkom_limit, 7);
    EXPECT_STREQ(read.program_name, "P");
}

TEST_F(NchwFile, StateSectionFuzz) {
    Nchw_State state{};
    std::snprintf(state.help_key, sizeof state.help_key, "XNCHW_GLOBAL");
    const std::string text = Written([&](FILE* f) { Nchw_Write_State_Section(f, &state); });
    std::mt19937 random(7);
    for (std::size_t n = 0; n <= text.size(); ++n) {
        std::string t = text.substr(0, n);
        if (!t.empty() && random() % 2) t[random() % t.size()] = static_cast<char>(random() % 256);
        Nchw_State read{};
        FILE* f = File_Of(t);
        Nchw_Read_State_Section(f, &read);
        std::fclose(f);
        EXPECT_LT(strnlen(read.help_key, sizeof read.help_key), sizeof read.help_key);
        EXPECT_LT(strnlen(read.program_name, sizeof read.program_name), sizeof read.program_name);
    }
}

// Every word of a written section (a check with 65 objects on three lines,
// options, two rules, a collective, a generation rule with its factors, a
// comment, the settings) deleted in turn, and doubled in turn: the read
// either names the damage at that line or the next and takes no check, or
// gives what was written. Never a section that differs unnoticed.
TEST_F(ChecksSection, EveryDeletedOrDoubledWordOfAWrittenSectionIsNoticed) {
    Build();
    const std::string written = Write();
    Read(written);
    ASSERT_EQ(Nchw_Checks_Section_Damage(nullptr), 0);
    const std::string sound = Write();
    ASSERT_EQ(sound, written);
    std::vector<std::string> lines;
    for (std::size_t at = 0, nl; (nl = written.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(written.substr(at, nl - at));

    int noticed = 0;
    std::vector<std::string> unchanged;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        std::vector<std::pair<std::size_t, std::size_t>> words;
        for (std::size_t i = 0; i < line.size();) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            const std::size_t b = i;
            if (line[i] == '\xAE')
                i = line.find('\xAF', i) + 1;
            else
                while (i < line.size() && line[i] != ' ') ++i;
            words.push_back({b, i});
        }
        for (const auto& [b, e] : words) {
            // Without its keyword the file has no checks section at all.
            if (line.compare(b, e - b, "NACHWEISE-2003") == 0) continue;
            for (const bool doubled : {false, true}) {
                const std::string edited =
                    doubled ? line.substr(0, e) + " " + line.substr(b) : line.substr(0, b) + line.substr(e);
                std::string text;
                for (std::size_t k = 0; k < lines.size(); ++k) text += (k == n ? edited : lines[k]) + "\n";
                SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + edited);
                Read(text);
                Nchw_Read_Damage damage;
                if (Nchw_Checks_Section_Damage(&damage)) {
                    ++noticed;
                    EXPECT_TRUE(Checks().empty());
                    EXPECT_GE(damage.line, static_cast<int>(n) + 1) << damage.reason;
                    EXPECT_LE(damage.line, static_cast<int>(n) + 2) << damage.reason;
                    continue;
                }
                if (Write() != sound) ADD_FAILURE() << "changed unnoticed";
                unchanged.push_back(edited);
            }
        }
    }
    EXPECT_GT(noticed, 300);
    EXPECT_TRUE(unchanged.empty()) << unchanged.size() << ": " << (unchanged.empty() ? "" : unchanged[0]);
}

}  // namespace
