// The named data-set store file: listing by kind, storing with the
// overwrite question, renaming, deleting, reading a record back, the
// atomic rewrite with its failures, CR LF lines, and damaged store files.
#include "support/psc_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kit/environment.h"
#include "kit/files.h"
#include "platform/curob.h"
#include "platform/presenter.h"
#include "platform/tempfile.h"

namespace {

// The caller's record: a text body of lines.
struct Body {
    std::string text;
};
int write_calls = 0;
bool write_fails = false;

int Write_Body(FILE* file, void* record) {
    ++write_calls;
    if (!file) return 0;
    std::fputs("1\n", file);
    std::fputs(static_cast<Body*>(record)->text.c_str(), file);
    return write_fails ? 0 : 1;
}

int Read_Body(FILE* file, void* record) {
    if (!file) return 0;
    std::string s;
    int c;
    while ((c = std::fgetc(file)) != EOF) s += static_cast<char>(c);
    static_cast<Body*>(record)->text = s;
    return 1;
}

std::string Record(const std::string& kind, const std::string& name, unsigned long time,
                   const std::string& body) {
    return "##### " + kind + "\r\n~~~~~ " + name + "\r\n~~~~~ " + std::to_string(time) + "\r\n" +
           body + "\r\n";
}

class PscStore : public testing::Test {
protected:
    void SetUp() override {
        Set_CurOb_Programstring("WANDTAFEL");
        write_calls = 0;
        write_fails = false;
        Psc_Set_Caller(&body, Read_Body, Write_Body);
        Wt_Load_Event_Script_Text("", "leer");
    }
    int Find(const char* name) {
        for (int i = 0; i < Psc_Count(); ++i)
            if (std::strcmp(Psc_Entry(i)->name, name) == 0) return i;
        return -1;
    }
    const Kit_Env_Dir zozu{"ZOZU"};
    const std::string dir = zozu.Path(), store = zozu.File("WANDTAFEL.PSC");
    Body body;
};

const std::string kOther = Record("LASTSCHEMA", "Dach", 1700000000, "7\r\n1.5 2.5\r\n");

TEST_F(PscStore, StoringKeepsTheOtherKindByteForByteAndWritesCrLf) {
    const std::string old = Record("HOLZWERKSTOFF", "OSB 3", 1600000000, "1\r\nOSB\r\n") + kOther;
    Kit_Write_File(store, old);
    ASSERT_EQ(Psc_List("HOLZWERKSTOFF"), 2);
    EXPECT_EQ(Psc_Entry(0)->state, PSC_LIVE);
    EXPECT_EQ(Psc_Entry(1)->state, PSC_OTHER);
    EXPECT_EQ(Psc_Entry(1)->offset, static_cast<long>(old.size() - kOther.size()));
    body.text = "Spanplatte\n12.5 600\n";
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(Psc_Ask_Name("HOLZWERKSTOFF", "  P5 Platte  "), 1);
    const std::string now = Kit_Read_File(store);
    ASSERT_EQ(now.compare(0, old.size(), old), 0) << now;
    const std::string added = now.substr(old.size());
    EXPECT_EQ(added.rfind("##### HOLZWERKSTOFF\r\n~~~~~ P5 Platte\r\n~~~~~ ", 0), 0u) << added;
    const unsigned long saved = std::strtoul(added.c_str() + 44, nullptr, 10);
    EXPECT_GE(saved, static_cast<unsigned long>(before));
    EXPECT_NE(added.find("\r\n1\r\nSpanplatte\r\n12.5 600\r\n\r\n"), std::string::npos) << added;
    EXPECT_EQ(added.find("\n\n"), std::string::npos);  // every line end is CR LF
    // The list was read anew; the record reads back with LF line ends.
    ASSERT_EQ(Psc_Count(), 3);
    Psc_Select(Find("P5 Platte"));
    body.text.clear();
    EXPECT_EQ(Psc_Read_Record(), 1);
    EXPECT_EQ(body.text, "1\nSpanplatte\n12.5 600\n\n");
    // No temporary file is left.
    EXPECT_NE(access((store.substr(0, store.size() - 1) + "~").c_str(), F_OK), 0);
}

TEST_F(PscStore, AnExistingNameIsOverwrittenOnlyAfterYes) {
    const std::string old = Record("HOLZWERKSTOFF", "OSB 3", 1600000000, "1\r\nalt\r\n") + kOther;
    Kit_Write_File(store, old);
    Psc_List("HOLZWERKSTOFF");
    body.text = "neu\n";
    Wt_Load_Event_Script_Text("answer no\n", "nein");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Psc_Ask_Name("HOLZWERKSTOFF", "OSB 3"), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("existiert bereits!"), std::string::npos) << said;
    EXPECT_EQ(Kit_Read_File(store), old);
    EXPECT_EQ(write_calls, 0);

