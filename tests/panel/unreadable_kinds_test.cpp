// Every reader of a data file takes a regular file of bounded size only:
// a FIFO without a writer, a link to a device without end, a directory and
// a file beyond the largest size are each a prompt failed read with a
// message, and none of them is waited on. Each reader kind meets each of
// these under the name it reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "annex/nad_current.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmdat.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "output/olipdf.h"
#include "output/olipicture.h"
#include "panel/output_set.h"
#include "panel_fixture.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/verdict.h"
#include "platform/curob.h"
#include "support/datbak.h"
#include "support/psc_store.h"
#include "support/textread.h"
#include "support/util.h"
#include "tests/panel/test_run.h"

namespace {

enum Kind { FIFO, ZERO_LINK, DIRECTORY, OVERSIZED };
const struct {
    Kind kind;
    const char* name;
} kKinds[] = {
    {FIFO, "FIFO ohne Schreiber"},
    {ZERO_LINK, "Verweis auf /dev/zero"},
    {DIRECTORY, "Verzeichnis"},
    {OVERSIZED, "Datei über der Größengrenze"},
};

// Puts the kind under the path (nothing may stand there yet).
void Make(Kind kind, const std::string& path) {
    switch (kind) {
    case FIFO:
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
        break;
    case ZERO_LINK:
        ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0) << path;
        break;
    case DIRECTORY:
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
        break;
    case OVERSIZED: {
        // One byte beyond the largest text file, sparse: no disk is used.
        Kit_Write_File(path, "1\n");
        ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(TEXT_FILE_MAX_BYTES) + 1), 0) << path;
        break;
    }
    }
}

void Unmake(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) rmdir(path.c_str());
    else unlink(path.c_str());
}

// Bytes of the file as it stands now (to see that nothing replaced it).
long long Size_Of(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// A reader that would wait on one of the kinds holds the test program: the
// alarm ends it then, so that the hang shows as a failed run instead of a
// harness that never returns. No time is asserted.
class Unreadable_Kinds : public ::testing::Test {
protected:
    void SetUp() override { alarm(120); }
    void TearDown() override { alarm(0); }
};

TEST_F(Unreadable_Kinds, TheProjectFileIsADamagedReadNamedWithItsReason) {
    panel_test::Project_Directory dir;
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.name);
        Make(k.kind, Test_Run().identity.project_file_path);
        Test_Run().project_file.damaged = 0;
        const std::string said = Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
        EXPECT_EQ(Test_Run().project_file.damaged, 1);
        EXPECT_EQ(Test_Run().project_file.empty, 0);
        EXPECT_NE(said.find(Test_Run().identity.project_file_path), std::string::npos) << said;
        // No analysis result of such a read is a verdict.
        EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_DAMAGED);
        Unmake(Test_Run().identity.project_file_path);
        Test_Run().project_file.damaged = 0;
    }
    Set_Panel_Defaults(Panel_Data);
    // A missing file stays a new project, no damage.
    Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
    EXPECT_EQ(Test_Run().project_file.damaged, 0);
}

TEST_F(Unreadable_Kinds, ACatalogueFileIsDamagedAsAWholeAndGivesNoVerdict) {
    Kit_Scratch data("unreadable_catalogue");
    Set_CurOb_Privat_Datapath(data.path().c_str());
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.name);
        VmKat_Forget_Catalogues();
        const std::string path = data.File("ec5_nagel.dat");
        Make(k.kind, path);
        int read = -1;
        const std::string said = Kit_Stderr_Of([&] { read = VmKat_Read_Nagel_File(); });
        EXPECT_EQ(read, 0);
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find("nicht lesbar"), std::string::npos) << said;
        std::string damaged;
        int line = -1;
        EXPECT_EQ(VmKat_Damaged_Catalogue(&damaged, &line), 1);
        EXPECT_EQ(damaged, path);
        EXPECT_EQ(line, 0);
        EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
        EXPECT_EQ(std::string(Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_CATALOGUE_DAMAGED)),
                  "Kein Nachweis: Katalogdatei ec5_nagel.dat nicht lesbar");
        EXPECT_EQ(Panel_Verdict_Words_Allowed(Test_Run()), 0);
        Unmake(path);
    }
    // A missing catalogue is no damage.
    VmKat_Forget_Catalogues();
    Kit_Stderr_Of([] { VmKat_Read_Nagel_File(); });
    EXPECT_EQ(VmKat_Damaged_Catalogue(nullptr, nullptr), 0);
    VmKat_Forget_Catalogues();
    Set_CurOb_Privat_Datapath(nullptr);
}

