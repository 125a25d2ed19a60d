// Update of all checks after the factors changed: the standard
// extremisation rows of every check rebuilt (or, where the automatic
// extremisation applies, its automatic rules made anew), the collectives of
// every generation rule regenerated and vanished host objects dropped from
// the explicit object lists. The calls by which it reaches the views of the
// checks window are those of nchw_viewcalls.h.
#pragma once

#include "nachweise/checks/nchw_viewcalls.h"

// With an empty load-case table: 0 at once, nothing touched. Otherwise, for
// every check in list order: the automatic rules where the automatic
// extremisation applies (Nchw_Make_Auto_Extr_Rules), else new standard rows
// for every rule of table mode 1; then every generation rule run and its
// generated count stored; then every explicit object list filtered against
// the host's objects. The checks tree is cleared before and rebuilt after.
// Returns 1 when the rows of some standard rule changed or some check has
// a generation rule, else 0.
int Nchw_Update_All_Checks();

// The host's entry to the update (the result is not handed on).
void Nchw_Update_Checks();

// Installs what follows every hand-over of the annex's factors
// (NAD_Set_Transfer_Refresh): Nchw_Update_All_Checks, then the redraw of an
// open extremisation-rule page (Nchw_Refresh_Extr_Page), whose result the
// hand-over returns. Installing it again changes nothing.
void Nchw_Install_Factor_Refresh();
// The hand-over as the checks make it: the refresh installed, then
// NAD_Transfer_EC0_Factors; returns its result.
int Nchw_Transfer_Factors();