    Wt_Load_Event_Script_Text("answer yes\n", "ja");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Psc_Ask_Name("HOLZWERKSTOFF", "OSB 3"), 1);
    testing::internal::GetCapturedStderr();
    const std::string now = Kit_Read_File(store);
    EXPECT_EQ(now.find("alt"), std::string::npos);
    EXPECT_EQ(now.rfind(kOther, 0), 0u) << now;  // the old record is gone, the new one last
    EXPECT_NE(now.find("~~~~~ OSB 3\r\n", kOther.size()), std::string::npos);
    EXPECT_EQ(Psc_Count(), 2);
}

TEST_F(PscStore, ABlankNameIsRefusedWithTheMessage) {
    Psc_List("HOLZWERKSTOFF");
    for (const char* name : std::initializer_list<const char*>{"", "    ", nullptr}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Psc_Ask_Name("HOLZWERKSTOFF", name), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Bitte geben Sie einen lesbaren Namen"), std::string::npos) << said;
    }
    EXPECT_NE(access(store.c_str(), F_OK), 0);
    EXPECT_EQ(write_calls, 0);
}

TEST_F(PscStore, RenameKeepsBodyAndTimeAndDeleteDropsTheRecord) {
    Kit_Write_File(store, Record("HOLZWERKSTOFF", "A", 1600000000, "1\r\nerster\r\n") + kOther +
                   Record("HOLZWERKSTOFF", "B", 1600000100, "1\r\nzweiter\r\n") +
                   Record("HOLZWERKSTOFF", "C", 1600000200, "1\r\ndritter\r\n"));
    ASSERT_EQ(Psc_List("HOLZWERKSTOFF"), 4);
    EXPECT_EQ(Psc_Rename_Entry(Find("B"), "   "), 0);
    EXPECT_EQ(Psc_Unsaved(), 0);
    EXPECT_EQ(Psc_Rename_Entry(Find("B"), "  Beta  "), 1);
    EXPECT_EQ(Psc_Unsaved(), 1);
    // Deleting the last live entry selects the one before it.
    Psc_Select(Find("C"));
    Psc_Delete_Entry(Find("C"));
    EXPECT_EQ(Psc_Selected(), Find("Beta"));
    // Deleting the first selects the next one.
    Psc_Select(Find("A"));
    Psc_Delete_Entry(Find("A"));
    EXPECT_EQ(Psc_Selected(), Find("Beta"));
    ASSERT_EQ(Psc_Rewrite_File("HOLZWERKSTOFF", nullptr), 0);
    EXPECT_EQ(write_calls, 0);
    EXPECT_EQ(Kit_Read_File(store),
              kOther + Record("HOLZWERKSTOFF", "Beta", 1600000100, "1\r\nzweiter\r\n"));
    EXPECT_EQ(Psc_Unsaved(), 0);
}

