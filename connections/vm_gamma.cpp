// Partial factors by material and by equation, equation labels and method
// names.
#include "connections/vm_gamma.h"

#include <cmath>
#include <cstdio>

#include "catalogues/kind_codes.h"
#include "catalogues/vmdat.h"
#include "support/numtool.h"

namespace {

char Label_Buffer[64];
char Method_Buffer[64];

// Letter of each failure mode under DIN EN 1995-1-1, by equation number
// (0: none). Timber to timber: (8.6) a-f, (8.7) g, h, j, k. With a metal
// plate: (8.9) a, b; (8.10) c-e; (8.11) f-h; (8.12) j, k; (8.13) l, m; the
// interpolated plates 23, 24 and 27..29 carry the mode of their thick side.
constexpr char Ec5_Letter[30] = {
    0,                                                  // 0
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'j', 'k',   // 1..10
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'j', 'k',   // 11..20
    'l', 'm', 'l', 'm', 0,   0,   'c', 'd', 'e'};       // 21..29

}  // namespace

double Vm_Get_Gamma_M(int type, int grade, int accidental) {
    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    if (accidental) return annex ? annex->gamma_m_accidental : 1.0;
    if (!annex) return 1.3;
    switch (type) {
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_NADELHOLZ_OHNE_KLASSE:  // the product catalogue's solid softwood
            return annex->gamma_m_solid_timber;
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_GL75:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL:
        case MAT_STEICO_JOIST:
        case MAT_STEICO_WALL:
        case MAT_STEICO_GLVL: return annex->gamma_m_glulam;
        case MAT_OSB:
        case MAT_SPERRHOLZ:
        case MAT_FURNIERSCHICHTHOLZ:  // laminated veneer lumber
            return annex->gamma_m_lvl_plywood_osb;
        case MAT_GIPSKARTON:
        case MAT_FERMACELL: return annex->gamma_m_gypsum;
        case MAT_SPANPLATTE: return annex->gamma_m_particleboard;
        case MAT_FASERPLATTE:
            if (grade == 0) return annex->gamma_m_hard_fibreboard;
            if (grade == 1) return annex->gamma_m_medium_fibreboard;
            return annex->gamma_m_soft_fibreboard;
        case MAT_STAHLBLECH: return annex->gamma_m_steel_in_connections;
        case MAT_ALUBLECH: return Vm_Alu_Factors ? Vm_Alu_Factors->gamma_m : 0.0;
        case 20:
            return 1.3;
        default:
            return 0.0;
    }
}

double Vm_Get_Gamma_M_Of_Equation(int equation) {
    switch (equation) {
        case 1: case 2: case 3: case 7: case 8: case 11: case 13: case 16: case 19:
        case 21: case 23: case 25: case 27:
            return 1.3;
        case 4: case 5: case 9: case 14: case 17: case 28:
            return 1.2;
        case 6: case 10: case 12: case 15: case 18: case 20: case 22: case 24: case 26:
        case 29:
            return 1.1;
        default:
            return -1.0;
    }
}

const char* Vm_Get_Equation_Label(int equation) {
    if (equation == 30) {
        std::snprintf(Label_Buffer, sizeof Label_Buffer, "%s", "Alu-Lochleibungsspannung");
    } else if (Vm_Annex_EC5 && equation >= 1 && equation <= 29 && Ec5_Letter[equation]) {
        std::snprintf(Label_Buffer, sizeof Label_Buffer, "Gl.(%c)", Ec5_Letter[equation]);
    } else {
        std::snprintf(Label_Buffer, sizeof Label_Buffer, "Gl.(%d)", equation);
    }
    return Label_Buffer;
}

const char* Vm_Get_Equation_Reference(int equation) {
    if (!Vm_Annex_EC5 || equation < 1 || equation > 29 || !Ec5_Letter[equation])
        return Vm_Get_Equation_Label(equation);
    const char* number = "8.6";
    if (equation >= 7 && equation <= 10) number = "8.7";
    else if (equation == 11 || equation == 12) number = "8.9";
    else if ((equation >= 13 && equation <= 15) || equation >= 27) number = "8.10";
    else if (equation >= 16 && equation <= 18) number = "8.11";
    else if (equation == 19 || equation == 20) number = "8.12";
    else if (equation >= 21) number = "8.13";
    std::snprintf(Label_Buffer, sizeof Label_Buffer, "Gl. (%s %c)", number, Ec5_Letter[equation]);
    return Label_Buffer;
}

