// The project file "%s_%02d.inp" (the run's project_file_path): one panel between
// runs, as numbers and one-word texts separated by blanks and line ends.
// The writer writes format version 57; the reader takes every older
// version with its conversions, LF or CR LF line ends alike, numbers in the
// C form whatever the process locale is.
#pragma once

struct Panel_Record;

#include "platform/cp437.h"
#include <string>

// Format version the writer writes.
inline constexpr int PROJECT_FILE_VERSION = 57;

// Characters the fields of these texts refuse at the key: a one-line text
// (a load case's remark, a free material's name) is one word whose blanks
// are the byte 0xFE (■) in the file, and the remarks write their blanks as
// '~'; the output list prints both kinds, where the byte 0xCE (╬) starts
// markup (it would hide the next character and change the print of the
// rest).
inline constexpr const char* PROJECT_LINE_UNKEPT = "\xFE\xCE";
inline constexpr const char* PROJECT_REMARKS_UNKEPT = "~\xCE";

struct Panel_Run_State;

// The state of the project file read or saved last is the run's
// (run.project_file, run_state.h; all 0 in a fresh run):
// - version: of the file read last (0 before and without a file);
// - damaged: 1 from reading a file that was damaged (values unread, refused
//   or left at their defaults) until the panel is saved; the utilisation
//   page and the output list say so;
// - damaged_line: where the damage read last begins (1 for the first
//   line), 0 when it is not known or the file is whole;
// - empty: 1 from reading a file that exists but holds nothing (the panel
//   then has its defaults) until the panel is saved;
// - lines: its number of lines; read_stopped: 1 when the read stopped at
//   the damage (nothing after damaged_line was read up to resumed_line), 0
//   when only single values were refused; resumed_line: the line of the
//   annex key where a stopped read went on, 0 when it did not;
// - save_failed: 1 when the last save failed, 0 after a successful one or
//   before any (the program's exit status says so).

// The notice of a damaged project file, code page 437, when nothing more
// is known of the damage.
inline constexpr const char* PROJECT_FILE_DAMAGED_NOTICE =
    "Projektdatei beschädigt gelesen: einzelne Werte sind Vorgabewerte"_cp;

// The notice of the damaged read for page 1 and the utilisation page, code
// page 437 in a static buffer: how much was not read and from which line,
// "Projektdatei beschädigt gelesen: ab Zeile 7 von 120 nicht gelesen
// (114 Zeilen), diese Werte sind Vorgabewerte", that the file ends before
// its values do, or the single values refused from their first line on;
// PROJECT_FILE_DAMAGED_NOTICE when the line is not known.
const char* Project_File_Damage_Notice(const Panel_Run_State& run);


// Writes the whole panel to a temporary file beside the project file and
// puts it in place of the old one only after a complete, error-free write
// (the directory synced; a project file that is a symbolic link keeps the
// link and its target is replaced). A failed save shows "Die Projektdatei
// kann nicht geschrieben werden" with the file's full name and the
// system's reason ("Grund: Der Datenträger ist voll" ...) and leaves the
// old file as it was; a file renamed into place whose directory could not
// be synced says "Die Projektdatei kann nicht dauerhaft gesichert werden".
// With confirm not 0 a successful save shows "Der aktuelle Datenzustand
// wurde gesichert.". The first save after a damaged read asks first
// (default no) and keeps the damaged original beside the file, as
// "<file>.beschaedigt" (or "...beschaedigt2" .. "9": a kept original is
// never overwritten); on no, or when the original cannot be kept, nothing
// is written. A save refused because the lock file was moved aside and
// another program holds the lock now or wrote the project file meanwhile
// writes nothing over it; the panel of this window is kept beside it as
// "<file>.konflikt" (or "...konflikt2" .. "9", never over another file;
// later refusals of the same run replace the copy made here), and the
// message names it. 0 saved, 1 not.
int Write_Data_File(Panel_Run_State& run, int confirm);

// The text Write_Data_File would write now, the annex key included.
std::string Project_File_Text(const Panel_Record& panel);

// True when the text is one the writer wrote to its end: its first row the
// format version alone, its last row the closing row the writer ends with.
// A save killed before its rename leaves such a text in its temporary file
// only when the whole new version was written.
bool Project_File_Text_Complete(const std::string& text);

// While the program waits: whether the project file's lock file is still
// this program's (Lock_Verify). One found gone is made again at once. What
// is to be said of it is kept for Tell_Project_Lock_News, nothing is shown:
// a lock file made again ("Sperrdatei neu angelegt"); one that another
// program holds now, or that cannot be made again, once until that changes
// (a save then keeps the window's panel beside the file, Write_Data_File).
// Returns Lock_Verify's result.
int Look_At_Project_Lock(Panel_Run_State& run);
// Shows what Look_At_Project_Lock kept to be said, once; true when it
// showed a message.
bool Tell_Project_Lock_News(Panel_Run_State& run);
// Both: the look, and at once what it has to say.
int Watch_Project_Lock(Panel_Run_State& run);

// Rounds the values of the panel the file keeps with fewer digits than a
// double (the frame, the sheathings and fasteners, the partial factor of
// the steel, the combination tables, the print sizes, the free materials,
// the load cases and the values kept for the file's sake; the combination
// rows in use only) to what the file holds, exactly as saving and
// reading them again gives them back: the analysis takes them so, and the
// list of a panel is the same before a save and after it is opened again.
// Values that are not finite are left.
void Round_As_Saved(Panel_Record& panel);

// Gives the run's panel its defaults, then reads the project file when there is
// one, puts the annex named in it in force and establishes the derived
// values. Every row is read whole and must hold its number and kind of
// values up to its line end; a row that does not fit takes none of its
// values, the reading stops there (it goes on behind the annex key) and the
// damage is named with the line where the row begins. What cannot be read
// keeps its default and the user is told; table counts above 6 groups, 40
// records or 5 pairs stop the reading with "Fehler beim Lesen der
// Lastkombinationen".
void Read_Data_File(Panel_Run_State& run);

// Conversion of the fastener code of sheathing 0 or 1 of files before
// version 20; marks the fastener as entered by its parameters.
void Convert_Old_Fastener_Code(Panel_Record& panel, int sheathing);

// Vm_Annex_EC5 := the EN 1995 part of the annex in force; the wind load
// case gets the duration class that annex gives it (Wind_Duration_Class:
// 5 "kurz/sehr kurz" under the national rules with Table NA.1 and its
// class-5 switch set, else 3 "kurz"). Returns the class set.
int Refresh_Annex_EC5(Panel_Record& panel);
