// The sheet of the named data-set store: store, load, rename and delete
// named records of one kind (support/psc_store.h holds the store file).
#pragma once
#include "support/psc_store.h"

// Runs the sheet for the kind ("HOLZWERKSTOFF"), titled by title
// ("Holzwerkstoff"). 1 when a record was loaded into the caller's record
// through the reader, else 0 (stored, cancelled, edited).
int Psc_Store_Sheet(const char* kind, const char* title, void* record, Psc_Body_Reader reader,
                    Psc_Body_Writer writer);

// Draws the entries of the kind into the sheet's scrollable area.
void Psc_Draw_List(int area);
