// The checks library's host interface: the state record with its cut
// texts and clamped limits, the setters, renumbering of host objects in the
// checks' object lists, the collective-limit warning and the concrete
// factor file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_types.h"
#include "tests/nachweise/factors/nchw_fixture.h"

namespace {

// The library's values as at program start before and after every test.
class NchwHostState : public NchwLibrary {
protected:
    void SetUp() override {
        NchwLibrary::SetUp();
        Defaults();
    }
    void TearDown() override {
        Defaults();
        NchwLibrary::TearDown();
    }
    static void Defaults() {
        Nchw_Settings_Flags = 31;
        Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
        Lkom_Set_Genrule_Defaults(0, 0, 0, 1, 1);
        Nchw_Set_Def_File_Name(nullptr);
        Nchw_Set_Val_File_Name(nullptr);
        Nchw_Set_Help_Key("XNCHW_GLOBAL");
        Nchw_Set_Comments_Enabled(0);
        Nchw_Set_Auto_Standard_Genrule(0);
        Nchw_Set_Use_Extr_Rules(1);
        Nchw_Set_Print_Parts(1, 1, 1);
        Nchw_Set_Print_Lkoms_Compact(1);
        Nchw_Set_Print_Bookmarks(0, nullptr);
        Nchw_Set_Lkom_Limit(-1, nullptr);
        Nchw_Get_Host_Values().sheet_button_count = 0;
        std::memcpy(Nchw_Concrete_Factors, NCHW_STANDARD_CONCRETE_FACTORS, sizeof Nchw_Concrete_Factors);
    }

    // A check whose type has the given object kind indices; the lists are
    // (count, numbers) arrays of the library's allocator.
    Nchw_Check* Check_With_Lists(const std::vector<int>& kind_index, const std::vector<int>& modes,
                                 const std::vector<std::vector<int>>& lists) {
        Nchw_Check_Type& type = types_.emplace_back();
        type = Nchw_Check_Type{};
        type.object_kind_count = static_cast<int>(kind_index.size());
        for (std::size_t k = 0; k < kind_index.size(); ++k) type.object_kind_index[k] = kind_index[k];
        Nchw_Check* check = Nchw_Create_Check();
        check->type = &type;
        for (std::size_t k = 0; k < lists.size(); ++k) {
            check->selection_mode[k] = modes[k];
            int* list = static_cast<int*>(Nchw_Alloc_Block(lists[k].size() + 1, sizeof(int)));
            list[0] = static_cast<int>(lists[k].size());
            for (std::size_t i = 0; i < lists[k].size(); ++i) list[i + 1] = lists[k][i];
            check->object_list[k] = list;
        }
        return check;
    }

    static std::vector<int> List(const Nchw_Check* check, int k) {
        const int* list = check->object_list[k];
        return std::vector<int>(list + 1, list + 1 + list[0]);
    }

