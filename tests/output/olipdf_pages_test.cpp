// The pages of a rendered output list as a document filed with an
// authority: the header line with the contents entry (the position and its
// title) on every page, the plots' pages among them, the footer "Seite n
// von m", both clear of the text, a long title cut inside the header line,
// and the contents entries in the PDF outline above the headings.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "tests/output/olipdf_sample.h"
#include "tests/output/render_check.h"

namespace {

const std::string POSITION = "Position EG Achse 4, Wandscheibe W1";

// The sample list (paragraphs body blocks) after the contents entry as the
// panel writes it.
std::string Sample_With_Entry(const char* name, const std::string& entry_cp437, int paragraphs) {
    std::string path = Temp_Path(name);
    FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f, "#CONTENTS\n %s \n", entry_cp437.c_str());
    Write_Sample_List(f, paragraphs);
    std::fclose(f);
    return path;
}

// A plot of a 100 x 60 model frame with a black square, at the scale
// (paper cm per model unit).
std::string Plot_File(const char* name, const char* title, double scale) {
    std::string path = Temp_Path(name);
    Plot_Reset_State();
    FILE* file = Plot_Create_File(path.c_str());
    EXPECT_NE(file, nullptr);
    Plot_Open(file, 0, 0, 100, 60, scale, 0.0, "%s", title);
    Plot_Set_Pen(1);
    Plot_Set_Filling(0);
    Plot_Rectangle(0, 0, 100, 60);
    EXPECT_EQ(Plot_Close(), PLOT_OK);
    Plot_Reset_State();
    return path;
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::size_t a = line.find_first_not_of(" \f"), b = line.find_last_not_of(" \f");
        if (a != std::string::npos) lines.push_back(line.substr(a, b - a + 1));
    }
    return lines;
}

// The top and bottom lines of each page as pdftotext lays them out.
struct Page_Lines {
    std::string first, last, text;
};
std::vector<Page_Lines> Pages_Of(const std::string& pdf, int pages) {
    std::vector<Page_Lines> out;
    for (int n = 1; n <= pages; ++n) {
        Page_Lines p;
        p.text = Pdf_Text(pdf, n, n);
        std::vector<std::string> lines = Lines_Of(p.text);
        if (!lines.empty()) {
            p.first = lines.front();
            p.last = lines.back();
        }
        out.push_back(p);
    }
    return out;
}

std::string Footer_Of(int n, int m) { return "Seite " + std::to_string(n) + " von " + std::to_string(m); }

std::size_t Count_Of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// An outline entry of the PDF: its title, its parent's title ("" at the top
// level) and the page (from 1) it points at.
struct Outline_Item {
    std::string title, parent;
    int page = 0;
};

int Int_After(const std::string& s, const std::string& key) {
    std::size_t at = s.find(key);
    return at == std::string::npos ? -1 : std::atoi(s.c_str() + at + key.size());
}

// The outline items in the order of the file, read from the objects cairo
// writes uncompressed (the pages' order from the page tree's /Kids).
std::vector<Outline_Item> Outline_Items(const std::string& pdf) {
    const std::string data = Kit_Read_File(pdf);
    std::map<int, std::string> objects;
    for (std::size_t at = data.find(" 0 obj\n"); at != std::string::npos; at = data.find(" 0 obj\n", at + 1)) {
        std::size_t start = data.rfind('\n', at);
        int id = std::atoi(data.c_str() + (start == std::string::npos ? 0 : start + 1));
        std::size_t end = data.find("endobj", at);
        objects[id] = data.substr(at, end - at);
    }
    std::map<int, int> page_of;  // page object -> page number
    for (const auto& [id, body] : objects) {
        if (body.find("/Type /Pages") == std::string::npos) continue;
        std::istringstream kids(body.substr(body.find("/Kids [") + 7));
        int object = 0, zero = 0, n = 0;
        std::string r;
        while (kids >> object >> zero >> r && r == "R") page_of[object] = ++n;
    }
    std::vector<Outline_Item> items;
    std::map<int, std::string> titles;
    for (const auto& [id, body] : objects) {
        std::size_t t = body.find("/Title ");
        if (t == std::string::npos || body.find("/Parent ") == std::string::npos) continue;
        titles[id] = Pdf_String_At(body, t + 7);
    }
    for (const auto& [id, body] : objects) {
        if (!titles.count(id)) continue;
        Outline_Item item;
        item.title = titles[id];
        int parent = Int_After(body, "/Parent ");
        item.parent = titles.count(parent) ? titles[parent] : "";
        item.page = page_of[Int_After(body, "/Dest [")];
        items.push_back(item);
    }
    return items;
}

