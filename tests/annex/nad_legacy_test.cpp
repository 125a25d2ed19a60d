// Tests of the older annex list "NADs-EC2.DEF": its migration into numbered
// annex files, the list read into memory and the annex of an old project.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_ec0.h"
#include "annex/nad_file.h"
#include "annex/nad_legacy.h"
#include "annex_fixture.h"
#include "annex_record_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"

namespace {

using annex_test::Body;

// The parts of one legacy annex as its block carries them.
struct Legacy_Annex {
    NAD_EC2_Params ec2;
    NAD_EC3_Params ec3;
    NAD_EC5_Params ec5;
    double factors[NAD_LEGACY_LOAD_FACTORS];
    int title_number = 1;   // after " Lastfaktoren": 0 only the persistent situation
    bool with_ec3 = true;
    bool with_ec5 = true;
    bool with_factors = true;
};

Legacy_Annex Default_Annex() {
    Legacy_Annex a;
    NAD_Init_EC2(&a.ec2);
    NAD_Init_EC3(&a.ec3);
    NAD_Init_EC5(&a.ec5);
    NAD_EC0_Params ec0;
    NAD_Init_EC0(&ec0);
    int i = 0;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 7; ++r)
            for (int inf = 0; inf < 2; ++inf) a.factors[i++] = ec0.values[NAD_EC0_Building_Gamma(s, r, inf) - 1];
    for (int k = 0; k < 12; ++k)
        for (int psi = 0; psi < 3; ++psi) a.factors[i++] = ec0.values[NAD_EC0_Building_Psi(k, psi) - 1];
    return a;
}

// Values away from the defaults; offset makes two annexes differ.
Legacy_Annex Distinct_Annex(double offset) {
    Legacy_Annex a = Default_Annex();
    a.ec2.gamma_c[0] = 1.45 + offset;
    a.ec2.cot_theta_max = 2.1;
    a.ec3.part1.gamma_m[1] = 1.12 + offset;
    a.ec3.part8.eta = 1.15;
    a.ec5.gamma_m_glulam = 1.15 + offset;
    a.ec5.k_def[1] = 0.9;
    // Within the limits of the values: gamma_G,sup (first of each 14
    // partial factors) 1.0 to 2.0, the other factors 0 to 2, psi 0 to 1.
    for (int i = 0; i < NAD_LEGACY_LOAD_FACTORS; ++i)
        a.factors[i] = i < 56 && i % 14 == 0 ? 1.1 + offset : 0.3 + offset + (i % 30) * 0.02;
    return a;
}

// The parts of an annex in the legacy order, after its name.
std::string Parts_Text(const Legacy_Annex& a) {
    std::string text = Body(a.ec2, NAD_Write_EC2);
    if (a.with_ec3) text += " EC3 Parameter\n " + std::to_string(a.ec3.variant) + "\n" + Body(a.ec3, NAD_Write_EC3);
    if (a.with_ec5) text += " EC5 Parameter\n" + Body(a.ec5, NAD_Write_EC5);
    if (a.with_factors) {
        text += " Lastfaktoren " + std::to_string(a.title_number) + "\n";
        char number[32];
        const int pairs = a.title_number > 0 ? 28 : 7;
        for (int i = 0; i < 2 * pairs; ++i) {
            std::snprintf(number, sizeof number, " %.2f%s", a.factors[i], i % 2 ? "\n" : "");
            text += number;
        }
        for (int i = 0; i < 36; ++i) {
            std::snprintf(number, sizeof number, " %.2f%s", a.factors[56 + i], i % 3 == 2 ? "\n" : "");
            text += number;
        }
    }
    return text;
}

std::string Block(int flag_index, const std::string& name, const Legacy_Annex& a) {
    return "#NAD\n " + std::to_string(flag_index) + " «"_cp + name + "»\n"_cp + Parts_Text(a);
}

void Expect_Factors(const double* factors, const double* expected, int from, int to) {
    for (int i = from; i < to; ++i) EXPECT_NEAR(factors[i], expected[i], 1e-9) << "factor " << i;
}

