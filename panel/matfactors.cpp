// Partial material factors, k_mod of the combination groups and the names
// of the load-duration classes.
#include "panel/matfactors.h"

#include <cmath>
#include <cstring>

#include "catalogues/holzgueten.h"
#include "connections/vm_gamma.h"
#include "connections/vm_records.h"
#include "panel/paneldata.h"
#include "panel/run_state.h"
#include "platform/cp437.h"

namespace {

char Name_Buffer[32];

// k_mod of a frame member in the frame's service class; 0 when the
// catalogue has none.
double Frame_Kmod(const Panel_Record& panel, int material, int grade, int duration_class) {
    double k = 0;
    Mat_Get_Kmod(material, grade, static_cast<int>(panel.fastener_codes.rib_service_class),
                 duration_class, &k, nullptr);
    return k;
}

double Sheathing_Kmod(const Panel_Record& panel, int s, int duration_class) {
    const int material = panel.sheathing_ints.sheathing_material[s];
    if (material == PANEL_FREE_MATERIAL) return Free_Material_Kmod(panel, s, duration_class);
    double k = 0;
    Mat_Get_Kmod(material, panel.sheathing_ints.sheathing_grade[s],
                 static_cast<int>(panel.fastener_codes.sheathing_service_class[s]), duration_class, &k,
                 &panel.free_materials[s]);
    return k;
}

double Sheathing_Gamma_M(const Panel_Record& panel, int s, int seismic) {
    const int material = panel.sheathing_ints.sheathing_material[s];
    if (material == PANEL_FREE_MATERIAL) return panel.free_materials[s].gamma_m;
    return Vm_Get_Gamma_M(material, panel.sheathing_ints.sheathing_grade[s], seismic);
}

// The numbers given to analysis runs so far, over the whole process: a
// run's number is never used again, also after a reset of the run record,
// so an answer kept against an earlier run is never taken for a later one.
unsigned int Runs_Opened = 0;

Kmod_Key Kmod_Key_Of(const Panel_Record& panel, int duration_class) {
    const Panel_Header& h = panel.header;
    const Sheathing_Ints& si = panel.sheathing_ints;
    const Fastener_Codes& fc = panel.fastener_codes;
    return Kmod_Key{duration_class,
                    {h.chord_material, h.chord_grade, h.bottom_chord_material, h.bottom_chord_grade, h.rib_material,
                     h.rib_grade, h.inner_rib_material, h.inner_rib_grade},
                    {si.sheathing_material[0], si.sheathing_grade[0], si.sheathing_material[1], si.sheathing_grade[1]},
                    {fc.rib_service_class, fc.sheathing_service_class[0], fc.sheathing_service_class[1]},
                    h.sheathing2_on};
}

bool Kmod_Keepable(Panel_Run_State& run) {
    const Sheathing_Ints& si = run.panel().sheathing_ints;
    return run.kmod_memo.open && si.sheathing_material[0] != PANEL_FREE_MATERIAL &&
           si.sheathing_material[1] != PANEL_FREE_MATERIAL;
}

}  // namespace

void Open_Run_Memos(Panel_Run_State& run) {
    run.kmod_memo.count = 0;
    run.kmod_memo.open = true;
    // Never 0, which stands for no run.
    if (++Runs_Opened == 0) ++Runs_Opened;
    run.kmod_memo.run_number = Runs_Opened;
}

void Close_Run_Memos(Panel_Run_State& run) {
    run.kmod_memo.count = 0;
    run.kmod_memo.open = false;
    run.kmod_memo.run_number = 0;
}

unsigned int Panel_Run(const Panel_Run_State& run) { return run.kmod_memo.run_number; }

char* Duration_Class_Name(unsigned int code) {
    static const char* const names[] = {
        "ständig"_cp, "lang"_cp,           "mittel"_cp,   "kurz"_cp, "sehr kurz"_cp,
        "kurz/sehr kurz"_cp, "außergewöhnlich"_cp, "Erdbeben"_cp, "frei"_cp,
    };
    const char* name = code < sizeof names / sizeof names[0] ? names[code] : "undefiniert";
    std::strncpy(Name_Buffer, name, sizeof Name_Buffer - 1);
    Name_Buffer[sizeof Name_Buffer - 1] = '\0';
    return Name_Buffer;
}

int Get_Panel_Material_Factors(Panel_Record& panel, int seismic) {
    panel.gamma_m[0] = Sheathing_Gamma_M(panel, 0, seismic);
    if (panel.header.sheathing2_on) panel.gamma_m[1] = Sheathing_Gamma_M(panel, 1, seismic);
    panel.gamma_m[2] = Vm_Get_Gamma_M(panel.header.rib_material, panel.header.rib_grade, seismic);
    Vm_Clear_Code_Lists();
    return 0;
}

void Set_Group_Kmod(Panel_Run_State& run, int group) {
    if (group < 0 || group >= PANEL_GROUPS) return;
    Combination_Group& g = run.panel().design_table.groups[group];
    const Panel_Header& h = run.panel().header;
    const int c = g.duration_class;
    const bool keepable = Kmod_Keepable(run);
    Kmod_Key key{};
    if (keepable) {
        key = Kmod_Key_Of(run.panel(), c);
        for (int i = 0; i < run.kmod_memo.count; ++i) {
            const Kmod_Entry& e = run.kmod_memo.entries[i];
            if (!(e.key == key)) continue;
            g.kmod_ribs = e.ribs;
            g.kmod_sheathing1 = e.sheathing1;
            if (h.sheathing2_on) g.kmod_sheathing2 = e.sheathing2;
            return;
        }
    }
    const double k_top = Frame_Kmod(run.panel(), h.chord_material, h.chord_grade, c);
    const double k_bottom = Frame_Kmod(run.panel(), h.bottom_chord_material, h.bottom_chord_grade, c);
    const double k_outer = Frame_Kmod(run.panel(), h.rib_material, h.rib_grade, c);
    const double k_inner = Frame_Kmod(run.panel(), h.inner_rib_material, h.inner_rib_grade, c);
    g.kmod_ribs = std::sqrt(std::sqrt(k_top * k_bottom) * std::sqrt(k_outer * k_inner));
    g.kmod_sheathing1 = Sheathing_Kmod(run.panel(), 0, c);
    if (h.sheathing2_on) g.kmod_sheathing2 = Sheathing_Kmod(run.panel(), 1, c);
    if (keepable && run.kmod_memo.count < KMOD_ENTRIES)
        run.kmod_memo.entries[run.kmod_memo.count++] = Kmod_Entry{key, g.kmod_ribs, g.kmod_sheathing1, g.kmod_sheathing2};
}

double Free_Material_Kmod(const Panel_Record& panel, int sheathing, int duration_class) {
    if (sheathing < 0 || sheathing > 1) return 0;
    const unsigned int service_class = panel.fastener_codes.sheathing_service_class[sheathing];
    if (service_class < 1 || service_class > 3) return 0;
    // The catalogue's rule for a user-defined material, class 5 included.
    double k = 0;
    Mat_Get_Kmod(PANEL_FREE_MATERIAL, 0, static_cast<int>(service_class), duration_class, &k,
                 &panel.free_materials[sheathing]);
    return k;
}

const char* Service_Class_Text(unsigned int service_class) {
    switch (service_class) {
    case 1: return "Nutzungsklasse 1";
    case 2: return "Nutzungsklasse 2";
    case 3: return "Nutzungsklasse 3";
    default: return "undefiniert";
    }
}
