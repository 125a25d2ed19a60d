// Fastener catalogue files: record layouts of every family read from small
// fixtures, the read rules (comments, blank lines, short files, limits,
// retries, reading once), the queries, the choice lists, the shipped data
// files and truncated or garbled files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "catalogues/vmdat.h"
#include "forms/areas/area.h"
#include "forms/msglog.h"
#include "kit/files.h"
#include "platform/curob.h"

namespace {

namespace fs = std::filesystem;

using Reader_Fn = int (*)();

struct Pin_Family {
    const char* file;
    Reader_Fn read;
    int kind;  // kind whose table the file fills
};

const Pin_Family Pin_Families[] = {
    {"ec5_nagel.dat", VmKat_Read_Nagel_File, 0},
    {"ec5_klammer.dat", VmKat_Read_Klammer_File, 1},
    {"ec5_schraube.dat", VmKat_Read_Schraube_File, 2},
    {"ec5_spax_s_tg.dat", VmKat_Read_Spax_S_Tg_File, 11},
    {"ec5_spax_t_tg.dat", VmKat_Read_Spax_T_Tg_File, 12},
    {"ec5_spax_s_vg.dat", VmKat_Read_Spax_S_Vg_File, 13},
    {"ec5_assy_plus_vg_z.dat", VmKat_Read_Assy_Vg_Z_File, 14},
    {"ec5_assy_plus_vg_s.dat", VmKat_Read_Assy_Vg_S_File, 15},
    {"ec5_sondernagel.dat", VmKat_Read_Sondernagel_File, 16},
    {"ec5_simpson_cna.dat", VmKat_Read_Simpson_Cna_File, 45},
    {"ec5_simpson_csa.dat", VmKat_Read_Simpson_Csa_File, 46},
};

struct Connector_Family {
    const char* file;
    Reader_Fn read;
    int kind;
    int edition;
    std::vector<const char*> keys;  // values of a record line, in order
};

const std::vector<Connector_Family>& Connector_Families() {
    static const std::vector<Connector_Family> families = {
        {"ec5_ringduebel_a1.dat", VmKat_Read_Ringduebel_A1_File, 25, 1,
         {"dc", "hc", "he", "t", "r", "db_min", "db_max", "F"}},
        {"ec5_schduebel_c1.dat", VmKat_Read_Schduebel_C1_File, 26, 1,
         {"dc", "hc", "he", "t", "d1", "code2", "code1", "h2", "db_min", "db_max", "F"}},
        {"ec5_schduebel_c5.dat", VmKat_Read_Schduebel_C5_File, 27, 1,
         {"dc", "hc", "he", "t", "d1", "code2", "code1", "h2", "db_min", "db_max", "F"}},
        {"ec5_schduebel_c10.dat", VmKat_Read_Schduebel_C10_File, 28, 1,
         {"dc", "hc", "he", "t", "d1", "d2", "d3", "d4", "code2", "db_min", "db_max", "F"}},
        {"ec5_schduebel_B1.dat", VmKat_Read_Schduebel_B1_File, 31, 1,
         {"dc", "he", "hc", "t", "t1", "d1", "d2", "db_min", "db_max", "F"}},
        {"ec5_schduebel_B1.dat", VmKat_Read_Schduebel_B1_File, 31, 2,
         {"dc", "he", "hc", "t", "t1", "d1", "d2", "d3", "d4", "r", "h1", "a1", "a2", "db_min",
          "db_max", "F"}},
        {"ec5_schduebel_c2.dat", VmKat_Read_Schduebel_C2_File, 32, 1,
         {"dc", "hc", "he", "t", "d2", "h3", "code2", "code1", "db_min", "db_max", "F"}},
        {"ec5_schduebel_c11.dat", VmKat_Read_Schduebel_C11_File, 33, 1,
         {"dc", "hc", "he", "t", "d1", "d2", "d3", "d4", "d5", "r", "h1", "code2", "db_min",
          "db_max", "F"}},
    };
    return families;
}

// A private data directory of its own per test, the messages (the
// readers' faults, told on standard error) collected in a file, every table
// forgotten before and after.
class Catalogue_Files : public ::testing::Test {
protected:
    void SetUp() override {
        Set_CurOb_Privat_Datapath(dir_.c_str());
        VmKat_Forget_Catalogues();
        std::fflush(stderr);
        saved_stderr_ = dup(2);
        told_ = open(scratch_.File("stderr.txt").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND, 0600);
        ASSERT_GE(saved_stderr_, 0);
        ASSERT_GE(told_, 0);
        dup2(told_, 2);
    }
    void TearDown() override {
        std::fflush(stderr);
        if (saved_stderr_ >= 0) {
            dup2(saved_stderr_, 2);
            close(saved_stderr_);
        }
        if (told_ >= 0) close(told_);
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(nullptr);
    }

    void Write(const char* name, const std::string& bytes) const { scratch_.Write(name, bytes); }
    // Edition and count lines, then the records.
    void Write_File(const char* name, int edition, int count, const std::string& records) {
        Write(name, std::to_string(edition) + "\n" + std::to_string(count) + "\n" + records);
    }

    // The lines told since the start or the last Clear_Messages, each with
    // its newline.
    std::vector<std::string> Messages() const {
        std::fflush(stderr);
        const std::string told = Kit_Read_File(scratch_.File("stderr.txt"));
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < told.size();) {
            const std::size_t end = told.find('\n', at);
            const std::size_t next = end == std::string::npos ? told.size() : end + 1;
            lines.push_back(told.substr(at, next - at));
            at = next;
        }
        return lines;
    }
    void Clear_Messages() {
        std::fflush(stderr);
        ASSERT_EQ(ftruncate(told_, 0), 0);
    }
    int Message_Count() const { return static_cast<int>(Messages().size()); }
    std::string Last_Message() const {
        const std::vector<std::string> lines = Messages();
        return lines.empty() ? "" : lines.back();
    }

    // Memory-backed: the garbling test writes thousands of small files.
    const Kit_Scratch scratch_{"vmdat_test", true};
    const std::string dir_ = scratch_.path();
    int saved_stderr_ = -1;
    int told_ = -1;
};

const VmKat_Pin_Record& Rec(int kind, int i) {
    return VmKat_Get_Pin_Table(kind)->records[i];
}

void Expect_Lengths(int kind, int i, std::vector<double> l, std::vector<double> lef) {
    ASSERT_EQ(VmKat_Get_Length_Count(kind, i), static_cast<int>(l.size()));
    for (size_t j = 0; j < l.size(); ++j) {
        EXPECT_DOUBLE_EQ(VmKat_Get_Length(kind, i, static_cast<int>(j)), l[j]) << "length " << j;
        EXPECT_DOUBLE_EQ(VmKat_Get_Lef(kind, i, static_cast<int>(j)), lef[j]) << "l_ef " << j;
    }
}

// ---- Record layouts -------------------------------------------------------------------