// The three blocks of the migration and list tests.
struct List_File {
    Legacy_Annex first = Distinct_Annex(0);
    Legacy_Annex second = Default_Annex();
    Legacy_Annex third = Distinct_Annex(0.05);
    std::string long_name = "Sehr langer Name eines Anhangs X";  // 32 characters
    std::string text;
    List_File() {
        second.ec2.variant = 1;
        second.ec2.fire_k_hsc = 1.0;
        second.ec2.fire_km_hsc = 1.0;
        second.ec2.alpha_cc = 0.85;
        second.with_ec3 = second.with_ec5 = second.with_factors = false;
        third.title_number = 0;
        text = "Liste der nationalen Anhänge\n"_cp + Block(5, "Österreich"_cp, first) +
               Block(18, "Deutschland alt", second) + Block(7, long_name, third);
    }
};

// Loads user annex n into a reset record.
bool Load_User(int n, NAD_Record* record) {
    annex_test::Reset(record);
    return NAD_Load_File(n, nullptr, record) == 1;
}

TEST(Nad_Legacy, MigrationWritesOneAnnexFilePerBlock) {
    annex_test::Env_Directory zozu{"ZOZU"};
    List_File list;
    Kit_Write_File(zozu.File("NADs-EC2.DEF"), list.text);
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(std::filesystem::is_directory(zozu.File("NADS")));
    EXPECT_FALSE(std::filesystem::exists(zozu.File("NADS/4.NAD")));

    NAD_Record defaults;
    annex_test::Reset(&defaults);
    NAD_EC0_Params ec0_defaults;
    NAD_Init_EC0(&ec0_defaults);

    static NAD_Record r;
    ASSERT_TRUE(Load_User(1, &r));
    EXPECT_EQ(r.flag_index, 5);
    EXPECT_STREQ(r.name, "Österreich"_cp);
    EXPECT_EQ(r.variant, 0);
    EXPECT_DOUBLE_EQ(r.ec2.gamma_c[0], 1.45);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_m[1], 1.12);
    EXPECT_DOUBLE_EQ(r.ec5.gamma_m_glulam, 1.15);
    EXPECT_DOUBLE_EQ(r.ec5.k_def[1], 0.9);
    for (int s = 0; s < 4; ++s)
        for (int row = 0; row < 7; ++row)
            EXPECT_NEAR(r.ec0.values[NAD_EC0_Building_Gamma(s, row, 1) - 1], list.first.factors[14 * s + 2 * row + 1],
                        1e-9);
    for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(r.ec0.values[NAD_EC0_Building_Psi(k, 2) - 1], list.first.factors[56 + 3 * k + 2], 1e-9);
        // psi2E is no part of a legacy block.
        EXPECT_DOUBLE_EQ(r.ec0.values[NAD_EC0_Building_Psi(k, 3) - 1],
                         ec0_defaults.values[NAD_EC0_Building_Psi(k, 3) - 1]);
    }
    EXPECT_EQ(NAD_Equal_EC6(&r.ec6, &defaults.ec6), 1);
    EXPECT_EQ(NAD_Equal_EC9(&r.ec9, &defaults.ec9), 1);

    ASSERT_TRUE(Load_User(2, &r));
    EXPECT_EQ(r.flag_index, 18);
    EXPECT_STREQ(r.name, "Deutschland alt");
    EXPECT_DOUBLE_EQ(r.ec2.alpha_cc, 0.85);
    EXPECT_EQ(r.ec2.variant, 0);  // the header's variant 0
    // What the block does not carry stays at the defaults.
    EXPECT_EQ(NAD_Compare_EC3_1(&r.ec3.part1, &defaults.ec3.part1), 0);
    EXPECT_EQ(NAD_Compare_EC3_8(&r.ec3.part8, &defaults.ec3.part8), 0);
    EXPECT_EQ(NAD_Compare_EC5(&r.ec5, &defaults.ec5), 0);
    EXPECT_EQ(NAD_Compare_EC0(&r.ec0, &ec0_defaults), 0);

    ASSERT_TRUE(Load_User(3, &r));
    EXPECT_EQ(r.flag_index, 7);
    EXPECT_EQ(std::string(r.name), list.long_name.substr(0, 27));
    // Title number 0: only the persistent situation came from the block.
    EXPECT_NEAR(r.ec0.values[NAD_EC0_Building_Gamma(0, 3, 0) - 1], list.third.factors[6], 1e-9);
    EXPECT_DOUBLE_EQ(r.ec0.values[NAD_EC0_Building_Gamma(1, 3, 0) - 1],
                     ec0_defaults.values[NAD_EC0_Building_Gamma(1, 3, 0) - 1]);
    EXPECT_NEAR(r.ec0.values[NAD_EC0_Building_Psi(11, 0) - 1], list.third.factors[56 + 33], 1e-9);

    // A second build leaves the files alone, even when the list changed.
    std::vector<std::string> before;
    for (int n = 1; n <= 3; ++n) before.push_back(Kit_Read_File(zozu.File("NADS/" + std::to_string(n) + ".NAD")));
    Kit_Write_File(zozu.File("NADs-EC2.DEF"), list.text + Block(9, "Neu", list.first));
    std::filesystem::remove(zozu.File("NADS/3.NAD"));
    Safeguard_Proper_Version();
    EXPECT_EQ(Kit_Read_File(zozu.File("NADS/1.NAD")), before[0]);
    EXPECT_EQ(Kit_Read_File(zozu.File("NADS/2.NAD")), before[1]);
    EXPECT_FALSE(std::filesystem::exists(zozu.File("NADS/3.NAD")));
    EXPECT_FALSE(std::filesystem::exists(zozu.File("NADS/4.NAD")));
}

