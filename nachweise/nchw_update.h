// Update of all checks after the factors changed.
#pragma once

// Rebuilds the standard extremisation rows of every check and regenerates
// the collectives of its generation rules; 1 when some standard rule's rows
// changed or some check has a generation rule, else 0. With an empty
// load-case table it returns 0 at once and touches nothing.
int Nchw_Update_All_Checks();