TEST_F(Catalogue_Files, EachPinFamilyReadsItsRecordLayout) {
    struct Case {
        const char* file;
        Reader_Fn read;
        int kind;
        int edition;
        const char* records;
        std::vector<std::pair<const char*, double>> heads;  // record 0
        std::vector<double> lengths;
        std::vector<double> lef;
    };
    const Case cases[] = {
        {"ec5_nagel.dat", VmKat_Read_Nagel_File, 0, 1, "2.5 5.6 50 60 70\n",
         {{"d", 2.5}, {"dk", 5.6}, {"d1", 0}, {"n_l", 3}}, {50, 60, 70}, {0, 0, 0}},
        // The staple's second line: one l_ef per length.
        {"ec5_klammer.dat", VmKat_Read_Klammer_File, 1, 1, "1.53 11.2 35 40\n18 20\n",
         {{"d", 1.53}, {"dk", 11.2}}, {35, 40}, {18, 20}},
        {"ec5_schraube.dat", VmKat_Read_Schraube_File, 5, 1, "6 4 12 0.6 1 100 120\n",
         {{"d", 6}, {"d1", 4}, {"dk", 12}, {"fak_lef", 0.6}, {"k", 1}}, {100, 120}, {60, 72}},
        // Bands of the deductions: below 100, 100 up to below 200, 200 and more.
        {"ec5_spax_s_vg.dat", VmKat_Read_Spax_S_Vg_File, 13, 1,
         "8 5 15 1 10 20 30 80 99.99 100 199.99 200 250\n",
         {{"d", 8}, {"d1", 5}, {"dk", 15}, {"k", 1}, {"xLE100", 10}, {"xLE200", 20}, {"xGT200", 30}},
         {80, 99.99, 100, 199.99, 200, 250}, {70, 89.99, 80, 179.99, 170, 220}},
        // k precedes fak_lef in both full-thread files.
        {"ec5_assy_plus_vg_z.dat", VmKat_Read_Assy_Vg_Z_File, 14, 1, "6 4 8 2 0.9 100 120\n",
         {{"d", 6}, {"d1", 4}, {"dk", 8}, {"k", 2}, {"fak_lef", 0.9}}, {100, 120}, {90, 108}},
        {"ec5_assy_plus_vg_s.dat", VmKat_Read_Assy_Vg_S_File, 15, 2, "6 4 12 1 0.9 100 120 60 80\n",
         {{"fak_lef", 0.9}}, {100, 120}, {60, 80}},
        // Pairs of a length and its l_ef.
        {"ec5_spax_s_tg.dat", VmKat_Read_Spax_S_Tg_File, 11, 1, "6 4 4.3 12 1 100 60 120 70\n",
         {{"d", 6}, {"d1", 4}, {"ds", 4.3}, {"dk", 12}, {"k", 1}}, {100, 120}, {60, 70}},
        {"ec5_spax_t_tg.dat", VmKat_Read_Spax_T_Tg_File, 12, 1, "8 5.1 5.8 20 1 80 48 100 60\n",
         {{"ds", 5.8}, {"dk", 20}}, {80, 100}, {48, 60}},
        {"ec5_sondernagel.dat", VmKat_Read_Sondernagel_File, 40, 1, "4 8 40 30 50 40\n",
         {{"d", 4}, {"dk", 8}}, {40, 50}, {30, 40}},
        {"ec5_simpson_cna.dat", VmKat_Read_Simpson_Cna_File, 45, 1, "4 8 40 30\n", {}, {40}, {30}},
        {"ec5_simpson_csa.dat", VmKat_Read_Simpson_Csa_File, 46, 1, "5 3.5 4 8 35 30\n", {}, {35}, {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " edition " + std::to_string(c.edition) + ": " + c.records);
        VmKat_Forget_Catalogues();
        Write_File(c.file, c.edition, 1, c.records);
        ASSERT_EQ(c.read(), 1);
        const VmKat_Pin_Table* t = VmKat_Get_Pin_Table(c.kind);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->edition, c.edition);
        ASSERT_EQ(t->count, 1);
        if (c.kind < 45) {
            for (const auto& [key, value] : c.heads)
                EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(c.kind, 0, key), value) << key;
            Expect_Lengths(c.kind, 0, c.lengths, c.lef);
        } else {
            // Kinds 45 and 46 reach their tables only through the table.
            EXPECT_EQ(VmKat_Get_Record_Count(c.kind), 0);
            const VmKat_Pin_Record& r = t->records[0];
            ASSERT_EQ(r.n_l, static_cast<int>(c.lengths.size()));
            for (size_t j = 0; j < c.lengths.size(); ++j) {
                EXPECT_DOUBLE_EQ(r.lengths[j], c.lengths[j]);
                EXPECT_DOUBLE_EQ(r.l_ef[j], c.lef[j]);
            }
        }
        EXPECT_EQ(Message_Count(), 0) << Last_Message();
    }
    // The CSA head: d, d1, ds, dk.
    const VmKat_Pin_Record& csa = Rec(46, 0);
    EXPECT_DOUBLE_EQ(csa.d, 5);
    EXPECT_DOUBLE_EQ(csa.d1, 3.5);
    EXPECT_DOUBLE_EQ(csa.ds, 4);
    EXPECT_DOUBLE_EQ(csa.dk, 8);
}

TEST_F(Catalogue_Files, ScrewAndSpecialNailKindsShareTheirTables) {
    Write_File("ec5_schraube.dat", 1, 2, "4 2.5 8 0.6 1 40 50\n6 4 12 0.6 1 100\n");
    Write_File("ec5_sondernagel.dat", 1, 1, "4 8 40 30\n");
    ASSERT_EQ(VmKat_Read_Schraube_File(), 1);
    ASSERT_EQ(VmKat_Read_Sondernagel_File(), 1);
    for (int kind = 2; kind <= 10; ++kind) EXPECT_EQ(VmKat_Get_Record_Count(kind), 2) << kind;
    for (int kind : {16, 20, 24, 34, 38, 42}) EXPECT_EQ(VmKat_Get_Record_Count(kind), 1) << kind;
    for (int kind : {-2, -1, 25, 29, 30, 43, 44, 45, 46, 47, 1000})
        EXPECT_EQ(VmKat_Get_Record_Count(kind), 0) << kind;
}

TEST_F(Catalogue_Files, EachConnectorFamilyReadsItsValuesInFileOrder) {
    for (const Connector_Family& c : Connector_Families()) {
        SCOPED_TRACE(std::string(c.file) + " edition " + std::to_string(c.edition));
        VmKat_Forget_Catalogues();
        // Value k of the line is k + 1 (integers for the codes), but dc,
        // first everywhere, is 100: the bolt range db_min < db_max lies
        // below it.
        std::string line = "100 ";
        for (size_t k = 1; k < c.keys.size(); ++k) line += std::to_string(k + 1) + " ";
        Write_File(c.file, c.edition, 1, line + "\n");
        ASSERT_EQ(c.read(), 1);
        const VmKat_Connector_Table* t = VmKat_Get_Connector_Table(c.kind);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->count, 1);
        EXPECT_EQ(VmKat_Get_Record_Count(c.kind), 1);
        for (size_t k = 0; k < c.keys.size(); ++k) {
            const double expected = k == 0 ? 100.0 : static_cast<double>(k + 1);
            if (std::strcmp(c.keys[k], "code1") == 0)
                EXPECT_EQ(t->records[0].code1, static_cast<int>(k + 1));
            else if (std::strcmp(c.keys[k], "code2") == 0)
                EXPECT_EQ(t->records[0].code2, static_cast<int>(k + 1));
            else
                EXPECT_DOUBLE_EQ(VmKat_Get_Connector_Value(c.kind, 0, c.keys[k]), expected) << c.keys[k];
        }
        EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(c.kind, 0), 100.0);  // dc comes first everywhere
        // One value too few or too many fails the read.
        for (const std::string& bad : {line.substr(0, line.rfind(' ', line.size() - 2) + 1), line + "7 "}) {
            SCOPED_TRACE(bad);
            VmKat_Forget_Catalogues();
            Write_File(c.file, c.edition, 1, bad + "\n");
            EXPECT_EQ(c.read(), 0);
            EXPECT_EQ(VmKat_Get_Record_Count(c.kind), 0);
        }
    }
    VmKat_Forget_Catalogues();
    Write_File("ec5_schduebel_c1.dat", 1, 1, "100 2 3 4 5 6.5 7 8 9 10 11\n");
    EXPECT_EQ(VmKat_Read_Schduebel_C1_File(), 0);
}

