// Fastener kinds: names, approval references, picture files, the group numbering
// of the fastener choice list, the screw attribute lists and small tables.
// Names are constant texts, one per kind and form, so a handed-out name
// never changes.
#include "catalogues/vmkat.h"

#include <cmath>
#include <cstdio>

#include "catalogues/vm_annex.h"
#include "platform/colours.h"
#include "platform/cp437.h"
#include "support/choice_entry.h"
#include "support/numtool.h"

int VmKat_Screw_Lists_A_Done = 0;
int VmKat_Screw_Lists_B_Done = 0;

namespace {

constexpr int KIND_SLOTS = VMKAT_KIND_MAX - VMKAT_KIND_MIN + 1;

const char* const Undefined_Name = "nicht definiert";

// Specific names by kind -2..46.
const char* const Specific_Names[KIND_SLOTS] = {
    "ohne Verbund",
    "Klebeverbindung",
    "Nagel",
    "Klammer",
    "Schraube 1A", "Schraube 1B", "Schraube 1C",
    "Schraube 2A", "Schraube 2B", "Schraube 2C",
    "Schraube 3A", "Schraube 3B", "Schraube 3C",
    "SPAX Senkkopf Teilgewinde",
    "SPAX Tellerkopf Teilgewinde",
    "SPAX Senkkopf Vollgewinde",
    "ASSY-plus VG Zylinderkopf",
    "ASSY-plus VG Senkfräst.kopf"_cp,
    "Sondernagel 1A", "Sondernagel 1B", "Sondernagel 1C",
    "Sondernagel 2A", "Sondernagel 2B", "Sondernagel 2C",
    "Sondernagel 3A", "Sondernagel 3B", "Sondernagel 3C",
    "Ringdübel A1"_cp,
    "Scheibendübel C1"_cp,
    "Scheibendübel C5"_cp,
    "Scheibendübel C10"_cp,
    "Stabdübel"_cp,
    "Bolzen",
    "Scheibendübel B1"_cp,
    "Scheibendübel C2"_cp,
    "Scheibendübel C11"_cp,
    "Sondernagel 1D", "Sondernagel 1E", "Sondernagel 1F",
    "Sondernagel 2D", "Sondernagel 2E", "Sondernagel 2F",
    "Sondernagel 3D", "Sondernagel 3E", "Sondernagel 3F",
    "ASSY benutzerdefiniert",
    "SPAX benutzerdefiniert",
    "Simpson CNA",
    "Simpson CSA",
};

// List names where they differ from the specific name (connectors name
// their partner: A1/B1, C1/C2, C10/C11 and back).
const char* const Screw_List_Name = "Holzschraube";
const char* const Special_Nail_List_Name = "Sondernagel";
const char* const Connector_List_Names[] = {
    "Ringdübel A1/B1"_cp,       // 25
    "Scheibendübel C1/C2"_cp,   // 26
    "Scheibendübel C5"_cp,      // 27
    "Scheibendübel C10/C11"_cp, // 28
    "Stabdübel"_cp,             // 29
    "Bolzen",                   // 30
    "Scheibendübel B1/A1"_cp,   // 31
    "Scheibendübel C2/C1"_cp,   // 32
    "Scheibendübel C11/C10"_cp, // 33
};

// ---- Screw attribute lists ----
const char* const Heads_A[VMKAT_HEADS_A] = {
    "Senkkopf",       "Senkfrästaschenkopf"_cp, "Senkfräsrippenkopf"_cp, "Linsenkopf",
    "Scheibenkopf",   "Scheibenkopf II",        "Zylinderkopf",          "Panhead Kopf",
    "Kombi-/Sechskantkopf", "Balkenschuhschraubenkopf", "Top Head Kopf",
};
const char* const Threads_A[VMKAT_THREADS_A] = {"Teilgewinde", "Unterkopfgewinde",
                                                "Vollgewinde", "Doppelgewinde"};
const char* const Tips_A[VMKAT_TIPS_A] = {"Spitzengewinde", "Ring- / Gegengewinde",
                                          "Plus Bohrspitze Pyramidenform",
                                          "Plus Bohrspitze Spitzenform"};
const char* const Diameters_A[VMKAT_DIAMETERS_A] = {"3.0", "3.5", "4.0", "4.5", "5.0",
                                                    "6.0", "7.0", "8.0", "10.0", "12.0"};
const char* const Heads_B[VMKAT_HEADS_B] = {"Tellerkopf", "Zylinderkopf", "Senkkopf",
                                            "Halbrundkopf", "Linsenkopf",
                                            "Rückwandkopf"_cp, "Zierkopf"};
const char* const Threads_B[VMKAT_THREADS_B] = {"Teilgewinde", "Doppelgewinde", "Vollgewinde"};
const char* const Tips_B[VMKAT_TIPS_B] = {"Normalspitze", "CUT-Spitze", "4CUT-Spitze"};
const char* const Diameters_B[VMKAT_DIAMETERS_B] = {"2.0", "2.5", "3.0", "3.5", "4.0", "4.5",
                                                    "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};

Area_Choice_Entry Head_List_A[VMKAT_HEADS_A];
Area_Choice_Entry Thread_List_A[VMKAT_THREADS_A];
Area_Choice_Entry Tip_List_A[VMKAT_TIPS_A];
Area_Choice_Entry Diameter_List_A[VMKAT_DIAMETERS_A];
Area_Choice_Entry Head_List_B[VMKAT_HEADS_B];
Area_Choice_Entry Thread_List_B[VMKAT_THREADS_B];
Area_Choice_Entry Tip_List_B[VMKAT_TIPS_B];
Area_Choice_Entry Diameter_List_B[VMKAT_DIAMETERS_B];

template <int N>
void Fill(Area_Choice_Entry (&list)[N], const char* const (&texts)[N], int colour) {
    for (int i = 0; i < N; ++i) list[i] = Area_Choice_Entry{colour, texts[i]};
}

template <int N>
const char* Name_At(const char* const (&texts)[N], int code) {
    return Num_In_Range(code, 0, N - 1) ? texts[code] : nullptr;
}

// Head diameters of small screws by head kind of set A; -1: none.
const double Small_Head_Diameters[VMKAT_HEADS_A] = {5.9, 5.9, 5.9, 4.9, 7.8, -1,
                                                    -1,  5.8, -1,  -1,  5.25};

const double Fermacell_Thicknesses[5] = {10, 12.5, 15, 18, 25};

}  // namespace

const char* VmKat_Get_Type_Name(int kind, int list_form) {
    if (!Num_In_Range(kind, VMKAT_KIND_MIN, VMKAT_KIND_MAX)) return Undefined_Name;
    if (list_form) {
        if (Vm_Is_Wood_Screw(kind)) return Screw_List_Name;
        if (Num_In_Range(kind, 16, 24) || Num_In_Range(kind, 34, 42)) return Special_Nail_List_Name;
        if (Num_In_Range(kind, 25, 33)) return Connector_List_Names[kind - 25];
    }
    return Specific_Names[kind - VMKAT_KIND_MIN];
}

const char* VmKat_Get_Approval_Suffix(int kind) {
    static char buffer[32];
    const bool en = Vm_Annex_EC5 != nullptr;
    const char* text = "";
    if (kind == 11 || kind == 12)
        text = "ABZ-9.1-449";
    else if (kind == 13)
        text = en ? "ETA-12/0114" : "ABZ-9.1-519";
    else if (kind == 14 || kind == 15)
        text = en ? "ETA-11/0190" : "Z-9.1-614";
    else if ((kind == 45 || kind == 46) && en)
        text = "ETA-04/0013";
    if (*text)
        std::snprintf(buffer, sizeof buffer, ", %s", text);
    else
        buffer[0] = '\0';
    return buffer;
}

const char* VmKat_Fastener_Picture_File(int kind) {
    const char* file = nullptr;
    if (kind == 0)
        file = "Nagel.bmp";
    else if (Vm_Is_Wood_Screw(kind))
        file = "Schraube.bmp";
    else if (kind == 11)
        file = "SPAX_Teil_Senk.bmp";
    else if (kind == 12)
        file = "SPAX_Teil_Teller.bmp";
    else if (Num_In_Range(kind, 13, 15))
        file = "SPAX_Voll.bmp";
    else if (Vm_Is_Special_Nail_Kind(kind))
        file = "SonderNagel.bmp";
    else if (Num_In_Range(kind, 25, 33)) {
        static const char* const connectors[] = {
            "Ringduebel_A1.bmp",       "Scheibenduebel_C1.bmp", "Scheibenduebel_C5.bmp",
            "Scheibenduebel_C10.bmp",  "Stabduebel_G10.bmp",    "Bolzen.bmp",
            "Scheibenduebel_B1.bmp",   "Scheibenduebel_C2.bmp", "Scheibenduebel_C11.bmp",
        };
        file = connectors[kind - 25];
    }
    return file;
}

int VmKat_Kind_From_Choice(int position, int class_row, int class_letter, const int* groups) {
    if (!groups || !Num_In_Range(position, 0, VMKAT_GROUP_COUNT - 1)) return -1;
    const int group = groups[position];
    const int a = class_row;
    const int b = class_letter;
    switch (group) {
        case 0: return -2;
        case 1: return -1;
        case 2: return 0;
        case 3: return 1;
        case 4: return (Num_In_Range(a, 0, 2) && Num_In_Range(b, 0, 2)) ? 2 + 3 * a + b : -1;
        case 10:
            if (Num_In_Range(a, 0, 2) && Num_In_Range(b, 0, 2)) return 16 + 3 * a + b;
            if (Num_In_Range(a, 1, 3) && Num_In_Range(b, 3, 5)) return 34 + 3 * (a - 1) + (b - 3);
            return -1;
        default:
            if (Num_In_Range(group, 5, 9)) return group + 6;
            if (Num_In_Range(group, 11, 19)) return group + 14;
            return -1;
    }
}

int VmKat_Choice_From_Kind(int kind, int* class_row, int* class_letter) {
    auto put = [&](int a, int b) {
        if (class_row) *class_row = a;
        if (class_letter) *class_letter = b;
    };
    if (Num_In_Range(kind, -2, 1)) return kind + 2;
    if (Num_In_Range(kind, 2, 10)) {
        put((kind - 2) / 3, (kind - 2) % 3);
        return 4;
    }
    if (Num_In_Range(kind, 11, 15)) return kind - 6;
    if (Num_In_Range(kind, 16, 24)) {
        put((kind - 16) / 3, (kind - 16) % 3);
        return 10;
    }
    if (Num_In_Range(kind, 25, 33)) return kind - 14;
    if (Num_In_Range(kind, 34, 42)) {
        put((kind - 34) / 3 + 1, (kind - 34) % 3 + 3);
        return 10;
    }
    return -1;
}

void VmKat_Init_Screw_Lists_A() {
    Fill(Head_List_A, Heads_A, 0);
    Fill(Thread_List_A, Threads_A, 0);
    Fill(Tip_List_A, Tips_A, 0);
    Fill(Diameter_List_A, Diameters_A, BLACK_CI);
    VmKat_Screw_Lists_A_Done = 1;
}

void VmKat_Init_Screw_Lists_B() {
    Fill(Head_List_B, Heads_B, 0);
    Fill(Thread_List_B, Threads_B, 0);
    Fill(Tip_List_B, Tips_B, 0);
    Fill(Diameter_List_B, Diameters_B, BLACK_CI);
    VmKat_Screw_Lists_B_Done = 1;
}

#define VMKAT_LIST_GETTER(NAME, LIST, SET)           \
    Area_Choice_Entry* NAME() {                      \
        if (!VmKat_Screw_Lists_##SET##_Done) VmKat_Init_Screw_Lists_##SET(); \
        return LIST;                                 \
    }
VMKAT_LIST_GETTER(VmKat_Get_Head_List_A, Head_List_A, A)
VMKAT_LIST_GETTER(VmKat_Get_Thread_List_A, Thread_List_A, A)
VMKAT_LIST_GETTER(VmKat_Get_Tip_List_A, Tip_List_A, A)
VMKAT_LIST_GETTER(VmKat_Get_Diameter_List_A, Diameter_List_A, A)
VMKAT_LIST_GETTER(VmKat_Get_Head_List_B, Head_List_B, B)
VMKAT_LIST_GETTER(VmKat_Get_Thread_List_B, Thread_List_B, B)
VMKAT_LIST_GETTER(VmKat_Get_Tip_List_B, Tip_List_B, B)
VMKAT_LIST_GETTER(VmKat_Get_Diameter_List_B, Diameter_List_B, B)
#undef VMKAT_LIST_GETTER

const char* VmKat_Head_Name_A(int code) { return Name_At(Heads_A, code); }
const char* VmKat_Head_Name_B(int code) { return Name_At(Heads_B, code); }
const char* VmKat_Thread_Name_A(int code) { return Name_At(Threads_A, code); }
const char* VmKat_Thread_Name_B(int code) { return Name_At(Threads_B, code); }
const char* VmKat_Tip_Name_A(int code) { return Name_At(Tips_A, code); }
const char* VmKat_Tip_Name_B(int code) { return Name_At(Tips_B, code); }

double VmKat_Get_Small_Screw_Head_Diameter(int head_kind, double d) {
    // A little slack so that 3.1 and 3.4 count as "within 0.1".
    constexpr double tolerance = 0.1 + 1e-9;
    if (!(std::fabs(d - 3.0) <= tolerance || std::fabs(d - 3.5) <= tolerance)) return -20.0;
    if (!Num_In_Range(head_kind, 0, VMKAT_HEADS_A - 1)) return -10.0;
    return Small_Head_Diameters[head_kind];
}

double Mat_Get_Fermacell_Thickness(int index) {
    return Num_In_Range(index, 0, 4) ? Fermacell_Thicknesses[index] : 0.0;
}

double VmKat_Code_Value(int code) {
    if (code == 1) return 60.0;
    if (code == 0 || code == 2) return 40.0;
    return 0.0;
}

int VmKat_Partner_Connector_Kind(int kind) {
    switch (kind) {
        case 25: return 31;
        case 26: return 32;
        case 28: return 33;
        default: return kind;
    }
}

int VmKat_Base_Connector_Kind(int kind) {
    switch (kind) {
        case 31: return 25;
        case 32: return 26;
        case 33: return 28;
        default: return kind;
    }
}
