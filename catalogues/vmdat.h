// Fastener catalogue files: the tables of pin-shaped fasteners (nails,
// staples, wood screws, the full- and part-thread screw families, special
// nails) and of ring and toothed-plate connectors, read once from the private
// data directory; the built-in dowel and bolt diameters; the queries by
// fastener kind, record and key; the length and diameter choice lists of the
// fastener dialog.
//
// Kinds (VmKat_Kind): 0 nails, 1 staples, 2..10 wood screws, 11 countersunk
// part thread, 12 washer head part thread, 13 countersunk full thread, 14
// full thread cylinder head, 15 full thread countersunk head, 16..24 and
// 34..42 special nails, 25..28 and 31..33 connectors, 29 dowels, 30 bolts.
//
// A read that fails reports one German error naming the file with its full
// path (and the line, for a format error) through the fault reporter; the
// same message is not repeated for the same file. Tables hold at most 30 records of at most 30 lengths; a file
// beyond that, a line of more than 498 characters or a file that ends before
// its last record is refused. Rows are read whole: a value missing or left
// over (a connector row not of its exact count, a row of pairs not even, a
// staple's second line not of one value per length), a value outside the
// range of a fastener, lengths not ascending, an empty file, a count of no
// record, or a record beyond the count is a fault of its line.
#pragma once

#include <string>

struct Area_Choice_Entry;

constexpr int VMKAT_TABLE_SLOTS = 30;    // records per table, lengths per record
constexpr int VMKAT_LINE_MAX = 498;      // characters of a line before its end
constexpr int VMKAT_DIAMETER_SLOTS = 31;

// One pin-shaped fastener of a catalogue file; fields a file does not
// supply are 0.
struct VmKat_Pin_Record {
    double d;        // nominal diameter, mm
    double d1;       // core diameter, mm
    double dk;       // head diameter (staples: crown width), mm
    double ds;       // shank diameter, mm
    double fak_lef;  // effective length = fak_lef x length
    double k;        // characteristic value, handed on unchanged
    double xLE100;   // deductions for the effective length of full-thread
    double xLE200;   // screws: l < 100, 100 <= l < 200, l >= 200 (mm)
    double xGT200;
    int n_l;         // number of lengths
    double lengths[VMKAT_TABLE_SLOTS];  // mm
    double l_ef[VMKAT_TABLE_SLOTS];     // effective length per length, mm
};

// One ring or toothed-plate connector (mm as the files give them; F is the
// value the connection design reads under "F").
struct VmKat_Connector_Record {
    double dc, hc, he, t, r, t1, a1, a2, d1, d2, d3, d4, d5, h1, h2, h3;
    double db_min, db_max;  // admissible bolt diameters
    double F;
    int code1, code2;
};

struct VmKat_Pin_Table {
    int edition;  // first number of the file
    int count;    // records 0..count-1 are valid
    VmKat_Pin_Record records[VMKAT_TABLE_SLOTS];
};

struct VmKat_Connector_Table {
    int edition;
    int count;
    VmKat_Connector_Record records[VMKAT_TABLE_SLOTS];
};

struct VmKat_Diameter_List {
    int count;
    double diameters[VMKAT_DIAMETER_SLOTS];
};

// ---- Readers ----------------------------------------------------------------
// Each reads its file once: 1 when read now or already loaded, 0 when the
// file is missing or broken (the loaded flag stays unset, so a later call
// reads the file anew; of a broken file the complete records before the
// fault stay, with the count cut to them).
int VmKat_Read_Nagel_File();
int VmKat_Read_Klammer_File();
int VmKat_Read_Schraube_File();
int VmKat_Read_Assy_Vg_Z_File();
int VmKat_Read_Assy_Vg_S_File();
int VmKat_Read_Spax_S_Vg_File();
int VmKat_Read_Spax_S_Tg_File();
int VmKat_Read_Spax_T_Tg_File();
int VmKat_Read_Sondernagel_File();
int VmKat_Read_Simpson_Cna_File();
int VmKat_Read_Simpson_Csa_File();
int VmKat_Read_Ringduebel_A1_File();
int VmKat_Read_Schduebel_C1_File();
int VmKat_Read_Schduebel_C5_File();
int VmKat_Read_Schduebel_C10_File();
int VmKat_Read_Schduebel_B1_File();
int VmKat_Read_Schduebel_C2_File();
int VmKat_Read_Schduebel_C11_File();
// Fills the dowel list (6, 8, 10, 12, 16, 20, 24 mm) and the bolt list
// (6 .. 24, 30 mm); returns 1.
int VmKat_Init_Dowel_Bolt_Lists();

