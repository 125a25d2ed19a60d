// The faces of the rendered lists: the DejaVu files, named as such in the
// PDF and mapped once for the screen's and the PDF worker's faces, and
// font files that cannot be read (missing, a FIFO, a device) said in the
// report while the PDF is still written with the system's fonts.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "kit/files.h"
#include "output/olipdf.h"
#include "tests/output/olipdf_sample.h"
#include "tests/output/render_check.h"

namespace {

std::string Sample_List(const char* name) {
    std::string path = Temp_Path(name);
    FILE* f = std::fopen(path.c_str(), "w");
    Write_Sample_List(f, 1);
    std::fclose(f);
    return path;
}

// The names of the PDF's fonts (BaseFont), without their subset tags.
std::set<std::string> Pdf_Font_Names(const std::string& pdf) {
    const std::string data = Kit_Read_File(pdf);
    const std::string key = "/BaseFont /";
    std::set<std::string> names;
    for (std::size_t at = data.find(key); at != std::string::npos; at = data.find(key, at + 1)) {
        const std::size_t begin = at + key.size();
        const std::size_t end = data.find_first_of(" /\r\n>", begin);
        std::string name = data.substr(begin, end - begin);
        const std::size_t plus = name.find('+');
        if (plus != std::string::npos) name.erase(0, plus + 1);
        names.insert(name);
    }
    return names;
}

// WT_FONT_DIR set for a test and put back afterwards, the faces opened
// anew at both ends.
class Font_Dir {
  public:
    explicit Font_Dir(const std::string& dir) {
        const char* old = std::getenv("WT_FONT_DIR");
        had_ = old != nullptr;
        if (old) kept_ = old;
        setenv("WT_FONT_DIR", dir.c_str(), 1);
        Oli_Fonts_Reset();
    }
    ~Font_Dir() {
        if (had_)
            setenv("WT_FONT_DIR", kept_.c_str(), 1);
        else
            unsetenv("WT_FONT_DIR");
        Oli_Fonts_Reset();
    }

