// The EN 1991 part of a national annex: up to ten tables of numbers for wind
// and snow loads, shaped by the shipped definition file "WUSL-Tabs.def" and
// filled from the value blocks of the shipped "WUSL-Tabs.val" (built-in
// annexes) or the user's "WUSL-NADs.def" in the desk directory; the mode,
// the two selectors and one selected entry per table.
#pragma once
#include <cstdio>
#include <string>

inline constexpr int NAD_EC1_TABLE_COUNT = 10;
// Largest column and row count of a table definition, and of their product.
inline constexpr int NAD_EC1_MAX_SIZE = 1000;
inline constexpr int NAD_EC1_MAX_VALUES = 100000;

// One table, heap-allocated; every text and the values belong to it.
struct NAD_EC1_Table {
    char* title;         // first line after "#TAB<n>"
    char* description;   // second line
    char* values_title;  // line after "~TAB<n>" of a value block, or NULL
    char* name;          // the word that ends the size line
    int columns;
    int rows;
    int loaded;           // 1 when values were read from a block or copied
    int first_group[4];   // four numbers of the definition
    int second_group[4];  // its first two stored minus those of the first group
    double* values;       // columns x rows, row by row: row j, column k at k + j * columns
};

struct NAD_EC1_Tables {
    int mode;        // 1 variant 0, 2 any other variant
    int selector_a;  // second number of the "~DATA" line (default 2)
    int selector_b;  // third number of the "~DATA" line (default 2)
    int selected[NAD_EC1_TABLE_COUNT];             // one per table, "~TAB99"
    NAD_EC1_Table* tables[NAD_EC1_TABLE_COUNT];  // table n at tables[n - 1], or NULL
};

// Clears the selected entries and the table pointers (without releasing
// earlier tables; mode and selectors stay) and defines the tables of the
// definition file in DATA. A table whose definition is broken or whose size
// lies outside 1..NAD_EC1_MAX_SIZE (product at most NAD_EC1_MAX_VALUES) ends
// the reading with a message on the console; the tables before it stay.
// Returns the number of tables defined; 0 and the part unchanged when the
// file does not open.
int NAD_Read_EC1_Definitions(NAD_EC1_Tables* part);

// Selectors A and B := 2, then the block "EC-Standardparameter" of the
// shipped values file; tables the block does not carry keep their values.
void NAD_Init_EC1(NAD_EC1_Tables* part);

// The annex's block: from the user values file for number nonzero, else from
// the shipped values file. Returns what NAD_Find_EC1_Block returns.
int NAD_Load_EC1_Values(int number, const char* name, NAD_EC1_Tables* part);

// Reads every block of the value file whose name line begins with name, a
// later one overriding an earlier one. Every block of the file is read in
// whole rows: "#NAD" alone, a name line, the mode alone on its row, then the
// keyword lines, each followed by exactly its rows (see NAD_Read_EC1_Block);
// text before the first block is free. Returns the number of blocks read, 0
// also when the file does not open. A file read as damaged (a missing,
// surplus, shifted, not finite or negative value, a line too long, a line
// belonging to no keyword) or there but refused (no regular file of bounded
// size) puts nothing in force: the part stays as it was, 0 is returned and
// the fault is kept for NAD_EC1_Damaged.
int NAD_Find_EC1_Block(const char* path, const char* name, NAD_EC1_Tables* part);

// Reads one block's body from the line after its mode up to the next line
// "#NAD" (which is consumed) or the end of the file: "~DATA" and one row of
// three integers; "~TAB<n>" of a defined table, its values title line and
// rows rows of columns values each (finite and not negative, as the annex's
// factors); "~TAB99" and one row of a count, a second integer and exactly
// count entries (the first ten are taken); "~TAB<n>" of any other table and
// its lines up to the next keyword line, passed over. Blank lines are free.
// Returns 1 when it stopped at "#NAD", 0 at the end of the file; -1 at a
// fault, with the part unchanged and the fault kept for NAD_EC1_Damaged.
int NAD_Read_EC1_Block(FILE* file, NAD_EC1_Tables* part);

// Whether the definitions or a value file read since the last
// NAD_EC1_Forget_Value_Fault was damaged: 1 with the file's full name, the
// line of the first fault (0: the file as a whole) and its reason (code
// page 437) into *file, *line and *reason (when given); 0 with them emptied.
// A damaged definition file is told first.
int NAD_EC1_Damaged(std::string* file, int* line, std::string* reason);

// Forgets the fault of the value files (each activation of an annex reads
// them anew); the definitions' fault stays for the run.
void NAD_EC1_Forget_Value_Fault();

// Nonzero variant: mode 2 and table 9 taken; variant 0: mode 1 and table 8
// taken. The taken table loses its values title and its loaded flag.
// Returns the taken table, NULL when it is not defined.
NAD_EC1_Table* NAD_Set_EC1_Mode(NAD_EC1_Tables* part, int variant);

// Writes the "~DATA" line, every loaded table and the "~TAB99" line of the
// selected entries. 0 on success, 1 after a write error or for NULL.
int NAD_Write_EC1_Values(FILE* file, const NAD_EC1_Tables* part);

// Writes the annex's block ("#NAD", name, mode, values) into the user values
// file in the desk directory ZOZU, after its old contents when append is
// nonzero, else as its only block. The file is replaced only after a
// complete write. 1 on success; 0 when ZOZU is not set or the file cannot be
// written (the old file then stays).
int NAD_Save_EC1_User_Values(int append, const char* name, const NAD_EC1_Tables* part);

// 1 when the parts differ: for a table defined in both, one loaded and the
// other not, or both loaded with a value differing by more than 0.0001 (or
// with different sizes); or a selected entry, selector A or selector B
// differs. The mode is not compared. 0 when equal.
int NAD_Compare_EC1(const NAD_EC1_Tables* a, const NAD_EC1_Tables* b);

// For each table defined in the destination: when the source defines it
// with the same size and has it loaded, its values are copied, the values
// title becomes "benutzerdefiniert, editierbar" and the table is loaded;
// otherwise it is marked not loaded. Then the selected entries and both
// selectors. The mode is not copied. Nothing when either is NULL.
void NAD_Copy_EC1(NAD_EC1_Tables* destination, const NAD_EC1_Tables* source);

// Releases every table with its texts and values; the pointers become NULL.
void NAD_Free_EC1_Tables(NAD_EC1_Tables* part);
