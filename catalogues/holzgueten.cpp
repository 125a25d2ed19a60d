// Timber grade tables (EN 338, EN 14080, DIN 1052:2008 and laminated beech)
// and the material accessors. The accessors keep no state: every result
// depends on the arguments, the tables and the design code in force.
#include "catalogues/holzgueten.h"

#include <algorithm>
#include <cmath>

#include "catalogues/free_material.h"
#include "catalogues/holzwerkstoffe.h"
#include "catalogues/products.h"
#include "catalogues/vm_annex.h"
#include "support/numtool.h"

//                          name        E0     E90   G     rho   fm  ft0   ft90 fc0  fc90  fv
const Mat_Grade_Row Mat_Hardwood_EC5[MAT_HARDWOOD_EC5_COUNT] = {
    {"D18", 9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5},
    {"D24", 10000, 670, 620, 485, 24, 14, 0.6, 21, 4.9, 3.7},
    {"D30", 11000, 730, 690, 530, 30, 18, 0.6, 24, 5.3, 3.9},
    {"D35", 12000, 800, 750, 540, 35, 21, 0.6, 25, 5.4, 4.1},
    {"D40", 13000, 870, 810, 550, 40, 24, 0.6, 27, 5.5, 4.2},
    {"D50", 14000, 930, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8},
    {"D70", 20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12, 5},
};

const Mat_Grade_Row Mat_Hardwood_DIN[MAT_HARDWOOD_DIN_COUNT] = {
    {"D30", 10000, 640, 600, 530, 30, 18, 0.5, 23, 8, 3},
    {"D35", 10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4},
    {"D40", 11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8},
    {"D50", 14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3},
    {"D70", 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6},
};

const Mat_Grade_Row Mat_Softwood_EC5[MAT_SOFTWOOD_COUNT] = {
    {"C14", 7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2, 3},
    {"C16", 8000, 270, 500, 310, 16, 8.5, 0.4, 17, 2.2, 3.2},
    {"C18", 9000, 300, 560, 320, 18, 10, 0.4, 18, 2.2, 3.4},
    {"C20", 9500, 320, 590, 330, 20, 11.5, 0.4, 19, 2.3, 3.6},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8},
    {"C24", 11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4},
    {"C27", 11500, 380, 720, 360, 27, 16.5, 0.4, 22, 2.5, 4},
    {"C30", 12000, 400, 750, 380, 30, 19, 0.4, 24, 2.7, 4},
    {"C35", 13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4},
    {"C40", 14000, 470, 880, 400, 40, 26, 0.4, 27, 2.8, 4},
    {"C45", 15000, 500, 940, 410, 45, 30, 0.4, 29, 2.9, 4},
    {"C50", 16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3, 4},
};

const Mat_Grade_Row Mat_Softwood_DIN[MAT_SOFTWOOD_COUNT] = {
    {"C14", 7000, 230, 440, 290, 14, 8, 0.4, 16, 2, 2},
    {"C16", 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2},
    {"C18", 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2},
    {"C20", 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2},
    {"C24", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2},
    {"C27", 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2},
    {"C30", 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2},
    {"C35", 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2},
    {"C40", 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2},
    {"C45", 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2},
    {"C50", 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2},
};

const Mat_Grade_Row Mat_Glulam_EC[MAT_GLULAM_EC_COUNT] = {
    {"GL20h", 8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5},
    {"GL22h", 10500, 300, 650, 370, 22, 17.6, 0.5, 22, 2.5, 3.5},
    {"GL24h", 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5},
    {"GL26h", 12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5},
    {"GL28h", 12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5},
    {"GL30h", 13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5},
    {"GL32h", 14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5},
    {"GL20c", 10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5},
    {"GL22c", 10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5},
    {"GL24c", 11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5},
    {"GL26c", 12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5},
    {"GL28c", 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5},
    {"GL30c", 13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5},
    {"GL32c", 13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5},
};

