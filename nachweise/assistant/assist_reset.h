// The reset of the whole load-structuring assistant: every piece of state
// it keeps put back as at the program's start, each file's through its own
// reset.
#pragma once

// Empties the template registry (no slot registered or enabled, no choice,
// list row 0), gives every template's answers their initial values,
// forgets the last run and the sheet's place on the screen.
void Assist_Reset_Library();
