// The panel record, its defaults and the values that follow from other
// inputs.
#include "panel/paneldata.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "catalogues/products.h"
#include "platform/cp437.h"
#include "panel/rib_layout.h"
#include "support/urto.h"

Panel_Record Panel_Data;

namespace {
constexpr int MAT_WALL_STUD = -12;
constexpr int MAT_JOIST = -13;

const char* const Load_Type_Names[7] = {
    "Eigengewicht", "ständige Lasten"_cp, "Nutzlasten", "Schnee", "Wind", "Erdbeben", "Schnee NN>1000m",
};
}  // namespace

const char* Load_Type_Name(int index) {
    if (index < 0 || index > 6) return "";
    return Load_Type_Names[index];
}

Stud_Catalogue* Panel_Product_Table(int material) {
    if (material == MAT_WALL_STUD) return Get_Wall_Stud_Catalogue(1000);
    if (material == MAT_JOIST) return Get_Joist_Catalogue(1000);
    return nullptr;
}

const Stud_Product* Panel_Product(int material, int index) {
    const Stud_Catalogue* table = Panel_Product_Table(material);
    if (!table || index < 0 || index >= table->count) return nullptr;
    return &table->rows[index];
}

namespace {

void Default_Design_Table(Combination_Table& table) {
    for (Combination_Group& group : table.groups) {
        group.kmod_ribs = 0.8;
        group.kmod_sheathing1 = 0.8;
        group.kmod_sheathing2 = 0.8;
        for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) group.records[r].position = r;
    }
}

template <typename T>
void Pair(T (&field)[2], T first, T second) {
    field[0] = first;
    field[1] = second;
}

// "wie Bpl. 1": sheathing 2 takes the values of sheathing 1, except its
// service class, resin coating, steel and tensile strength.
void Copy_Sheathing_1_To_2(Panel_Record& panel) {
    Panel_Header& h = panel.header;
    Sheathing_Ints& si = panel.sheathing_ints;
    Sheathing_Values& sv = panel.sheathing_values;
    Fastener_Codes& fc = panel.fastener_codes;
    si.sheathing_material[1] = si.sheathing_material[0];
    si.sheathing_grade[1] = si.sheathing_grade[0];
    si.verification_method[1] = si.verification_method[0];
    si.raise_capacity_a[1] = si.raise_capacity_a[0];
    si.raise_capacity_b[1] = si.raise_capacity_b[0];
    si.min_thickness_rule[1] = si.min_thickness_rule[0];
    si.saturated_timber[1] = si.saturated_timber[0];
    si.predrilled_small[1] = si.predrilled_small[0];
    sv.sheathing_thickness[1] = sv.sheathing_thickness[0];
    sv.fastener_spacing[1] = sv.fastener_spacing[0];
    sv.fastener_diameter[1] = sv.fastener_diameter[0];
    sv.fastener_d1[1] = sv.fastener_d1[0];
    sv.fastener_head_diameter[1] = sv.fastener_head_diameter[0];
    sv.fastener_length[1] = sv.fastener_length[0];
    sv.fastener_effective_length[1] = sv.fastener_effective_length[0];
    sv.vertical_joints[1] = sv.vertical_joints[0];
    sv.horizontal_joints[1] = sv.horizontal_joints[0];
    sv.staple_crown_angle[1] = sv.staple_crown_angle[0];
    sv.washer_diameter[1] = sv.washer_diameter[0];
    fc.fastener_kind[1] = fc.fastener_kind[0];
    fc.fastener_rows[1] = fc.fastener_rows[0];
    fc.legacy_length_class[1] = fc.legacy_length_class[0];
    fc.predrilled[1] = fc.predrilled[0];
    h.fastener_product[1] = h.fastener_product[0];
    h.fastener_size[1] = h.fastener_size[0];
    h.free_fastener_params[1] = h.free_fastener_params[0];
    h.with_washer[1] = h.with_washer[0];
    h.capacity_class[1] = h.capacity_class[0];
    h.letter_class[1] = h.letter_class[0];
    h.washer_auto[1] = h.washer_auto[0];
    h.washer_kind[1] = h.washer_kind[0];
    panel.free_materials[1] = panel.free_materials[0];
}

}  // namespace

