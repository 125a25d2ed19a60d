// Tests of the annex in force: the first preparation in a fresh process, the
// registry of built-in and user annexes, activation, display names and the
// warning when an annex file does not load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_apprules.h"
#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "annex/tools/nad_shipped.h"
#include "annex_current_fixture.h"
#include "annex_fixture.h"
#include "kit/files.h"
#include "kit/state.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/host.h"
#include "platform/message.h"

namespace {

using annex_test::Annex_Directories;
using annex_test::Annex_Header;
using annex_test::Count_Of;
using annex_test::In_Fresh_Process;

constexpr const char* WARNING = "== Warnung ==";

// The German annex as shipped, with the variant its load copies in.
NAD_EC5_Params German_EC5() {
    NAD_Record record;
    nad_shipped::German_Record(&record);
    NAD_Set_EC5_Variant(&record.ec5, 1);
    return record.ec5;
}

TEST(Nad_Current, FirstGetterActivatesGermanyOnceAndThenTouchesNoFiles) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        NAD_EC5_Params* ec5 = NAD_Get_EC5();
        ASSERT_NE(ec5, nullptr);
        NAD_EC5_Params german = German_EC5();
        EXPECT_EQ(NAD_Compare_EC5(ec5, &german), 0);
        EXPECT_EQ(ec5->variant, 1);
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        EXPECT_EQ(NAD_Get_Flag_Index(), 18);
        EXPECT_EQ(NAD_Get_Variant(), 1);
        EXPECT_EQ(NAD_Get_EC2()->variant, 1);
        EXPECT_EQ(NAD_Get_Current_Record()->user_flag, 0);
        EXPECT_EQ(NAD_List_Count(), 2);
        // EXEC was there (without subdirectories): the rule scan is done.
        EXPECT_EQ(NAD_Get_Rule_Selection()->scanned, 1);

        // From now on the getters neither search EXEC again nor read the
        // annex: a rule file and a broken shipped annex appearing now change
        // nothing.
        std::filesystem::create_directories(dirs.exec.File("Prog"));
        Kit_Write_File(dirs.exec.File("Prog/APP0042.DEF"), "#NADS 32\n");
        Set_CurOb_Application_Number(42);
        Kit_Write_File(dirs.data.File("NAD/Deutschland.NAD"), "kaputt\n");
        ec5->gamma_m_connections = 9.75;  // as an editor would
        std::string said = Kit_Stderr_Of([&] {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(NAD_Get_EC5(), ec5);
                EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
                EXPECT_EQ(NAD_Get_Variant(), 1);
            }
        });
        EXPECT_EQ(said, "");
        EXPECT_DOUBLE_EQ(ec5->gamma_m_connections, 9.75);
        EXPECT_EQ(NAD_Get_App_Rule_Count(), 0);
        EXPECT_EQ(NAD_Get_Application_Number(), 0);
    });
}

TEST(Nad_Current, EveryPartGetterPreparesInAFreshProcess) {
    // The first getter may be any of them; each yields the German annex.
    struct Case {
        const char* name;
        int (*variant_after_first_call)();
    };
    const Case cases[] = {
        {"EC0", [] { return NAD_Get_EC0() ? NAD_Get_Variant() : -9; }},
        {"EC1", [] { return NAD_Get_EC1()->mode == 2 ? NAD_Get_Variant() : -9; }},
        {"EC2", [] { return NAD_Get_EC2()->variant; }},
        {"EC3", [] { return NAD_Get_EC3()->variant; }},
        {"EC6", [] { return NAD_Get_EC6()->variant; }},
        {"EC9", [] { return NAD_Get_EC9()->variant; }},
        {"Variant", [] { return NAD_Get_Variant(); }},
        {"Name", [] { return std::strcmp(NAD_Get_Name(), "Deutschland") == 0 ? NAD_Get_Variant() : -9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        In_Fresh_Process([&c] {
            Annex_Directories dirs;
            EXPECT_EQ(c.variant_after_first_call(), 1);
        });
    }
}

TEST(Nad_Current, WithoutExecTheRuleScanIsTriedAgain) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        unsetenv("EXEC");
        NAD_Get_EC5();
        EXPECT_EQ(NAD_Get_Rule_Selection()->scanned, 0);
        annex_test::Env_Directory exec{"EXEC"};
        std::filesystem::create_directories(exec.File("Wand"));
        Kit_Write_File(exec.File("Wand/APP0042.DEF"), "#NADS 32\n");
        Set_CurOb_Application_Number(42);
        NAD_Get_EC5();
        EXPECT_EQ(NAD_Get_Rule_Selection()->scanned, 1);
        EXPECT_EQ(NAD_Get_Application_Number(), 42);
    });
}

