// The output set put in place through its marker: a run killed at any step
// of the commit leaves, after the next start's recovery, either the whole
// old set or the whole new one, never a mix; a marker that is damaged is
// refused without renaming anything.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kit/files.h"
#include "panel/output_set.h"
#include "platform/tempfile.h"
#include "support/atomfile.h"

namespace {

// The files of a set as the panel names them.
const std::vector<std::string> NAMES = {"W101.SPF", "W102.SPF", "W1_01.pdf", "W1_01.oli"};

class Output_Set_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        // The set's directory inside a scratch directory of the test's own:
        // what a marker names outside the set ("../x") is the test's too,
        // whatever else lies in the system's temporary directory.
        ASSERT_FALSE(scratch_.path().empty());
        dir_ = scratch_.Dir("satz");
        for (const std::string& n : NAMES) targets_.push_back(dir_ + "/" + n);
        marker_ = Output_Set_Marker_Path(dir_ + "/W1_01.oli");
    }
    void TearDown() override { Wt_Set_Fault_Hook(nullptr); }
    // The old set in place, the new one complete under its staging names.
    std::vector<Output_Set_File> Stage() {
        std::vector<Output_Set_File> files;
        for (const std::string& t : targets_) {
            Kit_Write_File(t, "alt " + t);
            Kit_Write_File(Atomic_Temp_Path(t), "neu " + t);
            files.push_back({t, Atomic_Temp_Path(t)});
        }
        return files;
    }
    // "alt", "neu" or "mix" (or "fehlt" when a target is missing).
    std::string State() {
        int old_count = 0, new_count = 0;
        for (const std::string& t : targets_) {
            if (!Kit_Exists(t)) return "fehlt";
            const std::string text = Kit_Read_File(t);
            if (text == "alt " + t) ++old_count;
            if (text == "neu " + t) ++new_count;
        }
        if (old_count == static_cast<int>(targets_.size())) return "alt";
        if (new_count == static_cast<int>(targets_.size())) return "neu";
        return "mix";
    }
    // Commits the staged set with the n-th rename refused (1 the marker's
    // own, 2 the first file's ...): the marker stays, as after a kill.
    int Commit_Refusing_Rename(const std::vector<Output_Set_File>& files, int n) {
        Refused_Rename = n;
        Renames = 0;
        Wt_Set_Fault_Hook([](const char* call) { return std::strcmp(call, "rename") == 0 && ++Renames == Refused_Rename ? EIO : 0; });
        std::string failed;
        int error = 0;
        const int result = Output_Set_Commit(files, marker_, &failed, &error);
        Wt_Set_Fault_Hook(nullptr);
        return result;
    }
    static inline int Refused_Rename = 0, Renames = 0;
    Kit_Scratch scratch_{"output_set_test"};
    std::string dir_, marker_;
    std::vector<std::string> targets_;
};

TEST_F(Output_Set_Test, KilledAtEveryStepTheNextStartLeavesNoMix) {
    // Killed before the n-th system call of the commit, for every n until a
    // commit runs through; then the start's recovery and its removal of
    // leftovers. Before the marker is complete the old set stays, after it
    // the new one is completed.
    bool ran_through = false;
    int completed = 0, rolled_back = 0;
    // The step of the commit at which the child is killed (1 the first
    // system call the fault hook sees).
    for (Kit_Kill_At = 1; Kit_Kill_At < 200 && !ran_through; ++Kit_Kill_At) {
        const std::vector<Output_Set_File> files = Stage();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Kit_Kill_Calls = 0;
            Wt_Set_Fault_Hook(Kit_Kill_Hook);
            std::string failed;
            int error = 0;
            _exit(Output_Set_Commit(files, marker_, &failed, &error) == OUTPUT_SET_IN_PLACE ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) {
            ran_through = true;
            EXPECT_EQ(State(), "neu");
            EXPECT_FALSE(Kit_Exists(marker_));
            continue;
        }
        ASSERT_EQ(WEXITSTATUS(status), 9) << "step " << Kit_Kill_At;
        const int recovered = Output_Set_Recover(marker_, targets_);
        // What the start does next: the leftovers of unfinished writes go.
        for (const std::string& t : targets_) std::remove(Atomic_Temp_Path(t).c_str());
        std::remove(Atomic_Temp_Path(marker_).c_str());
        const std::string state = State();
        EXPECT_TRUE(state == "alt" || state == "neu") << "step " << Kit_Kill_At << ": " << state;
        EXPECT_EQ(recovered == OUTPUT_SET_COMPLETED, state == "neu") << "step " << Kit_Kill_At;
        EXPECT_FALSE(Kit_Exists(marker_)) << "step " << Kit_Kill_At;
        if (state == "neu") ++completed;
        else ++rolled_back;
    }
    EXPECT_TRUE(ran_through);
    // Kills fell both before the marker (the marker's own write) and after
    // it (each of the four renames and the syncs).
    EXPECT_GE(rolled_back, 1);
    EXPECT_GE(completed, 4);
}

