// The codes and the marked utilisation the panel's checks report, shared by
// the analysis and the checks (texts through Panel_Get_Error_Text,
// analysis.h).
#pragma once

inline constexpr int PANEL_ERROR_RIB_RATIO = 67;        // one sheathing, rib b/h < 0.25
inline constexpr int PANEL_ERROR_SCREW_DIAMETER = 71;   // wood screws below 4.0 mm
inline constexpr int PANEL_ERROR_SPACING = 74;          // a spacing or edge-distance rule of the fasteners fails
inline constexpr int PANEL_ERROR_ZERO_CAPACITY = 170;   // a capacity or stiffness of 0
// Not a fault of the analysis: no design combination to check. The
// utilisation page shows it like an error; the run itself returns 0.
inline constexpr int PANEL_NO_COMBINATIONS = 171;

// Utilisation of a check whose capacity (or stiffness) is 0 or cannot be
// formed: finite and plainly failing (shown as 999 %); the run then returns
// PANEL_ERROR_ZERO_CAPACITY unless the fastener design reported a code.
inline constexpr double PANEL_UTILISATION_UNDEFINED = 9.99;