// ---- Read rules --------------------------------------------------------------------------

TEST_F(Catalogue_Files, CommentsAreSkippedWhereverTheyStand) {
    Write("ec5_nagel.dat",
          "# Kopf\n# zweite Zeile\n3 und Text\n# Anzahl\n2 Datensaetze\n"
          "2.5 5.6 50 60\n# zwischen den Datensaetzen\n3.1 7 70 80 90\n\n# Ende\n \t\n");
    ASSERT_EQ(VmKat_Read_Nagel_File(), 1);
    EXPECT_EQ(VmKat_Get_Pin_Table(0)->edition, 3);
    EXPECT_EQ(VmKat_Get_Record_Count(0), 2);
    Expect_Lengths(0, 1, {70, 80, 90}, {0, 0, 0});


    // CR LF line ends and tabs.
    Write("ec5_schraube.dat", "# x\r\n1\r\n1\r\n6\t4\t12\t0.6\t1\t100\t120\r\n");
    ASSERT_EQ(VmKat_Read_Schraube_File(), 1);
    Expect_Lengths(2, 0, {100, 120}, {60, 72});
    EXPECT_EQ(Message_Count(), 0) << Last_Message();
}

// A sound one-record file of d = 4 mm for the family of the file.
std::string Mended(const std::string& file) {
    if (file == "ec5_klammer.dat") return "1\n1\n4 8 40\n20\n";
    if (file == "ec5_schraube.dat") return "1\n1\n4 2.5 8 0.6 1 40\n";
    if (file == "ec5_sondernagel.dat") return "1\n1\n4 8 40 30\n";
    if (file == "ec5_spax_s_vg.dat") return "1\n1\n4 2.5 8 1 5 5 5 40\n";
    if (file == "ec5_assy_plus_vg_s.dat") return "1\n1\n4 2.5 8 1 0.9 40\n";
    if (file == "ec5_spax_s_tg.dat") return "1\n1\n4 2.5 2.8 8 1 40 24\n";
    return "1\n1\n4 8 40\n";
}