TEST_F(Output_Set_Test, AMarkerThatCannotBeWrittenLeavesTheOldSet) {
    const std::vector<Output_Set_File> files = Stage();
    Wt_Set_Fault_Hook([](const char* call) { return std::strcmp(call, "fsync") == 0 ? ENOSPC : 0; });
    std::string failed;
    int error = 0;
    EXPECT_EQ(Output_Set_Commit(files, marker_, &failed, &error), OUTPUT_SET_NOT_BEGUN);
    Wt_Set_Fault_Hook(nullptr);
    EXPECT_EQ(failed, marker_);
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(State(), "alt");
    for (const Output_Set_File& f : files) EXPECT_FALSE(Kit_Exists(f.staged)) << f.staged;
}

TEST_F(Output_Set_Test, ARenameRefusedAfterTheMarkerIsCompletedByTheNextStart) {
    const std::vector<Output_Set_File> files = Stage();
    // The third rename (the PDF) is refused; the plots are in place already.
    static int renames;
    renames = 0;
    Wt_Set_Fault_Hook([](const char* call) { return std::strcmp(call, "rename") == 0 && ++renames == 4 ? EIO : 0; });
    std::string failed;
    int error = 0;
    EXPECT_EQ(Output_Set_Commit(files, marker_, &failed, &error), OUTPUT_SET_UNFINISHED);
    Wt_Set_Fault_Hook(nullptr);
    // Rename 1 is the marker's own; 2, 3 the plots; 4 the PDF.
    EXPECT_EQ(failed, targets_[2]);
    EXPECT_EQ(error, EIO);
    EXPECT_TRUE(Kit_Exists(marker_));
    EXPECT_EQ(Output_Set_Recover(marker_, targets_), OUTPUT_SET_COMPLETED);
    EXPECT_EQ(State(), "neu");
    EXPECT_FALSE(Kit_Exists(marker_));
}

