// The checks of the panel's inputs against the one table of limits, for
// the project-file reader and for the analysis; the codes read from files.
#include "panel/input_check.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/holzgueten.h"
#include "catalogues/vmkat.h"
#include "panel/input_rules.h"
#include "panel/run_state.h"
#include "platform/cp437.h"

namespace {


// Most ribs of a panel (10 cm spacing over the widest panel, and some).
constexpr double MAX_RIBS = 1001;

void Set_Fault(Panel_Run_State& run, const char* name, const char* value) {
    // A long name or value is cut at the buffer's end.
    const std::string text = "Unzulässiger Wert für "_cp + std::string(name) + ": " + value;
    std::snprintf(run.analysis.input_fault, sizeof run.analysis.input_fault, "%s", text.c_str());
}

void Set_Fault(Panel_Run_State& run, const char* name, double value, int decimals) {
    char text[32];
    Input_Format_Number(value, decimals, text, sizeof text);
    Set_Fault(run, name, text);
}

// The reader's replacement of values outside their rules.
struct Replacement {
    const char* base;
    const char* default_base;
    int replaced;
    char* name;
    int name_size;
};

void Replace_Refused(const Input_Slot& slot, void* context) {
    Replacement& r = *static_cast<Replacement*>(context);
    if (Input_Value_Allowed(Input_Rule_Of(slot.field), *slot.value)) return;
    const std::ptrdiff_t offset = reinterpret_cast<const char*>(slot.value) - r.base;
    std::memcpy(slot.value, r.default_base + offset, sizeof(double));
    if (r.replaced++ == 0 && r.name && r.name_size > 0)
        std::snprintf(r.name, static_cast<std::size_t>(r.name_size), "%s", slot.name);
}

bool Known_Kind(unsigned int kind) { return kind <= static_cast<unsigned int>(VMKAT_KIND_MAX); }

}  // namespace

int Panel_Material_Code_Known(int code) {
    return code == MAT_BENUTZER || (code >= MAT_STEICO_JOIST && code <= MAT_NADELHOLZ_OHNE_KLASSE) ||
           (code >= MAT_NADELHOLZ && code <= MAT_STEICO_LVL);
}

int Panel_Input_Check(Panel_Run_State& run) {
    run.analysis.input_fault[0] = '\0';
    run.panel().check_list.count = 0;
    const Panel_Header& h = run.panel().header;
    const struct {
        const char* name;
        int code;
    } materials[] = {
        {"Material Rippen", h.rib_material},           {"Material Rippen innen", h.inner_rib_material},
        {"Material Gurt", h.chord_material},           {"Material Gurt unten", h.bottom_chord_material},
        {"Material Bpl. 1", run.panel().sheathing_ints.sheathing_material[0]},
        {"Material Bpl. 2", run.panel().sheathing_ints.sheathing_material[h.sheathing2_on ? 1 : 0]},
    };
    for (const auto& m : materials) {
        if (!Panel_Material_Code_Known(m.code)) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", m.code);
            Set_Fault(run, m.name, text);
            return PANEL_ERROR_INPUT;
        }
    }
    const Fastener_Codes& fc = run.panel().fastener_codes;
    const int sheathings = h.sheathing2_on ? 2 : 1;
    for (int s = 0; s < sheathings; ++s) {
        char name[48];
        if (fc.fastener_rows[s] > PANEL_MAX_FASTENER_ROWS || !Known_Kind(fc.fastener_kind[s]) ||
            fc.sheathing_service_class[s] < 1 || fc.sheathing_service_class[s] > 3) {
            std::snprintf(name, sizeof name, "Verbindungsmittel (Bpl. %d)", s + 1);
            Set_Fault(run, name, "Art, Reihen oder Nutzungsklasse");
            return PANEL_ERROR_INPUT;
        }
    }
    if (fc.rib_service_class < 1 || fc.rib_service_class > 3) {
        Set_Fault(run, "Nutzungsklasse", static_cast<double>(fc.rib_service_class), 0);
        return PANEL_ERROR_INPUT;
    }
    // Every value inside its rule; only a refused one is named and formatted.
    Input_Slot slot;
    if (Input_First_Refused(run.panel(), INPUT_WALK_IN_USE, &slot)) {
        char text[300];
        Input_Refusal_Text(Input_Rule_Of(slot.field), slot.name, *slot.value, text, sizeof text);
        std::snprintf(run.analysis.input_fault, sizeof run.analysis.input_fault, "%s %s", "Unzulässiger Wert für"_cp, text);
        return PANEL_ERROR_INPUT;
    }
    // The overhangs leave a wall between them, with at least two ribs.
    if (!(h.overhang_left + h.overhang_right < h.panel_width)) {
        Set_Fault(run, "Überstände"_cp, h.overhang_left + h.overhang_right, 1);
        return PANEL_ERROR_INPUT;
    }
    if (!(h.rib_count >= 2 && h.rib_count <= MAX_RIBS)) {
        Set_Fault(run, "Rippenanzahl", h.rib_count, 1);
        return PANEL_ERROR_INPUT;
    }
    return 0;
}

const char* Panel_Input_Fault_Text(const Panel_Run_State& run) { return run.analysis.input_fault; }

int Panel_Refuse_Implausible(Panel_Record& record, const Panel_Record& defaults, char* name, int name_size) {
    if (name && name_size > 0) name[0] = '\0';
    Replacement r{reinterpret_cast<const char*>(&record), reinterpret_cast<const char*>(&defaults), 0, name,
                  name_size};
    Input_Walk_Refused(record, INPUT_WALK_FILE, Replace_Refused, &r);
    return r.replaced;
}
