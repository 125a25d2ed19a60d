// German texts of the error and hint codes of the connection design, in the
// DIN EN 1995-1-1 wording while an annex part is in force (Vm_Annex_EC5 set)
// and in the DIN 1052:2008 wording without one. Codes 1..167 and 1000..1022
// (named in connections/vm_codes.h).
//
// Each function returns a pointer into its own static buffer, valid until
// its next call; NULL for code 0 (no finding). A code without a text in the
// chosen wording gives "unbekannter Fehler (Code n)". Codes 1000 and 1001
// concern the German annex only: under an annex of recommended values their
// EN 1995 text is a single blank.
#pragma once

// Error text, code page 437.
const char* Vm_Get_Error_Text(int code);
// Hint text, code page 437.
const char* Vm_Get_Hint_Text(int code);
// The hint text in Windows-1252: umlauts as Latin-1, Δ and Ø written "d",
// ≥ and ≤ written ">=" and "<=", the byte drawn as ρ kept.
const char* Vm_Get_Hint_Text_Ansi(int code);

// Windows-1252 form of a code page 437 text into out (size bytes, always
// terminated when size > 0); characters without a form become '?'. Returns
// out.
char* Vm_Cp437_To_Ansi(const char* text, char* out, int size);