TEST_F(Unreadable_Kinds, TheWindAndSnowValuesDamageTheAnnexInForce) {
    Kit_Installation installation;
    const std::string values = installation.Data() + "/NAD/WUSL-Tabs.val";
    const std::string good = Kit_Read_File(values);
    ASSERT_FALSE(good.empty());
    NAD_EC5_Params* const kept = Vm_Annex_EC5;
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.name);
        Unmake(values);
        Make(k.kind, values);
        NAD_Set_Current_Name(nullptr);
        NAD_Set_Current_Name("Deutschland");
        const std::string said = Kit_Stderr_Of([] { NAD_Build_List(); NAD_Activate(); });
        EXPECT_NE(said.find("WUSL-Tabs.val"), std::string::npos) << said;
        EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 1);
        Vm_Annex_EC5 = NAD_Get_EC5();
        EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_ANNEX_DAMAGED);
        EXPECT_NE(std::string(Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_ANNEX_DAMAGED)).find("NAD/WUSL-Tabs.val"),
                  std::string::npos);
        Vm_Annex_EC5 = kept;
    }
    Unmake(values);
    Kit_Write_File(values, good);
    Kit_Stderr_Of([] { NAD_Activate(); });
    EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 0);
}

TEST_F(Unreadable_Kinds, TheDataSetStoreIsToldAndNeverReplaced) {
    Set_CurOb_Programstring("WANDTAFEL");
    const Kit_Env_Dir zozu("ZOZU");
    const std::string store = zozu.File("WANDTAFEL.PSC");
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.name);
        Make(k.kind, store);
        const long long size = Size_Of(store);
        int listed = -1;
        std::string said = Kit_Stderr_Of([&] { listed = Psc_List("HOLZWERKSTOFF"); });
        EXPECT_EQ(listed, 0);
        EXPECT_NE(said.find(store), std::string::npos) << said;
        // Storing a record would replace what stands there: refused.
        int rewritten = -1;
        said = Kit_Stderr_Of([&] { rewritten = Psc_Rewrite_File("HOLZWERKSTOFF", "OSB"); });
        EXPECT_EQ(rewritten, 1);
        EXPECT_NE(said.find("bleiben unver"), std::string::npos) << said;
        EXPECT_EQ(Size_Of(store), size);
        Unmake(store);
    }
}

int Read_Nothing(FILE*, const char*) { return 0; }

TEST_F(Unreadable_Kinds, MarkersBackupsAndReplacedFilesAreFailedReads) {
    Kit_Scratch dir("unreadable_files");
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.name);
        // The output set's marker: damaged, nothing renamed.
        const std::string marker = dir.File("liste.oli.satz");
        Make(k.kind, marker);
        EXPECT_EQ(Output_Set_Recover(marker, {dir.File("liste.oli")}), OUTPUT_SET_DAMAGED);
        Unmake(marker);
        // A backup read through its callback: not opened.
        const std::string backup = dir.File("W1_03.bak");
        Make(k.kind, backup);
        EXPECT_EQ(Backup_Read_File(Read_Nothing, backup.c_str()), 1);
        // A text replaced in a file: not read, left as it stands.
        const long long size = Size_Of(backup);
        EXPECT_EQ(Util_Replace_In_File(backup.c_str(), "1", "2"), 0);
        EXPECT_EQ(Size_Of(backup), size);
        Unmake(backup);
    }
}

TEST_F(Unreadable_Kinds, AnOutputPictureIsNotLoaded) {
    Kit_Scratch dir("unreadable_pictures");
    Oli_Set_Picture_Directory(dir.path().c_str());
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.name);
        const std::string path = dir.File("bild.vec");
        Make(k.kind, path);
        Oli_Vector_Picture picture;
        EXPECT_FALSE(Oli_Load_Vector_Picture("bild.vec", &picture));
        Unmake(path);
    }
    Oli_Set_Picture_Directory(nullptr);
}

// The output list the viewer and the PDF read, opened whole or page by page.
TEST_F(Unreadable_Kinds, AnOutputListIsAFailedReadSaidInTheReport) {
    Kit_Scratch dir("unreadable_list");
    const std::string path = dir.File("W1_01.oli");
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.name);
        Make(k.kind, path);
        for (bool stepwise : {false, true}) {
            Oli_Render_Report report;
            Oli_Printout* printout = stepwise ? Oli_Printout_Open(path.c_str(), {}, &report)
                                              : Oli_Printout_Read(path.c_str(), {}, &report);
            EXPECT_EQ(printout, nullptr);
            if (printout) Oli_Printout_Free(printout);
            EXPECT_EQ(report.code, OLI_READ_FILE);
            EXPECT_NE(report.message.find("Die Ausgabeliste kann nicht gelesen werden"), std::string::npos)
                << report.message;
        }
        Unmake(path);
    }
}

}  // namespace