// The fault goes to standard error as a German error line, once, and not
// into the message log, whatever the log's mode.
TEST_F(Catalogue_Files, TheFaultGoesToStandardErrorOnce) {
    const int old_mode = Msg_Get_Output_Mode();
    const int channel = Msg_Open_Channel();
    ASSERT_GE(channel, 0);
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);
    testing::internal::CaptureStderr();
    EXPECT_EQ(VmKat_Read_Nagel_File(), 0);
    EXPECT_EQ(VmKat_Read_Nagel_File(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string expected = "FEHLER: Die Katalogdatei " + dir_ + "/ec5_nagel.dat fehlt oder ist nicht lesbar!\n";
    EXPECT_EQ(err, expected);
    EXPECT_EQ(Msg_Get_Channel_Line_Count(channel), 0);
    Msg_Close_Channel(channel);
    Msg_Set_Output_Mode(old_mode);
}

TEST_F(Catalogue_Files, BrokenFilesFailAndARetryReadsAnew) {
    struct Case {
        const char* what;
        const char* file;
        Reader_Fn read;
        int kind;
        std::string bytes;
        int kept;           // complete records that stay
        int fault_line;     // line the message names
    };
    const Case cases[] = {
        {"blank line between records", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "1\n2\n2.5 5.6 50\n\n3.1 7 70\n", 1, 4},
        {"blank line before the edition", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "\n1\n1\n2.5 5.6 50\n", 0, 1},
        {"non-numeric length", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "1\n2\n2.5 5.6 50\n3.1 7 70 8O\n", 1, 4},
        {"length with a unit", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "1\n1\n2.5 5.6 50mm\n", 0, 3},
        {"too few head values", "ec5_schraube.dat", VmKat_Read_Schraube_File, 2,
         "1\n1\n6 4 12 0.6\n", 0, 3},
        {"short staple second line", "ec5_klammer.dat", VmKat_Read_Klammer_File, 1,
         "1\n1\n1.53 11.2 35 40 45\n18 20\n", 0, 4},
        {"missing staple second line", "ec5_klammer.dat", VmKat_Read_Klammer_File, 1,
         "1\n1\n1.53 11.2 35 40\n# nur ein Kommentar\n", 0, 5},
        {"non-numeric staple l_ef", "ec5_klammer.dat", VmKat_Read_Klammer_File, 1,
         "1\n1\n1.53 11.2 35 40\n18 x\n", 0, 4},
        {"non-numeric pair l_ef", "ec5_sondernagel.dat", VmKat_Read_Sondernagel_File, 16,
         "1\n1\n4 8 40 -\n", 0, 3},
        {"edition not an integer", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "Ausgabe 1\n1\n2.5 5.6 50\n", 0, 1},
        {"count not an integer", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\nzwei\n2.5 5.6 50\n",
         0, 2},
        {"negative count", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\n-1\n", 0, 2},
        {"file shorter than its count", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "1\n3\n2.5 5.6 50\n# Ende\n3.1 7 70\n", 2, 6},
        {"zero diameter", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\n1\n0 5.6 50\n", 0, 3},
        {"negative length", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\n1\n2.5 5.6 -50\n", 0, 3},
        {"infinite length", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\n1\n2.5 5.6 inf\n", 0, 3},
        {"negative effective length", "ec5_spax_s_vg.dat", VmKat_Read_Spax_S_Vg_File, 13,
         "1\n1\n6 4 12 1 10 12 14 8\n", 0, 3},
        // A value missing or left over in a row read whole.
        {"staple second line with one l_ef too many", "ec5_klammer.dat", VmKat_Read_Klammer_File, 1,
         "1\n1\n1.53 11.2 35 40\n18 20 99\n", 0, 4},
        {"pair row with an odd value", "ec5_spax_s_tg.dat", VmKat_Read_Spax_S_Tg_File, 11,
         "1\n1\n6 4 4.3 12 1 100 60 120 70 140\n", 0, 3},
        {"edition 2 row with an odd value", "ec5_assy_plus_vg_s.dat", VmKat_Read_Assy_Vg_S_File, 15,
         "2\n1\n6 4 12 1 0.9 100 120 60 80 5\n", 0, 3},
        {"an edition this program does not know", "ec5_assy_plus_vg_s.dat", VmKat_Read_Assy_Vg_S_File, 15,
         "3\n1\n6 4 12 1 0.9 100 120\n", 0, 3},
        {"a record beyond the count", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "1\n1\n2.5 5.6 50\n# Ende\n3.1 7 70\n", 1, 5},
        {"a record line as the count", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "1\n2.5 5.6 50\n", 0, 2},
        {"empty file", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "", 0, 1},
        {"only comments", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "# nichts\n# weiter nichts\n", 0, 3},
        {"cut after the edition", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\n", 0, 2},
        {"no record", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\n0\n", 0, 2},
        {"lengths not ascending", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0, "1\n1\n2.5 5.6 60 50\n", 0, 3},
        {"head diameter below the diameter", "ec5_nagel.dat", VmKat_Read_Nagel_File, 0,
         "1\n1\n2.5 2 50\n", 0, 3},
        {"l_ef above its length", "ec5_sondernagel.dat", VmKat_Read_Sondernagel_File, 16,
         "1\n1\n4 8 40 50\n", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VmKat_Forget_Catalogues();
        Write(c.file, c.bytes);
        Clear_Messages();
        EXPECT_EQ(c.read(), 0);
        EXPECT_EQ(VmKat_Get_Record_Count(c.kind), c.kept);
        for (int i = 0; i < c.kept; ++i) EXPECT_GT(VmKat_Get_Diameter(c.kind, i), 0);
        ASSERT_EQ(Message_Count(), 1);
        const std::string msg = Last_Message();
        EXPECT_NE(msg.find(dir_ + "/" + c.file), std::string::npos) << msg;
        EXPECT_NE(msg.find("Zeile " + std::to_string(c.fault_line) + ":"), std::string::npos) << msg;
        EXPECT_NE(msg.find("FEHLER"), std::string::npos) << msg;
        // The loaded flag stayed unset: the mended file is read anew.
        Write(c.file, Mended(c.file));
        EXPECT_EQ(c.read(), 1);
        EXPECT_EQ(VmKat_Get_Record_Count(c.kind), 1);
        EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(c.kind, 0), 4);
    }
}

TEST_F(Catalogue_Files, ASuccessfulReadIsNotRepeated) {
    Write_File("ec5_nagel.dat", 1, 1, "2.5 5.6 50 60\n");
    ASSERT_EQ(VmKat_Read_Nagel_File(), 1);
    // A changed and then a removed file: the table stays as it was read.
    Write_File("ec5_nagel.dat", 1, 1, "3.1 7 70\n");
    EXPECT_EQ(VmKat_Read_Nagel_File(), 1);
    fs::remove(dir_ + "/ec5_nagel.dat");
    EXPECT_EQ(VmKat_Read_Nagel_File(), 1);
    EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(0, 0), 2.5);
    Expect_Lengths(0, 0, {50, 60}, {0, 0});
}

TEST_F(Catalogue_Files, FileNamesAreMatchedWithoutRegardToCase) {
    Write("EC5_Nagel.DAT", "1\n1\n2.5 5.6 50\n");
    Write("ec5_schduebel_b1.dat", "2\n1\n65 15 18 5 3 13 55 21 40 2 5 8 20 12 12 975\n");
    EXPECT_EQ(VmKat_Read_Nagel_File(), 1);
    EXPECT_EQ(VmKat_Get_Record_Count(0), 1);
    EXPECT_EQ(VmKat_Read_Schduebel_B1_File(), 1);
}

// ---- Limits ---------------------------------------------------------------------------------

std::string Lengths_Line(int n) {
    std::string s = "2.5 5.6";
    for (int j = 0; j < n; ++j) s += " " + std::to_string(40 + j);
    return s + "\n";
}

TEST_F(Catalogue_Files, TablesHoldThirtyRecordsOfThirtyLengths) {
    std::string records;
    for (int i = 0; i < 30; ++i) records += Lengths_Line(30);
    Write_File("ec5_nagel.dat", 1, 30, records);
    ASSERT_EQ(VmKat_Read_Nagel_File(), 1);
    EXPECT_EQ(VmKat_Get_Record_Count(0), 30);
    EXPECT_EQ(VmKat_Get_Length_Count(0, 29), 30);
    EXPECT_DOUBLE_EQ(VmKat_Get_Length(0, 29, 29), 69);

    // A line of exactly 498 characters, with either line end.
    std::string line = "2.5 5.6 50";
    line += std::string(498 - line.size(), ' ');
    for (const char* end : {"\n", "\r\n", ""}) {
        VmKat_Forget_Catalogues();
        Write("ec5_nagel.dat", "1\n1\n" + line + end);
        EXPECT_EQ(VmKat_Read_Nagel_File(), 1) << Last_Message();
    }
    EXPECT_EQ(Message_Count(), 0) << Last_Message();
}

TEST_F(Catalogue_Files, OverLimitFilesAreRefusedNamingFileAndLine) {
    std::string records;
    for (int i = 0; i < 31; ++i) records += Lengths_Line(2);
    std::string long_line = "2.5 5.6 50";
    long_line += std::string(499 - long_line.size(), ' ');
    const std::string very_long = "2.5 5.6 50" + std::string(100000, '0') + "\n";
    struct Case {
        const char* what;
        std::string bytes;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"31 records", "1\n31\n" + records, 2, "Anzahl"},
        {"31 lengths", "1\n2\n" + Lengths_Line(30) + Lengths_Line(31), 4, "mehr als 30"},
        {"31 pairs", "1\n1\n" + Lengths_Line(62), 3, "mehr als 30"},
        {"line of 499 characters", "1\n1\n" + long_line + "\n", 3, "498"},
        {"line of 499 characters and CR LF", "1\n1\n" + long_line + "\r\n", 3, "498"},
        {"long comment line", "# " + std::string(600, 'x') + "\n1\n0\n", 1, "498"},
        {"very long line", "1\n1\n" + very_long, 3, "498"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VmKat_Forget_Catalogues();
        Clear_Messages();
        const bool pairs = std::strstr(c.what, "pairs") != nullptr;
        const char* file = pairs ? "ec5_sondernagel.dat" : "ec5_nagel.dat";
        Write(file, c.bytes);
        EXPECT_EQ(pairs ? VmKat_Read_Sondernagel_File() : VmKat_Read_Nagel_File(), 0);
        const std::string msg = Last_Message();
        EXPECT_NE(msg.find(dir_ + "/" + file + ", Zeile " + std::to_string(c.line) + ":"),
                  std::string::npos)
            << msg;
        EXPECT_NE(msg.find(c.reason), std::string::npos) << msg;
        const int kind = pairs ? 16 : 0;
        EXPECT_LE(VmKat_Get_Record_Count(kind), 30);
        for (int i = 0; i < VmKat_Get_Record_Count(kind); ++i)
            EXPECT_LE(VmKat_Get_Length_Count(kind, i), 30);
    }
}

// ---- Missing files -----------------------------------------------------------------------------

TEST_F(Catalogue_Files, AMissingFileIsReportedOnceWithItsPath) {
    EXPECT_EQ(VmKat_Read_Schraube_File(), 0);
    EXPECT_EQ(VmKat_Get_Record_Count(2), 0);
    ASSERT_EQ(Message_Count(), 1);
    EXPECT_NE(Last_Message().find(dir_ + "/ec5_schraube.dat"), std::string::npos) << Last_Message();
    Clear_Messages();
    EXPECT_EQ(VmKat_Read_Schraube_File(), 0);
    EXPECT_EQ(Message_Count(), 0) << Last_Message();
    // Other families go on; the file that turns up later is read.
    Write_File("ec5_nagel.dat", 1, 1, "2.5 5.6 50\n");
    EXPECT_EQ(VmKat_Read_Nagel_File(), 1);
    Write_File("ec5_schraube.dat", 1, 1, "6 4 12 0.6 1 100\n");
    EXPECT_EQ(VmKat_Read_Schraube_File(), 1);
    EXPECT_EQ(VmKat_Get_Record_Count(2), 1);
    EXPECT_EQ(Message_Count(), 0);

    // Without a private data directory nothing is opened.
    VmKat_Forget_Catalogues();
    Set_CurOb_Privat_Datapath(nullptr);
    const char* data = std::getenv("DATA");
    if (!data || !*data) {
        EXPECT_EQ(VmKat_Read_Nagel_File(), 0);
        EXPECT_NE(Last_Message().find("ec5_nagel.dat"), std::string::npos);
    }
}

// ---- Queries, searches, lists ------------------------------------------------------------

class Catalogue_Queries : public Catalogue_Files {
protected:
    void SetUp() override {
        Catalogue_Files::SetUp();
        Write_File("ec5_schraube.dat", 1, 3,
                   "4 2.5 8 0.6 1 40 50\n6 4 12 0.6 1 100 120\n6.0005 4 12 0.6 1 80\n");
        ASSERT_EQ(VmKat_Read_Schraube_File(), 1);
        VmKat_Init_Dowel_Bolt_Lists();
    }
};

TEST_F(Catalogue_Queries, SearchesKeepTheLastMatchAndTellNotFoundApart) {
    struct Case {
        double x;
        int index;
        int found;
    };
    // Lengths of record 1: 100, 120 (tolerance 0.01).
    for (const Case c : {Case{120.005, 1, 1}, Case{119.991, 1, 1}, Case{120.011, 0, 0}, Case{130, 0, 0},
                         Case{100, 0, 1}, Case{99.995, 0, 1}}) {
        int found = -1;
        EXPECT_EQ(VmKat_Find_Length_Index(2, 1, c.x, &found), c.index) << c.x;
        EXPECT_EQ(found, c.found) << c.x;
        EXPECT_EQ(VmKat_Find_Length_Index(2, 1, c.x), c.index);
    }
    // Diameters 4, 6, 6.0005 (tolerance 0.001): 6 matches records 1 and 2.
    for (const Case c : {Case{6, 2, 1}, Case{6.0012, 2, 1}, Case{5.9992, 1, 1}, Case{4, 0, 1},
                         Case{4.0011, 0, 0}, Case{5, 0, 0}}) {
        int found = -1;
        EXPECT_EQ(VmKat_Find_Record_By_Diameter(3, c.x, &found), c.index) << c.x;
        EXPECT_EQ(found, c.found) << c.x;
    }
    int found = -1;
    EXPECT_EQ(VmKat_Find_Record_By_Diameter(30, 30, &found), 7);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(VmKat_Find_Record_By_Diameter(29, 30, &found), 0);
    EXPECT_EQ(found, 0);
    // Connectors and unknown kinds are not searched; a bad record neither.
    EXPECT_EQ(VmKat_Find_Record_By_Diameter(25, 0, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(VmKat_Find_Length_Index(2, 3, 100, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(VmKat_Find_Length_Index(2, 1, std::nan(""), &found), 0);
    EXPECT_EQ(found, 0);
}

TEST_F(Catalogue_Queries, AnswersOutsideTheTablesAreZero) {
    EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(2, 1, "d"), 6);
    EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(2, 1, "n_l"), 2);
    EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(2, 1, "D"), 0);
    EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(2, 1, "d "), 0);
    EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(2, 1, nullptr), 0);
    EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(25, 0, "d"), 0);
    for (int i : {-1, 3, 30, 1 << 30}) {
        EXPECT_DOUBLE_EQ(VmKat_Get_Pin_Value(2, i, "d"), 0) << i;
        EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(2, i), 0) << i;
        EXPECT_EQ(VmKat_Get_Length_Count(2, i), 0) << i;
        EXPECT_DOUBLE_EQ(VmKat_Get_Length(2, i, 0), 0) << i;
        EXPECT_DOUBLE_EQ(VmKat_Get_Length(2, 1, i == 3 ? 2 : i), 0) << i;
        EXPECT_DOUBLE_EQ(VmKat_Get_Lef(2, 1, i == 3 ? 2 : i), 0) << i;
        EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(29, i == 3 ? 7 : i), 0) << i;
    }
    EXPECT_DOUBLE_EQ(VmKat_Get_Connector_Value(2, 0, "dc"), 0);
    EXPECT_DOUBLE_EQ(VmKat_Get_Connector_Value(25, 0, "dc"), 0);
    // Built-in diameters.
    const double dowels[] = {6, 8, 10, 12, 16, 20, 24};
    ASSERT_EQ(VmKat_Get_Record_Count(29), 7);
    ASSERT_EQ(VmKat_Get_Record_Count(30), 8);
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(29, i), dowels[i]);
        EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(30, i), dowels[i]);
    }
    EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(30, 7), 30);
    EXPECT_EQ(VmKat_Get_Pin_Table(25), nullptr);
    EXPECT_EQ(VmKat_Get_Connector_Table(2), nullptr);
}