TEST_F(PscStore, AFailedWriteIsReportedAndLosesNothing) {
    const std::string old = Record("HOLZWERKSTOFF", "A", 1600000000, "1\r\nerster\r\n") + kOther;
    Kit_Write_File(store, old);
    const std::string temp = store.substr(0, store.size() - 1) + "~";
    struct Case {
        const char* name;
        bool temp_blocked;  // the temporary name is taken by a directory
        bool writer_fails;
    };
    for (const Case& c : {Case{"temporary file", true, false}, Case{"body writer", false, true}}) {
        SCOPED_TRACE(c.name);
        Psc_List("HOLZWERKSTOFF");
        if (c.temp_blocked) {
            ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
        }
        write_fails = c.writer_fails;
        testing::internal::CaptureStderr();
        EXPECT_NE(Psc_Rewrite_File("HOLZWERKSTOFF", "Neu"), 0);
        EXPECT_EQ(Psc_Ask_Name("HOLZWERKSTOFF", "Neu"), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("bleib"), std::string::npos) << said;
        // The reason where the system gave one: a directory takes the name.
        if (c.temp_blocked) {
            EXPECT_NE(said.find(": An der Stelle der Datei steht ein Verzeichnis"), std::string::npos) << said;
        }
        EXPECT_EQ(Kit_Read_File(store), old);
        if (c.temp_blocked) rmdir(temp.c_str());
        EXPECT_NE(access(temp.c_str(), F_OK), 0);
    }
    // A read-only file system at the rename: its reason, in German.
    write_fails = false;
    Psc_List("HOLZWERKSTOFF");
    Wt_Set_Fault_Hook([](const char* call) { return std::strcmp(call, "rename") == 0 ? EROFS : 0; });
    testing::internal::CaptureStderr();
    EXPECT_NE(Psc_Rewrite_File("HOLZWERKSTOFF", "Neu"), 0);
    std::string said = testing::internal::GetCapturedStderr();
    Wt_Set_Fault_Hook(nullptr);
    EXPECT_NE(said.find(store + ": Das Dateisystem ist nur lesbar"), std::string::npos) << said;
    EXPECT_EQ(Kit_Read_File(store), old);
    // Without ZOZU there is no store: reported, nothing written.
    unsetenv("ZOZU");
    EXPECT_EQ(Psc_Store_Path(), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Psc_Rewrite_File("HOLZWERKSTOFF", "Neu"), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Psc_List("HOLZWERKSTOFF"), 0);
}

TEST_F(PscStore, LfStoresAndLinesBeforeTheFirstRecordAreKept) {
    // A store written with LF line ends (moved from another system) and a
    // line before the first record.
    const std::string old = "Kopfzeile\n##### HOLZWERKSTOFF\n~~~~~ A\n~~~~~ 5\n1\nerster\n\n";
    Kit_Write_File(store, old);
    ASSERT_EQ(Psc_List("HOLZWERKSTOFF"), 1);
    EXPECT_EQ(Psc_Entry(0)->offset, 10);
    Psc_Select(0);
    EXPECT_EQ(Psc_Read_Record(), 1);
    EXPECT_EQ(body.text, "1\nerster\n\n");
    body.text = "x\n";
    ASSERT_EQ(Psc_Ask_Name("HOLZWERKSTOFF", "B"), 1);
    EXPECT_EQ(Kit_Read_File(store).rfind(old, 0), 0u);
}

