// The reasons of the system's error numbers as the program's messages give
// them: one table of German texts (code page 437) for every message that
// names why a file could not be written, read or locked.
#pragma once

// The reason of an error number: "Der Datenträger ist voll" (ENOSPC),
// "Das Speicherkontingent ist erschöpft" (EDQUOT), "Keine Schreibberechtigung"
// (EACCES, EPERM), "Das Dateisystem ist nur lesbar" (EROFS), "Die Datei gibt
// es schon" (EEXIST) and so on; "unbekannter Fehler" for 0 and
// "Systemfehler Nr. N" for a number without a text of its own (never the
// system's English text). The result stays valid until the calling
// thread's next call.
const char* Error_Text(int error);
