// The EN 1995 part of a national annex: defaults, the section in annex
// files and legacy blocks, variant, compare and copy.
#include "annex/nad_ec5.h"

#include "annex/nad_util.h"

int NAD_EC5_Wind_Duration_Class(const NAD_EC5_Params* part) {
    return part && part->variant != 0 && part->use_table_na1 && part->kmod_short_mean_na1b ? NAD_WIND_SHORT_VERY_SHORT
                                                                                             : NAD_WIND_SHORT;
}

NAD_EC5_Params* NAD_Init_EC5(NAD_EC5_Params* record) {
    if (!record) return record;
    static const double kmod_default[5][3] = {
        {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    static const double limits_default[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    NAD_EC5_Params& p = *record;
    p = NAD_EC5_Params{};
    p.variant = 0;
    p.version = 17;
    p.use_table_na1 = 0;
    p.use_na11_penetration = 0;
    p.gamma_m_lvl_plywood_osb = 1.2;
    p.gamma_m_particleboard = 1.3;
    p.gamma_m_hard_fibreboard = 1.3;
    p.gamma_m_medium_fibreboard = 1.3;
    p.gamma_m_mdf = 1.3;
    p.gamma_m_soft_fibreboard = 1.3;
    p.gamma_m_connections = 1.3;
    p.gamma_m_punched_plates = 1.25;
    p.gamma_m_steel_in_connections = 1.3;
    p.gamma_m_gypsum = 1.3;
    p.use_table_na4 = 0;
    p.use_table_na15 = 0;
    p.threaded_rods_na = 0;
    p.ltb_na = 0;
    p.simplified_fastener_method_na = 0;
    p.kmod_short_mean_na1b = 0;
    p.reserve_switch = 1;
    p.gamma_m_solid_timber = 1.3;
    p.gamma_m_glulam = 1.3;
    p.gamma_m_accidental = 1.0;
    p.gamma_m_fire = 1.0;
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s) p.k_mod[d][s] = kmod_default[d][s];
    p.k_def[0] = 0.6;
    p.k_def[1] = 0.8;
    p.k_def[2] = 2.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) p.deflection_limits[r][c] = limits_default[r][c];
    p.k_cr_mode = 1;
    p.net_deflection_mode = 1;
    p.k_cr_solid_glulam = 0.67;
    p.k_cr_other = 1.0;
    p.use_na20_reduction = 1;
    p.use_na21_sill_increase = 1;
    p.use_na816_tension_reduction = 1;
    p.use_na7_hole_plus_1mm = 1;
    p.k_shape_slope = 0.15;
    p.k_shape_max = 2.0;
    p.ltb_slenderness_factor = 1.0;
    p.gamma_m_clt = 1.3;
    return record;
}

namespace {

// Reads the numbers of one section in order; after the first number that
// cannot be read every further read does nothing.
struct Section_Reader {
    FILE* file;
    bool ok = true;

    void Int(int* target) {
        int v;
        if (ok && NAD_Scan_Int(file, &v)) *target = v;
        else ok = false;
    }
    void Dbl(double* target) {
        double v;
        if (ok && NAD_Scan_Double(file, &v)) *target = v;
        else ok = false;
    }
    void Skip_Int() {
        int v;
        Int(&v);
    }
    void Skip_Dbl() {
        double v;
        Dbl(&v);
    }
};

// Defaults of the four NA switches and the torsion shape factor that a
// section of version v lacks; they follow the variant.
void Apply_Variant_Defaults(NAD_EC5_Params& p, int v) {
    int na = p.variant != 0 ? 1 : 0;
    if (v < 11) p.use_na21_sill_increase = na;
    if (v < 12) p.use_na20_reduction = na;
    if (v < 13) p.use_na816_tension_reduction = na;
    if (v < 14) p.use_na7_hole_plus_1mm = na;
    if (v < 15) {
        p.k_shape_slope = na ? 0.05 : 0.15;
        p.k_shape_max = na ? 1.3 : 2.0;
    }
}

// Reads the body from the version on; false when a number failed.
bool Read_Body(FILE* file, NAD_EC5_Params& p) {
    Section_Reader r{file};
    int v = 0;
    r.Int(&v);
    if (!r.ok) return false;
    p.version = v;
    r.Int(&p.variant);
    if (v == 0) r.Skip_Dbl();
    if (v >= 1) {
        r.Int(&p.use_table_na1);
        r.Skip_Int();  // old crack-factor line, kept for old readers
        r.Skip_Dbl();
        r.Skip_Dbl();
        r.Skip_Dbl();
    }
    if (v >= 2) r.Int(&p.use_na11_penetration);
    if (v >= 3) {
        r.Skip_Dbl();  // solid timber and glulam follow again with version 7
        r.Skip_Dbl();
        r.Dbl(&p.gamma_m_lvl_plywood_osb);
        r.Dbl(&p.gamma_m_particleboard);
        r.Dbl(&p.gamma_m_hard_fibreboard);
        r.Dbl(&p.gamma_m_medium_fibreboard);
        r.Dbl(&p.gamma_m_mdf);
        r.Dbl(&p.gamma_m_soft_fibreboard);
        r.Dbl(&p.gamma_m_connections);
        r.Dbl(&p.gamma_m_punched_plates);
        r.Skip_Dbl();  // accidental, again with version 7
        r.Dbl(&p.gamma_m_steel_in_connections);
        r.Dbl(&p.gamma_m_gypsum);
        r.Int(&p.use_table_na4);
    }
    if (v >= 4) r.Int(&p.use_table_na15);
    if (v >= 5) r.Int(&p.threaded_rods_na);
    if (v >= 6) {
        r.Int(&p.ltb_na);
        r.Int(&p.simplified_fastener_method_na);
    }
    if (v >= 7) {
        r.Int(&p.kmod_short_mean_na1b);
        r.Dbl(&p.gamma_m_solid_timber);
        r.Dbl(&p.gamma_m_glulam);
        r.Dbl(&p.gamma_m_accidental);
        for (int s = 0; s < 3; ++s)
            for (int d = 0; d < 5; ++d) r.Dbl(&p.k_mod[d][s]);
        for (int s = 0; s < 3; ++s) r.Dbl(&p.k_def[s]);
        for (int c = 0; c < 2; ++c)
            for (int w = 0; w < 3; ++w) r.Dbl(&p.deflection_limits[w][c]);
    }
    if (v >= 8) {
        r.Int(&p.k_cr_mode);
        r.Dbl(&p.k_cr_solid_glulam);
        r.Dbl(&p.k_cr_other);
    }
    if (v >= 9) r.Int(&p.net_deflection_mode);
    if (v >= 10) {
        r.Int(&p.reserve_switch);
        r.Dbl(&p.gamma_m_fire);
    }
    if (v >= 11) r.Int(&p.use_na21_sill_increase);
    if (v >= 12) r.Int(&p.use_na20_reduction);
    if (v >= 13) r.Int(&p.use_na816_tension_reduction);
    if (v >= 14) r.Int(&p.use_na7_hole_plus_1mm);
    if (v >= 15) {
        r.Dbl(&p.k_shape_slope);
        r.Dbl(&p.k_shape_max);
    }
    if (v >= 16) r.Dbl(&p.ltb_slenderness_factor);
    if (v >= 17) r.Dbl(&p.gamma_m_clt);
    if (!r.ok) return false;
    Apply_Variant_Defaults(p, v);
    return true;
}

}  // namespace

int NAD_Write_EC5(FILE* file, const NAD_EC5_Params* record) {
    if (!file || !record) return 1;
    const NAD_EC5_Params& p = *record;
    auto z = NAD_No_Negative_Zero;
    if (NAD_Fprintf(file, " %d\n", NAD_EC5_VERSION)) return 1;
    if (NAD_Fprintf(file, " %d\n", p.variant)) return 1;
    if (NAD_Fprintf(file, " %d\n", p.use_table_na1)) return 1;
    if (NAD_Fprintf(file, " %d %lf %lf %lf\n", p.k_cr_mode == 0 ? 1 : 0, z(p.k_cr_solid_glulam, 6),
                    z(p.k_cr_solid_glulam, 6),
                    z(p.k_cr_other, 6)))
        return 1;
    if (NAD_Fprintf(file, " %d\n", p.use_na11_penetration)) return 1;
    if (NAD_Fprintf(file, " %lf %lf %lf %lf %lf %lf\n", z(p.gamma_m_solid_timber, 6), z(p.gamma_m_glulam, 6),
                    z(p.gamma_m_lvl_plywood_osb, 6), z(p.gamma_m_particleboard, 6),
                    z(p.gamma_m_hard_fibreboard, 6), z(p.gamma_m_medium_fibreboard, 6)))
        return 1;
    if (NAD_Fprintf(file, " %lf %lf %lf %lf %lf\n", z(p.gamma_m_mdf, 6), z(p.gamma_m_soft_fibreboard, 6),
                    z(p.gamma_m_connections, 6), z(p.gamma_m_punched_plates, 6), z(p.gamma_m_accidental, 6)))
        return 1;
    if (NAD_Fprintf(file, " %lf %lf\n", z(p.gamma_m_steel_in_connections, 6), z(p.gamma_m_gypsum, 6))) return 1;
    if (NAD_Fprintf(file, " %d\n", p.use_table_na4)) return 1;
    if (NAD_Fprintf(file, " %d\n", p.use_table_na15)) return 1;
    if (NAD_Fprintf(file, " %d\n", p.threaded_rods_na)) return 1;
    if (NAD_Fprintf(file, " %d %d\n", p.ltb_na, p.simplified_fastener_method_na)) return 1;
    if (NAD_Fprintf(file, " %d %.2f %.2f %.2f\n", p.kmod_short_mean_na1b, z(p.gamma_m_solid_timber, 2),
                    z(p.gamma_m_glulam, 2), z(p.gamma_m_accidental, 2)))
        return 1;
    for (int s = 0; s < 3; ++s)
        if (NAD_Fprintf(file, " %.2f %.2f %.2f %.2f %.2f\n", z(p.k_mod[0][s], 2), z(p.k_mod[1][s], 2),
                        z(p.k_mod[2][s], 2), z(p.k_mod[3][s], 2), z(p.k_mod[4][s], 2)))
            return 1;
    if (NAD_Fprintf(file, " %.2f %.2f %.2f\n", z(p.k_def[0], 2), z(p.k_def[1], 2), z(p.k_def[2], 2))) return 1;
    for (int c = 0; c < 2; ++c)
        if (NAD_Fprintf(file, " %.0f %.0f %.0f", z(p.deflection_limits[0][c], 0), z(p.deflection_limits[1][c], 0),
                        z(p.deflection_limits[2][c], 0)))
            return 1;
    if (NAD_Fprintf(file, " %d %.2f %.2f", p.k_cr_mode, z(p.k_cr_solid_glulam, 2), z(p.k_cr_other, 2))) return 1;
    if (NAD_Fprintf(file, " %d", p.net_deflection_mode)) return 1;
    if (NAD_Fprintf(file, " %d %.2f\n", p.reserve_switch, z(p.gamma_m_fire, 2))) return 1;
    if (NAD_Fprintf(file, " %d  \n", p.use_na21_sill_increase)) return 1;
    if (NAD_Fprintf(file, " %d  \n", p.use_na20_reduction)) return 1;
    if (NAD_Fprintf(file, " %d  \n", p.use_na816_tension_reduction)) return 1;
    if (NAD_Fprintf(file, " %d  \n", p.use_na7_hole_plus_1mm)) return 1;
    if (NAD_Fprintf(file, " %f %f %f\n", z(p.k_shape_slope, 6), z(p.k_shape_max, 6), z(p.ltb_slenderness_factor, 6)))
        return 1;
    if (NAD_Fprintf(file, " %lf \n", z(p.gamma_m_clt, 6))) return 1;
    return 0;
}

int NAD_Read_EC5(FILE* file, NAD_EC5_Params* record, int titled) {
    if (!record) return 0;
    record->version = 0;
    if (!file) return 0;
    NAD_Init_EC5(record);
    if (!titled && NAD_Find_Parameter_Title(file, " EC5 Parameter", "#NAD", nullptr) != 1) {
        NAD_Trace(" EC5:              (failed)");
        return 0;
    }
    if (!Read_Body(file, *record)) {
        NAD_Trace(" EC5:              (failed)");
        return 0;
    }
    NAD_Trace(" EC5: version=%2d  (ok)\n", record->version);
    return 1;
}

void NAD_Set_EC5_Variant(NAD_EC5_Params* record, int variant) {
    if (record) record->variant = variant;
}

int NAD_Compare_EC5(const NAD_EC5_Params* a, const NAD_EC5_Params* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    if (a->version < 10 || b->version < 10) return 0;
    auto differ = [](double x, double y) { return x != y; };
    if (a->variant != b->variant || a->use_table_na1 != b->use_table_na1 ||
        a->use_na11_penetration != b->use_na11_penetration)
        return 1;
    const double da[] = {a->gamma_m_lvl_plywood_osb,  a->gamma_m_particleboard,   a->gamma_m_hard_fibreboard,
                         a->gamma_m_medium_fibreboard, a->gamma_m_mdf,             a->gamma_m_soft_fibreboard,
                         a->gamma_m_connections,       a->gamma_m_punched_plates,  a->gamma_m_steel_in_connections,
                         a->gamma_m_gypsum,            a->gamma_m_solid_timber,    a->gamma_m_glulam,
                         a->gamma_m_accidental,        a->k_cr_solid_glulam,       a->k_cr_other,
                         a->k_shape_slope,             a->k_shape_max,             a->ltb_slenderness_factor,
                         a->gamma_m_clt};
    const double db[] = {b->gamma_m_lvl_plywood_osb,  b->gamma_m_particleboard,   b->gamma_m_hard_fibreboard,
                         b->gamma_m_medium_fibreboard, b->gamma_m_mdf,             b->gamma_m_soft_fibreboard,
                         b->gamma_m_connections,       b->gamma_m_punched_plates,  b->gamma_m_steel_in_connections,
                         b->gamma_m_gypsum,            b->gamma_m_solid_timber,    b->gamma_m_glulam,
                         b->gamma_m_accidental,        b->k_cr_solid_glulam,       b->k_cr_other,
                         b->k_shape_slope,             b->k_shape_max,             b->ltb_slenderness_factor,
                         b->gamma_m_clt};
    for (std::size_t i = 0; i < sizeof da / sizeof da[0]; ++i)
        if (differ(da[i], db[i])) return 1;
    const int ia[] = {a->use_table_na4, a->use_table_na15, a->threaded_rods_na, a->ltb_na,
                      a->simplified_fastener_method_na, a->kmod_short_mean_na1b, a->k_cr_mode,
                      a->net_deflection_mode, a->use_na20_reduction, a->use_na21_sill_increase,
                      a->use_na816_tension_reduction, a->use_na7_hole_plus_1mm};
    const int ib[] = {b->use_table_na4, b->use_table_na15, b->threaded_rods_na, b->ltb_na,
                      b->simplified_fastener_method_na, b->kmod_short_mean_na1b, b->k_cr_mode,
                      b->net_deflection_mode, b->use_na20_reduction, b->use_na21_sill_increase,
                      b->use_na816_tension_reduction, b->use_na7_hole_plus_1mm};
    for (std::size_t i = 0; i < sizeof ia / sizeof ia[0]; ++i)
        if (ia[i] != ib[i]) return 1;
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s)
            if (differ(a->k_mod[d][s], b->k_mod[d][s])) return 1;
    for (int s = 0; s < 3; ++s)
        if (differ(a->k_def[s], b->k_def[s])) return 1;
    for (int w = 0; w < 3; ++w)
        for (int c = 0; c < 2; ++c)
            if (differ(a->deflection_limits[w][c], b->deflection_limits[w][c])) return 1;
    return 0;
}

void NAD_Copy_EC5(NAD_EC5_Params* destination, const NAD_EC5_Params* source) {
    if (!destination || !source || destination == source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}