// Lines are read in pieces of 499 bytes, each piece a line of its own; the
// CRs before a line end are dropped however many there are.
TEST_F(PscStore, HeadLinesAndLongLinesReadAsTheyAlwaysDid) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;  // the listed records' names
        bool damaged;
    } cases[] = {
        {"CRs and blank lines", "\n\r\n##### HOLZWERKSTOFF\r\r\n~~~~~ A\r\r\n~~~~~ 5\r\n1\r\n\r\n", {"A"}, false},
        {"a name beyond 499 bytes leaves its time line unread",
         "##### HOLZWERKSTOFF\n~~~~~ " + std::string(600, 'n') + "\n~~~~~ 5\n1\n\n", {}, true},
        {"a head behind 499 bytes of a body line",
         Record("HOLZWERKSTOFF", "A", 5, "1\r\n" + std::string(499, 'x') + "##### HOLZWERKSTOFF\r\n~~~~~ B\r\n~~~~~ 6\r\n"),
         {"A", "B"}, true},  // A then ends inside a line: not whole
        {"a time line without digits", "##### HOLZWERKSTOFF\n~~~~~ A\n~~~~~ x5\n1\n\n", {}, true},
        {"a last line without its end", "##### HOLZWERKSTOFF\n~~~~~ A\n~~~~~ 5", {"A"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Kit_Write_File(store, c.bytes);
        testing::internal::CaptureStderr();
        const int count = Psc_List("HOLZWERKSTOFF");
        const std::string said = testing::internal::GetCapturedStderr();
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(Psc_Entry(i)->name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(said.find("Datensatzdatei") != std::string::npos, c.damaged) << said;
    }
}

TEST_F(PscStore, SavingTimeIsShownInLocalTimeWithItsWeekday) {
    {
        const Kit_Env utc("TZ", "UTC");
        tzset();
        char text[80];
        Psc_Format_Time(0, text, sizeof text);
        EXPECT_STREQ(text, "gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr");
        Psc_Format_Time(1700000000, text, sizeof text);  // 2023-11-14 22:13 UTC
        EXPECT_STREQ(text, "gespeichert am Dienstag, 14. 11. 2023 22:13 Uhr");
    }
    tzset();
}

TEST_F(PscStore, DamagedStoresAreListedUpToWhatIsWholeAndNotWritten) {
    const std::string whole = Record("HOLZWERKSTOFF", "A", 1600000000, "1\r\nerster\r\n") + kOther +
                              Record("HOLZWERKSTOFF", "B", 1600000100, "1\r\nzweiter\r\n");
    // Cut inside the last record: A is offered, the rest is kept.
    const std::string cut = whole.substr(0, whole.size() - 8);
    Kit_Write_File(store, cut);
    testing::internal::CaptureStderr();
    Psc_List("HOLZWERKSTOFF");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Datensatzdatei"), std::string::npos) << said;
    EXPECT_EQ(Find("A") >= 0 && Psc_Entry(Find("A"))->state == PSC_LIVE, true);
    ASSERT_GE(Find("B"), 0);
    EXPECT_EQ(Psc_Entry(Find("B"))->state, PSC_OTHER);
    EXPECT_EQ(Kit_Read_File(store), cut);  // listing writes nothing
    // Storing keeps the damaged record's bytes and starts the new one on a line of its own.
    body.text = "neu\n";
    testing::internal::CaptureStderr();
    ASSERT_EQ(Psc_Ask_Name("HOLZWERKSTOFF", "C"), 1);
    testing::internal::GetCapturedStderr();
    const std::string now = Kit_Read_File(store);
    EXPECT_EQ(now.rfind(cut + "\r\n##### HOLZWERKSTOFF\r\n~~~~~ C\r\n", 0), 0u) << now;

    // Truncated and garbled stores at every length: no crash, nothing written.
    std::mt19937 random(18);
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        for (int garble = 0; garble < 2; ++garble) {
            std::string bytes = whole.substr(0, n);
            if (garble && !bytes.empty())
                for (int k = 0; k < 3; ++k) bytes[random() % bytes.size()] = static_cast<char>(random());
            Kit_Write_File(store, bytes);
            testing::internal::CaptureStderr();
            const int count = Psc_List("HOLZWERKSTOFF");
            for (int i = 0; i < count; ++i) {
                if (Psc_Entry(i)->state != PSC_LIVE) continue;
                Psc_Select(i);
                Psc_Read_Record();
            }
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(Kit_Read_File(store), bytes);
        }
    }
}

}  // namespace

namespace {

int Read_Damaged_Body(FILE*, void*) {
    Psc_Body_Fault(2, "3 Werte erwartet, 2 gefunden");
    Psc_Body_Fault(1, "nur der erste Fehler zählt");
    return 0;
}

}  // namespace

// A body its reader finds damaged is told with the store's name, the line
// in the store and the reason; the record is not taken.
TEST_F(PscStore, ADamagedBodyIsToldWithTheLineInTheStore) {
    // kOther: three head lines, two body lines and the closing empty line
    // (lines 1 to 6); the record after it has its head on lines 7 to 9, so
    // the second line of its body is line 11 of the store.
    Kit_Write_File(store, kOther + Record("HOLZWERKSTOFF", "OSB", 1600000000, "1\r\nOSB"));
    Kit_Stderr_Of([] { Psc_List("HOLZWERKSTOFF"); });
    const int osb = Find("OSB");
    ASSERT_GE(osb, 0);
    Psc_Select(osb);
    Psc_Set_Caller(&body, Read_Damaged_Body, Write_Body);
    int read = -1;
    const std::string said = Kit_Stderr_Of([&] { read = Psc_Read_Record(); });
    EXPECT_EQ(read, 0);
    EXPECT_NE(said.find(store + ", Zeile 11: 3 Werte erwartet, 2 gefunden"), std::string::npos) << said;
    EXPECT_NE(said.find("OSB"), std::string::npos) << said;
    // A reader that fails without a fault noted tells nothing more.
    Psc_Set_Caller(&body, [](FILE*, void*) { return 0; }, Write_Body);
    EXPECT_EQ(Kit_Stderr_Of([&] { read = Psc_Read_Record(); }), "");
    EXPECT_EQ(read, 0);
}