TEST_F(Catalogue_Queries, ChoiceListsShowLengthsAndDiametersInTheCLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.utf8");

    int count = -1;
    Area_Choice_Entry* lengths = VmKat_Build_Length_List(2, 1, 7, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(lengths[0].colour, 7);
    EXPECT_STREQ(lengths[0].text, "100 mm");
    EXPECT_STREQ(lengths[1].text, "120 mm");
    VmKat_Build_Length_List(2, 0, 7, &count);
    EXPECT_STREQ(lengths[0].text, " 40 mm");

    Area_Choice_Entry* first = VmKat_Build_Diameter_List_1(2, 3, &count);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(first[0].text, "  4.00 mm");
    EXPECT_STREQ(first[1].text, "  6.00 mm");
    EXPECT_EQ(first[2].colour, 3);
    Area_Choice_Entry* second = VmKat_Build_Diameter_List_2(30, 4, &count);
    ASSERT_EQ(count, 8);
    EXPECT_NE(first, second);
    EXPECT_STREQ(second[7].text, " 30.00 mm");
    EXPECT_EQ(second[7].colour, 4);
    // The first list is not touched by the second, nor by an empty kind.
    EXPECT_STREQ(first[1].text, "  6.00 mm");
    EXPECT_EQ(VmKat_Build_Diameter_List_1(25, 9, &count), first);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(first[0].text, "  4.00 mm");
    EXPECT_EQ(first[0].colour, 3);
    VmKat_Build_Length_List(2, 5, 9, &count);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(lengths[0].text, " 40 mm");

    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!german) GTEST_SKIP() << "locale de_DE.UTF-8 not installed (lists checked in C only)";
}

// ---- The shipped files --------------------------------------------------------------------

