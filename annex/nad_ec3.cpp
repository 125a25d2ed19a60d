// The EN 1993 part of a national annex: defaults, the two sub-records'
// writers and readers, the section in annex files and legacy blocks,
// compare and copy.
#include "annex/nad_ec3.h"

#include <cmath>

#include "annex/nad_util.h"

namespace {

constexpr int DIGITS = 6;  // " %lf"
constexpr const char* TITLE_1 = " EC3-1 Parameter";
constexpr const char* TITLE_8 = " EC3-8 Parameter";
constexpr const char* TITLE_LEGACY = " EC3 Parameter";
constexpr const char* STOP = "#NAD";

double Z(double v) { return NAD_No_Negative_Zero(v, DIGITS); }

// The two titled sub-records from the current position; 1 when both were read.
int Read_Titled(FILE* file, NAD_EC3_Params& p) {
    if (NAD_Find_Parameter_Title(file, TITLE_1, STOP, nullptr) != 1) return 0;
    if (NAD_Read_EC3_1(file, &p.part1) != 0) return 0;
    if (NAD_Find_Parameter_Title(file, TITLE_8, STOP, nullptr) != 1) return 0;
    return NAD_Read_EC3_8(file, &p.part8) == 0 ? 1 : 0;
}

}  // namespace

void NAD_Init_EC3_1(NAD_EC3_1_Params* sub) {
    if (!sub) return;
    *sub = NAD_EC3_1_Params{NAD_EC3_1_VERSION, {1.0, 1.0, 1.25}, {1.0, 1.0, 1.25}, 0, 1.0};
}

void NAD_Init_EC3_1_Variant(NAD_EC3_1_Params* sub) {
    if (!sub) return;
    *sub = NAD_EC3_1_Params{NAD_EC3_1_VERSION, {1.0, 1.1, 1.25}, {1.0, 1.0, 1.15}, 1, 1.0};
}

void NAD_Init_EC3_8(NAD_EC3_8_Params* sub) {
    if (!sub) return;
    *sub = NAD_EC3_8_Params{NAD_EC3_8_VERSION, {1.25, 1.0, 1.0, 1.0, 1.1, 1.1}, 3, 1.2, {1.0, 1.15, 1.15, 1.35}, 1.0};
}

void NAD_Init_EC3_8_Variant(NAD_EC3_8_Params* sub) { NAD_Init_EC3_8(sub); }

void NAD_Init_EC3(NAD_EC3_Params* part) {
    if (!part) return;
    part->variant = 0;
    NAD_Init_EC3_1(&part->part1);
    NAD_Init_EC3_8(&part->part8);
}

void NAD_Init_EC3_Variant(NAD_EC3_Params* part) {
    if (!part) return;
    part->variant = 1;
    NAD_Init_EC3_1_Variant(&part->part1);
    NAD_Init_EC3_8_Variant(&part->part8);
}

void NAD_Set_EC3_Variant(NAD_EC3_Params* part, int variant) {
    if (part) part->variant = variant;
}

int NAD_Write_EC3_1(FILE* file, const NAD_EC3_1_Params* sub) {
    if (!file || !sub) return 1;
    if (NAD_Fprintf(file, " %d", NAD_EC3_1_VERSION)) return 1;
    for (double v : sub->gamma_m)
        if (NAD_Fprintf(file, " %lf", Z(v))) return 1;
    for (double v : sub->gamma_m_accidental)
        if (NAD_Fprintf(file, " %lf", Z(v))) return 1;
    if (NAD_Fprintf(file, " %d", sub->chi_lt_modification)) return 1;
    return NAD_Fprintf(file, " %lf\n", Z(sub->gamma_m_fi));
}

int NAD_Write_EC3_8(FILE* file, const NAD_EC3_8_Params* sub) {
    if (!file || !sub) return 1;
    if (NAD_Fprintf(file, " %d", NAD_EC3_8_VERSION)) return 1;
    for (double v : sub->connection_factors)
        if (NAD_Fprintf(file, " %lf", Z(v))) return 1;
    if (NAD_Fprintf(file, "\n") || NAD_Fprintf(file, " %d %lf\n", sub->shear_lag_note, Z(sub->eta))) return 1;
    for (double v : sub->gamma_mf)
        if (NAD_Fprintf(file, " %lf", Z(v))) return 1;
    if (NAD_Fprintf(file, "\n")) return 1;
    return NAD_Fprintf(file, " %lf\n", Z(sub->gamma_m_ser));
}

int NAD_Write_EC3(FILE* file, const NAD_EC3_Params* part) {
    if (!file || !part) return 1;
    if (NAD_Fprintf(file, "%s\n", TITLE_1) || NAD_Write_EC3_1(file, &part->part1)) return 1;
    if (NAD_Fprintf(file, "%s\n", TITLE_8)) return 1;
    return NAD_Write_EC3_8(file, &part->part8);
}