    std::deque<Nchw_Check_Type> types_;
};

// A text field of the record filled with n letters and no terminator when
// it is full.
template <std::size_t N>
void Fill(char (&field)[N], std::size_t n) {
    std::memset(field, 0, N);
    for (std::size_t i = 0; i < n && i < N; ++i) field[i] = static_cast<char>('a' + i % 26);
}

TEST_F(NchwHostState, StateRoundTripCutsTheTextsAndClampsTheLimits) {
    Nchw_State in{};
    in.settings_flags = 4 | 32;
    in.generation_limits[0] = 50;  // rule limit, maximum, spare, immediate
    in.generation_limits[1] = 1000;
    in.generation_limits[2] = 2000;
    in.generation_limits[3] = 100;
    in.comments_enabled = 1;
    for (int i = 0; i < 5; ++i) in.genrule_defaults[i] = i % 2;
    in.auto_standard_genrule = 1;
    Fill(in.def_file_name, 40);
    Fill(in.val_file_name, 259);
    in.use_extr_rules = 0;
    Fill(in.help_key, 50);      // full field, no terminator
    in.lkom_limit = 250;
    Fill(in.program_name, 50);  // full field, no terminator
    ASSERT_EQ(Nchw_Set_State(&in), 1);

    EXPECT_EQ(Nchw_Settings_Flags, 36);
    EXPECT_EQ(std::string(Nchw_Def_File_Name), std::string(in.def_file_name, 32));
    EXPECT_EQ(std::string(Nchw_Val_File_Name), std::string(in.val_file_name, 32));
    EXPECT_EQ(std::string(Nchw_Help_Key), std::string(in.help_key, 49));
    EXPECT_EQ(std::string(Nchw_Host_Program_Name), std::string(in.program_name, 43));
    EXPECT_EQ(Nchw_Lkom_Limit, 250);
    EXPECT_EQ(Nchw_Comments_Enabled, 1);
    EXPECT_EQ(Nchw_Auto_Standard_Genrule, 1);
    EXPECT_EQ(Nchw_Use_Extr_Rules, 0);
    EXPECT_EQ(Lkom_Rule_Limit, 100);
    EXPECT_EQ(Lkom_Max_Collectives, 1000);
    EXPECT_EQ(Lkom_Spare_Limit, 1000);
    EXPECT_EQ(Lkom_Immediate_Limit, 100);

    Nchw_State out;
    std::memset(&out, 0x55, sizeof out);
    ASSERT_EQ(Nchw_Get_State(&out), 1);
    EXPECT_EQ(out.settings_flags, 36);
    EXPECT_EQ(std::vector<int>(out.generation_limits, out.generation_limits + 4),
              (std::vector<int>{100, 1000, 1000, 100}));
    EXPECT_EQ(std::vector<int>(out.genrule_defaults, out.genrule_defaults + 5), (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(out.comments_enabled, 1);
    EXPECT_EQ(out.auto_standard_genrule, 1);
    EXPECT_EQ(out.use_extr_rules, 0);
    EXPECT_EQ(out.lkom_limit, 250);
    EXPECT_EQ(std::string(out.def_file_name), std::string(in.def_file_name, 32));
    EXPECT_EQ(std::string(out.val_file_name), std::string(in.val_file_name, 32));
    EXPECT_EQ(std::string(out.help_key), std::string(in.help_key, 49));
    EXPECT_EQ(std::string(out.program_name), std::string(in.program_name, 43));

    // The record read back restores the same values.
    Defaults();
    ASSERT_EQ(Nchw_Set_State(&out), 1);
    Nchw_State again{};
    Nchw_Get_State(&again);
    EXPECT_EQ(std::memcmp(&again, &out, sizeof again), 0);

    EXPECT_EQ(Nchw_Get_State(nullptr), 0);
    EXPECT_EQ(Nchw_Set_State(nullptr), 0);
}

TEST_F(NchwHostState, SettersStoreAndCutTheirTexts) {
    EXPECT_STREQ(Nchw_Help_Key, "XNCHW_GLOBAL");
    Nchw_Set_Help_Key(nullptr);
    EXPECT_STREQ(Nchw_Help_Key, "XNCHW_GLOBAL");
    Nchw_Set_Help_Key(std::string(80, 'K').c_str());
    EXPECT_EQ(std::string(Nchw_Help_Key), std::string(49, 'K'));

    Nchw_Set_Def_File_Name("eigen.def");
    Nchw_Set_Def_File_Name(nullptr);
    EXPECT_STREQ(Nchw_Def_File_Name, "nachweis.def");

    Nchw_Set_Print_Parts(0, 1, 0);
    EXPECT_EQ(Nchw_Print_Options + 2 * Nchw_Print_Rules + 4 * Nchw_Print_Objects, 2);
    Nchw_Set_Print_Bookmarks(1, std::string(70, 'P').c_str());
    EXPECT_EQ(Nchw_Print_Bookmarks, 1);
    EXPECT_EQ(std::string(Nchw_Print_Heading_Prefix), std::string(63, 'P'));
    Nchw_Set_Lkom_Limit(500, std::string(60, 'N').c_str());
    EXPECT_EQ(Nchw_Lkom_Limit, 500);
    EXPECT_EQ(std::string(Nchw_Host_Program_Name), std::string(43, 'N'));

    static int calls = 0;
    auto button = [] { ++calls; };
    for (int i = 0; i < 5; ++i)
        Nchw_Add_Sheet_Button(("pic" + std::to_string(i) + ".bmp").c_str(), std::string(100, 'h').c_str(), button);
    EXPECT_EQ(Nchw_Get_Host_Values().sheet_button_count, 4);
    EXPECT_STREQ(Nchw_Sheet_Buttons[3].picture, "pic3.bmp");
    EXPECT_EQ(std::string(Nchw_Sheet_Buttons[0].hint), std::string(87, 'h'));
    Nchw_Sheet_Buttons[3].function();
    EXPECT_EQ(calls, 1);

    Nchw_Gamma_M_Persistent = 1.25;
    double p = 0, s = 0, a = 0;
    Nchw_Get_Gamma_M(&p, &s, &a);
    EXPECT_EQ(p, 1.25);
    EXPECT_EQ(s, Nchw_Gamma_M_Seismic);
    EXPECT_EQ(a, Nchw_Gamma_M_Accidental);
    Nchw_Get_Gamma_M(nullptr, nullptr, nullptr);
    Nchw_Gamma_M_Persistent = NCHW_STANDARD_GAMMA_M[0];
}

TEST_F(NchwHostState, RenumberingExchangesObjectsOnlyInExplicitListsOfTheKind) {
    // Kind index 0 (say nodes) and 1 (members); the second check lists its
    // kind-0 objects but applies to all of them.
    Nchw_Check* a = Check_With_Lists({0, 1}, {2, 2}, {{1, 2, 3}, {1, 2}});
    Nchw_Check* b = Check_With_Lists({0}, {0}, {{1, 2}});
    Nchw_Check* c = Check_With_Lists({1, 0}, {2, 2}, {{2}, {2, 7, 1}});

    Nchw_Renumber_Objects(1, 2, 0, 0);
    Nchw_Renumber_Objects(2, 1, 0, 0);
    Nchw_Renumber_Objects(0, 0, 1, 0);
    EXPECT_EQ(List(a, 0), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(List(a, 1), (std::vector<int>{1, 2}));  // other kind
    EXPECT_EQ(List(b, 0), (std::vector<int>{1, 2}));  // not an explicit list
    EXPECT_EQ(List(c, 0), (std::vector<int>{2}));
    EXPECT_EQ(List(c, 1), (std::vector<int>{1, 7, 2}));

    // A negative kind renumbers every kind.
    Nchw_Renumber_Objects(7, 9, 0, -1);
    Nchw_Renumber_Objects(2, 5, 0, -1);
    EXPECT_EQ(List(c, 1), (std::vector<int>{1, -9, -5}));
    Nchw_Renumber_Objects(0, 0, 1, -1);
    EXPECT_EQ(List(a, 0), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(List(a, 1), (std::vector<int>{1, 5}));
    EXPECT_EQ(List(c, 0), (std::vector<int>{5}));
    EXPECT_EQ(List(c, 1), (std::vector<int>{1, 9, 5}));
    EXPECT_EQ(List(b, 0), (std::vector<int>{1, 2}));
}

// Collectives and generation rules of a check for the limit count.
void Add_Lkoms(Nchw_Check* check, int n) {
    for (int i = 0; i < n; ++i) {
        Nchw_Lkom* l = Nchw_Create_Lkom(check);
        l->check = check;
        ++check->lkom_count;
    }
}

void Add_Genrule(Nchw_Check* check, int generated) {
    Nchw_Genrule* g = Nchw_Create_Genrule(check);
    g->generated_count = generated;
    ++check->genrule_count;
}

std::string Warned() {
    testing::internal::CaptureStderr();
    Nchw_Warn_Lkom_Limit();
    return testing::internal::GetCapturedStderr();
}

TEST_F(NchwHostState, LimitWarningCountsCollectivesGeneratedMagnitudesAndOnePerCheck) {
    Nchw_Set_Lkom_Limit(10, "STAB3D");
    EXPECT_EQ(Warned(), "");  // no checks: nothing counted
    EXPECT_EQ(Nchw_Warn_Lkom_Limit(), 0);
    Nchw_Check* first = Nchw_Create_Check();
    Nchw_Check* second = Nchw_Create_Check();
    Add_Lkoms(first, 4);
    Add_Lkoms(second, 4);
    EXPECT_EQ(Nchw_Warn_Lkom_Limit(), 10);
    EXPECT_EQ(Warned(), "");

    Add_Lkoms(second, 1);
    const std::string err = Warned();
    const std::string want = "== Warnung ==\n"
                             "Das Programm STAB3D beschränkt die mögliche Anzahl der Lastkollektive\n"
                             "auf insgesamt 10. Es sind aktuell 11 Lastkollektive definiert.\n"
                             "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen\n"
                             "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.\n";
    EXPECT_NE(err.find(want), std::string::npos) << err;

    // A rule stopped at the generation limit holds its count negated: it
    // counts by its magnitude and does not hide the excess.
    Nchw_Set_Lkom_Limit(3005, "STAB3D");
    Add_Genrule(first, 3);
    EXPECT_EQ(Nchw_Warn_Lkom_Limit(), 14);
    Add_Genrule(first, -3001);
    EXPECT_EQ(Nchw_Warn_Lkom_Limit(), 3015);
    EXPECT_NE(Warned().find("Es sind aktuell 3015 Lastkollektive definiert."), std::string::npos);

    Nchw_Set_Lkom_Limit(-1, "STAB3D");
    EXPECT_EQ(Warned(), "");
    Nchw_Set_Lkom_Limit(0, "STAB3D");
    EXPECT_NE(Warned().find("auf insgesamt 0."), std::string::npos);
}

// Runs in a scratch directory as the current directory.
class ConcreteFactorsFile : public NchwHostState {
protected:
    std::string Read(const std::string& name) const { return Kit_Read_File(scratch_.File(name)); }
    std::vector<std::string> Files() const {
        const std::set<std::string> names = scratch_.Names();
        return std::vector<std::string>(names.begin(), names.end());
    }
    const Kit_Scratch scratch_{"nchw_krv"};
    const std::filesystem::path dir_ = scratch_.path();
    const Kit_Working_Dir working_dir_{scratch_.path()};
};

TEST_F(ConcreteFactorsFile, WrittenOnlyUnderTheDin1045GroupInItsOrder) {
    Nchw_Concrete_Factors[NCHW_CONCRETE_PERSISTENT][0] = 1.5;
    Nchw_Concrete_Factors[NCHW_CONCRETE_PERSISTENT][1] = 1.15;
    Nchw_Concrete_Factors[NCHW_CONCRETE_ACCIDENTAL][0] = 1.3;
    Nchw_Concrete_Factors[NCHW_CONCRETE_ACCIDENTAL][1] = 1.0;
    Nchw_Concrete_Factors[NCHW_CONCRETE_FATIGUE][0] = 1.45;
    Nchw_Concrete_Factors[NCHW_CONCRETE_FATIGUE][1] = -0.0;
    Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][0] = 1.4;
    Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][1] = 1.05;

    Nchw_Settings_Flags = 31 & ~4;
    EXPECT_EQ(Nchw_Write_Concrete_Factors_File("POS12"), 0);
    EXPECT_TRUE(Files().empty());

    Nchw_Settings_Flags = 4;
    ASSERT_EQ(Nchw_Write_Concrete_Factors_File("POS12"), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"POS1_KRV.EIN"}));
    EXPECT_EQ(Read("POS1_KRV.EIN"), "V2\n 1.50  1.15  1.30  1.00  1.45  0.00  1.40  1.05\n");

    // Written again over the old file; a short name is taken whole.
    Nchw_Concrete_Factors[NCHW_CONCRETE_PERSISTENT][0] = 1.35;
    ASSERT_EQ(Nchw_Write_Concrete_Factors_File("POS1"), 1);
    EXPECT_EQ(Read("POS1_KRV.EIN").substr(0, 9), "V2\n 1.35 ");
    ASSERT_EQ(Nchw_Write_Concrete_Factors_File("AB"), 1);
    EXPECT_FALSE(Read("AB_KRV.EIN").empty());

    // Names that would leave the directory are skipped.
    for (const char* name : {"../x", "a/b", "a\\bc"}) EXPECT_EQ(Nchw_Write_Concrete_Factors_File(name), 0) << name;
    EXPECT_EQ(Files().size(), 2u);

    // A directory that cannot be written: skipped silently.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (access(dir_.c_str(), W_OK) != 0) {
        EXPECT_EQ(Nchw_Write_Concrete_Factors_File("NEU1"), 0);
    }
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    EXPECT_EQ(Files().size(), 2u);
}

}  // namespace
