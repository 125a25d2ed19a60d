// The property page of an imperfection.
#include "nachweise/actions/einw_imperf_page.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "nachweise/actions/einw_lookup.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "nachweise/actions/einw_sort.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/shortedit.h"
#include "support/txtkey.h"

namespace {

constexpr int EDITED_ROWS = 8;    // rows the page offers for new entries
constexpr double MAX_NUMBER = EINW_NUMBER_MAX;
constexpr int TABLE_X = 412;    // page x of the collective table
constexpr int TABLE_CHARS = 6;  // characters of each of its columns

// The page's variables, bound to its widgets, and the widgets' handles;
// Page = Page_State{} puts them back as at the program's start.
struct Page_State {
    // Page variables.
    double number = 0;
    char name[28] = "";
    int type = 1;
    int reserved = 1;  // kept with the imperfection; no widget shows it
    double eigenmode = 1;
    double eccentricity = 0;
    double creep = 2.5;

    int h_number = 0;
    int h_name = 0;
    int h_manual = 0;
    int h_eigen = 0;
    int h_eigenmode = 0;
    int h_eccentricity = 0;
    int h_creep = 0;
    int h_table = 0;
    int column_number = 0;
    int column_factor = 1;

    bool eigen_hint_shown = false;
};
Page_State Page;

void Hide_All() {
    for (int h : {Page.h_number, Page.h_name, Page.h_manual, Page.h_eigen, Page.h_eigenmode, Page.h_eccentricity,
                  Page.h_creep, Page.h_table})
        Change_Activity_PS(h, 0);
}

void Warn(std::initializer_list<const char*> lines) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
}

// The collective into the table, the load case "%4.0f" and the factor
// "%5.3f"; while fewer than eight rows are held, one more row stands open
// for a new entry, both of its cells empty. The cells are texts, so that an
// empty cell stays empty.
void Fill_Table(const Einw_Imperfection* m) {
    Destroy_Tabel_Contents(Page.h_table);
    const int n = m->entries && m->entry_count > 0 ? m->entry_count : 0;
    std::vector<std::string> numbers, factors;
    char cell[64];
    for (int i = 0; i < n; ++i) {
        std::snprintf(cell, sizeof cell, "%4.0f", static_cast<double>(m->entries[i].loadcase));
        numbers.emplace_back(cell);
        std::snprintf(cell, sizeof cell, "%5.3f", m->entries[i].factor);
        factors.emplace_back(cell);
    }
    if (n < EDITED_ROWS) numbers.emplace_back("");
    std::vector<const char*> number_texts, factor_texts;
    for (const std::string& t : numbers) number_texts.push_back(t.c_str());
    for (const std::string& t : factors) factor_texts.push_back(t.c_str());
    Fill_Text_Column_of_Tabel(Page.h_table, Page.column_number, static_cast<int>(number_texts.size()),
                              number_texts.data());
    Fill_Text_Column_of_Tabel(Page.h_table, Page.column_factor, static_cast<int>(factor_texts.size()),
                              factor_texts.data());
    Re_Check_Tabel(Page.h_table);
}

// A cell's number: empty cells give empty (true, *empty set); false when
// the text is no finite number.
bool Cell_Number(const char* text, double* value, bool* empty) {
    std::string t = text ? text : "";
    *empty = t.find_first_not_of(' ') == std::string::npos;
    if (*empty) return true;
    return Wt_Parse_Number(t, value);
}

// The table into the collective. Rows without a load-case number (empty or
// 0, the open row) are no entries; a row with a load case and an empty
// factor takes the factor 1.0. A number that is no whole number up to
// 99999, or a factor that is not a finite number, refuses the whole table.
void Take_Table(Einw_Imperfection* m) {
    constexpr int CELL = 64;
    const int rows = Inquire_Tabel_Length(Page.h_table);
    const std::size_t n = static_cast<std::size_t>(rows > 0 ? rows : 0);
    std::vector<char> numbers(n * CELL + 1, '\0');
    std::vector<char> factors(n * CELL + 1, '\0');
    if (rows > 0) {
        Get_Text_Column_of_Tabel(Page.h_table, Page.column_number, numbers.data(), CELL);
        Get_Text_Column_of_Tabel(Page.h_table, Page.column_factor, factors.data(), CELL);
    }
    std::vector<Einw_Imperfection_Entry> taken;
    for (std::size_t r = 0; r < n; ++r) {
        double number = 0.0, factor = 1.0;
        bool no_number = false, no_factor = false;
        const bool read = Cell_Number(&numbers[r * CELL], &number, &no_number) &&
                          Cell_Number(&factors[r * CELL], &factor, &no_factor);
        if (no_factor) factor = 1.0;
        if (!read || std::trunc(number) > MAX_NUMBER) {
            Warn({"Die Tabelle enthält einen ungültigen Wert!"_cp, " ",
                  "Lastfallnummern sind ganze Zahlen von 1 bis 99999,"_cp, "Faktoren endliche Zahlen.",
                  "Die bisherigen Einträge bleiben erhalten."_cp});
            Fill_Table(m);
            return;
        }
        if (no_number || std::trunc(number) <= 0.0) continue;
        taken.push_back(Einw_Imperfection_Entry{static_cast<int>(std::trunc(number)), factor});
    }
    Nchw_Free_Block(m->entries);
    m->entries = nullptr;
    m->entry_count = 0;
    if (!taken.empty()) {
        auto* entries = static_cast<Einw_Imperfection_Entry*>(
            Nchw_Alloc_Block(taken.size(), sizeof(Einw_Imperfection_Entry)));
        if (entries) {
            std::memcpy(entries, taken.data(), taken.size() * sizeof(Einw_Imperfection_Entry));
            m->entries = entries;
            m->entry_count = static_cast<int>(taken.size());
        }
    }
    Fill_Table(m);
}

