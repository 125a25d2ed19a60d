// The design code in force for the timber catalogues and the connection
// design: the one pointer to the EN 1995 part of the annex in force, and the
// pure predicates on fastener kinds and material types they share.
#pragma once
#include "annex/nad_ec5.h"

// EN 1995 part of the national annex in force, or NULL: NULL selects the
// DIN 1052:2008 tables, rules and texts. Readers look at it at every call;
// the main screen sets it.
extern NAD_EC5_Params* Vm_Annex_EC5;

// 1 for the wood-screw kinds 2..10 (kind compared unsigned), else 0.
int Vm_Is_Wood_Screw(int kind);
// 1 for the special-nail kinds 16..24, 34..42, 45 and 46, else 0.
int Vm_Is_Special_Nail_Kind(int kind);
// 1 for the product-catalogue members -13 and -12, else 0.
int Vm_Is_I_Joist_Product(int type);
// 1 for solid timber and glulam: material types 0..3 and -10, else 0.
int Vm_Is_Timber_Or_Glulam(int type);
// 1 for solid timber: material types 0, 1 and -10, else 0.
int Vm_Is_Solid_Timber(int type);
// 1 for glulam: material types 2 and 3, else 0.
int Vm_Is_Glulam(int type);