const char* Vm_Get_Method_Text(int method, int with_clause) {
    const char* text = "";
    switch (method) {
        case 0:
            text = with_clause ? "Vereinfachter Nachweis nach NAD 8.2.1" : "Vereinfachter Nachweis";
            break;
        case 1:
            text = with_clause ? "Genauer Nachweis nach DIN EN 1995, 8.2.2" : "Genauer Nachweis";
            break;
        case 2:
            text = "Bemessungswerte-Verfahren";
            break;
        default:
            break;
    }
    std::snprintf(Method_Buffer, sizeof Method_Buffer, "%s", text);
    return Method_Buffer;
}

namespace {

// Nails, wood screws, SPAX and ASSY screws and the special nails.
bool Is_Pin_Like(int kind) {
    return kind == VMKAT_NAIL || (kind >= VMKAT_SCREW_1A && kind <= VMKAT_SPECIAL_NAIL_3C) ||
           (kind >= VMKAT_SPECIAL_NAIL_1D && kind <= VMKAT_SIMPSON_CSA);
}

// The bolt diameter at the index of the catalogue's bolt list, with the
// hole's 1 mm play unless the hole is fitted.
double Bolt_Hole(int bolt_index, int fitted) { return VmKat_Get_Diameter(30, bolt_index) + (fitted ? 0.0 : 1.0); }

}  // namespace

double Vm_Calc_Net_Area_Loss(int kind, double d, int catalogue_row, int bolt_index, int predrilled, int fitted,
                             double t) {
    if (!(t > 0)) return 0.0;
    const double reduced = Vm_Annex_EC5 ? t : 0.9 * t;
    switch (kind) {
        case VMKAT_STAPLE: return Num_Positive_Or_Zero(d > 6 ? 2 * d * reduced : 0.0);
        case VMKAT_DOWEL: return Num_Positive_Or_Zero(d * t);
        case VMKAT_BOLT: return Num_Positive_Or_Zero((fitted ? d : d + 1) * t);
        case VMKAT_RING_A1:
        case VMKAT_SHEAR_PLATE_B1:
            return Num_Positive_Or_Zero(VmKat_Get_Connector_Value(kind, catalogue_row, "F") +
                                        (t - VmKat_Get_Connector_Value(kind, catalogue_row, "he")) *
                                            Bolt_Hole(bolt_index, fitted));
        case VMKAT_TOOTHED_C1:
        case VMKAT_TOOTHED_C5:
        case VMKAT_TOOTHED_C10:
        case VMKAT_TOOTHED_C2:
        case VMKAT_TOOTHED_C11:
            return Num_Positive_Or_Zero(VmKat_Get_Connector_Value(kind, catalogue_row, "F") +
                                        t * Bolt_Hole(bolt_index, fitted));
        default:
            if (Is_Pin_Like(kind)) return Num_Positive_Or_Zero(predrilled || d > 6 ? d * reduced : 0.0);
            return 0.0;
    }
}

double Vm_Calc_Net_Area_Loss_Row(int kind, int catalogue_row, int bolt_index, int predrilled, int fitted, double t,
                                 double* hole) {
    const double d = VmKat_Get_Diameter(kind, catalogue_row);
    double w = d, area = 0.0;
    switch (kind) {
        case VMKAT_NAIL:
            w = d - 1;
            area = predrilled || w > 6 ? w * 0.9 * t : 0.0;
            break;
        case VMKAT_DOWEL: area = w * t; break;
        case VMKAT_BOLT:
            w = fitted ? d : d + 1;
            area = w * t;
            break;
        case VMKAT_SHEAR_PLATE_B1:
            w = VmKat_Get_Connector_Value(31, catalogue_row, "dc");
            area = w * t;
            break;
        case VMKAT_TOOTHED_C2:
        case VMKAT_TOOTHED_C11: {
            const double c = VmKat_Get_Diameter(30, bolt_index) + 1;
            area = c * t;
            w = (d + c) / 2;
            break;
        }
        default:
            break;
    }
    if (hole) *hole = std::isfinite(w) ? w : 0.0;
    return t > 0 ? Num_Positive_Or_Zero(area) : 0.0;
}