const Outline_Item* Find_Item(const std::vector<Outline_Item>& items, const std::string& title) {
    for (const Outline_Item& i : items)
        if (i.title == title) return &i;
    return nullptr;
}

TEST(OliPdfPages, EveryPageCarriesThePositionAndSeiteNVonM) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string list = Sample_With_Entry("pos.oli", POSITION, 60), pdf = Temp_Path("pos.pdf");
    std::string plot = Plot_File("pos.SPF", "Ansicht M 1:10", 0.1);
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_With_Plots_Pdf(list.c_str(), {plot}, pdf.c_str(), &report), OLI_RENDER_OK)
        << report.message;
    const int m = report.pages;
    ASSERT_GE(m, 5);
    std::vector<Page_Lines> pages = Pages_Of(pdf, m);
    for (int n = 1; n <= m; ++n) {
        SCOPED_TRACE("Seite " + std::to_string(n));
        const Page_Lines& p = pages[n - 1];
        EXPECT_EQ(p.first, POSITION);  // the top line, alone on it
        EXPECT_EQ(p.last, Footer_Of(n, m));
        EXPECT_EQ(Count_Of(p.text, POSITION), 1u);
    }
    EXPECT_NE(pages[m - 1].text.find("Ansicht M 1:10"), std::string::npos);  // the plot's page
    EXPECT_NE(pages[m - 2].text.find("Ende der Nachweise."), std::string::npos);

    // The entry opens the outline at page 1; the headings and the plot stand below it.
    std::vector<Outline_Item> items = Outline_Items(pdf);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].title, POSITION);
    EXPECT_EQ(items[0].parent, "");
    EXPECT_EQ(items[0].page, 1);
    const Outline_Item* heading = Find_Item(items, "1. Wandtafel W1: Nachweise");
    const Outline_Item* drawing = Find_Item(items, "Ansicht M 1:10");
    ASSERT_TRUE(heading && drawing);
    EXPECT_EQ(heading->parent, POSITION);
    EXPECT_EQ(drawing->parent, POSITION);
    EXPECT_EQ(drawing->page, m);
    EXPECT_EQ(Find_Item(items, "1.3. Füllungen")->parent, "1. Wandtafel W1: Nachweise");
    std::remove(list.c_str());
    std::remove(plot.c_str());
    std::remove(pdf.c_str());
}

TEST(OliPdfPages, HeaderShowsTheEntryInEffectOnEachPage) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    auto text = [](const char* word) { return std::string("#SHOWTEXT\n ") + word + "\n#END_OF_TEXT\n"; };
    auto entry = [](const std::string& e) { return "#CONTENTS\n " + e + " \n"; };
    struct Case {
        const char* name;
        std::string oli;
        std::vector<std::string> headers;  // per page; "": no header line
        std::vector<Outline_Item> outline;
    };
    const Case cases[] = {
        {"ohne Eintrag", text("Erstens") + "#NEWPAGE\n" + text("Zweitens"), {"", ""}, {}},
        {"leerer Eintrag", entry("") + text("Erstens"), {""}, {}},
        {"zwei Positionen",
         entry("POS. 1: Wand") + text("Erstens") + "#NEWPAGE\n" + entry("POS. 2: Decke") + text("Zweitens"),
         {"POS. 1: Wand", "POS. 2: Decke"},
         {{"POS. 1: Wand", "", 1}, {"POS. 2: Decke", "", 2}}},
        // An entry below text of the page heads the pages after it.
        {"Eintrag unter Text", text("Erstens") + entry("POS. 3: Stütze"_cp) + text("Noch") + "#NEWPAGE\n" +
                                   text("Zweitens"),
         {"", "POS. 3: Stütze"},
         {{"POS. 3: Stütze", "", 1}}},
    };
    const std::string list = Temp_Path("entries.oli"), pdf = Temp_Path("entries.pdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(list, c.oli);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
        const int m = static_cast<int>(c.headers.size());
        ASSERT_EQ(report.pages, m);
        std::vector<Page_Lines> pages = Pages_Of(pdf, m);
        for (int n = 1; n <= m; ++n) {
            const Page_Lines& p = pages[n - 1];
            const std::string& h = c.headers[n - 1];
            EXPECT_EQ(p.first, h.empty() ? std::string(n == 1 ? "Erstens" : "Zweitens") : h) << n;
            EXPECT_EQ(p.last, Footer_Of(n, m)) << n;
        }
        std::vector<Outline_Item> items = Outline_Items(pdf);
        ASSERT_EQ(items.size(), c.outline.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].title, c.outline[i].title);
            EXPECT_EQ(items[i].parent, c.outline[i].parent);
            EXPECT_EQ(items[i].page, c.outline[i].page);
        }
    }
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

