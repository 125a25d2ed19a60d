// Tests of the annex file: writer, reader, loading shipped and user annexes,
// saving and deleting user annexes.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_file.h"
#include "annex/nad_util.h"
#include "annex_fixture.h"
#include "annex_record_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"

namespace {

using annex_test::Distinct_Record;
using annex_test::Expect_Same_Record;
using annex_test::Reset;
using annex_test::Text_Written;

std::string File_Text(const NAD_Record& record) {
    return Text_Written([&record](FILE* f) { EXPECT_EQ(NAD_Write_File(f, &record), 0); });
}

// Reads the text into the record; the result of NAD_Read_File.
int Read_Text(const std::string& text, NAD_Record* record) {
    FILE* file = annex_test::File_Of(text);
    if (!file) return -1;
    int result = NAD_Read_File(file, record);
    std::fclose(file);
    return result;
}

// The text from its "#EC<n>" line up to the two line breaks before the
// next section (or the end).
std::string Section_Of(const std::string& text, const std::string& key) {
    std::size_t from = text.find(key + "\n");
    if (from == std::string::npos) return std::string();
    std::size_t to = text.find("\n\n#EC", from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The lines of a text that ends with its line end.
int Count_Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(Nad_File, WriterLayout) {
    NAD_Record record;
    Reset(&record);
    record.flag_index = 18;
    record.variant = 1;
    std::strcpy(record.name, "Deutschland");
    std::string text = File_Text(record);
    const std::string start = "NAD/Version 1\n\n 18 «Deutschland» 1\n\n\n#EC0\n"_cp;
    ASSERT_GE(text.size(), start.size());
    EXPECT_EQ(text.substr(0, start.size()), start);
    // The sections in their order, each after two line breaks, each body
    // exactly as its part writer writes it.
    std::size_t at = 0;
    for (const char* key : {"\n\n#EC0\n", "\n\n#EC2\n", "\n\n#EC3\n", "\n\n#EC5\n", "\n\n#EC6\n", "\n\n#EC9\n"}) {
        std::size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found + 1;
    }
    EXPECT_NE(text.find("\n\n#EC5\n" + annex_test::Body(record.ec5, NAD_Write_EC5)), std::string::npos);
    EXPECT_TRUE(text.ends_with(annex_test::Body(record.ec9, NAD_Write_EC9)));
    EXPECT_EQ(text.find('\r'), std::string::npos);

    // The name field is written at most to its 27 characters, a » in it as '"'.
    std::memset(record.name, 'N', sizeof record.name);  // no terminator at all
    record.name[3] = static_cast<char>(0xAF);
    text = File_Text(record);
    const std::string line = std::string(" 18 ") + "«"_cp + "NNN\"" + std::string(23, 'N') + "»"_cp + " 1\n";
    EXPECT_EQ(text.substr(15, line.size()), line);

    // Failures: NULL arguments and a file that cannot be written.
    EXPECT_EQ(NAD_Write_File(nullptr, &record), 1);
    EXPECT_EQ(Text_Written([](FILE* f) { EXPECT_EQ(NAD_Write_File(f, nullptr), 1); }), "");
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(NAD_Write_File(read_only, &record), 1);
    std::fclose(read_only);
}

TEST(Nad_File, FullRecordRoundTrips) {
    NAD_Record source;
    Distinct_Record(&source);
    NAD_Record defaults;
    Reset(&defaults);
    // Every part of the source differs from its defaults, so each one must
    // really come from the file.
    EXPECT_NE(NAD_Compare_EC0(&source.ec0, &defaults.ec0), 0);
    EXPECT_NE(NAD_Compare_EC2(&source.ec2, &defaults.ec2), 0);
    EXPECT_NE(NAD_Compare_EC3(&source.ec3, &defaults.ec3), 0);
    EXPECT_NE(NAD_Compare_EC5(&source.ec5, &defaults.ec5), 0);
    EXPECT_EQ(NAD_Equal_EC6(&source.ec6, &defaults.ec6), 0);
    EXPECT_EQ(NAD_Equal_EC9(&source.ec9, &defaults.ec9), 0);

    const std::string text = File_Text(source);
    for (bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "CR LF" : "LF");
        NAD_Record back;
        Reset(&back);
        ASSERT_EQ(Read_Text(crlf ? Kit_With_Crlf(text) : text, &back), 1);
        // The EN 1993 section does not carry the variant; the loader sets it.
        EXPECT_EQ(back.ec3.variant, 0);
        back.ec3.variant = source.ec3.variant;
        Expect_Same_Record(back, source);
        EXPECT_EQ(back.user_flag, 0);  // not stored; the reset's value stays
    }
    // Written again, the record gives the same text.
    NAD_Record back;
    Reset(&back);
    ASSERT_EQ(Read_Text(text, &back), 1);
    back.ec3.variant = source.ec3.variant;
    EXPECT_EQ(File_Text(back), text);
}

TEST(Nad_File, SectionsInAnyOrderAndMissingOnes) {
    NAD_Record source;
    Distinct_Record(&source);
    const std::string text = File_Text(source);
    const std::string header = text.substr(0, text.find("\n\n\n#EC0"));
    const std::string shuffled = header + "\n\n\n" + Section_Of(text, "#EC9") + "\n\n\n" +
                                 Section_Of(text, "#EC5") + "\n\n\n" + Section_Of(text, "#EC3") + "\n\n\n" +
                                 Section_Of(text, "#EC6") + "\n\n\n" + Section_Of(text, "#EC2") + "\n\n\n" +
                                 Section_Of(text, "#EC0") + "\n";
    NAD_Record back;
    Reset(&back);
    ASSERT_EQ(Read_Text(shuffled, &back), 1);
    EXPECT_EQ(back.flag_index, 7);
    EXPECT_EQ(back.variant, 2);
    EXPECT_STREQ(back.name, "Österreich NA"_cp);
    back.ec3.variant = source.ec3.variant;
    Expect_Same_Record(back, source);
    // A missing section is a damaged file: nothing of it is taken, and the
    // fault names the section and the last line.
    const std::string partial = header + "\n\n\n" + Section_Of(text, "#EC9") + "\n\n\n" +
                                Section_Of(text, "#EC5") + "\n\n\n" + Section_Of(text, "#EC0") + "\n";
    NAD_Record record;
    Distinct_Record(&record);
    record.flag_index = 3;
    EXPECT_EQ(Read_Text(partial, &record), 0);
    EXPECT_EQ(record.flag_index, 3);
    EXPECT_NE(std::string(NAD_Read_Fault_Reason()).find("#EC2 fehlt"), std::string::npos) << NAD_Read_Fault_Reason();
    EXPECT_EQ(NAD_Read_Fault_Line(), Count_Lines(partial));
}

TEST(Nad_File, NoAnnexFileLeavesTheRecordUnchanged) {
    NAD_Record source;
    Distinct_Record(&source);
    const std::string body = File_Text(source).substr(std::strlen("NAD/Version 1\n"));
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"other first line", "Version 1\n" + body},
        {"no number", "NAD/Version x\n" + body},
        {"tag alone", "NAD/Version\n" + body},
        {"blank before the tag", " NAD/Version 1\n" + body},
        {"lower case", "nad/version 1\n" + body},
        {"section first", "#EC0\n" + body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_Record record;
        Distinct_Record(&record);
        NAD_Record before;
        std::memcpy(&before, &record, sizeof record);
        EXPECT_EQ(Read_Text(c.text, &record), 0);
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    }
    NAD_Record record;
    Reset(&record);
    EXPECT_EQ(NAD_Read_File(nullptr, &record), 0);
}

TEST(Nad_File, HeaderFields) {
    NAD_Record source;
    Reset(&source);
    source.ec6.gamma_m_persistent = 1.6;
    const std::string text = File_Text(source);
    const std::string rest = text.substr(text.find("\n\n\n#EC0"));
    struct Case {
        const char* name;
        std::string header;
        int loaded;
        int flag_index;
        std::string name_read;
        int variant;
    };
    const std::string long99(99, 'L');
    const std::string long150 = std::string(27, 'A') + std::string(123, 'B');
    const Case cases[] = {
        {"plain", " 3 «Mein NAD» 1", 1, 3, "Mein NAD", 1},
        {"27 characters", " 3 «" + std::string(27, 'x') + "» 0", 1, 3, std::string(27, 'x'), 0},
        {"99 characters cut to 27", " 4 «" + long99 + "» 1", 1, 4, std::string(27, 'L'), 1},
        {"150 characters cut to 27", " 4 «" + long150 + "» 5", 1, 4, std::string(27, 'A'), 5},
        {"blank lines before", "\n\n 5 «Mein NAD» 1", 1, 5, "Mein NAD", 1},
        // Each of these is a damaged header: the record stays as it was.
        {"over lines", "\n 5\n«Zwei\nZeilen»\n 1", 0, 19, "EC-Standard", 0},
        {"no flag number", " x «Mein NAD» 1", 0, 19, "EC-Standard", 0},
        {"flag number missing", " «Mein NAD» 1", 0, 19, "EC-Standard", 0},
        {"no name", " 6 Mein 1", 0, 19, "EC-Standard", 0},
        {"name missing", " 6 1", 0, 19, "EC-Standard", 0},
        {"empty name", " 6 «  » 1", 0, 19, "EC-Standard", 0},
        {"no variant", " 6 «Mein NAD» y", 0, 19, "EC-Standard", 0},
        {"variant missing", " 6 «Mein NAD»", 0, 19, "EC-Standard", 0},
        {"negative variant", " 6 «Mein NAD» -1", 0, 19, "EC-Standard", 0},
        {"surplus value", " 6 «Mein NAD» 1 2", 0, 19, "EC-Standard", 0},
        {"empty header", "", 0, 19, "EC-Standard", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_Record record;
        Reset(&record);
        ASSERT_EQ(Read_Text("NAD/Version 1\n\n" + std::string(cp437::From_Utf8(c.header)) + rest, &record), c.loaded)
            << NAD_Read_Fault_Reason();
        EXPECT_EQ(record.flag_index, c.flag_index);
        EXPECT_EQ(std::string(record.name), c.name_read);
        EXPECT_EQ(record.variant, c.variant);
        EXPECT_LE(std::strlen(record.name), 27u);
        if (c.loaded) {
            EXPECT_DOUBLE_EQ(record.ec6.gamma_m_persistent, 1.6);  // the sections after the header are read
        } else {
            EXPECT_GE(NAD_Read_Fault_Line(), 3);
            EXPECT_STRNE(NAD_Read_Fault_Reason(), "");
        }
    }
}

class Nad_Load : public ::testing::Test {
protected:
    annex_test::Env_Directory data{"DATA"};
    annex_test::Env_Directory zozu{"ZOZU"};
    void SetUp() override {
        std::filesystem::create_directories(data.File("NAD"));
        std::filesystem::create_directories(zozu.File("NADS"));
    }
};

TEST_F(Nad_Load, UserAndShippedAnnexes) {
    NAD_Record source;
    Distinct_Record(&source);
    const std::string text = File_Text(source);
    Kit_Write_File(zozu.File("NADS/3.NAD"), text);
    Kit_Write_File(data.File("NAD/Standard.NAD"), text);
    // The user's wind and snow values of the annex, found by its name.
    Kit_Write_File(zozu.File("WUSL-NADs.def"),
                            "#NAD\nAnderer\n1\n~DATA\n1 3 3\n#NAD\n"_cp + std::string("Österreich NA"_cp) +
                                "\n7\n~DATA\n1 1 0\n");

    struct Case {
        int number;
        const char* shipped;
        int user_flag;
        int selector_a;
    };
    for (const Case& c : {Case{3, nullptr, 1, 1}, Case{0, "Standard", 0, 2}}) {
        SCOPED_TRACE(c.number);
        NAD_Record record;
        Reset(&record);
        record.user_flag = 7;
        ASSERT_EQ(NAD_Load_File(c.number, c.shipped, &record), 1);
        EXPECT_EQ(record.user_flag, c.user_flag);
        Expect_Same_Record(record, source);
        // The variant of the header in every part; the EN 1991 mode from it.
        EXPECT_EQ(record.ec2.variant, 2);
        EXPECT_EQ(record.ec3.variant, 2);
        EXPECT_EQ(record.ec5.variant, 2);
        EXPECT_EQ(record.ec6.variant, 2);
        EXPECT_EQ(record.ec9.variant, 2);
        EXPECT_EQ(record.ec1.mode, 2);
        EXPECT_EQ(record.ec1.selector_a, c.selector_a);
    }

    // Variant 0 gives EN 1991 mode 1 and is copied into the parts as well.
    source.variant = 0;
    Kit_Write_File(data.File("NAD/Standard.NAD"), File_Text(source));
    NAD_Record record;
    Reset(&record);
    ASSERT_EQ(NAD_Load_File(0, "Standard", &record), 1);
    EXPECT_EQ(record.ec1.mode, 1);
    EXPECT_EQ(record.ec5.variant, 0);
    EXPECT_EQ(record.ec2.variant, 0);

    // A long name in the header loads cut to the field.
    const std::string sections = text.substr(text.find("\n\n\n#EC0"));
    Kit_Write_File(zozu.File("NADS/4.NAD"),
                            "NAD/Version 1\n\n 3 "_cp + std::string("«"_cp) + std::string(99, 'Z') +
                                std::string("»"_cp) + " 1" + sections);
    Reset(&record);
    ASSERT_EQ(NAD_Load_File(4, nullptr, &record), 1);
    EXPECT_EQ(std::string(record.name), std::string(27, 'Z'));
    EXPECT_EQ(record.variant, 1);
    EXPECT_EQ(record.user_flag, 1);
}

TEST_F(Nad_Load, NamesWithoutRegardToCase) {
    NAD_Record source;
    Distinct_Record(&source);
    Kit_Write_File(data.File("NAD/deutschland.nad"), Kit_With_Crlf(File_Text(source)));
    NAD_Record record;
    Reset(&record);
    ASSERT_EQ(NAD_Load_File(0, "Deutschland", &record), 1);
    EXPECT_EQ(record.flag_index, 7);
    EXPECT_EQ(NAD_Compare_EC5(&record.ec5, &source.ec5), 0);
    // The user directory as the desk has it.
    std::filesystem::remove_all(zozu.File("NADS"));
    std::filesystem::create_directories(zozu.File("Nads"));
    Kit_Write_File(zozu.File("Nads/2.NAD"), File_Text(source));
    Reset(&record);
    EXPECT_EQ(NAD_Load_File(2, nullptr, &record), 1);
    EXPECT_EQ(record.user_flag, 1);
}

TEST_F(Nad_Load, FailuresLeaveTheRecord) {
    Kit_Write_File(data.File("NAD/Kaputt.NAD"), "Kein Anhang\n 18 «x» 1\n#EC5\n 17\n 1\n"_cp);
    Kit_Write_File(zozu.File("NADS/1.NAD"), "");
    struct Case {
        const char* name;
        int number;
        const char* shipped;
    };
    const Case cases[] = {
        {"missing shipped file", 0, "Fehlt"},
        {"no annex file", 0, "Kaputt"},
        {"NULL shipped name", 0, nullptr},
        {"missing user file", 9, nullptr},
        {"empty user file", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_Record record;
        Distinct_Record(&record);
        NAD_Record before;
        std::memcpy(&before, &record, sizeof record);
        EXPECT_EQ(NAD_Load_File(c.number, c.shipped, &record), 0);
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    }
    EXPECT_EQ(NAD_Load_File(0, "Kaputt", nullptr), 0);
    NAD_Record source;
    Distinct_Record(&source);
    Kit_Write_File(data.File("NAD/Standard.NAD"), File_Text(source));
    Kit_Write_File(zozu.File("NADS/2.NAD"), File_Text(source));
    unsetenv("DATA");
    unsetenv("ZOZU");
    NAD_Record record;
    Reset(&record);
    EXPECT_EQ(NAD_Load_File(0, "Standard", &record), 0);
    EXPECT_EQ(NAD_Load_File(2, nullptr, &record), 0);
    EXPECT_EQ(NAD_User_File_Path(2), "");
    EXPECT_EQ(NAD_Shipped_File_Path("Standard"), "");
}

TEST_F(Nad_Load, SaveUserFile) {
    NAD_Record source;
    Distinct_Record(&source);
    ASSERT_EQ(NAD_Save_User_File(3, &source), 1);
    EXPECT_EQ(Kit_Read_File(zozu.File("NADS/3.NAD")), File_Text(source));
    NAD_Record back;
    Reset(&back);
    ASSERT_EQ(NAD_Load_File(3, nullptr, &back), 1);
    Expect_Same_Record(back, source);
    EXPECT_EQ(back.user_flag, 1);

    // The saved file replaces the old one and keeps the usual permissions.
    NAD_Record other;
    Reset(&other);
    ASSERT_EQ(NAD_Save_User_File(3, &other), 1);
    EXPECT_EQ(Kit_Read_File(zozu.File("NADS/3.NAD")), File_Text(other));
    auto perms = std::filesystem::status(zozu.File("NADS/3.NAD")).permissions();
    EXPECT_NE(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);

    // Failures report 0.
    EXPECT_EQ(NAD_Save_User_File(0, &source), 0);
    EXPECT_EQ(NAD_Save_User_File(-2, &source), 0);
    std::filesystem::remove_all(zozu.File("NADS"));
    EXPECT_EQ(NAD_Save_User_File(3, &source), 0);  // no directory NADS
    std::filesystem::create_directories(zozu.File("NADS"));

    // Deleting: 1 when the file was there, 0 when not.
    ASSERT_EQ(NAD_Save_User_File(3, &source), 1);
    EXPECT_EQ(NAD_Save_User_File(3, nullptr), 1);
    EXPECT_FALSE(std::filesystem::exists(zozu.File("NADS/3.NAD")));
    EXPECT_EQ(NAD_Save_User_File(3, nullptr), 0);

    unsetenv("ZOZU");
    EXPECT_EQ(NAD_Save_User_File(3, &source), 0);
    EXPECT_EQ(NAD_Save_User_File(3, nullptr), 0);
}

TEST_F(Nad_Load, FailedSaveLeavesTheOldAnnex) {
    NAD_Record old_record;
    Reset(&old_record);
    ASSERT_EQ(NAD_Save_User_File(1, &old_record), 1);
    const std::string old_text = Kit_Read_File(zozu.File("NADS/1.NAD"));
    ASSERT_GT(old_text.size(), 2000u);

    // Writes beyond 1000 bytes fail, so the new file cannot be completed.
    NAD_Record source;
    Distinct_Record(&source);
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int result = NAD_Save_User_File(1, &source);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(Kit_Read_File(zozu.File("NADS/1.NAD")), old_text);
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(zozu.File("NADS"))) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "1.NAD");
    }
    EXPECT_EQ(files, 1);
}

