// The national-annex record and its file: one annex per text file, the
// shipped annexes under DATA ("NAD/<name>.NAD"), the user's own annexes
// numbered under ZOZU ("NADS/<n>.NAD"). Writing, reading and loading a
// record, saving and deleting a user annex.
#pragma once
#include <cstdio>
#include <string>

#include "annex/nad_ec0.h"
#include "annex/nad_ec1.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"

// Bytes of the name field: at most 27 characters and the terminator.
inline constexpr int NAD_NAME_SIZE = 28;

// One national annex. The header fields are what the file's header line
// stores (the user flag excepted); the EN 1991 part is not stored in the
// annex file but in the wind and snow value files under the annex's name.
// The EN 1991 part owns heap tables: a copy of the record shares them.
struct NAD_Record {
    int flag_index;  // cell of the annex's flag picture; -1 never reset
    int user_flag;   // 1 loaded from a user annex file, 0 shipped; -1 never reset
    int variant;     // 0 recommended values, else national rules; -1 never reset
    char name[NAD_NAME_SIZE];
    NAD_EC0_Params ec0;
    NAD_EC1_Tables ec1;
    NAD_EC2_Params ec2;
    NAD_EC3_Params ec3;
    NAD_EC5_Params ec5;
    NAD_EC6_Params ec6;
    NAD_EC9_Params ec9;
};

// The record as a reset leaves it: flag index 19, user flag 0, variant 0,
// name "EC-Standard", every part at its defaults (the EN 1991 part through
// NAD_Init_EC1, which keeps its tables). The record must be zeroed or have
// been reset before; the definitions of the wind and snow tables are not
// read here.
void NAD_Reset_Record(NAD_Record* record);

// Writes a whole annex file: "NAD/Version 1", the header line
// " <flag> «<name>» <variant>" and the sections "#EC0", "#EC2", "#EC3",
// "#EC5", "#EC6", "#EC9" in this order, each after two line breaks. Stops at
// the first write that fails. 0 on success; 1 after a write error or for a
// NULL file or record.
int NAD_Write_File(FILE* file, const NAD_Record* record);

// Reads an annex file into the record, row by row: the first line
// "NAD/Version 1", the header row (flag index, name between « and », variant;
// a name longer than 27 characters is cut to 27) and the sections "#EC0",
// "#EC2", "#EC3", "#EC5", "#EC6", "#EC9", each once, in any order. Each
// section is read by its part's reader; every value must be there and none
// left over, a section in the format the writer writes must have the
// writer's rows (values per row, the words of title rows), a number stands
// where a number belongs, and every value lies within its limits
// (annex/nad_limits.h; no negative number outside the EN 1990 tables). 1
// then, and the record holds the file. 0 after the first fault, and the
// record is unchanged: NAD_Read_Fault_Line and NAD_Read_Fault_Reason say
// where and why.
int NAD_Read_File(FILE* file, NAD_Record* record);

// "<ZOZU>/NADS/<number>.NAD" (the directory as it is on disk when its name
// differs only in case), resp. "<DATA>/NAD/<name>.NAD"; "" when the
// environment does not know the directory.
std::string NAD_User_File_Path(int number);
std::string NAD_Shipped_File_Path(const char* shipped_name);

// Where and why the last NAD_Read_File or NAD_Load_File failed: the line
// (1-based; 0 the file as a whole) and the reason (code page 437); 0 and ""
// after one that succeeded, and when the file was simply missing.
int NAD_Read_Fault_Line();
const char* NAD_Read_Fault_Reason();

// 1 when the last NAD_Load_File failed on a file that is there: read as
// damaged, no annex file, or no regular file of bounded size under the
// name. 0 when it loaded, and when the file or its directory is missing.
int NAD_Load_Damaged();

// Loads user annex number (nonzero) or the shipped annex of that name
// (number 0) into the record and completes it: user flag 1 for a number
// above 0, else 0; the annex's EN 1991 values by its name, the EN 1991 mode
// and the variant of the EN 1992, 1993, 1995, 1996 and 1999 parts from the
// header's variant. 1 loaded; 0 when the directory is unknown, the file
// does not open, or is refused or read as damaged by NAD_Read_File (the
// record then stays as it was; NAD_Load_Damaged tells the last two).
int NAD_Load_File(int number, const char* shipped_name, NAD_Record* record);

// Writes the record as user annex number (1 or more); the file is replaced
// only after a complete write, so a failed save leaves the old annex. A
// NULL record deletes the user annex file. 1 on success; 0 when ZOZU is not
// set, the number is below 1, or the write or the deletion fails.
int NAD_Save_User_File(int number, const NAD_Record* record);
