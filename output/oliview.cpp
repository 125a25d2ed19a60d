// Viewing and printing of output lists through their PDF, and the viewer of
// table documents (see oliview.h).
#include "output/oliview.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "output/olimarkup.h"
#include "output/olipdf.h"
#include "output/oliprim.h"
#include "output/olireader.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/presenter.h"
#include "platform/rwbproc.h"

namespace {

OLI_Table_Colours viewer_colours = {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {220, 220, 220}};

std::string Component_Text(const Proj_Base_Name* base) {
    if (!base) return std::string();
    std::size_t n = std::min<std::size_t>(base->length, PROJ_MAX_PATH);
    return std::string(base->name, strnlen(base->name, n));
}

bool Display_Present() {
    if (Wt_Presenter_Kind() == WT_PRESENTER_HEADLESS) return false;
    const char* presenter = std::getenv("WT_PRESENTER");
    if (presenter && std::strcmp(presenter, "headless") == 0) return false;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void Tell(const std::string& title, const std::vector<std::string>& lines, int symbol) {
    Init_Message();
    Set_Message_Title(title.c_str());
    Set_Message_Symbol(symbol, 0, 0, 0);
    for (const std::string& l : lines) Fill_Message(l.c_str());
    Draw_Message();
}

// Renders; reports a fault of the list. The PDF path, or "" when none.
std::string Render(const std::string& component, const char* list_path) {
    std::string pdf = Oli_Pdf_Path(list_path);
    if (pdf.empty()) return pdf;
    Oli_Render_Report report;
    int rc = Oli_Render_Pdf(list_path, pdf.c_str(), &report);
    std::string title = component.empty() ? std::string("Ausgabeliste") : "Ausgabeliste "_cp + component;
    if (rc == OLI_RENDER_NO_OUTPUT) {
        Tell(title, {"Die Ausgabeliste konnte nicht dargestellt werden."_cp, report.message}, MESSAGE_SYMBOL_ERROR);
        return std::string();
    }
    if (report.code != OLI_RENDER_OK)
        Tell(title, {"Die Ausgabeliste ist fehlerhaft; dargestellt ist, was gelesen werden konnte:"_cp,
                     report.message},
             MESSAGE_SYMBOL_WARNING);
    return pdf;
}

int View(const std::string& component, const char* list_path) {
    std::string pdf = Render(component, list_path);
    if (pdf.empty()) return -1;
    if (Display_Present()) {
        const char* argv[] = {"xdg-open", pdf.c_str(), nullptr};
        if (RWBSpawnv(RWB_SPAWN_NOWAIT, "xdg-open", argv) >= 0) return 0;
    }
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(pdf, ec);
    PrintMessage("Ausgabeliste als PDF: %s", ec ? pdf.c_str() : whole.lexically_normal().c_str());
    return 0;
}

int Print(const std::string& component, const char* list_path) {
    std::string pdf = Render(component, list_path);
    if (pdf.empty()) return -1;
    if (Display_Present()) {
        const char* argv[] = {"lp", pdf.c_str(), nullptr};
        if (RWBSpawnv(RWB_SPAWN_WAIT, "lp", argv) == 0) return 0;
    }
    // The whole path, so that the user finds the file wherever the program ran.
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(pdf, ec);
    Tell("Drucken"_cp, {"Kein Druckbefehl verfügbar. Die Ausgabeliste liegt als PDF vor:"_cp,
                        ec ? pdf : whole.lexically_normal().string()},
         MESSAGE_SYMBOL_INFO);
    return 0;
}

}  // namespace

std::string Oli_Pdf_Path(const char* list_path) {
    if (!list_path || !*list_path) return std::string();
    std::string path = list_path;
    std::size_t sep = path.find_last_of("/\\");
    std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) path.resize(dot);
    return path + ".pdf";
}

int Quick_OLI_View(const char* component, const char* list_path) {
    return View(component ? component : "", list_path);
}
int Quick_OLI_View(const Proj_Base_Name* base, const char* list_path) {
    return View(Component_Text(base), list_path);
}
int Quick_OLI_Print(const char* component, const char* list_path) {
    return Print(component ? component : "", list_path);
}
int Quick_OLI_Print(const Proj_Base_Name* base, const char* list_path) {
    return Print(Component_Text(base), list_path);
}

void Plot_Show_Fill_Legend() {
    const char* suffix = Plot_Get_State()->legend_suffix;
    char path[PROJ_MAX_PATH + 2] = "";
    bool fits = Proj_Make_Path(path, suffix, sizeof path) != nullptr;
    FILE* file = fits ? Proj_Open_File(suffix, "w") : nullptr;
    int written = file ? Plot_Write_Fill_Legend(file) : -1;
    if (file && std::fclose(file) != 0) written = -1;
    if (written != 0) {
        Tell("Füllmuster"_cp, {"Die Füllmusterlegende konnte nicht geschrieben werden:"_cp, path},
             MESSAGE_SYMBOL_ERROR);
        return;
    }
    Quick_OLI_View(Proj_Get_Base_Name(), path);
}

OLI_Table* readOLITableFromFILE(FILE* file) {
    if (!file) return nullptr;
    Oli_Document document;
    Oli_Read_Error error;
    Oli_Read_Document(file, &document, &error);
    OLI_Table* table = new OLI_Table;
    table->error_line = error.code != OLI_READ_OK ? error.line : 0;
    auto add = [&](const std::string& text) {
        std::string plain;
        for (const Oli_Span& s : Oli_Parse_Markup(text.c_str()))
            if (s.kind == OLI_SPAN_TEXT) plain += s.text;
            else if (s.kind == OLI_SPAN_TAB) plain += "  ";
        table->rows.push_back(plain);
    };
    for (const Oli_Block& b : document.blocks) {
        if (b.type == OLI_BLOCK_SHOWTABLE || b.type == OLI_BLOCK_SHOWTEXT) {
            for (const auto& group : b.table.captions)
                for (const std::string& c : group) add(c);
            for (const std::string& h : b.table.head_lines) add(h);
            if (b.table.has_unit_line) add(b.table.unit_line);
            for (const std::string& l : b.table.body) add(l);
        } else if (b.type == OLI_BLOCK_SHOWPARA) {
            for (const Oli_Paragraph& p : b.paragraphs)
                for (const std::string& l : p.lines) add(l);
        }
    }
    return table;
}

int OLITablePropSheet(const char* title, int, OLI_Table* table, void*) {
    if (!table) return -1;
    Init_Message();
    Set_Message_Title(title ? title : "");
    Set_Message_Symbol(MESSAGE_SYMBOL_INFO, 0, 0, 0);
    for (const std::string& row : table->rows) Fill_Message(row.c_str());
    if (table->error_line > 0)
        Fill_Message(("(Die Liste ist ab Zeile "_cp + std::to_string(table->error_line) + " fehlerhaft.)").c_str());
    Draw_Message();
    return 0;
}

void deleteOLITable(OLI_Table* table) { delete table; }

int getOLITableColours(OLI_Table_Colours* colours) {
    if (!colours) return 0;
    *colours = viewer_colours;
    return 1;
}

void setOLITableColours(const OLI_Table_Colours* colours) {
    if (colours) viewer_colours = *colours;
}