TEST_F(Catalogue_Files, TheShippedFilesAllLoad) {
    const std::string data = std::string(WT_SOURCE_DIR) + "/data";
    Set_CurOb_Privat_Datapath(data.c_str());
    for (const Pin_Family& f : Pin_Families) EXPECT_EQ(f.read(), 1) << f.file;
    for (const Connector_Family& c : Connector_Families()) EXPECT_EQ(c.read(), 1) << c.file;
    EXPECT_EQ(Message_Count(), 0) << Last_Message();

    // The nine families of the start-up hold sound records.
    for (int f = 0; f < 9; ++f) {
        const Pin_Family& fam = Pin_Families[f];
        SCOPED_TRACE(fam.file);
        const int n = VmKat_Get_Record_Count(fam.kind);
        EXPECT_GE(n, 3);
        double last_d = 0;
        for (int i = 0; i < n; ++i) {
            const double d = VmKat_Get_Diameter(fam.kind, i);
            EXPECT_GT(d, last_d) << "diameters ascend, record " << i;
            last_d = d;
            const VmKat_Pin_Record& r = Rec(fam.kind, i);
            EXPECT_GT(r.dk, d);
            if (r.d1 > 0) {
                EXPECT_LT(r.d1, d);
            }
            EXPECT_GE(r.n_l, 1);
            for (int j = 0; j < r.n_l; ++j) {
                if (j > 0) {
                    EXPECT_GT(r.lengths[j], r.lengths[j - 1]);
                }
                EXPECT_LE(r.l_ef[j], r.lengths[j]);
                if (fam.kind != 0) {
                    EXPECT_GT(r.l_ef[j], 0);
                }
            }
        }
        const std::string text = Kit_Read_File(data + "/" + fam.file);
        EXPECT_NE(text.find("# Typische Werte, keine vom Hersteller deklarierten Werte."), std::string::npos);
    }
    // Ranges the families cover.
    EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(0, 0), 2.5);
    EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(0, VmKat_Get_Record_Count(0) - 1), 6.0);
    EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(1, 0), 1.53);
    EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(2, 0), 3.5);
    EXPECT_DOUBLE_EQ(VmKat_Get_Diameter(2, VmKat_Get_Record_Count(2) - 1), 12.0);
    EXPECT_EQ(VmKat_Get_Pin_Table(15)->edition, 2);
}

// The connector files hold the EN 912 sizes: diameters ascending, the
// embedment depth that the connector's heights give, a bolt range that fits
// its hole, and F the area the connector takes from a member's cross-section
// besides the bolt hole: the ring's groove dc he (split ring, shear plate),
// the teeth that a section through the centre cuts, 2 t he (toothed
// plates), or the two cuts through the milled groove, (d2 - d3) he (the
// toothed rings C10 and C11).
TEST_F(Catalogue_Files, TheShippedConnectorFilesHoldTheEn912Sizes) {
    const std::string data = std::string(WT_SOURCE_DIR) + "/data";
    Set_CurOb_Privat_Datapath(data.c_str());
    enum Loss { Groove, Teeth, Milled };
    struct Family {
        int kind, edition;
        const char* thickness;  // subtracted from hc for he (null: none)
        double halves;          // 2: he counts on both sides
        const char* hole;       // the bolt passes through it (null: none)
        Loss loss;
    } families[] = {
        {25, 1, nullptr, 2, nullptr, Groove}, {26, 1, "t", 2, "d1", Teeth},  {27, 1, "t", 2, "d1", Teeth},
        {28, 1, "t", 2, "d1", Milled},        {31, 2, "t1", 1, "d1", Groove}, {32, 1, "t", 1, "d2", Teeth},
        {33, 1, "t", 1, "d1", Milled},
    };
    for (const Family& f : families) {
        const Connector_Family* fam = nullptr;
        for (const Connector_Family& c : Connector_Families())
            if (c.kind == f.kind && c.edition == f.edition) fam = &c;
        ASSERT_NE(fam, nullptr);
        SCOPED_TRACE(fam->file);
        ASSERT_EQ(fam->read(), 1);
        EXPECT_EQ(VmKat_Get_Connector_Table(f.kind)->edition, f.edition);
        const int n = VmKat_Get_Record_Count(f.kind);
        EXPECT_GE(n, 2);
        double last_dc = 0;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            auto v = [&](const char* key) { return VmKat_Get_Connector_Value(f.kind, i, key); };
            const double dc = VmKat_Get_Diameter(f.kind, i), he = v("he");
            EXPECT_EQ(dc, v("dc"));
            EXPECT_GT(dc, last_dc);
            last_dc = dc;
            EXPECT_GT(v("t"), 0.0);
            EXPECT_GT(he, 4.0);
            EXPECT_NEAR(he, (v("hc") - (f.thickness ? v(f.thickness) : 0.0)) / f.halves, 1e-9);
            EXPECT_GE(v("db_min"), 10.0);
            EXPECT_LE(v("db_min"), v("db_max"));
            EXPECT_LT(v("db_max"), f.hole ? v(f.hole) : dc / 2);
            const double loss = f.loss == Groove ? dc * he
                                : f.loss == Teeth ? 2 * v("t") * he
                                                  : (v("d2") - v("d3")) * he;
            EXPECT_GT(loss, 0.0);
            EXPECT_NEAR(v("F"), loss, 0.0501);  // rounded to 0.1 mm2
        }
        const std::string text = Kit_Read_File(data + "/" + fam->file);
        EXPECT_NE(text.find("# Typische Werte, keine vom Hersteller deklarierten Werte."), std::string::npos);
    }
    // The smallest and largest sizes an engineer looks for.
    EXPECT_EQ(VmKat_Get_Diameter(25, 0), 65.0);
    EXPECT_EQ(VmKat_Get_Diameter(25, VmKat_Get_Record_Count(25) - 1), 190.0);
    EXPECT_EQ(VmKat_Get_Diameter(26, 0), 50.0);
    EXPECT_EQ(VmKat_Get_Diameter(28, VmKat_Get_Record_Count(28) - 1), 115.0);
    EXPECT_EQ(Message_Count(), 0) << Last_Message();
}

// The nails and screws for steel plates: sizes as sold, each with its
// lengths ascending and a profiled or threaded length inside the length.
TEST_F(Catalogue_Files, TheShippedSteelPlateNailFilesHoldSoundRecords) {
    const std::string data = std::string(WT_SOURCE_DIR) + "/data";
    Set_CurOb_Privat_Datapath(data.c_str());
    ASSERT_EQ(VmKat_Read_Simpson_Cna_File(), 1);
    ASSERT_EQ(VmKat_Read_Simpson_Csa_File(), 1);
    for (int kind : {45, 46}) {
        SCOPED_TRACE(kind);
        const VmKat_Pin_Table* t = VmKat_Get_Pin_Table(kind);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->count, 2);
        EXPECT_EQ(t->records[0].d, 4.0);
        double last_d = 0;
        for (int i = 0; i < t->count; ++i) {
            const VmKat_Pin_Record& r = t->records[i];
            EXPECT_GT(r.d, last_d);
            last_d = r.d;
            EXPECT_GT(r.dk, 1.8 * r.d);
            if (kind == 46) {
                EXPECT_GT(r.d1, 0.0);
                EXPECT_LT(r.d1, r.ds);
                EXPECT_LT(r.ds, r.d);
            }
            EXPECT_GE(r.n_l, 3);
            for (int j = 0; j < r.n_l; ++j) {
                if (j > 0) {
                    EXPECT_GT(r.lengths[j], r.lengths[j - 1]);
                }
                EXPECT_GE(r.lengths[j], 25.0);
                EXPECT_GT(r.l_ef[j], 0.5 * r.lengths[j]);
                EXPECT_LT(r.l_ef[j], r.lengths[j]);
            }
        }
    }
    EXPECT_EQ(Message_Count(), 0) << Last_Message();
}

