// The five operations through which the actions library reaches its host:
// making and releasing the host's data of a load case or an imperfection,
// and a file that holds no actions section. This file holds their default
// bodies: no host data is made, host data is released with free, and a
// missing section is ignored. A host with its own behaviour links its own
// definitions of these five in place of this file.
#pragma once
#include <cstdio>

// Host data of a new load case (may be none); stored without a check.
void* Assist_New_Loadcase_Data();
// Host data of a new imperfection (may be none).
void* Assist_New_Imperfection_Data();
// Releases a load case's host data right before the record is freed, once
// per freed record; accepts none.
void Assist_Free_Loadcase_Data(void* data);
// The same for an imperfection.
void Assist_Free_Imperfection_Data(void* data);
// The file being read holds neither "EINWIRK-2003" nor "EINWIRK-2001".
void Assist_No_Actions_Section(FILE* file);