class Nad_Registry : public ::testing::Test {
protected:
    Annex_Directories dirs;
    // The names of the registry, in its order.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < NAD_List_Count(); ++i) names.emplace_back(NAD_List_Name(i));
        return names;
    }
};

TEST_F(Nad_Registry, BuiltInsOnceThenUserFilesUpToTheFirstGap) {
    Kit_Write_File(dirs.User_File(1), Annex_Header(5, "Österreich", 1));
    Kit_Write_File(dirs.User_File(3), Annex_Header(6, "Dritte", 1));
    NAD_Build_List();
    NAD_Build_List();
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(), (V{"EC-Standardparameter", "Deutschland", cp437::From_Utf8("Österreich")}));
    EXPECT_EQ(NAD_List_Flag_Index(0), 19);
    EXPECT_EQ(NAD_List_Flag_Index(1), 18);
    EXPECT_EQ(NAD_List_Flag_Index(2), 5);
    EXPECT_EQ(NAD_List_Number(0), 0);
    EXPECT_EQ(NAD_List_Number(1), 0);
    EXPECT_EQ(NAD_List_Number(2), 1);
    EXPECT_EQ(NAD_List_Name(3), nullptr);
    EXPECT_EQ(NAD_List_Number(-1), -1);

    // The gap filled: every file in number order, the built-ins still once.
    Kit_Write_File(dirs.User_File(2), Kit_With_Crlf(Annex_Header(7, "Zweite", 0)));
    NAD_Build_List();
    EXPECT_EQ(Names(), (V{"EC-Standardparameter", "Deutschland", cp437::From_Utf8("Österreich"), "Zweite", "Dritte"}));
    EXPECT_EQ(NAD_List_Flag_Index(3), 7);  // read from a CR LF file like from LF

    // A file removed again: the list shrinks on the next build.
    std::filesystem::remove(dirs.User_File(2));
    NAD_Build_List();
    EXPECT_EQ(NAD_List_Count(), 3);

    // Without ZOZU only the built-ins are listed.
    {
        unsetenv("ZOZU");
        Kit_Stderr_Of([] { NAD_Build_List(); });
        EXPECT_EQ(NAD_List_Count(), 2);
        setenv("ZOZU", dirs.zozu.Path().c_str(), 1);
    }
}

TEST_F(Nad_Registry, BrokenHeadersAndAFullRegistry) {
    // Whatever could be read: a name without a flag index, a file that is no
    // annex at all, a name far longer than any field.
    Kit_Write_File(dirs.User_File(1), cp437::From_Utf8("NAD/Version 1\n\n x «Ohne Fahne» 1\n"));
    Kit_Write_File(dirs.User_File(2), "Hallo\n");
    Kit_Write_File(dirs.User_File(3), Annex_Header(4, std::string(150, 'L'), 0));
    NAD_Build_List();
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_STREQ(NAD_List_Name(2), "Ohne Fahne");
    EXPECT_EQ(NAD_List_Flag_Index(2), 19);
    EXPECT_STREQ(NAD_List_Name(3), "");
    EXPECT_EQ(std::string(NAD_List_Name(4)), std::string(99, 'L'));

    // 300 entries at most.
    for (int n = 1; n <= 305; ++n) Kit_Write_File(dirs.User_File(n), Annex_Header(3, "A" + std::to_string(n), 0));
    NAD_Build_List();
    EXPECT_EQ(NAD_List_Count(), NAD_MAX_LIST_ENTRIES);
    EXPECT_STREQ(NAD_List_Name(299), "A298");
}