// The shipped staples: each crown at least 6 d (EN 1995-1-1, 8.4(3)), as
// staples of that wire are made (about 11 mm for wire of 1.5 to 1.9 mm,
// 12 mm for 2 mm), never a crown narrower than the rule allows.
TEST_F(Catalogue_Files, TheShippedStaplesHaveTheCrownOfTheirWire) {
    const std::string data = std::string(WT_SOURCE_DIR) + "/data";
    Set_CurOb_Privat_Datapath(data.c_str());
    ASSERT_EQ(VmKat_Read_Klammer_File(), 1);
    const VmKat_Pin_Table* t = VmKat_Get_Pin_Table(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->count, 4);
    for (int i = 0; i < t->count; ++i) {
        const VmKat_Pin_Record& r = t->records[i];
        SCOPED_TRACE(r.d);
        EXPECT_GE(r.dk, 6.0 * r.d - 1e-9);
        EXPECT_GE(r.dk, 10.5);
        EXPECT_LE(r.dk, 13.0);
    }
    // The row of 1.83 mm wire the default panel uses.
    EXPECT_DOUBLE_EQ(t->records[2].d, 1.83);
    EXPECT_DOUBLE_EQ(t->records[2].dk, 11.2);
    EXPECT_EQ(Message_Count(), 0) << Last_Message();
}

// ---- Truncated and garbled files ---------------------------------------------------------

TEST_F(Catalogue_Files, TruncatedAndGarbledFilesNeverBreakTheTables) {
    const std::string data = std::string(WT_SOURCE_DIR) + "/data/";
    std::mt19937 rng(4711);
    const char noise[] = {'\0', '\n', '\r', '\t', ' ', '#', '-', '+', '.', 'e', '9', '0', 'x', '\xFF'};
    auto check = [](int kind) {
        const VmKat_Pin_Table* t = VmKat_Get_Pin_Table(kind);
        ASSERT_GE(t->count, 0);
        ASSERT_LE(t->count, 30);
        for (int i = 0; i < t->count; ++i) {
            ASSERT_GE(t->records[i].n_l, 0);
            ASSERT_LE(t->records[i].n_l, 30);
            ASSERT_GT(t->records[i].d, 0);
        }
    };
    for (int f = 0; f < 9; ++f) {
        const Pin_Family& fam = Pin_Families[f];
        const std::string original = Kit_Read_File(data + fam.file);
        ASSERT_FALSE(original.empty()) << fam.file;
        for (size_t cut = 0; cut < original.size(); cut += 7) {
            VmKat_Forget_Catalogues();
            Write(fam.file, original.substr(0, cut));
            fam.read();
            check(fam.kind);
        }
        for (int round = 0; round < 120; ++round) {
            std::string bytes = original;
            const int edits = 1 + static_cast<int>(rng() % 6);
            for (int e = 0; e < edits; ++e) {
                const size_t at = rng() % bytes.size();
                switch (rng() % 3) {
                    case 0: bytes[at] = noise[rng() % sizeof noise]; break;
                    case 1: bytes.insert(at, std::string(1 + rng() % 600, noise[rng() % sizeof noise])); break;
                    default: bytes.erase(at, 1 + rng() % 40); break;
                }
            }
            VmKat_Forget_Catalogues();
            Write(fam.file, bytes);
            fam.read();
            check(fam.kind);
            int n = 0;
            int n_l = 0;
            VmKat_Build_Diameter_List_1(fam.kind, 1, &n);
            for (int i = 0; i < n; ++i) VmKat_Build_Length_List(fam.kind, i, 1, &n_l);
        }
    }
    // Connector files likewise.
    for (const Connector_Family& c : Connector_Families()) {
        std::string line;
        for (size_t k = 0; k < c.keys.size(); ++k) line += std::to_string(k + 1) + " ";
        const std::string original = std::to_string(c.edition) + "\n2\n" + line + "\n" + line + "\n";
        for (int round = 0; round < 100; ++round) {
            std::string bytes = original;
            bytes[rng() % bytes.size()] = noise[rng() % sizeof noise];
            bytes.resize(rng() % (bytes.size() + 1));
            VmKat_Forget_Catalogues();
            Write(c.file, bytes);
            c.read();
            ASSERT_LE(VmKat_Get_Record_Count(c.kind), 2);
        }
    }
}

}  // namespace

// ---- A value missing or doubled in a shipped file ------------------------------------------

namespace {

struct Word_Place {
    size_t begin, end;  // bytes of the word in the file
    int line;           // its line, from 1
    bool head;          // on the edition or the count line
    int word;           // its place in its line, from 0
};

// The value words of the lines that are no comment, in file order.
std::vector<Word_Place> Value_Words(const std::string& text) {
    std::vector<Word_Place> words;
    size_t at = 0;
    int line = 0;
    int data_lines = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        ++line;
        if (text[at] != '#') {
            ++data_lines;
            int w = 0;
            size_t i = at;
            while (i < end) {
                while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                const size_t b = i;
                while (i < end && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                if (i > b) words.push_back({b, i, line, data_lines <= 2, w++});
            }
        }
        at = end + 1;
    }
    return words;
}

// The file's records as the reader gave them: every value in its field.
std::vector<std::vector<double>> Table_Values(int kind, bool pin) {
    std::vector<std::vector<double>> rows;
    if (pin) {
        const VmKat_Pin_Table* t = VmKat_Get_Pin_Table(kind);
        for (int i = 0; i < t->count; ++i) {
            const VmKat_Pin_Record& r = t->records[i];
            std::vector<double> v = {r.d, r.d1, r.dk, r.ds, r.fak_lef, r.k, r.xLE100, r.xLE200, r.xGT200};
            for (int j = 0; j < r.n_l; ++j) {
                v.push_back(r.lengths[j]);
                v.push_back(r.l_ef[j]);
            }
            rows.push_back(v);
        }
    } else {
        const VmKat_Connector_Table* t = VmKat_Get_Connector_Table(kind);
        for (int i = 0; i < t->count; ++i) {
            const VmKat_Connector_Record& r = t->records[i];
            rows.push_back({r.dc, r.hc, r.he, r.t, r.r, r.t1, r.a1, r.a2, r.d1, r.d2, r.d3, r.d4, r.d5, r.h1,
                            r.h2, r.h3, r.db_min, r.db_max, r.F, double(r.code1), double(r.code2)});
        }
    }
    return rows;
}

}  // namespace

