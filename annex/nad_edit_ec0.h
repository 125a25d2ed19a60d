// Editor page of the EN 1990 part of a national annex: the partial factors
// of the actions for buildings and bridges in every design situation and the
// combination factors of buildings, road bridges, footbridges and railway
// bridges, as number fields laid over pictures of the annex tables and bound
// to the caller's record.
#pragma once
#include "annex/nad_ec0.h"

// Clears the caller's area and appends the page: the building section
// (rule row 0 of part 0) and the bridge section (rule row 1), each under a
// band whose check box opens and closes it; with editable 0 every field is
// greyed. Publishes the area; returns 1 when the area was usable, else 0.
int NAD_Edit_EC0(int area, NAD_EC0_Params* part, int editable);
