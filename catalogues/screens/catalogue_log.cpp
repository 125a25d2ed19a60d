// Shows a catalogue read as damaged in a message box once the screen is up.
#include "catalogues/screens/catalogue_log.h"

#include <string>

#include "catalogues/vmdat.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "platform/message.h"

int Catalogue_Show_Damage() {
    std::string path, reason;
    int line = 0;
    if (!VmKat_Damaged_Catalogue(&path, &line, &reason)) return 0;
    const std::string where = "Zeile " + std::to_string(line) + ": " + reason;
    Init_Message();
    Set_Message_Title("Katalogdatei beschädigt"_cp);
    Set_Message_Symbol(MESSAGE_SYMBOL_ERROR, 0, 0, 0);
    Fill_Message("Die Katalogdatei");
    Fill_Message(File_Name_Text(path).c_str());
    Fill_Message("ist beschädigt gelesen worden,"_cp);
    Fill_Message(where.c_str());
    Fill_Message("");
    Fill_Message("Solange sie beschädigt ist, wird kein Nachweis geführt."_cp);
    Fill_Message("Bitte die Datei aus der Installation ersetzen"_cp);
    Fill_Message("und das Programm neu starten.");
    Draw_Message();
    return 1;
}