// A staged file that a marker names but another program removed or
// replaced: the set is never called complete and nothing more of it is put
// in place. Before any file moved the old set stays whole; after some
// moved those stay, the rest keep their old files; the lost file is named.
TEST_F(Output_Set_Test, AStagedFileLostAfterTheMarkerIsNeverCountedAsDone) {
    struct Case {
        const char* label;
        int failing_rename;  // 1 the marker's own, 2 the first file's ...
        std::size_t lost;    // index of the file lost
        bool replaced;       // replaced by another program's file, not removed
        int result;
        const char* state;
    };
    const Case cases[] = {
        {"vor dem ersten Umbenennen entfernt", 2, 0, false, OUTPUT_SET_ROLLED_BACK, "alt"},
        {"vor dem ersten Umbenennen ersetzt", 2, 1, true, OUTPUT_SET_ROLLED_BACK, "alt"},
        {"nach zwei Umbenennungen entfernt", 4, 3, false, OUTPUT_SET_INCOMPLETE, "mix"},
        {"nach einer Umbenennung ersetzt", 3, 2, true, OUTPUT_SET_INCOMPLETE, "mix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<Output_Set_File> files = Stage();
        ASSERT_EQ(Commit_Refusing_Rename(files, c.failing_rename), OUTPUT_SET_UNFINISHED);
        if (c.replaced) Kit_Write_File(files[c.lost].staged, "fremd, eine andere Position");
        else std::remove(files[c.lost].staged.c_str());
        std::vector<std::string> lost;
        std::vector<Output_Set_File> allowed;
        for (const std::string& t : targets_) allowed.push_back({t, Atomic_Temp_Path(t)});
        EXPECT_EQ(Output_Set_Recover(marker_, allowed, &lost), c.result);
        EXPECT_EQ(lost, std::vector<std::string>{targets_[c.lost]});
        EXPECT_EQ(State(), c.state);
        if (c.result == OUTPUT_SET_INCOMPLETE) {
            // Renames 2 .. failing_rename - 1 had put files 0 .. failing_rename - 3 in place.
            for (std::size_t i = 0; i < targets_.size(); ++i) {
                const bool moved = static_cast<int>(i) + 2 < c.failing_rename;
                EXPECT_EQ(Kit_Read_File(targets_[i]), (moved ? "neu " : "alt ") + targets_[i]) << i;
            }
        }
        // The other program's file is never put in place nor removed.
        if (c.replaced) {
            EXPECT_EQ(Kit_Read_File(files[c.lost].staged), "fremd, eine andere Position");
        } else {
            for (const Output_Set_File& f : files) EXPECT_FALSE(Kit_Exists(f.staged)) << f.staged;
        }
        EXPECT_FALSE(Kit_Exists(marker_));
        std::remove(files[c.lost].staged.c_str());
    }
}

// The marker as a killed run leaves it, cut at every byte and garbled at
// random: the recovery never fails to end, never takes a file outside the
// set and, unless the marker reads as written, moves nothing.
TEST_F(Output_Set_Test, ACutOrGarbledMarkerIsReadSafely) {
    ASSERT_EQ(Commit_Refusing_Rename(Stage(), 2), OUTPUT_SET_UNFINISHED);
    const std::string sound = Kit_Read_File(marker_);
    ASSERT_NE(sound.find('\t'), std::string::npos);
    std::vector<std::string> inputs;
    for (std::size_t n = 0; n < sound.size(); ++n) inputs.push_back(sound.substr(0, n));
    unsigned seed = 12345;
    for (int k = 0; k < 300; ++k) {
        std::string garbled = sound;
        for (int flips = 1 + k % 4; flips > 0; --flips) {
            seed = seed * 1103515245u + 12345u;
            garbled[(seed >> 8) % garbled.size()] = static_cast<char>(seed >> 20);
        }
        inputs.push_back(garbled);
    }
    std::vector<Output_Set_File> allowed;
    for (const std::string& t : targets_) allowed.push_back({t, Atomic_Temp_Path(t)});
    for (const std::string& bytes : inputs) {
        Stage();
        Kit_Write_File(marker_, bytes);
        std::vector<std::string> lost;
        const int result = Output_Set_Recover(marker_, allowed, &lost);
        if (bytes != sound && result != OUTPUT_SET_DAMAGED) {
            // Garbled where it changes nothing read (a digit of a time that
            // no longer fits reads as lost): never called complete wrongly.
            EXPECT_TRUE(result == OUTPUT_SET_ROLLED_BACK || result == OUTPUT_SET_INCOMPLETE ||
                        result == OUTPUT_SET_COMPLETED) << result;
            if (result == OUTPUT_SET_COMPLETED) {
                EXPECT_EQ(State(), "neu");
            }
        } else if (bytes != sound) {
            EXPECT_EQ(State(), "alt");
        }
        EXPECT_FALSE(Kit_Exists(marker_));
        EXPECT_EQ(Kit_Read_File(dir_ + "/../x"), "");
    }
}

TEST_F(Output_Set_Test, ADamagedMarkerRenamesNothing) {
    // The marker as written, then cut, garbled or naming a file outside the set.
    const std::string sound = "Wandtafel-Ausgabesatz 1\n" + targets_[0] + "\n" + targets_[3] + "\nEnde\n";
    const std::vector<std::string> damaged = {
        "",
        sound.substr(0, sound.size() - 1),                      // last line without its end
        sound.substr(0, sound.size() - 5),                      // "Ende" missing
        "Wandtafel-Ausgabesatz 2\n" + targets_[0] + "\nEnde\n",  // another generation
        "Wandtafel-Ausgabesatz 1\n/etc/passwd\nEnde\n",          // not a file of the set
        "Wandtafel-Ausgabesatz 1\n" + dir_ + "/../x\nEnde\n",
        std::string("Wandtafel-Ausgabesatz 1\n\0\nEnde\n", 31),
    };
    for (const std::string& bytes : damaged) {
        Stage();
        Kit_Write_File(marker_, bytes);
        EXPECT_EQ(Output_Set_Recover(marker_, targets_), OUTPUT_SET_DAMAGED) << bytes;
        EXPECT_EQ(State(), "alt") << bytes;
        EXPECT_FALSE(Kit_Exists(marker_));
    }
    // The sound marker naming two of the four files, the other two not
    // staged: a marker of this generation cannot tell a file its set did
    // not hold from a line lost, so it puts nothing in place either.
    Stage();
    std::remove(Atomic_Temp_Path(targets_[1]).c_str());
    std::remove(Atomic_Temp_Path(targets_[2]).c_str());
    Kit_Write_File(marker_, sound);
    EXPECT_EQ(Output_Set_Recover(marker_, targets_), OUTPUT_SET_DAMAGED);
    EXPECT_EQ(State(), "alt");
    // Naming all four it completes the set.
    Stage();
    Kit_Write_File(marker_, "Wandtafel-Ausgabesatz 1\n" + targets_[0] + "\n" + targets_[1] + "\n" + targets_[2] + "\n" +
                                targets_[3] + "\nEnde\n");
    EXPECT_EQ(Output_Set_Recover(marker_, targets_), OUTPUT_SET_COMPLETED);
    EXPECT_EQ(State(), "neu");
    // No marker: nothing to do.
    EXPECT_EQ(Output_Set_Recover(marker_, targets_), OUTPUT_SET_NO_MARKER);
}


// A marker that does not name every file of its set, or names one whose
// staged file is missing, puts nothing in place: the old set stays and
// every file missing is named. The set's list and PDF are in every set; a
// plot the set leaves as it is has a line of its own ("W102.SPF TAB -"),
// so that a plot not named may have been in the set, also when its staged
// file is gone (a start removed it as a leftover once no marker named it).
TEST_F(Output_Set_Test, AMarkerNotNamingEveryFilePutsNothingInPlace) {
    std::vector<Output_Set_File> allowed;
    for (const std::string& t : targets_) allowed.push_back({t, Atomic_Temp_Path(t), t.find("W1_01.") != std::string::npos});
    // The marker as the commit wrote it, killed before the first file moved.
    auto written = [&] {
        const std::vector<Output_Set_File> files = Stage();
        EXPECT_EQ(Commit_Refusing_Rename(files, 2), OUTPUT_SET_UNFINISHED);
        return Kit_Read_File(marker_);
    };
    // The marker of a set that leaves the plot as it is (its staged file
    // gone), killed before the first file moved.
    auto without_plot = [&] {
        std::vector<Output_Set_File> files;
        for (const Output_Set_File& f : Stage())
            if (f.target != targets_[1]) files.push_back(f);
        std::remove(Atomic_Temp_Path(targets_[1]).c_str());
        Refused_Rename = 2;
        Renames = 0;
        Wt_Set_Fault_Hook([](const char* call) { return std::strcmp(call, "rename") == 0 && ++Renames == Refused_Rename ? EIO : 0; });
        std::string failed;
        int error = 0;
        EXPECT_EQ(Output_Set_Commit(files, marker_, &failed, &error, {targets_[1]}), OUTPUT_SET_UNFINISHED);
        Wt_Set_Fault_Hook(nullptr);
        return Kit_Read_File(marker_);
    };
    // The marker's text without the line of a target.
    auto without = [&](std::string text, const std::string& target) {
        const std::size_t at = text.find(target + "\t");
        EXPECT_NE(at, std::string::npos) << target;
        text.erase(at, text.find('\n', at) + 1 - at);
        return text;
    };
    // The marker's text under another head (an older generation).
    auto with_head = [](const std::string& text, const std::string& head) { return head + text.substr(text.find('\n')); };
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        const char* label;
        std::function<void()> make;
        int result;
        std::vector<std::string> lost;
    };
    const std::string& plot = targets_[1];
    const std::string& pdf = targets_[2];
    const Case cases[] = {
        // Four files written, "Ende 4": one line lost leaves three.
        {"eine Zeile fehlt", [&] { Kit_Write_File(marker_, without(written(), plot)); }, OUTPUT_SET_DAMAGED, {plot}},
        // The count mended as well: the plot still staged for the set.
        {"eine Zeile fehlt, Zahl passend",
         [&] { Kit_Write_File(marker_, replace(without(written(), plot), "Ende 4", "Ende 3")); },
         OUTPUT_SET_DAMAGED, {plot}},
        // The PDF neither named nor staged any more: every set has one.
        {"PDF weder genannt noch bereit",
         [&] {
             Kit_Write_File(marker_, replace(without(written(), pdf), "Ende 4", "Ende 3"));
             std::remove(Atomic_Temp_Path(pdf).c_str());
         },
         OUTPUT_SET_DAMAGED, {pdf}},
        // The second generation, without a count.
        {"zweite Generation, eine Zeile fehlt",
         [&] {
             Kit_Write_File(marker_, replace(with_head(without(written(), plot), "Wandtafel-Ausgabesatz 2"), "Ende 4", "Ende"));
         },
         OUTPUT_SET_DAMAGED, {plot}},
        // The plot's line lost, the count mended and its staged file gone:
        // the old plot would stay beside the new list.
        {"Plotzeile fehlt, Zahl passend, bereite Datei fort",
         [&] {
             Kit_Write_File(marker_, replace(without(written(), plot), "Ende 4", "Ende 3"));
             std::remove(Atomic_Temp_Path(plot).c_str());
         },
         OUTPUT_SET_DAMAGED, {plot}},
        // Three lines lost (both plots and the PDF), none of them staged
        // any more: each is named, in the order of the set's files.
        {"drei Zeilen fehlen, bereite Dateien fort",
         [&] {
             std::string text = without(without(without(written(), targets_[0]), plot), pdf);
             Kit_Write_File(marker_, replace(text, "Ende 4", "Ende 1"));
             for (const std::string& t : {targets_[0], plot, pdf}) std::remove(Atomic_Temp_Path(t).c_str());
         },
         OUTPUT_SET_DAMAGED, {targets_[0], plot, pdf}},
        // The second and the first generation (no count), a plot's line
        // lost and its staged file gone.
        {"zweite Generation, Plotzeile fehlt, bereite Datei fort",
         [&] {
             Kit_Write_File(marker_, replace(with_head(without(written(), plot), "Wandtafel-Ausgabesatz 2"), "Ende 4", "Ende"));
             std::remove(Atomic_Temp_Path(plot).c_str());
         },
         OUTPUT_SET_DAMAGED, {plot}},
        {"erste Generation, Plotzeile fehlt, bereite Datei fort",
         [&] {
             Stage();
             std::string text = "Wandtafel-Ausgabesatz 1\n";
             for (const std::string& t : targets_)
                 if (t != plot) text += t + "\n";
             Kit_Write_File(marker_, text + "Ende\n");
             std::remove(Atomic_Temp_Path(plot).c_str());
         },
         OUTPUT_SET_DAMAGED, {plot}},
        // A set without the plot: its line "left as it is" lost, the count
        // mended.
        {"Zeile der gelassenen Datei fehlt",
         [&] {
             Kit_Write_File(marker_, replace(without(without_plot(), plot), "Ende 4", "Ende 3"));
         },
         OUTPUT_SET_DAMAGED, {plot}},
        // The list can never be left as it is.
        {"Liste als gelassen genannt",
         [&] { Kit_Write_File(marker_, replace(written(), "Ende 4", targets_[3] + "\t-\nEnde 5")); },
         OUTPUT_SET_DAMAGED, {}},
        // The first generation: a staged file missing may be lost.
        {"erste Generation, bereite Datei fehlt",
         [&] {
             Stage();
             std::string text = "Wandtafel-Ausgabesatz 1\n";
             for (const std::string& t : targets_) text += t + "\n";
             Kit_Write_File(marker_, text + "Ende\n");
             std::remove(Atomic_Temp_Path(plot).c_str());
         },
         OUTPUT_SET_ROLLED_BACK, {plot}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.make();
        std::vector<std::string> lost;
        EXPECT_EQ(Output_Set_Recover(marker_, allowed, &lost), c.result);
        EXPECT_EQ(lost, c.lost);
        EXPECT_EQ(State(), "alt");
        EXPECT_FALSE(Kit_Exists(marker_));
    }
    // The marker as written completes the set.
    written();
    std::vector<std::string> lost;
    EXPECT_EQ(Output_Set_Recover(marker_, allowed, &lost), OUTPUT_SET_COMPLETED);
    EXPECT_EQ(State(), "neu");
    // A set without the plot: the rest is put in place, the plot keeps its
    // old file, nothing is called lost.
    without_plot();
    EXPECT_EQ(Output_Set_Recover(marker_, allowed, &lost), OUTPUT_SET_COMPLETED);
    EXPECT_TRUE(lost.empty());
    for (std::size_t i = 0; i < targets_.size(); ++i)
        EXPECT_EQ(Kit_Read_File(targets_[i]), (targets_[i] == plot ? "alt " : "neu ") + targets_[i]) << i;
}

}  // namespace