// ---- Tables ------------------------------------------------------------------
// The table of a pin kind (the kinds above, and 45 / 46 for the two nail
// files that have readers but no kind of the queries), or NULL. The fastener
// dialog reads the records, the project file the edition.
const VmKat_Pin_Table* VmKat_Get_Pin_Table(int kind);
// The table of a connector kind, or NULL.
const VmKat_Connector_Table* VmKat_Get_Connector_Table(int kind);

// ---- Queries (i record, j length; anything outside gives 0) -------------------
// Record count of the kind's table or list; 0 for kinds without one.
int VmKat_Get_Record_Count(int kind);
// n_l of record i of a pin kind.
int VmKat_Get_Length_Count(int kind, int i);
// Key "d", "d1", "dk", "ds", "fak_lef", "k", "xLE100", "xLE200", "xGT200" or
// "n_l" (as a real), compared exactly.
double VmKat_Get_Pin_Value(int kind, int i, const char* key);
// Key "dc", "hc", "he", "t", "r", "t1", "a1", "a2", "d1" .. "d5", "h1" .. "h3",
// "db_min", "db_max" or "F" of a connector kind (25..28, 31..33).
double VmKat_Get_Connector_Value(int kind, int i, const char* key);
// d of a pin record, dc of a connector record, entry i of the dowel (29) or
// bolt (30) list.
double VmKat_Get_Diameter(int kind, int i);
double VmKat_Get_Length(int kind, int i, int j);
double VmKat_Get_Lef(int kind, int i, int j);

// The highest record index of a pin kind or list entry of 29 / 30 whose
// diameter differs from x by less than 0.001. Nothing matching gives 0, like
// a match at 0: *found (when given) tells the two apart (1 matched, 0 not).
int VmKat_Find_Record_By_Diameter(int kind, double x, int* found = nullptr);
// The highest length index of record i whose length differs from x by less
// than 0.01; 0 when none matches, *found as above.
int VmKat_Find_Length_Index(int kind, int i, double x, int* found = nullptr);

// ---- Choice lists --------------------------------------------------------------
// The lengths of record i as "%3.0lf mm" in the given colour; *count = n_l.
// Each builder has one list of 50 entries that it refills; a count of 0 or
// less leaves it as it was. The two diameter lists ("%6.2lf mm" of
// VmKat_Get_Diameter, *count = record count) are independent of each other.
Area_Choice_Entry* VmKat_Build_Length_List(int kind, int i, int colour, int* count);
Area_Choice_Entry* VmKat_Build_Diameter_List_1(int kind, int colour, int* count);
Area_Choice_Entry* VmKat_Build_Diameter_List_2(int kind, int colour, int* count);

// Whether a catalogue file read so far was found damaged in its content by
// its last read (a fault of a line: a value missing, surplus or out of
// range, the file cut or empty), or found there but refused as a whole (no
// regular file, or too large: line 0); a missing file is none. 1 with the
// file's full name, the line of the fault and its reason (CP437) into *path, *line
// and *reason (when given) of the first such file (the pin files first, in
// the order of the readers above); 0 with them emptied when there is none.
// Data read as damaged is no basis of a verdict: the panel asks here.
int VmKat_Damaged_Catalogue(std::string* path, int* line, std::string* reason = nullptr);

// ---- For tests ---------------------------------------------------------------------
// Empties every table and list and forgets loaded flags and reported
// messages, so that the next reader call reads its file anew.
void VmKat_Forget_Catalogues();