TEST(OliPdfPages, LongTitleIsCutInsideTheHeaderLine) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string title = "Position EG Achse 4, Wandscheibe W1";
    for (int i = 0; i < 8; ++i) title += " mit Öffnung für Tür und Fenster";
    title += " Schlusswort";
    std::string list = Sample_With_Entry("longpos.oli", cp437::From_Utf8(title), 1);
    std::string pdf = Temp_Path("longpos.pdf"), png = Temp_Path("longpos.png");
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    std::vector<Page_Lines> pages = Pages_Of(pdf, 1);
    const std::string& head = pages[0].first;
    EXPECT_EQ(head.rfind("Position EG Achse 4, Wandscheibe W1 mit Öffnung", 0), 0u) << head;
    EXPECT_EQ(head.size() - head.rfind("…"), std::string("…").size()) << head;  // ends in the ellipsis
    EXPECT_EQ(head.find("Schlusswort"), std::string::npos) << head;
    EXPECT_EQ(pages[0].last, Footer_Of(1, report.pages));
    // The outline keeps the whole title.
    std::vector<Outline_Item> items = Outline_Items(pdf);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].title, title);
    // The header's ink ends inside the text width (2 .. 19 cm).
    ASSERT_EQ(Oli_Render_Png(list.c_str(), 1, 100.0, png.c_str(), &report), OLI_RENDER_OK);
    Page_Pixels page(png, 100.0);
    ASSERT_TRUE(page.ok());
    EXPECT_LT(page.Darkest(18.0, 0.8, 19.0, 1.4), 400);
    EXPECT_EQ(page.Darkest(19.05, 0.5, 20.9, 1.9), 765);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
    std::remove(png.c_str());
}