TEST(Nad_Legacy, MigrationOnlyOnceAndItsErrors) {
    List_File list;
    struct Case {
        const char* name;
        const char* existing;  // created before: "dir:<name>" or "file:<name>"
        bool list_file;
        bool zozu;
        const char* console;
        bool nads_directory;
    };
    const Case cases[] = {
        {"NADS exists", "dir:NADS", true, true, "", true},
        {"NADS exists in other case", "dir:nads", true, true, "", false},
        {"nothing to migrate", nullptr, false, true, "", true},
        {"ZOZU not set", nullptr, true, false, "Safeguard_Proper_Version: ERROR 1\n", false},
        {"NADS is a file", "file:NADS", true, true, "Safeguard_Proper_Version: ERROR 3\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        annex_test::Env_Directory zozu{"ZOZU"};
        if (c.list_file) Kit_Write_File(zozu.File("NADs-EC2.DEF"), list.text);
        if (c.existing) {
            std::string what = c.existing;
            if (what.starts_with("dir:")) std::filesystem::create_directory(zozu.File(what.substr(4)));
            else Kit_Write_File(zozu.File(what.substr(5)), "x");
        }
        if (!c.zozu) unsetenv("ZOZU");
        testing::internal::CaptureStdout();
        Safeguard_Proper_Version();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        EXPECT_EQ(std::filesystem::is_directory(zozu.File("NADS")), c.nads_directory);
        EXPECT_FALSE(std::filesystem::exists(zozu.File("NADS/1.NAD")));
        EXPECT_FALSE(std::filesystem::exists(zozu.File("nads/1.NAD")));
    }
    // A desk directory that does not exist: the directory cannot be made.
    annex_test::Env_Directory zozu{"ZOZU"};
    setenv("ZOZU", zozu.File("fehlt").c_str(), 1);
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
}

TEST(Nad_Legacy, MigrationSurvivesTruncatedAndGarbledLists) {
    annex_test::Env_Directory zozu{"ZOZU"};
    List_File list;
    std::vector<std::string> inputs;
    for (std::size_t n = 0; n < list.text.size(); n += 251) inputs.push_back(list.text.substr(0, n));
    std::vector<std::string> garbled = annex_test::Mutations(list.text, 80);
    inputs.insert(inputs.end(), garbled.end() - 80, garbled.end());
    for (const std::string& m : inputs) {
        std::filesystem::remove_all(zozu.File("NADS"));
        Kit_Write_File(zozu.File("NADs-EC2.DEF"), m);
        Safeguard_Proper_Version();
        ASSERT_TRUE(std::filesystem::is_directory(zozu.File("NADS")));
        for (int n = 1; n <= 3; ++n) {
            static NAD_Record r;
            if (!Load_User(n, &r)) continue;
            ASSERT_LT(strnlen(r.name, sizeof r.name), sizeof r.name);
            for (double v : r.ec0.values) ASSERT_TRUE(std::isfinite(v));
        }
    }
}

TEST(Nad_Legacy, LoadFactorsAfterTheirTitle) {
    const Legacy_Annex distinct = Distinct_Annex(0);
    const Legacy_Annex defaults = Default_Annex();
    struct Case {
        const char* name;
        int title_number;
        int cut;        // bytes cut from the end of the text
        int result;
        int pairs_read;  // of the 28
        int psi_read;    // of the 36
    };
    const Case cases[] = {
        {"all four situations", 1, 0, 1, 28, 36},
        {"persistent situation only", 0, 0, 1, 7, 36},
        {"cut in the psi values", 1, 16, 0, 28, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Legacy_Annex a = distinct;
        a.title_number = c.title_number;
        std::string text = Parts_Text(a);
        text = text.substr(text.find(" Lastfaktoren") + std::strlen(" Lastfaktoren"));
        text.resize(text.size() - static_cast<std::size_t>(c.cut));
        FILE* file = annex_test::File_Of(text);
        ASSERT_NE(file, nullptr);
        double factors[NAD_LEGACY_LOAD_FACTORS];
        std::memcpy(factors, defaults.factors, sizeof factors);
        EXPECT_EQ(NAD_Read_Legacy_EC0(file, factors), c.result);
        std::fclose(file);
        Expect_Factors(factors, distinct.factors, 0, 2 * c.pairs_read);
        Expect_Factors(factors, defaults.factors, 2 * c.pairs_read, 56);
        Expect_Factors(factors, distinct.factors, 56, 56 + c.psi_read);
        Expect_Factors(factors, defaults.factors, 56 + c.psi_read, NAD_LEGACY_LOAD_FACTORS);
    }
    double factors[NAD_LEGACY_LOAD_FACTORS] = {};
    EXPECT_EQ(NAD_Read_Legacy_EC0(nullptr, factors), 0);
}

const NAD_Legacy_Entry* Tail() {
    const NAD_Legacy_Entry* e = NAD_Get_Legacy_Head();
    while (e && e->next) e = e->next;
    return e;
}

TEST(Nad_Legacy, ListAndProjectAnnexes) {
    annex_test::Env_Directory zozu{"ZOZU"};
    List_File list;
    Kit_Write_File(zozu.File("NADs-EC2.DEF"), list.text);
    const int count0 = NAD_Get_Legacy_Count();
    const NAD_Legacy_Entry* current = NAD_Read_Legacy_List();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->flag_index, 18);
    EXPECT_STREQ(NAD_Get_Legacy_Name(), current->name);
    ASSERT_EQ(NAD_Get_Legacy_Count(), count0 + 4);

    // The new entries: the built-in one, then the three blocks.
    const NAD_Legacy_Entry* e = NAD_Get_Legacy_Head();
    for (int i = 0; i < count0; ++i) e = e->next;
    struct Expected {
        int flag_index;
        int kind;
        std::string name;
        const Legacy_Annex* annex;
    };
    const Legacy_Annex defaults = Default_Annex();
    const Expected expected[] = {
        {19, NAD_LEGACY_BUILT_IN, "EC-Standardparameter", &defaults},
        {5, NAD_LEGACY_LISTED, "Österreich"_cp, &list.first},
        {18, NAD_LEGACY_LISTED, "Deutschland alt", &list.second},
        {7, NAD_LEGACY_LISTED, list.long_name.substr(0, 25), &list.third},
    };
    for (const Expected& x : expected) {
        SCOPED_TRACE(x.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->flag_index, x.flag_index);
        EXPECT_EQ(e->kind, x.kind);
        EXPECT_EQ(std::string(e->name), x.name);
        EXPECT_EQ(NAD_Compare_EC2(&e->ec2, &x.annex->ec2), 0);
        EXPECT_EQ(NAD_Compare_EC5(&e->ec5, &x.annex->ec5), 0);
        EXPECT_DOUBLE_EQ(e->ec3.part1.gamma_m[1], x.annex->ec3.part1.gamma_m[1]);
        const int pairs = x.annex->title_number > 0 ? 28 : 7;
        Expect_Factors(e->load_factors, x.annex->factors, 0, 2 * pairs);
        Expect_Factors(e->load_factors, x.annex->factors, 56, NAD_LEGACY_LOAD_FACTORS);
        e = e->next;
    }
    EXPECT_EQ(e, nullptr);

    // Project annexes: one equal to a listed entry, one with national rules
    // in the EN 1992 part like "Deutschland alt", one of its own.
    const int count1 = NAD_Get_Legacy_Count();
    Legacy_Annex national = Distinct_Annex(0.2);
    national.ec2.variant = 1;
    national.ec2.fire_k_hsc = national.ec2.fire_km_hsc = 1.0;
    struct Project {
        const char* name;
        Legacy_Annex annex;
        int added;
        std::string current;
    };
    const Project projects[] = {
        {"equal to a listed annex", list.first, 0, "Österreich"_cp},
        {"national rules", national, 0, "Deutschland alt"},
        {"own values", Distinct_Annex(0.1), 1, "lokale Definitionen"},
    };
    for (const Project& p : projects) {
        SCOPED_TRACE(p.name);
        const std::string text = "PROJEKT 57\nACTIV_NAD_EC2\n" + Parts_Text(p.annex) + "ENDE\n";
        FILE* file = annex_test::File_Of(text);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(NAD_Read_Legacy_Project_Key(file), 1);
        std::fclose(file);
        EXPECT_EQ(NAD_Get_Legacy_Count(), count1 + p.added);
        EXPECT_EQ(std::string(NAD_Get_Legacy_Name()), p.current);
    }
    const NAD_Legacy_Entry* added = Tail();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->flag_index, 17);
    EXPECT_EQ(added->kind, NAD_LEGACY_PROJECT);
    EXPECT_DOUBLE_EQ(added->ec5.gamma_m_glulam, 1.25);
    Expect_Factors(added->load_factors, Distinct_Annex(0.1).factors, 0, NAD_LEGACY_LOAD_FACTORS);

    // The same annex again: the entry taken before is found.
    const std::string again = "ACTIV_NAD_EC2\n" + Parts_Text(Distinct_Annex(0.1));
    FILE* file = annex_test::File_Of(again);
    EXPECT_EQ(NAD_Read_Legacy_Project_Key(file), 1);
    std::fclose(file);
    EXPECT_EQ(NAD_Get_Legacy_Count(), count1 + 1);
    EXPECT_STREQ(NAD_Get_Legacy_Name(), "lokale Definitionen");

    // A project file without the key.
    file = annex_test::File_Of("PROJEKT 57\nACTIV_NADNAME «Deutschland»\n"_cp);
    EXPECT_EQ(NAD_Read_Legacy_Project_Key(file), 0);
    std::fclose(file);
    EXPECT_EQ(NAD_Get_Legacy_Count(), count1 + 1);
}

