// The load-structuring assistant's template registry: ten slots, each with
// its enabled flag, its list name, its question page and its generator; the
// registration of the templates into their slots; the selected row of the
// template list and the chosen template; and the transfer of the enabled
// flags through the actions library's state record.
#pragma once

inline constexpr int ASSIST_SLOTS = 10;
inline constexpr int ASSIST_NAME_WIDTH = 52;

// Builds (build 1: a new area) or refreshes (build 0: after an event of the
// area) a template's question page in the view area.
typedef void (*Assist_Page_Fct)(int area, int build);
// Creates the objects from the page's answers.
typedef void (*Assist_Generator_Fct)();

struct Assist_Template {
    int enabled;  // 0/1: the host offers the template
    char name[ASSIST_NAME_WIDTH];
    Assist_Page_Fct page;
    Assist_Generator_Fct generate;
};

// The registry in one record (Assist_Reset_Registry puts it back); the
// names below are references to its fields.
struct Assist_Registry_State {
    // Disabled, name " ", no operations until registered.
    Assist_Template templates[ASSIST_SLOTS] = {
        {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
        {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
        {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
        {0, " ", nullptr, nullptr}};
    // 1 for a slot filled by its registration.
    int registered[ASSIST_SLOTS] = {};
    // Selected row of the template list, counted among the shown templates.
    int list_position = 0;
    // Whose page and generator run; none at start.
    Assist_Template* chosen = nullptr;
};

extern Assist_Template (&Assist_Templates)[ASSIST_SLOTS];
extern int& Assist_List_Position;
extern Assist_Template*& Assist_Chosen_Template;

// Fills the slot with name, page and generator unless it was filled before;
// the enabled flag is left as it is. Each template's registration calls it.
void Assist_Register_Template(int slot, const char* name, Assist_Page_Fct page, Assist_Generator_Fct generate);
// Each fills its slot once: 0 building, 1 road bridges (EC1/FB101),
// 2 steel construction, 3 railway bridges (EC1/FB101), 4 road bridges
// (DIN 1072), 5 footbridges (DIN 1072), 6 footbridges (EC1/FB101),
// 7 railway bridges (DIN 1072). The registry knows the templates; a
// template's own file does not know the registry.
void Assist_Register_Building();
void Assist_Register_Road_Bridge_EC1();
void Assist_Register_Steel_DIN18800();
void Assist_Register_Rail_Bridge_EC1();
void Assist_Register_Road_Bridge_DIN1072();
void Assist_Register_Footbridge_DIN1072();
void Assist_Register_Footbridge_EC1();
void Assist_Register_Rail_Bridge_DIN1072();
// Runs the registrations of every template this library carries, in slot
// order.
void Assist_Register_All();

// A slot is shown in the list when it is enabled and has a page.
bool Assist_Slot_Shown(int slot);
// The slot shown in list row 'row', or -1 when no shown slot has that row.
int Assist_Slot_Of_Row(int row);
// The list row of a shown slot, or -1.
int Assist_Row_Of_Slot(int slot);

// Writes the template part of the state record: flags[0 .. min(room, 10) - 1],
// the template number (the highest slot whose running count of enabled slots
// is the list position plus one, else 0) and the count of flags written,
// min(room, 10). Room below 1 writes no flags and count 0.
void Assist_Store_Template_Flags(int* flags, int* templ, int* count, int room);
// Reads it back: a count of 0 or less changes nothing; at most ten flags are
// taken; the list position follows the template number.
void Assist_Load_Template_Flags(const int* flags, int templ, int count);

// Back to the start of the run: every slot empty and disabled, no choice.
// For tests and hosts that reset the library.
void Assist_Reset_Registry();
