// The allowed ranges of the panel program's number fields: the main sheet's
// pages, the print settings, the fastener dialog's working copy and a free
// material record being edited. The editing loop refuses a value outside
// its range with the field's name; where a rule of the program moves a
// value (sheathing thickness of a material, joint counts, fastener spacing)
// the status line says why.
#pragma once

#include "catalogues/free_material.h"

// Sets the ranges of the fields bound to Panel_Data and Fastener_Work
// (their addresses do not change during a run). (The notes of the
// normalisation, Input_Note, reach the status line through the host's
// record that the start-up fills, startup.h.)
void Register_Panel_Input_Ranges();
// Sets the ranges of the fields of a free material record (the free
// material dialog's working copy) for a sheathing of the service class
// (1..3): the k_mod and k_def of the other classes have none (they may stay
// empty); with 0 every class's have them.
void Register_Free_Material_Ranges(Free_Material_Record* record, int service_class);