void Set_Panel_Defaults(Panel_Record& panel) {
    if (panel.remarks) Mem_Free(__FILE__, __LINE__, "remarks", panel.remarks);
    std::memset(static_cast<void*>(&panel), 0, sizeof panel);

    Panel_Header& h = panel.header;
    h.sheathing2_on = 1;
    h.sheathing2_like_1 = 1;
    h.annex_mode = 1;
    h.inner_ribs_like_outer = 1;
    h.edges_shear_stiff = 1;
    h.rib_count = 8;
    h.rib_grade = 5;
    h.chord_grade = 5;
    h.panel_width = 200;
    h.panel_height = 240;
    h.rib_width = PANEL_DEFAULT_RIB_WIDTH;
    h.member_depth = PANEL_DEFAULT_MEMBER_DEPTH;
    // Chords as wide as the ribs: the staples' edge distances need 55 mm
    // of the member (typical values).
    h.chord_width = PANEL_DEFAULT_RIB_WIDTH;
    h.bottom_chord_width = 14;
    h.rib_spacing = 75;
    h.standard_spacing = 1;
    h.chords_alike = 1;
    h.rib_orientation = 1;
    h.chord_orientation = 1;
    h.inner_rib_orientation = 1;
    h.bottom_chord_orientation = 1;
    h.inner_rib_grade = 5;
    h.bottom_chord_grade = 5;
    h.inner_rib_width = 10;

    Sheathing_Ints& si = panel.sheathing_ints;
    Pair(si.sheathing_material, 4, 4);
    Pair(si.sheathing_grade, 1, 1);
    Pair(si.verification_method, 1, 1);
    Pair(si.raise_capacity_b, 1, 1);

    Sheathing_Values& sv = panel.sheathing_values;
    Pair(sv.sheathing_thickness, 12.0, 12.0);
    Pair(sv.fastener_spacing, 50.0, 50.0);
    Pair(sv.fastener_diameter, 1.83, 1.83);
    Pair(sv.fastener_d1, 1.3, 1.3);
    Pair(sv.fastener_head_diameter, 11.2, 11.2);  // crown of the catalogue's 1.83 mm staple
    Pair(sv.fastener_length, 45.0, 45.0);
    Pair(sv.fastener_effective_length, 45.0, 45.0);
    Pair(sv.fastener_tensile_strength, 600.0, 600.0);

    Fastener_Codes& fc = panel.fastener_codes;
    Pair(fc.fastener_kind, 1u, 1u);
    // One row of staples per member: two rows of 1.83 mm staples need
    // a2 + 2 a4 = 64 mm or more, more than a 6 cm rib has.
    Pair(fc.fastener_rows, 0u, 0u);
    Pair(fc.legacy_length_class, 1u, 1u);
    Pair(fc.resin_coated, 1u, 1u);
    fc.rib_service_class = 1;
    Pair(fc.sheathing_service_class, 1u, 1u);
    Pair(fc.kept_flags, 1u, 1u);

    const double gamma_m[6] = {1.3, 1.3, 1.3, 1.3, 1.0, 1.1};
    std::memcpy(panel.gamma_m, gamma_m, sizeof gamma_m);

    Print_Settings& ps = panel.print_settings;
    ps.kept_print_flags[0] = 1;
    ps.kept_print_flags[1] = 1;
    ps.print_options = 1 << PRINT_PLOT_ELEVATION;
    ps.elevation_width = ps.elevation_height = 12;
    ps.section_width = ps.section_height = 12;
    ps.cross_width = ps.cross_height = 12;

    Default_Design_Table(panel.design_table);

    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = panel.load_cases[k];
        lc.active = 1;
        lc.type_index = k;
        lc.number = k + 1;
        std::memset(lc.remark, ' ', PANEL_REMARK_DEFAULT);
        lc.remark[PANEL_REMARK_DEFAULT] = '\0';
        lc.factor_request = Fakt_Default_Request;
    }
}

void Apply_Derived_Values(Panel_Record& panel) {
    Panel_Header& h = panel.header;

    if (h.inner_ribs_like_outer) h.inner_rib_width = h.rib_width;

    // Catalogue products fix the sizes of their members (sizes in mm).
    const Stud_Product* outer = Panel_Product(h.rib_material, h.rib_grade);
    if (outer) {
        h.rib_width = outer->width / 10.0;
        h.member_depth = outer->height / 10.0;
    }
    if (!h.inner_ribs_like_outer && Panel_Product_Table(h.inner_rib_material)) {
        const Stud_Product* inner = Panel_Product(h.inner_rib_material, h.inner_rib_grade);
        if (outer && inner && std::fabs(outer->height - inner->height) > 1.0) {
            const int index = Find_Catalogue_Product(Panel_Product_Table(h.inner_rib_material), outer->height,
                                                     inner->width);
            if (index >= 0) {
                h.inner_rib_grade = index;
            } else {
                h.inner_rib_material = h.rib_material;
                h.inner_rib_grade = h.rib_grade;
            }
            inner = Panel_Product(h.inner_rib_material, h.inner_rib_grade);
        }
        if (inner) {
            h.inner_rib_width = inner->width / 10.0;
            h.member_depth = inner->height / 10.0;
        }
    }

    if (h.standard_spacing) h.rib_spacing = PANEL_STANDARD_SPACING;

    // Ribs of the one layout over the axis width (the overhangs lie outside
    // it); a spacing that gives no count leaves the count as it is.
    if (h.rib_spacing > 0 && std::isfinite(h.rib_spacing) && h.panel_width > 0 && std::isfinite(h.panel_width))
        h.rib_count = static_cast<double>(Rib_Layout_Count(h.panel_width, h.rib_spacing));

    if (h.chords_alike) h.bottom_chord_width = h.chord_width;

    if (h.sheathing2_on && h.sheathing2_like_1) Copy_Sheathing_1_To_2(panel);
}

bool Panel_Has_Inner_Ribs(const Panel_Record& panel) { return panel.header.rib_count > 2; }

bool Panel_Valid_Combination(int group, int record) {
    return group >= 0 && group < PANEL_GROUPS && record >= 0 && record < PANEL_GROUP_RECORDS;
}

