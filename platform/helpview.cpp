// The help viewer: reading the help files and showing a topic.
#include "platform/helpview.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/filefind.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/regfile.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"

namespace {

constexpr std::size_t MAX_FILE = 4u << 20;
constexpr std::size_t MAX_KEY = 64;
constexpr std::size_t MAX_LINE = 500;
constexpr int LINE_STEP = 16;
// The help files are plain text of fixed columns (lists of two columns
// line up by blanks): they are shown in the fixed-cell font.
constexpr int HELP_FONT = FONT_MONO;

std::string Main_File;          // as set: directory and name joined
std::vector<std::string> Extra_Files;

std::string Join(const char* directory, const char* file) {
    std::string path = directory ? directory : "";
    if (!path.empty() && !Is_Path_Sep(path.back())) path += RWB_PATH_SEP;
    path += file ? file : "";
    return path;
}

bool Read_All(const std::string& path, std::string* bytes) {
    std::string found = Find_File_Nocase(path.c_str());
    if (found.empty()) return false;
    // A regular file only (a FIFO or a device under the name is refused),
    // its first MAX_FILE bytes.
    return Wt_Read_Regular(found, MAX_FILE, bytes, true) == WT_REGULAR_OK;
}

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// ---- The viewer sheet ----------------------------------------------------------------

struct View {
    const std::vector<std::string>* lines;
};

void Draw_Help_Lines(int, int sx, int sy, int x1, int y1, int x2, int y2, void* record) {
    const View* v = static_cast<const View*>(record);
    int keep = pxQFgc();
    pxFgc(WHITE_CI);
    pxRect(x1, y1, x2, y2);
    Pop_RFont(HELP_FONT);
    pxFgc(BLACK_CI);
    for (std::size_t i = 0; i < v->lines->size(); ++i) {
        int y = y1 + 14 + static_cast<int>(i) * LINE_STEP - sy;
        if (y < y1 - LINE_STEP) continue;
        if (y > y2 + LINE_STEP) break;
        pxText(x1 + 6 - sx, y, (*v->lines)[i].c_str(), -1);
    }
    Push_RFont();
    pxFgc(keep);
}

// The section of the general hints (numbers, Tab, Enter, Esc), reachable
// from every help page.
constexpr const char* GENERAL_TOPIC = "Allgemeines";
constexpr int CODE_CLOSE = 1, CODE_GENERAL = 2;

void Show(const std::string& title, const std::vector<std::string>& lines, bool general_link) {
    if (!Presenter_States(WT_USER_ANSWERS_ON_SCREEN)) {
        std::vector<const char*> ptrs;
        for (const std::string& l : lines) ptrs.push_back(l.c_str());
        const std::string link = "Allgemeine Bedienung (Zahlen, Tab, Enter, Esc): Knopf \"Allgemeines\"";
        if (general_link) ptrs.push_back(link.c_str());
        Wt_Echo_Message_Box(title.c_str(), ptrs.data(), static_cast<int>(ptrs.size()));
        return;
    }
    int w = std::min(600, NPIXEL_X - 20), h = std::min(460, NPIXEL_Y - 20);
    int x1 = NPIXEL_X / 2 - w / 2, y1 = NPIXEL_Y / 2 - h / 2;
    int x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    int keep_buffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 4, 1);
    Set_Windows_Break_Button(CODE_CLOSE);
    Set_Windows_OK_Button(CODE_CLOSE);
    // Lines longer than the visible text width wrap at the viewer's edge.
    const int area_x1 = x1 + 10, area_x2 = x2 - 28;
    const std::vector<std::string> shown = Help_Wrap_Lines(lines, (area_x2 - area_x1) - 2 * 6);
    View view{&shown};
    int area = Add_Scrollable_Area_to_PS(area_x1, y1 + 32, area_x2, y2 - 42, 1, 0, 10, 10, Draw_Help_Lines, &view, 1);
    int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Set_VSlider_Speed(slider, 0.1, 0.0);
    Draw_Funny_Area_to_PS(4, x1 + 8, y1 + 30, x2 - 9, y2 - 40, 0);
    int ok = Add_Single_Button_to_PS(x2 - 46, y2 - 33, 1, CODE_CLOSE, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "schließen"_cp);
    if (general_link) {
        int general = Add_Single_Button_to_PS(x1 + 10, y2 - 33, 1, CODE_GENERAL, "Allgemeines", nullptr, 0);
        Set_Comment_to_Button_PS(general, "Zahlen, Tab, Enter und Esc in allen Feldern");
    }
    const int content = static_cast<int>(shown.size()) * LINE_STEP + 10;
    Resize_Origin_of_Scrollable_Area_PS(area, area_x2 - area_x1, content);
    Activate_Prop_Sheet();
    Change_Activity_PS(slider, content > (y2 - 42) - (y1 + 32) ? 1 : -1);
    Change_Activity_PS(area, 1);
    // The close button has the keyboard focus; the pointer stays.
    Set_Focus_to_Item_of_PS(ok);
    pxBuff(keep_buffer);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_CLOSE || Wt_Frame_Closed()) break;
        if (code == CODE_GENERAL) {
            Help_Section general;
            if (Help_Find(GENERAL_TOPIC, &general)) Show(std::string("Hilfe: "_cp) + general.title, general.lines, false);
        }
    }
    Undefine_Prop_Sheet();
}

}  // namespace

