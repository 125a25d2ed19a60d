// The sheet that fills a load collective's table from the combination
// settings and the ticked load cases (and imperfections), and the read-only
// overview of all collectives of a check with the total factor of every
// load case.
#pragma once

struct Nchw_Check_Type;
struct Nchw_Lkom;

// The sheet "Programmgestütze Erzeugung von Lastkollektiv-Tabellen" for a
// collective of a check of the type. Create stores the choices into the
// collective's values in force (the copies stay) and replaces its rows by
// the assisted rows; cancel changes nothing but the ticks. 1 when the
// collective's rows were created, 0 on cancel or without a collective.
int Nchw_Create_Lkom_Table_Dialog(Nchw_Check_Type* type, Nchw_Lkom* lkom);

// Installs Nchw_Lkom_Table_Dialog so that a newly appended collective is
// filled through the sheet for its check's type.
void Nchw_Install_Lkom_Table_Dialog();

// The overview of the collectives of the check that owns Nchw_Current_Lkom;
// waits for the close box and returns 1. 0 at once without a current
// collective or when it has no check.
int Nchw_Show_Lkom_Overview();