// Darkest pixel (0 black .. 765 white) of a page picture in a box of page
// centimetres.
int Darkest(const Oli_Page_Picture& p, double dpi, double x1, double y1, double x2, double y2) {
    int best = 765;
    for (double y = y1; y <= y2; y += 0.02)
        for (double x = x1; x <= x2; x += 0.02) {
            int px = static_cast<int>(x * dpi / 2.54), py = static_cast<int>(y * dpi / 2.54);
            if (px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
            unsigned c = p.pixels[static_cast<std::size_t>(py) * p.width + px];
            best = std::min(best, static_cast<int>((c >> 16) + ((c >> 8) & 255) + (c & 255)));
        }
    return best;
}

// A page filled with text lines and the page of a plot reduced to the text
// area: ink in the header and footer lines and up to the text area's edges,
// white between them.
TEST(OliPdfPages, HeaderAndFooterStayClearOfTheText) {
    std::string oli = "#CONTENTS\n " + POSITION + " \n#SHOWTEXT\n";
    for (int i = 0; i < 120; ++i) oli += " Zeile " + std::to_string(i) + " gjpqy ÄÖÜ"_cp + "\n";
    oli += "#END_OF_TEXT\n";
    std::string list = Temp_Path("clear.oli");
    Kit_Write_File(list, oli);
    std::string plot = Plot_File("clear.SPF", "Ansicht M 1:1", 1.0);  // 100 x 60 cm: reduced
    Oli_Render_Report report;
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {plot}, &report);
    ASSERT_NE(printout, nullptr) << report.message;
    const int m = Oli_Printout_Pages(printout);
    ASSERT_GE(m, 3);
    const double dpi = 100.0;
    for (int n = 1; n <= m; ++n) {
        SCOPED_TRACE("Seite " + std::to_string(n));
        Oli_Page_Picture p;
        ASSERT_EQ(Oli_Printout_Picture(printout, n, dpi, &p), OLI_RENDER_OK);
        EXPECT_LT(Darkest(p, dpi, 2.0, 0.8, 8.0, 1.4), 400);    // the header's text
        EXPECT_LT(Darkest(p, dpi, 2.0, 1.45, 19.0, 1.55), 600);  // its rule
        EXPECT_EQ(Darkest(p, dpi, 0.5, 1.6, 20.5, 1.98), 765);   // nothing between rule and text area
        EXPECT_EQ(Darkest(p, dpi, 0.5, 27.02, 20.5, 27.45), 765);
        EXPECT_LT(Darkest(p, dpi, 2.0, 27.45, 19.0, 27.55), 600);  // the footer's rule
        EXPECT_LT(Darkest(p, dpi, 16.0, 27.6, 19.0, 28.1), 400);   // "Seite n von m"
        EXPECT_EQ(Darkest(p, dpi, 0.5, 28.15, 20.5, 29.6), 765);
        // The text or the drawing reaches the edges of the text area.
        EXPECT_LT(Darkest(p, dpi, 2.0, 2.0, 19.0, 2.6), 400);
        if (n == 1) {
            EXPECT_LT(Darkest(p, dpi, 2.0, 26.4, 19.0, 27.0), 400);
        }
    }
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
    std::remove(plot.c_str());
}

// The total in the footers: over the whole sample list with its two plots
// and every seed of the renderers' corpora (each kind of block, graphic
// opcode and plot entity), page n of N says "Seite n von N", N the pages
// the PDF holds (its page tree's /Count, independent of the renderer's own
// count).
TEST(OliPdfPages, FooterTotalIsThePdfsPageCountOverTheCorpora) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    const std::string corpus = std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/";
    struct Case {
        std::string list;                 // "" none
        std::vector<std::string> plots;
    };
    std::vector<Case> cases = {{corpus + "liste_darstellen/beispiel.oli",
                                {corpus + "plot_darstellen/beispiel_W101.spf",
                                 corpus + "plot_darstellen/beispiel_W103.spf"}}};
    for (const char* dir : {"liste_darstellen", "plot_darstellen"}) {
        std::vector<std::string> names;
        if (DIR* d = opendir((corpus + dir).c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        ASSERT_GE(names.size(), 6u) << dir;  // the seeds are there (27 lists, 6 plots)
        for (const std::string& n : names) {
            if (std::string(dir) == "liste_darstellen") cases.push_back({corpus + dir + "/" + n, {}});
            else cases.push_back({"", {corpus + dir + "/" + n}});
        }
    }
    const std::string pdf = Temp_Path("corpus.pdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + (c.plots.empty() ? "" : " " + c.plots[0]));
        std::remove(pdf.c_str());
        Oli_Render_Report report;
        int rc = c.plots.empty() ? Oli_Render_Pdf(c.list.c_str(), pdf.c_str(), &report)
                 : c.list.empty() ? Plot_Render_Pdf(c.plots[0].c_str(), pdf.c_str(), &report)
                                  : Oli_Render_With_Plots_Pdf(c.list.c_str(), c.plots, pdf.c_str(), &report);
        ASSERT_NE(rc, OLI_RENDER_NO_OUTPUT) << report.message;  // every seed makes a PDF
        const std::string data = Kit_Read_File(pdf);
        std::size_t tree = data.find("/Type /Pages");
        ASSERT_NE(tree, std::string::npos);
        const int pages = Int_After(data.substr(tree), "/Count ");
        ASSERT_GE(pages, 1);
        EXPECT_EQ(report.pages, pages);
        const std::string text = Pdf_Text(pdf);
        for (int n = 1; n <= pages; ++n) EXPECT_EQ(Count_Of(text, Footer_Of(n, pages)), 1u) << "Seite " << n;
    }
    std::remove(pdf.c_str());
}

}  // namespace