// Every value of every shipped catalogue file deleted in turn, and doubled
// in turn (the values after it shifted one place on), and every record line
// deleted and doubled: each read fails naming the file and the line of the
// fault (the edited line, or for a staple the second line after it), the
// damage query names the same, and a retry of the sound file reads it whole.
// The one edit a reader cannot see is a length deleted from a plain list of
// lengths (nails, wood screws, full-thread screws): the record then lists
// one length fewer and every other value stays in its field, which the
// test proves instead.
TEST_F(Catalogue_Files, AMissingOrShiftedValueOfAnyShippedFileIsNoticed) {
    const std::string data = std::string(WT_SOURCE_DIR) + "/data/";
    struct File {
        const char* name;
        Reader_Fn read;
        int kind;
        bool pin;
        int head;  // values before the lengths; 0: fixed rows
        bool plain_lengths;
    };
    const File files[] = {
        {"ec5_nagel.dat", VmKat_Read_Nagel_File, 0, true, 2, true},
        {"ec5_klammer.dat", VmKat_Read_Klammer_File, 1, true, 2, false},
        {"ec5_schraube.dat", VmKat_Read_Schraube_File, 2, true, 5, true},
        {"ec5_spax_s_tg.dat", VmKat_Read_Spax_S_Tg_File, 11, true, 5, false},
        {"ec5_spax_t_tg.dat", VmKat_Read_Spax_T_Tg_File, 12, true, 5, false},
        {"ec5_spax_s_vg.dat", VmKat_Read_Spax_S_Vg_File, 13, true, 7, true},
        {"ec5_assy_plus_vg_z.dat", VmKat_Read_Assy_Vg_Z_File, 14, true, 5, false},
        {"ec5_assy_plus_vg_s.dat", VmKat_Read_Assy_Vg_S_File, 15, true, 5, false},
        {"ec5_sondernagel.dat", VmKat_Read_Sondernagel_File, 16, true, 2, false},
        {"ec5_simpson_cna.dat", VmKat_Read_Simpson_Cna_File, 45, true, 2, false},
        {"ec5_simpson_csa.dat", VmKat_Read_Simpson_Csa_File, 46, true, 4, false},
        {"ec5_ringduebel_a1.dat", VmKat_Read_Ringduebel_A1_File, 25, false, 0, false},
        {"ec5_schduebel_c1.dat", VmKat_Read_Schduebel_C1_File, 26, false, 0, false},
        {"ec5_schduebel_c5.dat", VmKat_Read_Schduebel_C5_File, 27, false, 0, false},
        {"ec5_schduebel_c10.dat", VmKat_Read_Schduebel_C10_File, 28, false, 0, false},
        {"ec5_schduebel_B1.dat", VmKat_Read_Schduebel_B1_File, 31, false, 0, false},
        {"ec5_schduebel_c2.dat", VmKat_Read_Schduebel_C2_File, 32, false, 0, false},
        {"ec5_schduebel_c11.dat", VmKat_Read_Schduebel_C11_File, 33, false, 0, false},
    };
    int edits = 0;
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        const std::string original = Kit_Read_File(data + f.name);
        ASSERT_FALSE(original.empty());
        VmKat_Forget_Catalogues();
        Write(f.name, original);
        ASSERT_EQ(f.read(), 1);
        const auto sound = Table_Values(f.kind, f.pin);
        const bool staples = f.kind == 1;

        // Expects the read of the edited file to fail at the line (or the
        // next one), named in the query.
        auto expect_noticed = [&](const std::string& bytes, int line, const std::string& what, int last = 0) {
            SCOPED_TRACE(what);
            VmKat_Forget_Catalogues();
            Write(f.name, bytes);
            EXPECT_EQ(f.read(), 0);
            std::string path;
            int at = 0;
            EXPECT_EQ(VmKat_Damaged_Catalogue(&path, &at), 1);
            EXPECT_EQ(path, dir_ + "/" + f.name);
            if (last == 0) last = line + 1;
            EXPECT_TRUE(at >= line && at <= last) << "fault at line " << at << ", edit at " << line;
            ++edits;
        };
        const std::vector<Word_Place> words = Value_Words(original);
        for (const Word_Place& w : words) {
            const std::string value = original.substr(w.begin, w.end - w.begin);
            const std::string where = "line " + std::to_string(w.line) + " word " + std::to_string(w.word) + " (" + value + ")";
            const std::string deleted = original.substr(0, w.begin) + original.substr(w.end);
            const std::string doubled = original.substr(0, w.end) + " " + original.substr(w.begin);
            // A deleted length of a plain list: one length fewer, the rest
            // in their fields.
            const bool length_only = f.plain_lengths && !w.head && w.word >= f.head;
            if (length_only) {
                VmKat_Forget_Catalogues();
                Write(f.name, deleted);
                ASSERT_EQ(f.read(), 1) << where;
                auto got = Table_Values(f.kind, f.pin);
                auto expected = sound;
                // The record of this line: its index is its place among the
                // record lines (no record line is a comment).
                int record = -1;
                for (const Word_Place& o : words)
                    if (!o.head && o.word == 0 && o.line <= w.line) ++record;
                auto& row = expected[record];
                const size_t j = 9 + 2 * (w.word - f.head);
                row.erase(row.begin() + j, row.begin() + j + 2);
                EXPECT_EQ(got, expected) << where;
            } else {
                expect_noticed(deleted, w.line, "deleted " + where);
            }
            // The head lines read their first word: a doubled edition or
            // count stands beside itself and changes nothing.
            if (!w.head) expect_noticed(doubled, w.line, "doubled " + where);
        }
        // Whole record lines deleted and doubled.
        for (const Word_Place& w : words) {
            if (w.head || w.word != 0) continue;
            const size_t b = original.rfind('\n', w.begin) + 1;
            size_t e = original.find('\n', w.begin);
            e = e == std::string::npos ? original.size() : e + 1;
            const std::string where = "record line " + std::to_string(w.line);
            if (staples && (w.line % 2) != 0) continue;  // checked through the value edits
            // A deleted line: noticed where the file ends before its count
            // (a line after the last record line).
            const int last_line = Value_Words(original).back().line;
            expect_noticed(original.substr(0, b) + original.substr(e), w.line, "deleted " + where, last_line + 1);
            // A doubled line: noticed where the count is exceeded.
            VmKat_Forget_Catalogues();
            Write(f.name, original.substr(0, e) + original.substr(b, e - b) + original.substr(e));
            EXPECT_EQ(f.read(), 0) << "doubled " << where;
            std::string path;
            int at = 0;
            EXPECT_EQ(VmKat_Damaged_Catalogue(&path, &at), 1);
            EXPECT_GT(at, w.line);
            EXPECT_LE(at, last_line + 2);
        }
        // The sound file reads whole again and clears the damage.
        VmKat_Forget_Catalogues();
        Write(f.name, original);
        ASSERT_EQ(f.read(), 1);
        EXPECT_EQ(Table_Values(f.kind, f.pin), sound);
        EXPECT_EQ(VmKat_Damaged_Catalogue(nullptr, nullptr), 0);
    }
    EXPECT_GT(edits, 2000);
}

// A missing file is told, but is no damaged content: the query names only
// files read as damaged, and a sound read clears it.
TEST_F(Catalogue_Files, TheDamageQueryNamesOnlyDamagedContent) {
    EXPECT_EQ(VmKat_Read_Nagel_File(), 0);
    std::string path = "x";
    int line = 7;
    EXPECT_EQ(VmKat_Damaged_Catalogue(&path, &line), 0);
    EXPECT_EQ(path, "");
    EXPECT_EQ(line, 0);
    Write_File("ec5_klammer.dat", 1, 1, "1.53 11.2 35 40\n18\n");
    EXPECT_EQ(VmKat_Read_Klammer_File(), 0);
    EXPECT_EQ(VmKat_Damaged_Catalogue(&path, &line), 1);
    EXPECT_EQ(path, dir_ + "/ec5_klammer.dat");
    EXPECT_EQ(line, 4);
    Write_File("ec5_klammer.dat", 1, 1, "1.53 11.2 35 40\n18 20\n");
    EXPECT_EQ(VmKat_Read_Klammer_File(), 1);
    EXPECT_EQ(VmKat_Damaged_Catalogue(&path, &line), 0);
}
