// The checks library's host interface: the values a host sets (help key,
// switches of comments, extremisation rules, standard generation rules and
// output parts, the collective limit with the host's program name, extra
// buttons of the management sheet), the state record a host saves with its
// project and gives back, and the host queries that renumber host objects,
// warn about the collective limit and write the concrete factor file.
#pragma once

// ---- Values set by the host --------------------------------------------------

inline constexpr int NCHW_HELP_KEY_SIZE = 50;
inline constexpr int NCHW_PROGRAM_NAME_SIZE = 44;
inline constexpr int NCHW_HEADING_PREFIX_SIZE = 64;
inline constexpr int NCHW_MAX_SHEET_BUTTONS = 4;

// Help topic of the management sheet and the general settings sheet
// ("XNCHW_GLOBAL").
extern char (&Nchw_Help_Key)[NCHW_HELP_KEY_SIZE];
// Non-zero: the check page's comment button edits the check's comment (0).
extern int& Nchw_Comments_Enabled;
// Non-zero: a check added without a standard extremisation rule gets a
// standard generation rule (0).
extern int& Nchw_Auto_Standard_Genrule;
// Extremisation rules are offered (1).
extern int& Nchw_Use_Extr_Rules;
// Parts of the output text of the check settings (1 each), collectives in
// compact form (1), bookmarks (0) with their heading prefix ("").
extern int& Nchw_Print_Options;
extern int& Nchw_Print_Rules;
extern int& Nchw_Print_Objects;
extern int& Nchw_Print_Lkoms_Compact;
extern int& Nchw_Print_Bookmarks;
extern char (&Nchw_Print_Heading_Prefix)[NCHW_HEADING_PREFIX_SIZE];
// Most load collectives the host's analysis program accepts (-1: no limit)
// and the program's name shown in the warning ("").
extern int& Nchw_Lkom_Limit;
extern char (&Nchw_Host_Program_Name)[NCHW_PROGRAM_NAME_SIZE];

// A host button of the management sheet.
struct Nchw_Sheet_Button {
    char picture[51];  // picture file name
    char hint[88];
    void (*function)();
};
extern Nchw_Sheet_Button (&Nchw_Sheet_Buttons)[NCHW_MAX_SHEET_BUTTONS];

// The values above in one record, at their program-start values; the names
// above are its fields.
struct Nchw_Host_Values {
    char help_key[NCHW_HELP_KEY_SIZE] = "XNCHW_GLOBAL";
    int comments_enabled = 0;
    int auto_standard_genrule = 0;
    int use_extr_rules = 1;
    int print_options = 1;
    int print_rules = 1;
    int print_objects = 1;
    int print_lkoms_compact = 1;
    int print_bookmarks = 0;
    char print_heading_prefix[NCHW_HEADING_PREFIX_SIZE] = "";
    int lkom_limit = -1;
    char host_program_name[NCHW_PROGRAM_NAME_SIZE] = "";
    Nchw_Sheet_Button sheet_buttons[NCHW_MAX_SHEET_BUTTONS] = {};
    int sheet_button_count = 0;  // buttons registered, 0 .. 4
};
// Puts the values set by the host back to their program-start values.
void Nchw_Reset_Host_Values();
// The record, for the management sheet that shows the host's buttons.
Nchw_Host_Values& Nchw_Get_Host_Values();

// ---- The state record ------------------------------------------------------------

inline constexpr int NCHW_STATE_PATH_SIZE = 260;
inline constexpr int NCHW_STATE_TEXT_SIZE = 50;

// What a host saves with its project and restores at the next start.
struct Nchw_State {
    int settings_flags;                 // Nchw_Settings_Flags
    int generation_limits[4];           // rule limit, maximum, spare, immediate
    int comments_enabled;
    int genrule_defaults[5];            // in the order of Lkom_Set_Genrule_Defaults
    int auto_standard_genrule;
    char def_file_name[NCHW_STATE_PATH_SIZE];
    char val_file_name[NCHW_STATE_PATH_SIZE];
    int use_extr_rules;
    char help_key[NCHW_STATE_TEXT_SIZE];
    int lkom_limit;
    char program_name[NCHW_STATE_TEXT_SIZE];
};

// Fills the record from the library's values, the texts terminated and
// cleared behind; 1, or 0 without a record.
int Nchw_Get_State(Nchw_State* state);
// Sets the library's values from the record (file names cut to 32
// characters, help key to 49, program name to 43; limits clamped as by
// Lkom_Set_Generation_Limits); 1, or 0 without a record. Texts of the record
// need no terminator within their field.
int Nchw_Set_State(const Nchw_State* state);

// ---- Setters ---------------------------------------------------------------------
// (The file names: Nchw_Set_Def_File_Name, Nchw_Set_Val_File_Name.)

// Cut to 49 characters; none leaves the key unchanged.
void Nchw_Set_Help_Key(const char* text);
void Nchw_Set_Comments_Enabled(int value);
void Nchw_Set_Auto_Standard_Genrule(int value);
void Nchw_Set_Use_Extr_Rules(int value);
void Nchw_Set_Settings_Flags(int value);
void Nchw_Set_Print_Parts(int options, int rules, int objects);
void Nchw_Set_Print_Lkoms_Compact(int value);
// The prefix is cut to 63 characters; none gives "".
void Nchw_Set_Print_Bookmarks(int value, const char* prefix);
// The program name is cut to 43 characters; none gives "".
void Nchw_Set_Lkom_Limit(int limit, const char* program_name);
// Registers a host button (picture cut to 50, hint to 87 characters); a
// fifth and later call does nothing.
void Nchw_Add_Sheet_Button(const char* picture, const char* hint, void (*function)());

// ---- Queries and actions -----------------------------------------------------

// The timber partial factors of the general settings; pointers may be none.
void Nchw_Get_Gamma_M(double* persistent, double* seismic, double* accidental);

// Renumbers host objects in the explicit object lists (selection mode 2) of
// every check, for the object kind index kind of the check's type (any kind
// when kind is negative): with finish 0 every entry equal to old becomes
// -new; with finish non-zero every entry becomes its absolute value. A host
// renumbering several objects calls it once per object with finish 0, then
// once with finish set.
void Nchw_Renumber_Objects(int old_number, int new_number, int finish, int kind);

// With a collective limit of 0 or more and at least one check: the total of
// collectives, magnitudes of the generated counts of all generation rules
// and one per check; above the limit the message box "Warnung" names the
// program, the limit and the total. Returns the total (0 when nothing is
// counted).
int Nchw_Warn_Lkom_Limit();

// Only when the DIN 1045-1 group (bit 4) of Nchw_Settings_Flags is set:
// writes the partial factors of concrete and reinforcing steel into the file
// named by the first four characters of the name (all of a shorter one)
// followed by "_KRV.EIN" in
// the current directory ("V2", then persistent, accidental, fatigue and
// seismic gamma_C and gamma_S). The file is written under a temporary name
// and renamed over an old one only when complete; a file that cannot be
// written is skipped silently, as is a name whose first four characters hold
// a path separator. Returns 1 when the file was written, else 0.
int Nchw_Write_Concrete_Factors_File(const char* name);