const Mat_Grade_Row Mat_Glulam_DIN[MAT_GLULAM_DIN_COUNT] = {
    {"GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5},
    {"GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3, 2.5},
    {"GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5},
    {"GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3, 2.5},
    {"GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5},
    {"GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5},
};

const double Mat_Glulam_DIN_Fv_EC5[MAT_GLULAM_DIN_COUNT] = {2.7, 2.2, 3.2, 2.7,
                                                            3.8, 3.2, 4.3, 3.8};

// f_c,0,k and f_c,90,k of these rows are not read: the accessors take them
// from the constants of laminated beech below.
const Mat_Grade_Row Mat_GL75[MAT_GL75_COUNT] = {
    {"GL75 flachkant", 16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5},
    {"GL75 hochkant", 16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5},
};

namespace {

// Laminated beech constants [kN/m²]: service class 1 / other.
constexpr double GL75_FM = 75000.0;
constexpr double GL75_FT0 = 60000.0;
constexpr double GL75_FC0_SC1 = 59400.0;
constexpr double GL75_FC0 = 49500.0;
constexpr double GL75_FC90_SC1 = 14800.0;
constexpr double GL75_FC90 = 12300.0;

bool En_In_Force() { return Vm_Annex_EC5 != nullptr; }

bool Is_User_Material(int type, int grade) {
    return type == MAT_BENUTZER || type == MAT_FREI || grade == MAT_BENUTZER;
}

const Mat_Grade_Row* Row_In(const Mat_Grade_Row* table, int count, int grade) {
    return (grade >= 0 && grade < count) ? &table[grade] : nullptr;
}

const Mat_Grade_Row* Softwood_Row(int grade) {
    return Row_In(En_In_Force() ? Mat_Softwood_EC5 : Mat_Softwood_DIN, MAT_SOFTWOOD_COUNT, grade);
}

const Mat_Grade_Row* Hardwood_Row(int grade) {
    if (En_In_Force()) return Row_In(Mat_Hardwood_EC5, MAT_HARDWOOD_EC5_COUNT, grade);
    return Row_In(Mat_Hardwood_DIN, MAT_HARDWOOD_DIN_COUNT, grade);
}

// Row of the table a timber type reads under the code in force, or NULL.
const Mat_Grade_Row* Timber_Row(int type, int grade) {
    switch (type) {
        case MAT_NADELHOLZ:
        case MAT_FURNIERSCHICHTHOLZ: return Softwood_Row(grade);
        case MAT_LAUBHOLZ: return Hardwood_Row(grade);
        case MAT_BSH_EC: return Row_In(Mat_Glulam_EC, MAT_GLULAM_EC_COUNT, grade);
        case MAT_BSH_DIN: return Row_In(Mat_Glulam_DIN, MAT_GLULAM_DIN_COUNT, grade);
        case MAT_GL75: return Row_In(Mat_GL75, MAT_GL75_COUNT, grade);
        default: return nullptr;
    }
}

// Weight per metre [kN/m] of a product of the stud or joist table: flanges
// at 5 kN/m³, web at 9 kN/m³.
double Product_Weight(int type, int index) {
    const Stud_Catalogue* cat =
        type == MAT_STEICO_WALL ? Get_Wall_Stud_Catalogue(1000) : Get_Joist_Catalogue(1000);
    if (!cat || !cat->rows || index < 0 || index >= cat->count) return 0.0;
    const Stud_Product& p = cat->rows[index];
    const double t_w = cat->material_values[STUD_WEB_THICKNESS];
    return (2.0 * p.width * p.flange_thickness * 5.0 + p.web_height * t_w * 9.0) / 1000000.0;
}

// k_mod rows by load-duration class 0..7; a negative entry means none.
using Kmod_Row = double[8];
const Kmod_Row KMOD_SOLID_SC12 = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};
const Kmod_Row KMOD_SOLID_SC3 = {0.5, 0.55, 0.65, 0.7, 0.9, 0.8, 0.9, 0.9};
const Kmod_Row KMOD_BOARD_A_SC1 = {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1};
const Kmod_Row KMOD_BOARD_A_SC2 = {0.2, 0.3, 0.45, 0.6, 0.8, 0.7, 0.8, 0.8};
const Kmod_Row KMOD_BOARD_A_SC2_DIN = {0.2, 0.3, 0.45, 0.6, 0.8, 0.7, -1, -1};
const Kmod_Row KMOD_BOARD_B_SC1 = {0.4, 0.5, 0.7, 0.9, 1.1, 1.0, 1.1, 1.1};
const Kmod_Row KMOD_BOARD_B_SC2 = {0.3, 0.4, 0.55, 0.7, 0.9, 0.8, 0.9, 0.9};
const Kmod_Row KMOD_GYPSUM_SC1 = {0.2, 0.4, 0.6, 0.8, 1.1, 0.95, 1.1, 1.1};
const Kmod_Row KMOD_GYPSUM_SC2 = {0.15, 0.3, 0.45, 0.6, 0.8, 0.7, 0.8, 0.8};
// Medium fibreboard in service class 2 is for short and instantaneous
// actions only.
const Kmod_Row KMOD_MEDIUM_FIBRE_SC2 = {-1, -1, -1, 0.45, 0.8, 0.625, 0.8, 0.8};

// The k_mod row of a built-in type, or NULL when it has none.
const double* Kmod_Row_Of(int type, int grade, int service_class) {
    const bool sc1 = service_class == 1;
    const bool sc2 = service_class == 2;
    const bool sc3 = service_class == 3;
    switch (type) {
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_SPERRHOLZ:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_NADELHOLZ_OHNE_KLASSE:
            if (sc1 || sc2) return KMOD_SOLID_SC12;
            if (sc3) return KMOD_SOLID_SC3;
            return nullptr;
        case MAT_GL75:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL:
            return (sc1 || sc2) ? KMOD_SOLID_SC12 : nullptr;
        case MAT_OSB:
            if (grade == 0) return sc1 ? KMOD_BOARD_A_SC1 : nullptr;
            if (Num_In_Range(grade, 1, 2)) return sc1 ? KMOD_BOARD_B_SC1 : sc2 ? KMOD_BOARD_B_SC2 : nullptr;
            return nullptr;
        case MAT_GIPSKARTON:
        case MAT_FERMACELL:
            return sc1 ? KMOD_GYPSUM_SC1 : sc2 ? KMOD_GYPSUM_SC2 : nullptr;
        case MAT_SPANPLATTE:
            if (!En_In_Force()) return sc1 ? KMOD_BOARD_A_SC1 : sc2 ? KMOD_BOARD_A_SC2_DIN : nullptr;
            if (Num_In_Range(grade, 0, 1)) return sc1 ? KMOD_BOARD_A_SC1 : sc2 ? KMOD_BOARD_A_SC2 : nullptr;
            if (Num_In_Range(grade, 2, 3)) return sc1 ? KMOD_BOARD_B_SC1 : sc2 ? KMOD_BOARD_B_SC2 : nullptr;
            return nullptr;
        case MAT_FASERPLATTE:
            if (grade == 0) {
                if (sc1) return KMOD_BOARD_A_SC1;
                if (sc2) return En_In_Force() ? KMOD_BOARD_A_SC2 : KMOD_BOARD_A_SC2_DIN;
                return nullptr;
            }
            if (grade == 1) return sc1 ? KMOD_GYPSUM_SC1 : sc2 ? KMOD_MEDIUM_FIBRE_SC2 : nullptr;
            return nullptr;
        default: return nullptr;
    }
}

}  // namespace

double Mat_Get_Unit_Weight(int type, int grade) {
    static const double glulam_ec[MAT_GLULAM_EC_COUNT] = {3.7, 4.1, 4.2, 4.45, 4.6, 4.8, 4.9,
                                                          3.9, 3.9, 4.0, 4.2, 4.2, 4.3, 4.4};
    static const double glulam_din[MAT_GLULAM_DIN_COUNT] = {3.7, 3.5, 4.0, 3.7,
                                                            4.2, 4.0, 4.4, 4.2};
    switch (type) {
        case MAT_NADELHOLZ:
            if (Num_In_Range(grade, 0, 5)) return 4.2;
            if (Num_In_Range(grade, 6, 7)) return 4.6;
            if (grade == 8) return 4.8;
            if (Num_In_Range(grade, 9, 11)) return 5.5;
            return 0.0;
        case MAT_LAUBHOLZ:
            if (Num_In_Range(grade, 0, 2)) return 6.4;
            if (Num_In_Range(grade, 3, 4)) return 6.7;
            if (grade == 5) return 7.0;
            if (En_In_Force() && Num_In_Range(grade, 6, 7)) return 8.4;
            return 0.0;
        case MAT_BSH_EC: return Num_In_Range(grade, 0, MAT_GLULAM_EC_COUNT - 1) ? glulam_ec[grade] : 0.0;
        case MAT_BSH_DIN: return Num_In_Range(grade, 0, MAT_GLULAM_DIN_COUNT - 1) ? glulam_din[grade] : 0.0;
        case MAT_OSB: return Num_In_Range(grade, 0, 2) ? 8.0 : 0.0;
        case MAT_SPANPLATTE: return Num_In_Range(grade, 0, 3) ? 8.0 : 0.0;
        case MAT_FERMACELL: return Num_In_Range(grade, 0, 4) ? 8.0 : 0.0;
        case MAT_GL75: return Num_In_Range(grade, 0, 1) ? 8.0 : 0.0;
        case MAT_BAUBUCHE_PLATTE: return Num_In_Range(grade, 0, 2) ? 8.0 : 0.0;
        case MAT_FURNIERSCHICHTHOLZ: return 8.0;
        case MAT_GIPSKARTON: return Num_In_Range(grade, 0, 2) ? 7.0 : 0.0;
        case MAT_SPERRHOLZ: return Num_In_Range(grade, 0, 5) ? 7.0 : 0.0;
        case MAT_FASERPLATTE: return Num_In_Range(grade, 0, 1) ? 10.0 : 0.0;
        case MAT_KERTO_S: return grade == 0 ? 5.1 : 0.0;
        case MAT_KERTO_Q: return Num_In_Range(grade, 0, 1) ? 5.1 : 0.0;
        case MAT_STEICO_LVL: return Num_In_Range(grade, 0, 2) ? 5.3 : 0.0;
        case MAT_STEICO_GLVL: return grade == 0 ? 5.3 : 0.0;
        case MAT_STEICO_WALL:
        case MAT_STEICO_JOIST: return Product_Weight(type, grade);
        default: return 0.0;
    }
}

int Mat_Get_Density(int type, int grade, double t, double* rho_k,
                    const Free_Material_Record* free_material) {
    double value = 0.0;
    if (Is_User_Material(type, grade)) {
        if (!free_material) return 0;
        Num_Store(rho_k, free_material->density);
        return 1;
    }
    switch (type) {
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_GL75: {
            const Mat_Grade_Row* row = Timber_Row(type, grade);
            if (!row) return 0;
            value = row->rho_k;
            break;
        }
        case MAT_NADELHOLZ_OHNE_KLASSE: value = Softwood_Row(5)->rho_k; break;
        case MAT_OSB:
            if (!Num_In_Range(grade, 0, 2)) return 0;
            value = 550;
            break;
        case MAT_GIPSKARTON:
            if (!Num_In_Range(grade, 0, 2)) return 0;
            value = grade == 0 ? 680 : 800;
            break;
        case MAT_SPERRHOLZ:
            if (!Num_In_Range(grade, 0, 5)) return 0;
            value = grade <= 1 ? 350 : grade == 2 ? 400 : 600;
            break;
        case MAT_SPANPLATTE:
            if (!Num_In_Range(grade, 0, 3)) return 0;
            if (t <= 6) value = 0;
            else if (t <= 13) value = 650;
            else if (t <= 20) value = 600;
            else if (t <= 32) value = 550;
            else if (t <= 50) value = 500;
            else value = 0;
            break;
        case MAT_FASERPLATTE:
            if (grade == 0) value = (t > 3.5 && t <= 5.5) ? 850 : 800;
            else if (grade == 1) value = t <= 10 ? 650 : 600;
            else return 0;
            break;
        case MAT_FERMACELL:
            if (!Num_In_Range(grade, 0, 4)) return 0;
            value = 1150;
            break;
        case MAT_KERTO_S:
            if (grade != 0) return 0;
            value = 480;
            break;
        case MAT_KERTO_Q:
            if (!Num_In_Range(grade, 0, 1)) return 0;
            value = 480;
            break;
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL:
        case MAT_STEICO_WALL:
        case MAT_STEICO_JOIST: value = 480; break;
        case MAT_BAUBUCHE_PLATTE:
            if (!Num_In_Range(grade, 0, 2)) return 0;
            value = 730;
            break;
        case MAT_STAHLBLECH: value = 78500; break;
        case MAT_ALUBLECH: value = 27000; break;
        default: return 0;
    }
    Num_Store(rho_k, value);
    return 1;
}

int Mat_Get_Kmod(int type, int grade, int service_class, int duration_class, double* k_mod,
                 const Free_Material_Record* free_material) {
    // Without the annex's switch the combined class "kurz/sehr kurz" counts
    // as "kurz".
    if (Vm_Annex_EC5 && Vm_Annex_EC5->kmod_short_mean_na1b == 0 && duration_class == 5)
        duration_class = 3;

    if (Is_User_Material(type, grade) || grade == MAT_FREI) {
        if (!free_material) {
            Num_Store(k_mod, 0.2);
            return 1;
        }
        if (service_class == 0) {
            Num_Store(k_mod, 1.0);
            return 1;
        }
        if (!Num_In_Range(service_class, 1, 3)) return 0;
        const double* row = free_material->k_mod[service_class - 1];
        double value;
        if (Num_In_Range(duration_class, 0, 4))
            value = row[duration_class];
        else if (duration_class == 5) value = 0.5 * (row[3] + row[4]);
        else if (duration_class == 6 || duration_class == 7) value = row[4];
        else return 0;
        Num_Store(k_mod, value);
        return 1;
    }
    if (type == MAT_STEICO_WALL || type == MAT_STEICO_JOIST) {
        Num_Store(k_mod, Get_Kmod_Board(service_class, duration_class));
        return 1;
    }
    if (service_class == 0) {
        Num_Store(k_mod, 1.0);
        return 1;
    }
    const bool lvl_family = type == MAT_GL75 || type == MAT_BAUBUCHE_PLATTE ||
                            type == MAT_STEICO_LVL || type == MAT_STEICO_GLVL;
    if (lvl_family && service_class == 3) {
        // Not for service class 3: answered with 0 and not found.
        Num_Store(k_mod, 0.0);
        return 0;
    }
    if (!Num_In_Range(duration_class, 0, 7)) return 0;
    const double* row = Kmod_Row_Of(type, grade, service_class);
    if (!row || row[duration_class] < 0) return 0;
    Num_Store(k_mod, row[duration_class]);
    return 1;
}

int Mat_Get_Kdef(int type, int grade, int service_class, double* k_def) {
    double sc1 = 0, sc2 = 0, sc3 = 0;
    switch (type) {
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_GL75:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL:
        case MAT_STEICO_WALL:
        case MAT_STEICO_JOIST: sc1 = 0.6, sc2 = 0.8, sc3 = 2.0; break;
        case MAT_SPERRHOLZ: sc1 = 0.8, sc2 = 1.0, sc3 = 2.5; break;
        case MAT_OSB:
            // OSB/2 creeps as OSB/3 and OSB/4 do in service class 2 only.
            if (grade == 0) sc1 = 2.25, sc2 = 2.25;
            else sc1 = 1.5, sc2 = 2.25;
            break;
        case MAT_GIPSKARTON: sc1 = 3.0, sc2 = 4.0; break;
        case MAT_SPANPLATTE:
            if (En_In_Force() && grade >= 2) sc1 = 1.5, sc2 = 2.25;
            else sc1 = 2.25, sc2 = 3.0;
            break;
        case MAT_FASERPLATTE:
            if (grade == 0) sc1 = 2.25, sc2 = 3.0;
            else sc1 = 3.0, sc2 = 4.0;
            break;
        default: break;
    }
    double value = 0.0;
    if (service_class == 1) value = sc1;
    else if (service_class == 2) value = sc2;
    else if (service_class == 3) value = sc3;
    Num_Store(k_def, value);
    return 1;
}

int Mat_Get_E90(int type, int grade, double* e90_mean) {
    const Mat_Grade_Row* row = Timber_Row(type, grade);
    if (!row) return 0;
    Num_Store(e90_mean, row->e90_mean * 1000.0);
    return 1;
}

int Mat_Get_Stiffness(int type, int grade, int direction, double t, double* e_mean,
                      double* g_mean, double* e_05, double* g_05) {
    const Mat_Grade_Row* row = Timber_Row(type, grade);
    if (!row) return Mat_Get_Panel_Stiffness(type, grade, direction, t, e_mean, g_mean, e_05, g_05);
    double e_ratio = 5.0 / 6.0;
    double g_ratio = 2.0 / 3.0;
    if (type == MAT_NADELHOLZ || type == MAT_FURNIERSCHICHTHOLZ) e_ratio = 2.0 / 3.0;
    else if (type == MAT_BSH_EC || type == MAT_BSH_DIN) g_ratio = 5.0 / 6.0;
    const double e = row->e0_mean * 1000.0;
    const double g = row->g_mean * 1000.0;
    Num_Store(e_mean, e);
    Num_Store(g_mean, g);
    Num_Store(e_05, e_ratio * e);
    Num_Store(g_05, g_ratio * g);
    return 1;
}

int Mat_Get_Strengths(int type, int grade, int service_class, int direction, double t,
                      double u, double* f_m, double* f_t, double* f_c, double* f_v,
                      double* f_c90, double* k_h) {
    const Mat_Grade_Row* row = Timber_Row(type, grade);
    if (!row)
        return Mat_Get_Panel_Strengths(type, grade, service_class, direction, t, f_m, f_t, f_c,
                                       f_v, f_c90);
    const double h = std::max(t, u);
    const bool along = direction == 6 || direction == 8;
    const bool across = direction == 7 || direction == 9;

    if (type == MAT_GL75) {
        const double fc0 = service_class == 1 ? GL75_FC0_SC1 : GL75_FC0;
        double fm = GL75_FM;
        double fv = row->f_v_k * 1000.0;
        double ft = 0.0, fc = 0.0;
        if (along) {
            ft = GL75_FT0;
            fc = fc0;
        } else if (across) {
            ft = row->f_t90_k * 1000.0;
            fc = std::min(0.892 + 0.0009 * h, 1.18) * fc0;
        }
        if (k_h) {
            if (u > 1.0) {
                // Tension size factor for tension along the grain only.
                if (along) ft *= std::min(std::pow(600.0 / h, 0.1), 1.2);
                fv *= std::min(std::pow(600.0 / u, 0.13), 1.2);
                const double k = std::min(std::pow(600.0 / u, 0.1), 1.2);
                fm *= k;
                *k_h = k;
            } else {
                *k_h = 1.0;
            }
        }
        Num_Store(f_m, fm);
        if (along || across) {
            Num_Store(f_t, ft);
            Num_Store(f_c, fc);
        }
        Num_Store(f_v, fv);
        Num_Store(f_c90, service_class == 1 ? GL75_FC90_SC1 : GL75_FC90);
        return 1;
    }

    double fm = row->f_m_k * 1000.0;
    double fv = row->f_v_k * 1000.0;
    double ft = 0.0, fc = 0.0;
    if (along) {
        ft = row->f_t0_k * 1000.0;
        fc = row->f_c0_k * 1000.0;
    } else if (across) {
        ft = row->f_t90_k * 1000.0;
        fc = row->f_c90_k * 1000.0;
    }

    const bool glulam = type == MAT_BSH_EC || type == MAT_BSH_DIN;
    if (glulam) {
        if (type == MAT_BSH_DIN && En_In_Force()) fv = Mat_Glulam_DIN_Fv_EC5[grade] * 1000.0;
        if (Vm_Annex_EC5 && Vm_Annex_EC5->k_cr_mode == 2) fv = 3500.0;
        if (k_h && h < 600.0) {
            const double s = En_In_Force() ? 0.1 : 0.14;
            const double k = h > 0.0 ? std::min(std::pow(600.0 / h, s), 1.1) : 1.0;
            *k_h = k;
            fm *= k;
            if (along) ft *= k;  // tension along the grain only
        }
    } else if (En_In_Force() && k_h && h <= 150.0) {
        const double k = h > 0.0 ? std::min(std::pow(150.0 / h, 0.2), 1.3) : 1.0;
        *k_h = k;
        fm *= k;
        if (along) ft *= k;  // tension along the grain only
    }
    Num_Store(f_m, fm);
    if (along || across) {
        Num_Store(f_t, ft);
        Num_Store(f_c, fc);
    }
    Num_Store(f_v, fv);
    Num_Store(f_c90, row->f_c90_k * 1000.0);
    return 1;
}

double Mat_Get_Fc90(int type, int grade, int service_class, int orientation) {
    if (type == MAT_GL75) {
        if (!Num_In_Range(grade, 0, MAT_GL75_COUNT - 1)) return 0.0;
        return service_class == 1 ? GL75_FC90_SC1 : GL75_FC90;
    }
    const Mat_Grade_Row* row = Timber_Row(type, grade);
    if (row) return row->f_c90_k * 1000.0;
    return Mat_Get_Panel_Fc90(type, grade, service_class, orientation);
}

double Mat_Get_Kcr(int type, int grade, double t, double u) {
    double f_v = 0.0;
    // Solid softwood without a grade is valued as C24.
    const int shear_type = type == MAT_NADELHOLZ_OHNE_KLASSE ? MAT_NADELHOLZ : type;
    const int shear_grade = type == MAT_NADELHOLZ_OHNE_KLASSE ? 5 : grade;
    Mat_Get_Strengths(shear_type, shear_grade, 2, 6, t, u, nullptr, nullptr, nullptr, &f_v,
                      nullptr, nullptr);
    f_v /= 1000.0;

    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    if (!annex) return 1.0;
    const bool solid = type == MAT_NADELHOLZ || type == MAT_NADELHOLZ_OHNE_KLASSE;
    const bool glulam = type == MAT_BSH_EC || type == MAT_BSH_DIN;
    if (annex->k_cr_mode != 2) {
        if (solid || glulam || type == MAT_LAUBHOLZ) return annex->k_cr_solid_glulam;
        return annex->k_cr_other;
    }
    if (type == MAT_LAUBHOLZ) return annex->k_cr_solid_glulam;
    // Without a shear strength the rule of the fixed values stands.
    if (solid) return f_v > 0.0 ? 2.0 / f_v : annex->k_cr_solid_glulam;
    if (glulam) return f_v > 0.0 ? 2.5 / f_v : annex->k_cr_solid_glulam;
    return annex->k_cr_other;
}

double Mat_Get_Density_Factor(int type, int grade) {
    if (Is_User_Material(type, grade)) {
        if ((type == MAT_GL75 || type == MAT_BAUBUCHE_PLATTE) && grade == MAT_BENUTZER) return 0.7;
        return 0.8;
    }
    switch (type) {
        case MAT_LAUBHOLZ: {
            const Mat_Grade_Row* row = Hardwood_Row(grade);
            if (!row) return 0.8;
            if (row->rho_k >= 450) return 0.55;
            if (row->rho_k >= 290) return 0.7;
            return 0.8;
        }
        case MAT_BSH_EC:
        case MAT_BSH_DIN: {
            const Mat_Grade_Row* row = Timber_Row(type, grade);
            return (row && row->rho_k >= 290) ? 0.7 : 0.8;
        }
        case MAT_GL75:
        case MAT_BAUBUCHE_PLATTE: return 0.7;
        default: return 0.8;
    }
}

double Mat_Get_Ft90(int type, int sw) {
    switch (type) {
        case MAT_NADELHOLZ: return 0.4;
        case MAT_LAUBHOLZ: return En_In_Force() ? 0.6 : 0.5;
        case MAT_BSH_EC:
        case MAT_BSH_DIN: return 0.5;
        case MAT_GL75: return sw ? 1.5 : 0.6;
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL: return sw ? 4.0 : 3.6;
        default: return 0.0;
    }
}

double Mat_Get_Kh_Glulam(double h) {
    return h > 1.0 ? std::min(std::pow(600.0 / h, 0.1), 1.2) : 1.0;
}

double Mat_Get_Kh_Shear_GL75(double h) {
    return h > 1.0 ? std::min(std::pow(600.0 / h, 0.13), 1.2) : 1.0;
}

double Mat_Get_Kh_GL75(double a, double b) {
    return b > 1.0 ? std::min(std::pow(600.0 / std::max(a, b), 0.1), 1.2) : 1.0;
}

double Mat_Get_GL75_Height_Factor(int sw, double x) {
    const double r = 0.892 + 0.0009 * x;
    double factor = r >= 1.18 ? 1.0 : std::min(r, 1.0);
    if (sw == 1) factor *= 1.2;
    return factor;
}