TEST(Nad_File, SurvivesTruncatedAndGarbledFiles) {
    NAD_Record source;
    Distinct_Record(&source);
    const std::string text = File_Text(source);
    const std::string header_part = text.substr(0, text.find("#EC0") + 8);
    std::vector<std::string> inputs = annex_test::Mutations(header_part, 400);
    for (std::size_t n = 0; n < text.size(); n += 7) inputs.push_back(text.substr(0, n));
    for (const std::string& m : annex_test::Mutations(text, 600)) inputs.push_back(m);
    for (const std::string& m : inputs) {
        NAD_Record record;
        Reset(&record);
        int result = Read_Text(m, &record);
        ASSERT_TRUE(result == 0 || result == 1);
        ASSERT_LT(strnlen(record.name, sizeof record.name), sizeof record.name);
        for (double v : record.ec0.values) ASSERT_TRUE(std::isfinite(v));
        ASSERT_TRUE(std::isfinite(record.ec5.gamma_m_solid_timber));
        ASSERT_TRUE(std::isfinite(record.ec5.k_mod[4][2]));
        ASSERT_TRUE(std::isfinite(record.ec9.factors[8]));
        ASSERT_TRUE(std::isfinite(record.ec6.gamma_m_sls));
        ASSERT_TRUE(std::isfinite(record.ec3.part8.gamma_m_ser));
    }
}

}  // namespace