std::vector<Help_Section> Help_Parse(const std::string& bytes) {
    std::vector<Help_Section> sections;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t nl = bytes.find('\n', pos);
        std::string line = bytes.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? bytes.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == ';') continue;
        if (!line.empty() && line[0] == '[') {
            std::size_t close = line.find(']');
            if (close != std::string::npos && close > 1) {
                Help_Section s;
                s.key = Trim(line.substr(1, close - 1)).substr(0, MAX_KEY);
                s.title = Trim(line.substr(close + 1)).substr(0, MAX_LINE);
                if (s.title.empty()) s.title = s.key;
                if (!s.key.empty()) {
                    sections.push_back(s);
                    continue;
                }
            }
        }
        if (line.size() > MAX_LINE) line.resize(MAX_LINE);
        if (!sections.empty()) sections.back().lines.push_back(line);
    }
    // Blank lines at the end of a section are not shown.
    for (Help_Section& s : sections)
        while (!s.lines.empty() && Trim(s.lines.back()).empty()) s.lines.pop_back();
    return sections;
}

int Init_Helpview(const char* directory, const char* file) {
    Main_File = Join(directory, file);
    Extra_Files.clear();
    return file && *file && !Find_File_Nocase(Main_File.c_str()).empty() ? 0 : 1;
}

int Append_Helpfile(const char* name) {
    if (!name || !*name) return 1;
    std::string path = name;
    bool has_dir = std::any_of(path.begin(), path.end(), [](char c) { return Is_Path_Sep(c); });
    if (!has_dir) path = Join(CurOb_Privat_Datapath(), name);
    if (Find_File_Nocase(path.c_str()).empty()) return 1;
    Extra_Files.push_back(path);
    return 0;
}

bool Help_Find(const char* topic, Help_Section* section) {
    if (!topic) return false;
    std::vector<std::string> files;
    if (!Main_File.empty()) files.push_back(Main_File);
    files.insert(files.end(), Extra_Files.begin(), Extra_Files.end());
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& f : files) {
            std::string bytes;
            if (!Read_All(f, &bytes)) continue;
            for (const Help_Section& s : Help_Parse(bytes)) {
                bool same = pass == 0 ? s.key == topic : strcasecmp(s.key.c_str(), topic) == 0;
                if (same) {
                    if (section) *section = s;
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<std::string> Help_Wrap_Lines(const std::vector<std::string>& lines, int width) {
    std::vector<std::string> out;
    Pop_RFont(HELP_FONT);
    auto text_width = [](const std::string& t) {
        int a = 0, b = 0, c = 0, d = 0;
        pxQTxX(t.c_str(), static_cast<int>(t.size()), &a, &b, &c, &d);
        return c - a;
    };
    for (const std::string& line : lines) {
        if (width <= 0 || text_width(line) <= width) {
            out.push_back(line);
            continue;
        }
        // Continuation lines keep the line's indentation; in a line of two
        // columns (a gap of two blanks or more after the first text) they
        // stand under the second column, so that the list keeps its shape.
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        std::size_t column = indent;
        const std::size_t gap = line.find("  ", indent);
        if (gap != std::string::npos && line.find_first_not_of(' ', gap) != std::string::npos)
            column = line.find_first_not_of(' ', gap);
        std::string current(indent, ' ');
        bool empty = true;  // no word on the current output line yet
        std::size_t pos = indent;
        while (pos < line.size()) {
            std::size_t end = line.find(' ', pos);
            if (end == std::string::npos) end = line.size();
            const std::size_t at = pos;
            const std::string word = line.substr(pos, end - pos);
            pos = end + 1;
            if (word.empty()) continue;
            std::string tried;
            if (empty)
                tried = current + word;
            else if (at == column && current.size() < column)
                tried = current + std::string(column - current.size(), ' ') + word;  // the second column
            else
                tried = current + " " + word;
            if (!empty && text_width(tried) > width) {
                out.push_back(current);
                current = std::string(column, ' ') + word;
            } else {
                current = tried;
            }
            empty = false;
        }
        out.push_back(current);
    }
    Push_RFont();
    return out;
}

void Helpview(const char* topic) {
    Help_Section s;
    if (Help_Find(topic, &s)) {
        // The general section is reachable from every other page.
        const bool link = strcasecmp(s.key.c_str(), GENERAL_TOPIC) != 0 && Help_Find(GENERAL_TOPIC, nullptr);
        Show(std::string("Hilfe: "_cp) + s.title, s.lines, link);
        return;
    }
    std::vector<std::string> lines;
    bool any_file = !Main_File.empty() && !Find_File_Nocase(Main_File.c_str()).empty();
    if (!any_file) {
        lines.push_back("Die Hilfedatei ist nicht vorhanden:"_cp);
        lines.push_back(Main_File.empty() ? std::string("(keine Hilfedatei gesetzt)"_cp) : Main_File);
    } else {
        lines.push_back("Zu dem Thema"_cp);
        lines.push_back(std::string("\"") + (topic ? topic : "") + "\"");
        lines.push_back("gibt es keinen Hilfetext."_cp);
    }
    Show("Hilfe"_cp, lines, false);
}