TEST_F(Nad_Registry, ActivationByNameAndDisplayNames) {
    Kit_Write_File(dirs.User_File(1), Annex_Header(5, "Mein NAD", 1));
    Kit_Write_File(dirs.User_File(2), Annex_Header(6, std::string(99, 'N'), 0));
    NAD_Build_List();

    struct Case {
        std::string name;
        int loaded;
        const char* in_force;
        std::string display;
        int flag_index;
        int variant;
        int user_flag;
    };
    const std::string long_display = std::string(43, 'N') + " (benutzerdefiniert)";
    const Case cases[] = {
        {"EC-Standardparameter", 1, "EC-Standardparameter", "EC-Standardparameter", 19, 0, 0},
        {"Deutschland", 1, "Deutschland", "Deutschland", 18, 1, 0},
        {"Mein NAD", 1, "Mein NAD", "Mein NAD (benutzerdefiniert)", 5, 1, 1},
        {std::string(99, 'N'), 1, nullptr, long_display, 6, 0, 1},
        {"Gibt es nicht", 1, "Deutschland", "Deutschland", 18, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_Set_Current_Name(c.name.c_str());
        std::string said = Kit_Stderr_Of([&] { EXPECT_EQ(NAD_Activate(), c.loaded); });
        EXPECT_EQ(said, "");
        EXPECT_EQ(std::string(NAD_Get_Name()), c.in_force ? std::string(c.in_force) : c.name);
        const char* display = NAD_Get_Display_Name();
        EXPECT_EQ(std::string(display), c.display);
        EXPECT_LE(std::strlen(display), static_cast<std::size_t>(NAD_DISPLAY_NAME_SIZE - 1));
        EXPECT_EQ(NAD_Get_Flag_Index(), c.flag_index);
        EXPECT_EQ(NAD_Get_Variant(), c.variant);
        EXPECT_EQ(NAD_Get_Current_Record()->user_flag, c.user_flag);
        // The variant reaches every part that carries one.
        EXPECT_EQ(NAD_Get_EC2()->variant, c.variant);
        EXPECT_EQ(NAD_Get_EC3()->variant, c.variant);
        EXPECT_EQ(NAD_Get_EC5()->variant, c.variant);
        EXPECT_EQ(NAD_Get_EC6()->variant, c.variant);
        EXPECT_EQ(NAD_Get_EC9()->variant, c.variant);
        EXPECT_EQ(NAD_Get_EC1()->mode, c.variant ? 2 : 1);
    }
}

TEST_F(Nad_Registry, AnActivationReloadsInPlaceAndGettersKeepEditedValues) {
    // A user annex may carry any flag index, a negative one included: the
    // getters must not take that for a record never put in force.
    Kit_Write_File(dirs.User_File(1), Annex_Header(-3, "Negativ", 1));
    NAD_Build_List();
    NAD_Set_Current_Name("Negativ");
    ASSERT_EQ(NAD_Activate(), 1);
    NAD_EC5_Params* ec5 = NAD_Get_EC5();
    ec5->gamma_m_connections = 7.5;
    EXPECT_EQ(NAD_Get_EC5(), ec5);
    EXPECT_DOUBLE_EQ(NAD_Get_EC5()->gamma_m_connections, 7.5);
    EXPECT_EQ(NAD_Get_Flag_Index(), -3);

    // An activation rebuilds the record in place: same pointer, the values
    // of the file (this one has only a header: the defaults).
    ASSERT_EQ(NAD_Activate(), 1);
    EXPECT_EQ(NAD_Get_EC5(), ec5);
    NAD_EC5_Params defaults;
    NAD_Init_EC5(&defaults);
    EXPECT_DOUBLE_EQ(ec5->gamma_m_connections, defaults.gamma_m_connections);
    EXPECT_NE(defaults.gamma_m_connections, 7.5);
}

class Nad_Not_Loaded : public Nad_Registry {};

TEST_F(Nad_Not_Loaded, MissingOrBrokenAnnexKeepsTheNameButSaysSoOnce) {
    Kit_Write_File(dirs.User_File(1), Annex_Header(5, "Mein NAD", 1));
    NAD_Build_List();
    const std::string shipped = dirs.data.File("NAD/Deutschland.NAD");
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* activate;
        std::string file_named;
        const char* reason;
    };
    const Case cases[] = {
        {"shipped annex garbled", [&] { Kit_Write_File(shipped, "Das ist kein Anhang\n"); }, "Deutschland", shipped,
         "keine Datei eines nationalen Anhangs"},
        {"shipped annex empty", [&] { Kit_Write_File(shipped, ""); }, "Deutschland", shipped,
         "keine Datei eines nationalen Anhangs"},
        {"shipped annex missing", [&] { std::filesystem::remove(shipped); }, "Deutschland", shipped, "fehlt."},
        {"standard annex missing", [&] { std::filesystem::remove(dirs.data.File("NAD/Standard.NAD")); },
         "EC-Standardparameter", dirs.data.File("NAD/Standard.NAD"), "fehlt."},
        {"DATA unknown", [&] { unsetenv("DATA"); }, "Deutschland", "NAD/Deutschland.NAD fehlt:",
         "das Verzeichnis DATA ist nicht bekannt."},
        {"user annex removed after the registry was built", [&] { std::filesystem::remove(dirs.User_File(1)); },
         "Mein NAD", dirs.User_File(1), "fehlt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        NAD_Set_Current_Name(c.activate);
        std::string said = Kit_Stderr_Of([&] { EXPECT_EQ(NAD_Activate(), 0); });
        EXPECT_EQ(Count_Of(said, WARNING), 1) << said;
        EXPECT_NE(said.find(c.file_named), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("«") + c.activate + "»"), std::string::npos) << said;
        // The defaults stay in force under the chosen name.
        EXPECT_STREQ(NAD_Get_Name(), c.activate);
        EXPECT_EQ(NAD_Get_Variant(), 0);
        EXPECT_STREQ(NAD_Get_Current_Record()->name, "EC-Standard");
        NAD_EC5_Params defaults;
        NAD_Init_EC5(&defaults);
        EXPECT_EQ(NAD_Compare_EC5(NAD_Get_EC5(), &defaults), 0);
        // The getters do not repeat the message.
        EXPECT_EQ(Kit_Stderr_Of([] { NAD_Get_EC5(); NAD_Get_Name(); NAD_Get_Display_Name(); }), "");
        setenv("DATA", dirs.data.Path().c_str(), 1);
    }

    // Repaired: the next activation loads silently.
    std::filesystem::copy_file(std::string(WT_SOURCE_DIR) + "/data/NAD/Deutschland.NAD", shipped);
    NAD_Set_Current_Name("Deutschland");
    std::string said = Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 1); });
    EXPECT_EQ(said, "");
    EXPECT_EQ(NAD_Get_Variant(), 1);
}

