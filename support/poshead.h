// The position header of a calculation: the position file read into
// Pos_Number and Pos_Title, and the contents entry of the output list.
#pragma once
#include <cstdio>

inline constexpr int POS_NUMBER_MAX = 6;
inline constexpr int POS_TITLE_MAX = 50;
// Fixed name of the position file behind the component's first four
// characters, and the suffix of the project's contents file.
inline constexpr const char* POS_FILE_NAME = "POSITION.TXT";
inline constexpr const char* POS_CONTENTS_SUFFIX = ".INH";

extern char Pos_Number[POS_NUMBER_MAX + 1];
extern char Pos_Title[POS_TITLE_MAX + 1];

// Reads a position file: either one line "number:title", or the number on
// line 2 and the title on line 3 (line 1 then is not used). 0 on success;
// 1 when the file cannot be opened or lacks a needed line (what was read
// stays). Both texts are cleared first.
int Pos_Read_File(const char* path);
// Pos_Read_File on the first four characters of the identifier followed by
// POS_FILE_NAME.
int Pos_Read_Header(const char* component);
// Opens the contents file ("w"), writes "#NEWPAGE" unless no_new_page is
// set, the flags 0x380 and layout 0x1013, "#CONTENTS" and " POS. number:
// title"; returns the open file, NULL when it cannot be opened.
FILE* Pos_Write_Contents_Entry(const char* number, const char* title, int no_new_page);