void Eigen_Hint() {
    Init_Message();
    Set_Message_Title("Hinweis");
    Set_Message_Symbol(MESSAGE_SYMBOL_INFO, 0, 0, 0);
    for (const char* line : {
             "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
             "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
             "mit der die Auswirkung des Kriechens beim Knicknachweis berücksichtigt"_cp,
             "werden kann. Wir empfehlen stattdessen, Kriechen über die Modifikation"_cp,
             "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu berücksichtigen."_cp, " ",
             "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
             "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch für die"_cp,
             "Gebrauchstauglichkeitsnachweise und berücksichtigt zudem den Schwindeinfluss."_cp, " ",
             "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"_cp})
        Fill_Message(line);
    Draw_Message();
}

}  // namespace

void Einw_Add_Imperfection_Widgets(int page_x, int page_y) {
    Einw_Set_Page_Origin(page_x, page_y);
    Page.h_number = Add_Float_to_PS(page_x + 272, page_y + 101, 4, EINW_EV_IMPERF_NUMBER, "%4.0f", &Page.number);
    Page.h_name = Add_Text_to_PS(page_x + 328, page_y + 101, EINW_NAME_WIDTH, EINW_EV_IMPERF_NAME, Page.name);
    Page.h_manual =
        Add_Alternativ_Button_to_PS(page_x + 383, page_y + 145, &Page.type, nullptr, 0, 1, 1, EINW_EV_IMPERF_TYPE);
    Add_Connected_Text_to_Button_of_PS(Page.h_manual, "manuell", FONT_STANDARD, BLACK_CI, -10000);
    Page.h_eigen =
        Add_Alternativ_Button_to_PS(page_x + 458, page_y + 145, &Page.type, nullptr, 0, 1, 2, EINW_EV_IMPERF_TYPE);
    Add_Connected_Text_to_Button_of_PS(Page.h_eigen, "Eigenwert", FONT_STANDARD, BLACK_CI, -10000);
    Page.h_eigenmode = Add_Float_to_PS(page_x + 476, page_y + 230, 5, EINW_EV_EIGENMODE, "%5.0f", &Page.eigenmode);
    Page.h_eccentricity =
        Add_Float_to_PS(page_x + 476, page_y + 260, 5, EINW_EV_ECCENTRICITY, "%5.2f", &Page.eccentricity);
    Page.h_creep = Add_Float_to_PS(page_x + 476, page_y + 290, 5, EINW_EV_CREEP, "%5.2f", &Page.creep);
    // The headings stand in the table's heading row; six characters a column
    // hold "Lastfall", five-digit numbers and negative factors, and the
    // table stands 8 pixels further left to keep inside the page.
    Page.h_table = Add_Tabel_to_PS(page_x + TABLE_X, page_y + 347, EDITED_ROWS, EINW_EV_COLLECTIVE);
    Page.column_number = Add_Text_Column_to_Tabel(Page.h_table, "Lastfall", TABLE_CHARS);
    Page.column_factor = Add_Text_Column_to_Tabel(Page.h_table, "Faktor", TABLE_CHARS);
    Set_Tabel_Column_ReturnCode(Page.h_table, Page.column_number, EINW_EV_COLLECTIVE);
    Set_Tabel_Column_ReturnCode(Page.h_table, Page.column_factor, EINW_EV_COLLECTIVE);
    Hide_All();
    Einw_Clear_Page_Area(478);
    Einw_Current_Imperfection = nullptr;
}