TEST_F(Nad_Not_Loaded, DamagedAnnexIsNamedWithItsLineAndKeepsNoValueOfIt) {
    const std::string shipped = dirs.data.File("NAD/Deutschland.NAD");
    const std::string good = Kit_Read_File(shipped);
    // Line 219 of the shipped file is the gamma_M row of the EN 1995 section,
    // " 1 1.30 1.30 1.00": one number deleted from it.
    const std::string row = "\n 1 1.30 1.30 1.00\n";
    ASSERT_NE(good.find(row), std::string::npos);
    std::string damaged = good;
    damaged.replace(damaged.find(row), row.size(), "\n 1 1.30 1.00\n");
    Kit_Write_File(shipped, damaged);
    NAD_Set_Current_Name("Deutschland");
    std::string said = Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 0); });
    EXPECT_EQ(Count_Of(said, WARNING), 1) << said;
    EXPECT_NE(said.find(shipped), std::string::npos) << said;
    EXPECT_NE(said.find("Zeile 219"), std::string::npos) << said;
    EXPECT_NE(said.find("kein Nachweis"), std::string::npos) << said;
    EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 1);
    EXPECT_STREQ(NAD_Get_Damaged_File(), "NAD/Deutschland.NAD");
    EXPECT_EQ(NAD_Get_Damaged_Line(), 219);
    EXPECT_STRNE(NAD_Get_Damaged_Reason(), "");
    // The recommended values stand in, named as such; nothing of the file.
    EXPECT_EQ(NAD_Chosen_Annex_In_Force(), 0);
    EXPECT_STREQ(NAD_Get_Document_Name(), "Empfehlungswerte der Eurocodes (EC-Standard)");
    EXPECT_NE(std::string(NAD_Get_Not_In_Force_Reason()).find("Zeile 219"), std::string::npos);
    EXPECT_EQ(NAD_Get_Variant(), 0);
    NAD_EC5_Params defaults;
    NAD_Init_EC5(&defaults);
    EXPECT_EQ(NAD_Compare_EC5(NAD_Get_EC5(), &defaults), 0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC5()->gamma_m_solid_timber, 1.3);

    // A missing file is no damaged one: the recommended values are in
    // force, with the warning, and a verdict may be given.
    std::filesystem::remove(shipped);
    Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 0); });
    EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 0);
    EXPECT_STREQ(NAD_Get_Damaged_File(), "");
    EXPECT_EQ(NAD_Get_Damaged_Line(), 0);

    // A link to /dev/zero under the annex's name is refused at once.
    ASSERT_EQ(symlink("/dev/zero", shipped.c_str()), 0);
    said = Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 0); });
    EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 1);
    EXPECT_NE(said.find("keine gewöhnliche Datei"), std::string::npos) << said;
    std::filesystem::remove(shipped);

    // Mended: loaded, nothing damaged.
    Kit_Write_File(shipped, good);
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 1); }), "");
    EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 0);
}