  private:
    bool had_ = false;
    std::string kept_;
};

// The list rendered to pdf with the fonts of dir: the renderer's code.
int Render_With_Fonts(const std::string& dir, const std::string& list, const std::string& pdf,
                      Oli_Render_Report* report) {
    Font_Dir fonts(dir);
    return Oli_Render_Pdf(list.c_str(), pdf.c_str(), report);
}

// The sample's headings are bold, its running text upright and its table
// in the fixed-width face: the PDF embeds those three DejaVu faces and no
// other font, and no warning is given.
TEST(OliPdf_Fonts, ThePdfEmbedsTheDejaVuFacesOfItsText) {
    const char* env = std::getenv("WT_FONT_DIR");
    const std::string dir = env && *env ? env : "/usr/share/fonts/truetype/dejavu";
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"})
        if (access((dir + "/" + face).c_str(), R_OK) != 0) GTEST_SKIP() << dir << "/" << face << " fehlt";
    const std::string list = Sample_List("faces.oli"), pdf = Temp_Path("faces.pdf");
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    const std::set<std::string> names = Pdf_Font_Names(pdf);
    for (const char* face : {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono"})
        EXPECT_EQ(names.count(face), 1u) << face;
    for (const std::string& name : names) EXPECT_EQ(name.rfind("DejaVuSans", 0), 0u) << name;
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

// The mappings of the file in the process (lines of /proc/self/maps that
// name it).
int Mappings_Of(const std::string& file) {
    std::ifstream maps("/proc/self/maps");
    int n = 0;
    for (std::string line; std::getline(maps, line);)
        if (line.size() > file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0 &&
            line[line.size() - file.size() - 1] == ' ')
            ++n;
    return n;
}

// The screen's faces (a page picture) and the PDF worker's (a printout's
// PDF) read the same font file through one mapping: drawn with both, the
// upright face's file is mapped once more at most, not once for each set
// (mappings of faces let go before may linger in cairo's caches).
TEST(OliPdf_Fonts, TheScreensAndTheWorkersFacesShareTheMappingOfAFile) {
    const char* env = std::getenv("WT_FONT_DIR");
    const std::string dir = env && *env ? env : "/usr/share/fonts/truetype/dejavu";
    char* real = realpath((dir + "/DejaVuSans.ttf").c_str(), nullptr);
    if (!real) GTEST_SKIP() << dir << "/DejaVuSans.ttf fehlt";
    const std::string file = real;
    std::free(real);
    const int before = Mappings_Of(file);
    Oli_Fonts_Reset();
    const std::string list = Sample_List("shared_faces.oli"), pdf = Temp_Path("shared_faces.pdf");
    Oli_Render_Report report;
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, &report);
    ASSERT_NE(printout, nullptr);
    Oli_Page_Picture picture;
    ASSERT_EQ(Oli_Printout_Picture(printout, 1, 72.0, &picture), OLI_RENDER_OK);
    ASSERT_EQ(Oli_Printout_Pdf(printout, pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    EXPECT_LE(Mappings_Of(file), before + 1);
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

// A font directory with the upright and bold faces only (as the core
// package of the fonts installs them): the oblique faces are made from
// them, and nothing is said.
TEST(OliPdf_Fonts, ObliqueFacesWithoutTheirFilesAreMadeFromTheUprightOnes) {
    const char* env = std::getenv("WT_FONT_DIR");
    const std::string from = env && *env ? env : "/usr/share/fonts/truetype/dejavu";
    const char* const core[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"};
    for (const char* face : core)
        if (access((from + "/" + face).c_str(), R_OK) != 0) GTEST_SKIP() << from << "/" << face << " fehlt";
    const std::string dir = Temp_Path("kern");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    for (const char* face : core) ASSERT_EQ(symlink((from + "/" + face).c_str(), (dir + "/" + face).c_str()), 0);
    const std::string list = Sample_List("core.oli"), pdf = Temp_Path("core.pdf");
    Oli_Render_Report report;
    const int code = Render_With_Fonts(dir, list, pdf, &report);
    EXPECT_EQ(code, OLI_RENDER_OK) << report.message;
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
    for (const char* face : core) std::remove((dir + "/" + face).c_str());
    rmdir(dir.c_str());
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

// A font directory whose upright face is a FIFO, whose bold face links to
// a device and which lacks the rest: the rendering neither waits nor
// fails; each of those files is named in a German warning, and the PDF is
// written whole with the text of the list.
TEST(OliPdf_Fonts, FontFilesThatCannotBeReadAreSaidAndThePdfIsStillWritten) {
    const std::string dir = Temp_Path("schriften");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((dir + "/DejaVuSans.ttf").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir + "/DejaVuSans-Bold.ttf").c_str()), 0);
    const std::string list = Sample_List("nofaces.oli"), pdf = Temp_Path("nofaces.pdf");
    Oli_Render_Report report;
    const int code = Render_With_Fonts(dir, list, pdf, &report);
    EXPECT_EQ(code, OLI_RENDER_WARNING) << report.message;
    EXPECT_EQ(report.code, OLI_RENDER_WARNING);
    EXPECT_EQ(report.message.rfind("Schriftdatei nicht lesbar: ", 0), 0u) << report.message;
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSans-Oblique.ttf",
                             "DejaVuSansMono-BoldOblique.ttf"}) {
        int said = 0;
        for (const std::string& w : report.warnings)
            said += w.find(dir + "/" + face + " ") != std::string::npos &&
                    w.rfind("Schriftdatei nicht lesbar: ", 0) == 0;
        EXPECT_EQ(said, 1) << face;
    }
    struct stat st;
    ASSERT_EQ(stat(pdf.c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    if (Have("/usr/bin/pdftotext")) Expect_In_Order(Pdf_Text(pdf), {"Beanspruchung", "Ende der Nachweise."});
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) std::remove((dir + "/" + face).c_str());
    rmdir(dir.c_str());
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

}  // namespace
