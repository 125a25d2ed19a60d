// Deleting the object whose page the checks window shows: the question,
// the freeing, and the tree and page after it.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"

// Asks for the first of the current check, rule, collective and generation
// rule that is set ("aktuellen Nachweis löschen?" and so on, yes by
// default). On yes the object is freed with all it owns; the next object of
// its list (else the previous one) becomes current and its page is shown
// after the tree is rebuilt; a rule, collective or generation rule without
// a sibling shows its check's page, a check without a neighbour the start
// page. Returns 1 when something was deleted, 0 otherwise.
int Nchw_Delete_Current_Object();

// Unlinks the check from the list of checks and frees it with its rules,
// collectives, generation rules, object lists and comment; clears a current
// pointer that names it or one of its objects. Returns the check that
// follows it (else the one before it), none when it was the only one.
Nchw_Check* Nchw_Delete_Check(Nchw_Check* check);