// The boxes that say an annex is damaged or missing warn: they carry the
// warning symbol, not the information symbol a box without one gets.
std::vector<int> Symbols_Drawn;
constexpr Message_Presenter SYMBOL_RECORDER = {
    [](Message_Box* box) {
        Symbols_Drawn.push_back(box->symbol);
        return 1;
    },
    [](Message_Box*, int default_yes) { return default_yes; },
    [](Message_Box*) {},
    []() {},
};

TEST_F(Nad_Not_Loaded, DamagedOrMissingAnnexBoxesCarryTheWarningSymbol) {
    const std::string shipped = dirs.data.File("NAD/Deutschland.NAD");
    const std::string good = Kit_Read_File(shipped);
    Host_Services services = Kit_Host_Services();
    services.message_boxes = &SYMBOL_RECORDER;
    const Kit_Host_Scope scope(services);
    const std::string row = "\n 1 1.30 1.30 1.00\n";
    ASSERT_NE(good.find(row), std::string::npos);
    std::string damaged = good;
    damaged.replace(damaged.find(row), row.size(), "\n 1 1.30 1.00\n");
    for (const std::string& text : {damaged, std::string()}) {
        SCOPED_TRACE(text.empty() ? "missing" : "damaged");
        if (text.empty())
            std::filesystem::remove(shipped);
        else
            Kit_Write_File(shipped, text);
        Symbols_Drawn.clear();
        NAD_Set_Current_Name("Deutschland");
        EXPECT_EQ(NAD_Activate(), 0);
        ASSERT_EQ(Symbols_Drawn.size(), 1u);
        EXPECT_EQ(Symbols_Drawn[0], MESSAGE_SYMBOL_WARNING);
    }
    Kit_Write_File(shipped, good);
}

TEST_F(Nad_Registry, GarbledUserAnnexFilesAreListedAndActivatedSafely) {
    const std::string text = Annex_Header(5, "Mein NAD", 1) + "\n\n#EC6\n 1 1.5 1.7 2.2 1.3\n";
    for (const std::string& garbled : annex_test::Mutations(text, 200)) {
        Kit_Write_File(dirs.User_File(1), garbled);
        NAD_Build_List();
        ASSERT_GE(NAD_List_Count(), 2);
        for (int i = 0; i < NAD_List_Count(); ++i) ASSERT_LE(std::strlen(NAD_List_Name(i)), 99u);
        if (NAD_List_Count() < 3) continue;
        NAD_Set_Current_Name(NAD_List_Name(2));
        Kit_Stderr_Of([] { NAD_Activate(); });
        EXPECT_LE(std::strlen(NAD_Get_Display_Name()), static_cast<std::size_t>(NAD_DISPLAY_NAME_SIZE - 1));
        EXPECT_LE(std::strlen(NAD_Get_Current_Record()->name), 27u);
    }
}

}  // namespace