TEST(Nad_Legacy, ListReaderSurvivesTruncatedAndGarbledLists) {
    annex_test::Env_Directory zozu{"ZOZU"};
    List_File list;
    std::vector<std::string> inputs;
    for (std::size_t n = 0; n < list.text.size(); n += 41) inputs.push_back(list.text.substr(0, n));
    std::vector<std::string> garbled = annex_test::Mutations(list.text, 200);
    inputs.insert(inputs.end(), garbled.end() - 200, garbled.end());
    for (const std::string& m : inputs) {
        Kit_Write_File(zozu.File("NADs-EC2.DEF"), m);
        const NAD_Legacy_Entry* current = NAD_Read_Legacy_List();
        ASSERT_NE(current, nullptr);
        ASSERT_LT(strnlen(current->name, sizeof current->name), sizeof current->name);
        for (const NAD_Legacy_Entry* e = NAD_Get_Legacy_Head(); e; e = e->next)
            ASSERT_LE(std::strlen(e->name), 25u);
        // And as the annex of an old project.
        FILE* file = annex_test::File_Of("ACTIV_NAD_EC2\n" + m);
        ASSERT_NE(file, nullptr);
        NAD_Read_Legacy_Project_Key(file);
        std::fclose(file);
    }
}

}  // namespace
