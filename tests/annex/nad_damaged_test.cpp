// Annex files read as damaged: every token deleted from a shipped annex, the
// damaged rows users meet (a value missing, shifted, surplus, not a number,
// out of its limits, a section missing, the file cut), the user's own
// annexes, and names under which no regular file stands.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_file.h"
#include "annex_fixture.h"
#include "annex_record_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"

namespace {

using annex_test::Reset;

int Read_Text(const std::string& text, NAD_Record* record) {
    FILE* file = annex_test::File_Of(text);
    if (!file) return -1;
    const int result = NAD_Read_File(file, record);
    std::fclose(file);
    return result;
}

std::string Shipped(const char* name) {
    return Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/NAD/" + name + ".NAD");
}

int Line_Of(const std::string& text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

// The text with the first occurrence of what replaced.
std::string Replaced(const std::string& text, const std::string& what, const std::string& by) {
    std::string out = text;
    const std::size_t at = out.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) out.replace(at, what.size(), by);
    return out;
}

TEST(Nad_Damaged, EveryDeletedTokenOfTheShippedAnnexesIsNoticed) {
    for (const char* name : {"Standard", "Deutschland"}) {
        SCOPED_TRACE(name);
        const std::string text = Shipped(name);
        NAD_Record whole;
        Reset(&whole);
        ASSERT_EQ(Read_Text(text, &whole), 1) << NAD_Read_Fault_Line() << ": " << NAD_Read_Fault_Reason();
        // Tokens: runs of bytes other than blank, tab, CR and LF.
        std::vector<std::pair<std::size_t, std::size_t>> tokens;
        for (std::size_t i = 0; i < text.size();) {
            while (i < text.size() && std::strchr(" \t\r\n", text[i])) ++i;
            const std::size_t start = i;
            while (i < text.size() && !std::strchr(" \t\r\n", text[i])) ++i;
            if (i > start) tokens.push_back({start, i - start});
        }
        ASSERT_GT(tokens.size(), 600u);  // 383 EN 1990 values alone, and the rest
        int noticed = 0;
        for (const auto& [at, size] : tokens) {
            std::string damaged = text;
            damaged.erase(at, size);
            NAD_Record record;
            Reset(&record);
            record.flag_index = -7;  // a read that failed leaves the record as it was
            const int result = Read_Text(damaged, &record);
            if (result == 0 && record.flag_index == -7 && NAD_Read_Fault_Line() > 0 && *NAD_Read_Fault_Reason()) {
                ++noticed;
                continue;
            }
            ADD_FAILURE() << "deleting \"" << text.substr(at, size) << "\" of line " << Line_Of(text, at)
                          << " went unnoticed";
        }
        EXPECT_EQ(noticed, static_cast<int>(tokens.size()));
    }
}

TEST(Nad_Damaged, DamagedRowsNameTheirLine) {
    // Lines of the shipped German annex (data/NAD/Deutschland.NAD): 7 the
    // first EN 1990 row (gamma_G,sup 1.35, gamma_G,inf 1.00), 219 the
    // gamma_M row of the EN 1995 section, 220 .. 222 the k_mod rows of
    // service classes 1 .. 3 (five load-duration classes each).
    const std::string text = Shipped("Deutschland");
    const std::string kmod1 = "\n 0.60 0.70 0.80 0.90 1.10\n 0.60";
    struct Case {
        const char* name;
        std::string damaged;
        int line;            // 0: the line is not checked
        const char* reason;  // part of the reason
    };
    const std::string ec6 = text.substr(text.find("#EC6"), text.find("#EC9") - text.find("#EC6"));
    const Case cases[] = {
        {"gamma_M row, a value deleted", Replaced(text, "\n 1 1.30 1.30 1.00\n", "\n 1 1.30 1.00\n"), 219,
         "3 statt 4"},
        {"gamma_M 0.30", Replaced(text, "\n 1 1.30 1.30 1.00\n", "\n 1 0.30 1.30 1.00\n"), 0, "gamma_M = 0.3"},
        {"k_mod, a value missing", Replaced(text, kmod1, "\n 0.60 0.70 0.80 0.90\n 0.60"), 220, "4 statt 5"},
        {"k_mod, a value shifted to the next row",
         Replaced(text, "\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n",
                  "\n 0.60 0.70 0.80 0.90\n 1.10 0.60 0.70 0.80 0.90 1.10\n"),
         220, "4 statt 5"},
        {"k_mod 9.60", Replaced(text, kmod1, "\n 9.60 0.70 0.80 0.90 1.10\n 0.60"), 220, "k_mod = 9.6"},
        {"k_mod nan", Replaced(text, kmod1, "\n nan 0.70 0.80 0.90 1.10\n 0.60"), 220, "nan"},
        {"surplus value", Replaced(text, kmod1, "\n 0.60 0.70 0.80 0.90 1.10 0.70\n 0.60"), 220, "6 statt 5"},
        {"gamma_G = 0", Replaced(text, "#EC0\n 1.35 1.00\n", "#EC0\n 0.00 1.00\n"), 7, "gamma_G = 0"},
        {"negative gamma_M", Replaced(text, "\n 1 1.30 1.30 1.00\n", "\n 1 -1.30 1.30 1.00\n"), 219, "negativ"},
        {"section missing", Replaced(text, ec6, ""), 0, "#EC6 fehlt"},
        {"section twice", text + "\n#EC6\n 1\n 1\n 1.5 1.3 1.2 1.0\n", 0, "doppelt"},
        {"unknown section", Replaced(text, "#EC9", "#EC7"), 0, "#EC7"},
        {"cut in half", text.substr(0, text.size() / 2), 0, "abgeschnitten"},
        {"cut at a line end", text.substr(0, text.find("#EC5")), 0, "#EC5 fehlt"},
        {"cut in the last row", text.substr(0, text.size() - 4), 0, ""},
        {"first line only", "NAD/Version 1\n", 1, "Kopfzeile"},
        {"another format", Replaced(text, "NAD/Version 1", "NAD/Version 2"), 1, "keine Datei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_Record record;
        Reset(&record);
        record.flag_index = -7;
        EXPECT_EQ(Read_Text(c.damaged, &record), 0);
        EXPECT_EQ(record.flag_index, -7);
        EXPECT_GT(NAD_Read_Fault_Line(), 0);
        if (c.line) {
            EXPECT_EQ(NAD_Read_Fault_Line(), c.line) << NAD_Read_Fault_Reason();
        }
        EXPECT_NE(std::string(NAD_Read_Fault_Reason()).find(c.reason), std::string::npos) << NAD_Read_Fault_Reason();
        // Code page 437 inside: no UTF-8 umlaut (lead byte 0xC3) reaches the message box.
        EXPECT_EQ(std::string(NAD_Read_Fault_Reason()).find('\xC3'), std::string::npos) << NAD_Read_Fault_Reason();
    }
    // The sound file reads, and leaves no fault behind.
    NAD_Record record;
    Reset(&record);
    EXPECT_EQ(Read_Text(text, &record), 1);
    EXPECT_EQ(NAD_Read_Fault_Line(), 0);
    EXPECT_STREQ(NAD_Read_Fault_Reason(), "");
}

TEST(Nad_Damaged, ExtremeFiguresKeepTheMessageShort) {
    // Every figure a damaged row may hold, in rows of every kind of value:
    // the reason stays one short line of the message box, and names the
    // value in its short form. 1e308 is "1e+308" in six significant digits.
    const std::string text = Shipped("Deutschland");
    const std::string kmod1 = "\n 0.60 0.70 0.80 0.90 1.10\n 0.60";
    struct Row {
        const char* name;
        std::string before, after_head, after_tail;
    };
    const Row rows[] = {
        {"gamma_G of EN 1990", "#EC0\n 1.35 1.00\n", "#EC0\n ", " 1.00\n"},
        {"gamma_M of EN 1995", "\n 1 1.30 1.30 1.00\n", "\n 1 ", " 1.30 1.00\n"},
        {"k_mod", kmod1, "\n ", " 0.70 0.80 0.90 1.10\n 0.60"},
        {"k_cr", "\n 0 0.670000 0.670000 1.000000\n", "\n 0 ", " 0.670000 1.000000\n"},
    };
    const std::string figures[] = {
        "1e308", "-1e308", "1.7976931348623157e308", "-1.7976931348623157e308", "1e-308", "-1e-308",
        "4.9e-324", "2.5e-310", "99999999999999999999", "18446744073709551616", "1e309",
        std::string(400, '9'), "1" + std::string(330, '0') + ".5", "-" + std::string(320, '7'),
        "0." + std::string(340, '0') + "1",
    };
    constexpr std::size_t BOUND = 100;  // bytes of the reason, well inside the box
    for (const Row& row : rows)
        for (const std::string& figure : figures) {
            SCOPED_TRACE(std::string(row.name) + " = " + figure.substr(0, 30));
            NAD_Record record;
            Reset(&record);
            if (Read_Text(Replaced(text, row.before, row.after_head + figure + row.after_tail), &record) == 1)
                continue;  // a figure inside the value's range: nothing to say
            const std::string reason = NAD_Read_Fault_Reason();
            EXPECT_FALSE(reason.empty());
            EXPECT_LE(reason.size(), BOUND) << reason.substr(0, 200);
        }
    // The value too large for its row is named as such, not as a word the
    // file should have held instead.
    NAD_Record record;
    Reset(&record);
    ASSERT_EQ(Read_Text(Replaced(text, "#EC0\n 1.35 1.00\n", "#EC0\n 1e308 1.00\n"), &record), 0);
    EXPECT_EQ(std::string(NAD_Read_Fault_Reason()), "Abschnitt #EC0: gamma_G = 1e+308 unzulässig (1 bis 2)"_cp);
}

class Nad_Damaged_Load : public ::testing::Test {
protected:
    annex_test::Env_Directory data{"DATA"};
    annex_test::Env_Directory zozu{"ZOZU"};
    void SetUp() override {
        std::filesystem::create_directories(data.File("NAD"));
        std::filesystem::create_directories(zozu.File("NADS"));
    }
};

TEST_F(Nad_Damaged_Load, UserAndShippedAnnexesLoadWholeOrNotAtAll) {
    const std::string text = Shipped("Deutschland");
    const std::string damaged = Replaced(text, "\n 0.60 0.70 0.80 0.90 1.10\n", "\n 9.60 0.70 0.80 0.90 1.10\n");
    Kit_Write_File(zozu.File("NADS/1.NAD"), damaged);
    Kit_Write_File(data.File("NAD/Deutschland.NAD"), damaged);
    for (int number : {1, 0}) {
        SCOPED_TRACE(number);
        NAD_Record record;
        Reset(&record);
        EXPECT_EQ(NAD_Load_File(number, "Deutschland", &record), 0);
        EXPECT_EQ(NAD_Load_Damaged(), 1);
        EXPECT_EQ(NAD_Read_Fault_Line(), 220);
        EXPECT_STREQ(record.name, "EC-Standard");
        EXPECT_DOUBLE_EQ(record.ec5.k_mod[0][0], 0.6);  // the default, not 9.60
        EXPECT_EQ(record.variant, 0);
    }
    // A missing user annex is not damaged.
    NAD_Record record;
    Reset(&record);
    EXPECT_EQ(NAD_Load_File(2, nullptr, &record), 0);
    EXPECT_EQ(NAD_Load_Damaged(), 0);
    EXPECT_EQ(NAD_Read_Fault_Line(), 0);
    // Mended, it loads.
    Kit_Write_File(zozu.File("NADS/1.NAD"), text);
    EXPECT_EQ(NAD_Load_File(1, nullptr, &record), 1);
    EXPECT_EQ(NAD_Load_Damaged(), 0);
    EXPECT_STREQ(record.name, "Deutschland");
}

TEST_F(Nad_Damaged_Load, NoRegularFileUnderTheNameIsRefusedAtOnce) {
    ASSERT_EQ(symlink("/dev/zero", zozu.File("NADS/1.NAD").c_str()), 0);
    ASSERT_EQ(mkfifo(zozu.File("NADS/2.NAD").c_str(), 0600), 0);
    std::filesystem::create_directories(zozu.File("NADS/3.NAD"));
    ASSERT_EQ(symlink("/dev/zero", data.File("NAD/Deutschland.NAD").c_str()), 0);
    struct Case {
        int number;
        const char* shipped;
    };
    for (const Case& c : {Case{1, nullptr}, Case{2, nullptr}, Case{3, nullptr}, Case{0, "Deutschland"}}) {
        SCOPED_TRACE(c.number);
        NAD_Record record;
        Reset(&record);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(NAD_Load_File(c.number, c.shipped, &record), 0);
        // Not waited on: a FIFO without a writer would hold the read for ever.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(NAD_Load_Damaged(), 1);
        EXPECT_NE(std::string(NAD_Read_Fault_Reason()).find("keine gewöhnliche Datei"_cp), std::string::npos)
            << NAD_Read_Fault_Reason();
        EXPECT_STREQ(record.name, "EC-Standard");
    }
}

}  // namespace
