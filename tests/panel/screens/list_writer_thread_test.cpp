// The list's writer thread of a streamed preview, seen from outside: its
// priority as the system holds it (/proc) while the screen waits for page 1
// and after, and the run's fields it owns, which no other thread may write
// while it runs.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "kit/files.h"
#include "output/olipdf.h"
#include "panel/analysis.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "platform/envstdio.h"
#include "tests/panel/full_design_table.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

// Holds the first thread other than the test's that writes through the
// stdio table once armed (the list's writer writes every line through
// it), until released: a writer held in the middle of its list.
struct Write_Gate {
    std::mutex mutex;
    std::condition_variable changed;
    std::thread::id free_thread;  // never held (the test's)
    bool armed = false;
    bool held = false;
    pid_t held_tid = 0;
};
Write_Gate Gate;

void Pass_Gate() {
    std::unique_lock<std::mutex> lock(Gate.mutex);
    if (!Gate.armed || Gate.held || std::this_thread::get_id() == Gate.free_thread) return;
    Gate.held = true;
    Gate.held_tid = gettid();
    Gate.changed.notify_all();
    Gate.changed.wait(lock, [] { return !Gate.armed; });
}

int Gated_Fprintf(FILE* file, const char* format, ...) {
    Pass_Gate();
    va_list args;
    va_start(args, format);
    const int result = std::vfprintf(file, format, args);
    va_end(args);
    return result;
}

// The nice value of a thread of this process as the system holds it (the
// 19th field of its stat line); 99 when it cannot be read.
int Nice_Of(pid_t tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(in, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 99;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // Fields 3 (state) to 19 (nice).
    for (int k = 3; k <= 19 && fields >> field; ++k)
        if (k == 19) return std::stoi(field);
    return 99;
}

class List_Writer_Thread : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s",
                      "W1_03.oli");
        std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
        Panel_Data.print_settings.print_options = 0;
        // A long list (two full groups of combinations): the writer is far
        // from its end when the screen has its front.
        Fill_Full_Design_Table(Panel_Data, {0, 1, 2, 3, 4, 0});
        for (int g = 2; g < PANEL_GROUPS; ++g) Panel_Data.design_table.groups[g].used = 0;
        table_ = *RWB_Default_Stdio_Table();
        table_.Fprintf = Gated_Fprintf;
        Gate.free_thread = std::this_thread::get_id();
    }
    void TearDown() override {
        Release();
        Output_Preview_Written();
        RWBSetStdioFctPtr(RWB_Default_Stdio_Table());
    }
    // Waits (10 s at most) until the writer is held; its thread id, 0 when
    // it was not held.
    pid_t Hold_Writer() {
        std::unique_lock<std::mutex> lock(Gate.mutex);
        Gate.armed = true;
        Gate.held = false;
        Gate.changed.wait_for(lock, std::chrono::seconds(10), [] { return Gate.held; });
        return Gate.held ? Gate.held_tid : 0;
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(Gate.mutex);
            Gate.armed = false;
        }
        Gate.changed.notify_all();
    }
    // Ends a streamed preview nobody read: its writer joined, its staged
    // files removed.
    void Abandon(Oli_Preview& preview) {
        Release();
        Output_Preview_Written();
        Oli_Render_Report report;
        if (preview.finish) Kit_Stderr_Of([&] { preview.finish(false, report); });
    }
    RWB_Stdio_Table table_;
    panel_test::Project_Directory directory_;
};

// The screen waits for the writer's bytes until page 1 is read: the writer
// runs at the screen's priority until then (held in the middle of its
// chapters, after the front was handed over), and five steps below it from
// the moment the viewer says page 1 is read, while it writes on; the
// screen's own thread stays where it was.
TEST_F(List_Writer_Thread, RunsAtTheScreensPriorityUntilPageOneIsReadThenBelowIt) {
    errno = 0;
    const int screen = getpriority(PRIO_PROCESS, 0);
    ASSERT_EQ(errno, 0);
    if (screen > 14) GTEST_SKIP() << "nice " << screen << ": no room for a thread five steps below it";
    ASSERT_EQ(RWBSetStdioFctPtr(&table_), 1);
    Oli_Preview preview;
    ASSERT_EQ(Stream_Output_Preview(Test_Run(), &preview), 0);
    const pid_t writer = Hold_Writer();
    ASSERT_NE(writer, 0) << "the writer ended before it could be held";
    ASSERT_NE(writer, gettid());
    EXPECT_EQ(Nice_Of(writer), screen) << "the screen waits for page 1's bytes";
    ASSERT_TRUE(preview.page_one_read);
    preview.page_one_read();
    EXPECT_EQ(Nice_Of(writer), screen + 5);
    EXPECT_EQ(Nice_Of(gettid()), screen);
    // Said twice, it stays five below (not ten).
    preview.page_one_read();
    EXPECT_EQ(Nice_Of(writer), screen + 5);
    Abandon(preview);
    // After the writer ended, a late word touches no thread.
    preview.page_one_read();
    EXPECT_EQ(Nice_Of(gettid()), screen);
}

// While the writer owns the run, the screen's thread may not write what
// it owns or reads: an analysis, a read of the project file or a reset of
// the run on the screen's thread ends the program with a message naming
// the fields; the lock's look (the screen's own fields) may run. Once the
// writer is joined, the run is the screen's again.
TEST_F(List_Writer_Thread, NoOtherThreadWritesTheRunWhileTheWriterOwnsIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        void (*write)();
        const char* fields;
    };
    const Case cases[] = {
        {"Analyse", [] { Analyse_Panel(Test_Run()); }, "die Analyse"},
        {"Projektdatei lesen", [] { Read_Data_File(Test_Run()); }, "das Panel und die Projektdatei"},
        {"Projektdatei sichern", [] { Write_Data_File(Test_Run(), 0); }, "die Projektdatei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                Oli_Preview preview;
                if (Stream_Output_Preview(Test_Run(), &preview) == 0) c.write();
                // Not reached when the check holds; otherwise no death.
                Output_Preview_Written();
                std::exit(0);
            },
            std::string("Interner Fehler: ") + c.fields);
    }
    // The real paths: the lock's news between the viewer's events while the
    // writer runs, an analysis after it was joined.
    Oli_Preview preview;
    ASSERT_EQ(Stream_Output_Preview(Test_Run(), &preview), 0);
    EXPECT_FALSE(Tell_Project_Lock_News(Test_Run()));
    Abandon(preview);
    EXPECT_EQ(Analyse_Panel(Test_Run()), 0);
}

}  // namespace
