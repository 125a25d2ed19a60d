// Default bodies of the host hooks of the actions library.
#include "nachweise/actions/einw_hooks.h"

#include <cstdlib>

void* Assist_New_Loadcase_Data() { return nullptr; }

void* Assist_New_Imperfection_Data() { return nullptr; }

void Assist_Free_Loadcase_Data(void* data) { std::free(data); }

void Assist_Free_Imperfection_Data(void* data) { std::free(data); }

void Assist_No_Actions_Section(FILE*) {}