int NAD_Read_EC3_1(FILE* file, NAD_EC3_1_Params* sub) {
    if (!file || !sub) return 1;
    NAD_Init_EC3_1(sub);
    sub->version = 0;
    sub->chi_lt_modification = 0;
    int v = 0;
    bool ok = NAD_Scan_Int(file, &v);
    for (int i = 0; i < 3 && ok; ++i) ok = NAD_Scan_Double(file, &sub->gamma_m[i]);
    if (v > 0)
        for (int i = 0; i < 3 && ok; ++i) ok = NAD_Scan_Double(file, &sub->gamma_m_accidental[i]);
    if (v > 1 && ok) ok = NAD_Scan_Int(file, &sub->chi_lt_modification);
    if (v > 2 && ok) ok = NAD_Scan_Double(file, &sub->gamma_m_fi);
    if (!ok) {
        NAD_Trace(" EC3_1:              (failed)");
        return 1;
    }
    sub->version = v;
    NAD_Trace(" EC3_1: version=%2d  (ok)\n", v);
    return 0;
}

int NAD_Read_EC3_8(FILE* file, NAD_EC3_8_Params* sub) {
    if (!file || !sub) return 1;
    NAD_Init_EC3_8(sub);
    sub->version = 0;
    int v = 0;
    bool ok = NAD_Scan_Int(file, &v);
    for (int i = 0; i < 6 && ok; ++i) ok = NAD_Scan_Double(file, &sub->connection_factors[i]);
    if (v > 1 && ok) ok = NAD_Scan_Int(file, &sub->shear_lag_note) && NAD_Scan_Double(file, &sub->eta);
    if (v > 2)
        for (int i = 0; i < 4 && ok; ++i) ok = NAD_Scan_Double(file, &sub->gamma_mf[i]);
    if (v > 3 && ok) ok = NAD_Scan_Double(file, &sub->gamma_m_ser);
    if (!ok) {
        NAD_Trace(" EC3_8:              (failed)");
        return 1;
    }
    sub->version = v;
    NAD_Trace(" EC3_8: version=%2d  (ok)\n", v);
    return 0;
}

int NAD_Read_EC3(FILE* file, NAD_EC3_Params* part, int from_annex_file) {
    if (!file || !part) return 0;
    NAD_EC3_Params& p = *part;
    NAD_Init_EC3(&p);
    p.part1.version = 0;
    p.part8.version = 0;
    if (from_annex_file) return Read_Titled(file, p);
    if (NAD_Find_Parameter_Title(file, TITLE_LEGACY, STOP, nullptr) == 1) {
        if (!NAD_Scan_Int(file, &p.variant)) return 0;
        return Read_Titled(file, p);
    }
    if (NAD_Find_Parameter_Title(file, TITLE_8, STOP, nullptr) != 1) return 0;
    // The oldest form: variant, an EN 1993-1-1 sub-record and up to six
    // connection factors.
    if (!NAD_Scan_Int(file, &p.variant)) return 0;
    if (NAD_Read_EC3_1(file, &p.part1) != 0) return 0;
    for (int i = 0; i < 6; ++i)
        if (!NAD_Scan_Double(file, &p.part8.connection_factors[i])) break;
    return 1;
}

int NAD_Compare_EC3_1(const NAD_EC3_1_Params* a, const NAD_EC3_1_Params* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    if (a->version < 2 || b->version < 2) return 0;
    for (int i = 0; i < 3; ++i)
        if (NAD_Values_Differ(a->gamma_m[i], b->gamma_m[i]) ||
            NAD_Values_Differ(a->gamma_m_accidental[i], b->gamma_m_accidental[i]))
            return 1;
    if (NAD_Values_Differ(a->gamma_m_fi, b->gamma_m_fi)) return 1;
    return a->chi_lt_modification != b->chi_lt_modification ? 1 : 0;
}

int NAD_Compare_EC3_8(const NAD_EC3_8_Params* a, const NAD_EC3_8_Params* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    if (a->version < 1 || b->version < 1) return 0;
    for (int i = 0; i < 6; ++i)
        if (NAD_Values_Differ(a->connection_factors[i], b->connection_factors[i])) return 1;
    for (int i = 0; i < 4; ++i)
        if (NAD_Values_Differ(a->gamma_mf[i], b->gamma_mf[i])) return 1;
    if (NAD_Values_Differ(a->eta, b->eta) || NAD_Values_Differ(a->gamma_m_ser, b->gamma_m_ser)) return 1;
    return a->shear_lag_note != b->shear_lag_note ? 1 : 0;
}

int NAD_Compare_EC3(const NAD_EC3_Params* a, const NAD_EC3_Params* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    if (NAD_Compare_EC3_1(&a->part1, &b->part1)) return 1;
    if (a->variant != b->variant) return 1;
    return NAD_Compare_EC3_8(&a->part8, &b->part8) ? 1 : 0;
}

void NAD_Copy_EC3_1(NAD_EC3_1_Params* destination, const NAD_EC3_1_Params* source) {
    if (!destination || !source || destination == source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void NAD_Copy_EC3_8(NAD_EC3_8_Params* destination, const NAD_EC3_8_Params* source) {
    if (!destination || !source || destination == source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void NAD_Copy_EC3(NAD_EC3_Params* destination, const NAD_EC3_Params* source) {
    if (!destination || !source) return;
    NAD_Copy_EC3_1(&destination->part1, &source->part1);
    NAD_Copy_EC3_8(&destination->part8, &source->part8);
}
