// The preview as a user opens it in the real window: "Vorschau" clicked,
// the viewer shown, Esc typed (at once, while the list may still be
// written, or once the PDF is there), the program ended by its close box.
// The set in place is whole: the list ends with its summary and equals
// the list the same program writes without a screen (where the set is
// written whole before the viewer), the PDF stands beside it and no
// staged file or marker is left behind.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "kit/xsession.h"

#include <gtest/gtest.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The list without its dates (a run across midnight writes another day).
std::string Without_Dates(const std::string& list) {
    return std::regex_replace(list, std::regex("[0-9][0-9]\\.[0-9][0-9]\\.[0-9]{4}"), "TT.MM.JJJJ");
}

// Files of the project directory a set leaves behind when it is not whole:
// staged names ("...wt~") and the set's marker.
std::vector<std::string> Left_Behind(const fs::path& dir) {
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find("wt~") != std::string::npos || name.find(".satz") != std::string::npos) left.push_back(name);
    }
    return left;
}

// The program without a screen in the project directory, its installation
// beside it as the session has it, "Vorschau" clicked by an event script
// (after the events given); its exit status (-1 when it could not be run or
// did not end).
int Run_Without_Screen(const fs::path& project, const std::string& first = "") {
    const fs::path root = project.parent_path();
    return Xs_Run_Without_Screen(project.string(), (root / "vorschau_ohne_bildschirm.txt").string(),
                                 first + "wait 50\nmove 1039 27\nwait 300\nclick 1039 27\nwait 200\n", "", 60);
}

struct Way {
    const char* name;
    bool esc_at_once;
};

class Preview_In_Window : public testing::TestWithParam<Way> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Preview_In_Window, PutsTheWholeSetInPlaceAsWithoutAScreen) {
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    const fs::path project = Xs_Project_Dir();
    // "Vorschau" among the icons at the top right.
    Xs_Set_Delay(30);
    ASSERT_TRUE(Xs_Click(1024 - (1280 - 1039), 27)) << Xs_Error();
    // The viewer's grey ground beside its page.
    const auto t0 = std::chrono::steady_clock::now();
    while (Xs_Pixel(20, 300) != 0x808080 && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(Xs_Pixel(20, 300), 0x808080) << "kein Betrachter: " << Xs_Program_Stderr();
    if (!GetParam().esc_at_once) {
        while (!fs::exists(project / "W1_01.pdf") && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(fs::exists(project / "W1_01.pdf"));
    }
    ASSERT_TRUE(Xs_Key("Escape")) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    // Nothing was changed: the close box ends the program without a question,
    // the set finished first.
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    ASSERT_EQ(Xs_Wait_Program_End(60), 1) << Xs_Program_Stderr();
    const std::string in_window = Read(project / "W1_01.oli");
    EXPECT_TRUE(fs::exists(project / "W1_01.pdf"));
    EXPECT_TRUE(Left_Behind(project).empty()) << Left_Behind(project).front();
    EXPECT_NE(in_window.find("Zusammenfassung"), std::string::npos);
    EXPECT_NE(in_window.find("Maximale Ausnutzung aller Nachweise"), std::string::npos);
    // The same preview without a screen writes the set whole first.
    fs::remove(project / "W1_01.oli");
    fs::remove(project / "W1_01.pdf");
    ASSERT_EQ(Run_Without_Screen(project), 1);
    const std::string whole = Read(project / "W1_01.oli");
    ASSERT_FALSE(whole.empty());
    EXPECT_TRUE(Without_Dates(in_window) == Without_Dates(whole)) << in_window.size() << " / " << whole.size();
    EXPECT_TRUE(fs::exists(project / "W1_01.pdf"));
    EXPECT_TRUE(Left_Behind(project).empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, Preview_In_Window,
                         testing::Values(Way{"EscAtOnce", true}, Way{"EscAfterThePdf", false}),
                         [](const testing::TestParamInfo<Way>& i) { return std::string(i.param.name); });

// The frame closed by its close box while the preview is still being made,
// without an Esc before: at once after the click on "Vorschau" (the list
// still being written), or over page 1 (the PDF being drawn). The load
// input was changed before, so the close asks to save (Return: "Ja"). The
// close waits for the set: afterwards the project holds the change and the
// set beside it is the one of that change, whole, as the program writes it
// without a screen after the same change; nothing staged is left.
struct Moment {
    const char* name;
    bool over_page_one;
};

class Close_During_Preview : public testing::TestWithParam<Moment> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Close_During_Preview, WaitsForTheNewSetAndPutsItInPlace) {
    const std::string sample = std::string(WT_SOURCE_DIR) + "/data/sample/";
    // The set of the sample's last preview stands beside it.
    Xs_Put_In_Project("W1_01.oli", Read(sample + "W1_01.oli"));
    Xs_Put_In_Project("W1_01.pdf", Read(sample + "W1_01.pdf"));
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    const fs::path project = Xs_Project_Dir();
    Xs_Set_Delay(30);
    // "Bemessungslasten eingeben", then "Vorschau".
    ASSERT_TRUE(Xs_Click(386, 33)) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    Xs_Set_Delay(0);
    ASSERT_TRUE(Xs_Click(1024 - (1280 - 1039), 27)) << Xs_Error();
    if (GetParam().over_page_one) {
        const auto t0 = std::chrono::steady_clock::now();
        while (Xs_Pixel(20, 300) != 0x808080 && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(Xs_Pixel(20, 300), 0x808080) << "kein Betrachter: " << Xs_Program_Stderr();
    }
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    // The question once the set is there; "Ja" is its default.
    ASSERT_TRUE(Xs_Settle(60)) << Xs_Error();
    ASSERT_TRUE(Xs_Key("Return")) << Xs_Error();
    ASSERT_EQ(Xs_Wait_Program_End(60), 1) << Xs_Program_Stderr();
    EXPECT_TRUE(Left_Behind(project).empty()) << Left_Behind(project).front();
    EXPECT_NE(Read(project / "W1_01.inp"), Read(sample + "W1_01.inp"));
    const std::string in_window = Read(project / "W1_01.oli");
    EXPECT_NE(in_window.find("Maximale Ausnutzung aller Nachweise"), std::string::npos);
    // The set before listed the characteristic loads.
    EXPECT_EQ(in_window.find("Charakteristische Schnittgr"), std::string::npos);
    const std::string pdf = Read(project / "W1_01.pdf");
    EXPECT_NE(pdf, Read(sample + "W1_01.pdf"));
    ASSERT_GT(pdf.size(), 16u);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
    // The same change and preview without a screen, the set written whole.
    fs::remove(project / "W1_01.oli");
    fs::remove(project / "W1_01.pdf");
    fs::copy_file(sample + "W1_01.inp", project / "W1_01.inp", fs::copy_options::overwrite_existing);
    ASSERT_EQ(Run_Without_Screen(project, "wait 50\nclick 386 33\nwait 100\n"), 1);
    const std::string whole = Read(project / "W1_01.oli");
    ASSERT_FALSE(whole.empty());
    EXPECT_TRUE(Without_Dates(in_window) == Without_Dates(whole)) << in_window.size() << " / " << whole.size();
}

INSTANTIATE_TEST_SUITE_P(Moments, Close_During_Preview,
                         testing::Values(Moment{"AtOnce", false}, Moment{"OverPageOne", true}),
                         [](const testing::TestParamInfo<Moment>& i) { return std::string(i.param.name); });

}  // namespace
