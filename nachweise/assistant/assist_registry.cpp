// Template registry of the load-structuring assistant and the transfer of
// its enabled flags through the actions library's state record.
#include "nachweise/assistant/assist_registry.h"

#include <algorithm>
#include <cstring>

#include "nachweise/assistant/assist_building.h"
#include "nachweise/assistant/assist_foot.h"
#include "nachweise/assistant/assist_rail.h"
#include "nachweise/assistant/assist_road.h"
#include "nachweise/assistant/assist_steel.h"
#include "platform/cp437.h"

static Assist_Registry_State Assist_Registry;

Assist_Template (&Assist_Templates)[ASSIST_SLOTS] = Assist_Registry.templates;
int& Assist_List_Position = Assist_Registry.list_position;
Assist_Template*& Assist_Chosen_Template = Assist_Registry.chosen;

void Assist_Register_Template(int slot, const char* name, Assist_Page_Fct page, Assist_Generator_Fct generate) {
    if (slot < 0 || slot >= ASSIST_SLOTS || Assist_Registry.registered[slot]) return;
    Assist_Template& t = Assist_Templates[slot];
    std::strncpy(t.name, name ? name : " ", ASSIST_NAME_WIDTH - 1);
    t.name[ASSIST_NAME_WIDTH - 1] = '\0';
    t.page = page;
    t.generate = generate;
    Assist_Registry.registered[slot] = 1;
}

void Assist_Register_Building() {
    Assist_Register_Template(0, "DIN 1055-100 / Eurocode", Assist_Page_Building, Assist_Generate_Building);
}

void Assist_Register_Steel_DIN18800() {
    Assist_Register_Template(2, "Stahlbau nach DIN 18800", Assist_Page_Steel_DIN18800, Assist_Generate_Steel_DIN18800);
}

void Assist_Register_Road_Bridge_EC1() {
    Assist_Register_Template(1, "Straßenbrücken (EC1/FB101)"_cp, Assist_Page_Road_Bridge_EC1,
                             Assist_Generate_Road_Bridge_EC1);
}

void Assist_Register_Rail_Bridge_EC1() {
    Assist_Register_Template(3, "Eisenbahnbrücken (EC1/FB101)"_cp, Assist_Page_Rail_Bridge_EC1,
                             Assist_Generate_Rail_Bridge_EC1);
}

void Assist_Register_Road_Bridge_DIN1072() {
    Assist_Register_Template(4, "Straßenbrücken (DIN 1072)"_cp, Assist_Page_Road_Bridge_DIN1072,
                             Assist_Generate_Road_Bridge_DIN1072);
}

void Assist_Register_Footbridge_DIN1072() {
    Assist_Register_Template(5, "Gehwegbrücken (DIN 1072)"_cp, Assist_Page_Footbridge_DIN1072,
                             Assist_Generate_Footbridge_DIN1072);
}

void Assist_Register_Footbridge_EC1() {
    Assist_Register_Template(6, "Gehwegbrücken (EC1/FB101)"_cp, Assist_Page_Footbridge_EC1,
                             Assist_Generate_Footbridge_EC1);
}

void Assist_Register_Rail_Bridge_DIN1072() {
    Assist_Register_Template(7, "Eisenbahnbrücken (DIN 1072)"_cp, Assist_Page_Rail_Bridge_DIN1072,
                             Assist_Generate_Rail_Bridge_DIN1072);
}

void Assist_Register_All() {
    Assist_Register_Building();
    Assist_Register_Road_Bridge_EC1();
    Assist_Register_Steel_DIN18800();
    Assist_Register_Rail_Bridge_EC1();
    Assist_Register_Road_Bridge_DIN1072();
    Assist_Register_Footbridge_DIN1072();
    Assist_Register_Footbridge_EC1();
    Assist_Register_Rail_Bridge_DIN1072();
}

bool Assist_Slot_Shown(int slot) {
    return slot >= 0 && slot < ASSIST_SLOTS && Assist_Templates[slot].enabled && Assist_Templates[slot].page;
}

int Assist_Slot_Of_Row(int row) {
    if (row < 0) return -1;
    for (int i = 0, k = 0; i < ASSIST_SLOTS; ++i)
        if (Assist_Slot_Shown(i) && k++ == row) return i;
    return -1;
}

int Assist_Row_Of_Slot(int slot) {
    if (!Assist_Slot_Shown(slot)) return -1;
    int row = 0;
    for (int i = 0; i < slot; ++i) row += Assist_Slot_Shown(i) ? 1 : 0;
    return row;
}

void Assist_Store_Template_Flags(int* flags, int* templ, int* count, int room) {
    if (templ) *templ = 0;
    const int n = std::min(room, ASSIST_SLOTS);
    int enabled = 0;
    for (int i = 0; i < n; ++i) {
        if (flags) flags[i] = Assist_Templates[i].enabled;
        enabled += Assist_Templates[i].enabled ? 1 : 0;
        if (enabled - 1 == Assist_List_Position && templ) *templ = i;
    }
    // The count says how many flags were written, never more than the room.
    if (count) *count = std::max(n, 0);
}

void Assist_Load_Template_Flags(const int* flags, int templ, int count) {
    if (count <= 0 || !flags) return;
    const int n = std::min(count, ASSIST_SLOTS);
    int enabled = 0;
    for (int i = 0; i < n; ++i) {
        Assist_Templates[i].enabled = flags[i] ? 1 : 0;
        enabled += Assist_Templates[i].enabled;
        if (i == templ) Assist_List_Position = enabled - 1;
    }
}

void Assist_Reset_Registry() { Assist_Registry = Assist_Registry_State{}; }