int Einw_Show_Imperfection_Page(Einw_Imperfection* imperfection) {
    if (!imperfection) return 0;
    const int grey = Einw_Page_Grey();
    Einw_Hide_Current_Page();

    Einw_Imperfection* m = imperfection;
    Page.number = m->number;
    std::snprintf(Page.name, sizeof Page.name, "%s", Txt_Trim_Static(m->name));
    Page.type = m->type;
    Page.reserved = m->reserved;
    Page.eigenmode = m->eigenmode;
    Page.eccentricity = m->eccentricity;
    Page.creep = m->creep;

    Einw_Clear_And_Frame_Page();
    Change_Activity_PS(Page.h_number, 1);
    Change_Activity_PS(Page.h_name, 1);
    Change_Activity_PS(Page.h_manual, (Einw_Imperfection_Types & 1) ? 1 : -1);
    Change_Activity_PS(Page.h_eigen, (Einw_Imperfection_Types & 2) ? 1 : -1);
    const int eigen = m->type == 2 ? 1 : -1;
    for (int h : {Page.h_eigenmode, Page.h_eccentricity, Page.h_creep, Page.h_table}) Change_Activity_PS(h, eigen);
    Fill_Table(m);

    const int colour = m->type == 2 ? BLACK_CI : grey;
    Einw_Page_Line(270, 174, 538, 174, BLACK_CI);
    Einw_Page_Line(270, 132, 538, 132, BLACK_CI);
    Einw_Page_Text(270, 92, "Imperfektion   (Nummer und Bezeichnung)", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(271, 92, "Imperfektion", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(270, 156, "Imperfektionstyp", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(270, 199, "Knickform zur Berücksichtigung"_cp, FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 213, "des Kriechens im Stahlbetonbau", FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 243, "ausgewählte Eigenform  . . . . . . ."_cp, FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 267, "zusätzliche Ausmitte für"_cp, FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 280, "Knickfigur in m  . . . . . . . . . . . . . .", FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 303, "Kriechzahl für Dauerlast . . . . . . ."_cp, FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 385, "Lastkollektiv, das", FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 399, "die kriecherzeugende", FONT_STANDARD, colour, 0);
    Einw_Page_Text(270, 413, "Dauerlast repräsentiert"_cp, FONT_STANDARD, colour, 0);

    Einw_Current_Imperfection = m;
    Einw_Set_Selected_Action(-1);
    Einw_Set_Selected_Loadcase(-1);
    Einw_Set_Selected_Imperfection(m->id);
    return (Einw_Pages.flags & EINW_OPT_NO_IMPERFECTIONS) || m->id == Einw_Protected_Imperfection_Id ? 1 : 0;
}

void Einw_Hide_Imperfection_Page() {
    Hide_All();
    Einw_Clear_Page_Area(518);
    Einw_Current_Imperfection = nullptr;
}

int Einw_Imperfection_Page_Event(int event) {
    Einw_Imperfection* m = Einw_Current_Imperfection;
    if (!m) return 0;
    switch (event) {
        case EINW_EV_IMPERF_NUMBER:
            if (Einw_Take_Number(Page.h_number, &Page.number, &m->number)) {
                Einw_Sort_Imperfections();
                Einw_Refresh_Tree(&m->tree_item);
            }
            return 1;
        case EINW_EV_IMPERF_NAME:
            Einw_Take_Name(Page.name, m->name, EINW_NAME_WIDTH, &m->tree_item);
            return 1;
        case EINW_EV_IMPERF_TYPE:
            m->type = Page.type;
            Einw_Show_Imperfection_Page(m);
            if (Page.type == 2 && !Page.eigen_hint_shown) {
                Page.eigen_hint_shown = true;
                Eigen_Hint();
            }
            return 1;
        case EINW_EV_EIGENMODE:
            if (!std::isfinite(Page.eigenmode) || std::trunc(Page.eigenmode) < EINW_NUMBER_MIN ||
                std::trunc(Page.eigenmode) > MAX_NUMBER) {
                Warn({"Die ausgewählte Eigenform muss eine ganze Zahl"_cp, "von 1 bis 99999 sein!"});
                Page.eigenmode = m->eigenmode;
            } else {
                m->eigenmode = static_cast<int>(std::trunc(Page.eigenmode));
                Page.eigenmode = m->eigenmode;
            }
            Change_Activity_PS(Page.h_eigenmode, 1);
            return 1;
        case EINW_EV_ECCENTRICITY:
            if (!std::isfinite(Page.eccentricity)) {
                Warn({"Die zusätzliche Ausmitte muss eine Zahl sein!"_cp});
                Page.eccentricity = m->eccentricity;
                Change_Activity_PS(Page.h_eccentricity, 1);
            } else {
                m->eccentricity = Page.eccentricity;
            }
            return 1;
        case EINW_EV_CREEP:
            if (!std::isfinite(Page.creep) || Page.creep < 0.0) {
                Warn({"Die Kriechzahl für Dauerlast muss eine Zahl"_cp, "größer oder gleich 0 sein!"_cp});
                Page.creep = m->creep;
                Change_Activity_PS(Page.h_creep, 1);
            } else {
                m->creep = Page.creep;
            }
            return 1;
        case EINW_EV_COLLECTIVE: Take_Table(m); return 1;
        default: return 0;
    }
}

void Einw_Forget_Imperfection_Page() { Page = Page_State{}; }
