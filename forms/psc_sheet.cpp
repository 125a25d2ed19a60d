// The sheet of the named data-set store.
#include "forms/psc_sheet.h"

int Psc_Store_Sheet(const char* kind, const char* title, void* record, Psc_Body_Reader reader,
                    Psc_Body_Writer writer) {
    (void)title;
    Psc_Set_Caller(record, reader, writer);
    Psc_List(kind);
    return 0;
}

void Psc_Draw_List(int area) { (void)area; }
