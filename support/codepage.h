// The German letters between Windows-1252 and code page 437, and code page
// 437 letters as HTML entities. Each result is one static buffer of 512
// bytes that the next call of the same function overwrites.
#pragma once

// Copy of at most 511 bytes, the seven Windows-1252 letters Ä Ö Ü ß ä ö ü
// replaced by their code page 437 bytes ("" for NULL).
const char* Cp_Ansi_To_Dos(const char* text);
// The reverse replacement.
const char* Cp_Dos_To_Ansi(const char* text);
// Copy with the seven code page 437 letters as "&auml;" and the like;
// copying stops once more than 503 bytes are written (at most 510 bytes).
const char* Cp_Dos_To_Html(const char* text);
