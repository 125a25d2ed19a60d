// Concrete and reinforcing-steel catalogue: the built-in grade tables of the
// current standards and of DIN 1045 (7.88), the formulas of the modulus,
// tensile strengths and time factors, the versioned grade records and the
// partial factors taken from the EN 1992 part of the annex in force.
#include "catalogues/beton.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/nad_current.h"
#include "annex/nad_ec2.h"
#include "platform/cp437.h"
#include "support/datver.h"
#include "support/numtool.h"

namespace {

struct Concrete_Row {
    const char* name;
    const char* lc_name;
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// clang-format off
const Concrete_Row Concrete_Rows[BETON_GRADE_COUNT] = {
    {"C12/15",   "LC12/13",  12000, -0.0018,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C16/20",   "LC16/18",  16000, -0.0019,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C20/25",   "LC20/22",  20000, -0.0021,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C25/30",   "LC25/28",  25000, -0.0022,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C30/37",   "LC30/33",  30000, -0.0023,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C35/45",   "LC35/38",  35000, -0.0024,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C40/50",   "LC40/44",  40000, -0.0025,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C45/55",   "LC45/50",  45000, -0.00255, -0.0035, -0.002,   -0.0035, 2.0},
    {"C50/60",   "LC50/55",  50000, -0.0026,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C55/67",   "LC55/60",  55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75",   "LC60/66",  60000, -0.0027,  -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85",   "",         70000, -0.0028,  -0.0032, -0.0021,  -0.0025, 1.8},
    {"C80/95",   "",         80000, -0.0029,  -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105",  "",         90000, -0.00295, -0.003,  -0.00217, -0.0023, 1.6},
    {"C100/115", "",        100000, -0.003,   -0.003,  -0.0022,  -0.0022, 1.55},
};

const Beton_Din88_Grade Concrete_Din88_Rows[BETON_DIN88_COUNT] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400,  700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800,  900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

const Bst_Din88_Grade Steel_Din88_Rows[BST_DIN88_COUNT] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S",   420000, 0.005, 1.3,  210000000},
    {"BSt 500 S",   500000, 0.005, 1.4,  210000000},
};
// clang-format on

// f_tk of the old steels taken as current grades.
const double Steel_Din88_Tensile[BST_DIN88_COUNT] = {340000, 420000, 500000};

const char* const Steel_Names[BST_GRADE_COUNT] = {"BSt 500 (A)", "BSt 500 (B)"};
const char* const Steel_Names_EN[BST_GRADE_COUNT] = {"B500A", "B500B"};

constexpr double ALPHA_I_SLOPE = 0.002272727272727273;   // 0.2 / 88
constexpr double ALPHA_I_LIMIT = 0.19999999999999996;
constexpr double ETA1_FACTOR = 0.00027272727272727274;   // 0.6 / 2200
constexpr double LIGHTWEIGHT_E_FACTOR = 2.0661157024793388e-07;  // 1 / 2200²
constexpr double NORMAL_DENSITY = 2200.0;

Beton_EC2_Factors Factors = {0, {1.5, 1.2, 1.5, 1.5, 1.2}, {1.15, 1.0, 1.15, 1.15, 1.0, 1.0, 1.0, 1.0, 0.85}};

void Copy_Name(char* destination, const char* source, std::size_t keep) {
    std::size_t n = std::strlen(source);
    if (n > keep) n = keep;
    std::memcpy(destination, source, n);
    destination[n] = '\0';
}

// Tangent modulus 9500 (f_ck + 8)^(1/3) N/mm² in kN/m².
double Tangent_Modulus(double f_ck) {
    return 9500000.0 * std::cbrt(f_ck * 0.001 + 8.0);
}

// The default modulus of a grade: E_cm of its strength, for lightweight
// concrete times (density / 2200)².
double Default_Modulus(const Beton_Grade* r) {
    double e = Beton_Calc_Ecm(r->f_ck);
    if (r->lightweight) e *= r->density * r->density * LIGHTWEIGHT_E_FACTOR;
    return e;
}

// Opens the record's structure: a record whose first field (read as text)
// begins with a digit carries a structure version; any other is unversioned
// and read as version 0, its first field (the name) already in first_text.
// 0 when open (then *had_name tells whether first_text holds the name).
int Open_Record(double program_version, char* first_text, std::size_t size, int* had_name) {
    *had_name = 0;
    long position = Vdat_Tell();
    if (position < 0) return 1;
    if (Vdat_Read_Field(first_text, 't', 0.0, 0.0, size)) return 1;
    if (std::isdigit(static_cast<unsigned char>(first_text[0]))) {
        if (Vdat_Seek(position)) return 1;
        return Vdat_Begin_Structure(program_version) != 0;
    }
    if (Vdat_Push_Version(0.0)) return 1;
    *had_name = 1;
    return 0;
}

// The name field: the text already read, or the next t field; cut to 55.
int Read_Name(char* name, const char* first_text, int had_name) {
    char text[VDAT_TEXT_MAX + 1];
    if (!had_name) {
        if (Vdat_Read_Field(text, 't', 0.0, 0.0, sizeof text)) return 1;
        first_text = text;
    }
    Copy_Name(name, first_text, BETON_NAME_SIZE - 1);
    return 0;
}

int Read_Double(double* value, double since = 0.0, double default_value = 0.0) {
    return Vdat_Read_Field(value, 'd', since, default_value, sizeof *value);
}

int Read_Int(int* value, double since = 0.0, double default_value = 0.0) {
    return Vdat_Read_Field(value, 'i', since, default_value, sizeof *value);
}

// Whether a concrete grade's values are those of a concrete (stresses in
// kN/m²): 1000 <= f_ck <= 200000, 0 < alpha <= 1.5, the strains negative
// down to -0.01 with eps_c2u not above eps_c2, 0 < n <= 5, the flags 0 or
// 1, the density 0..3000 and the modulus above 0 up to 1e8. A value that
// slid into its neighbour's field (a strain read as the exponent, the
// exponent as the flag) lies outside them.
bool Concrete_Sound(const Beton_Grade& r, double density_read) {
    return r.f_ck >= 1000.0 && r.f_ck <= 200000.0 && r.alpha > 0.0 && r.alpha <= 1.5 && r.eps_c2 < 0.0 &&
           r.eps_c2 >= -0.01 && r.eps_c2u < 0.0 && r.eps_c2u >= -0.01 && r.eps_c2u <= r.eps_c2 && r.n > 0.0 &&
           r.n <= 5.0 && (r.lightweight == 0 || r.lightweight == 1) && density_read >= 0.0 &&
           density_read <= 3000.0 && (r.auto_E == 0 || r.auto_E == 1) && r.E_cm > 0.0 && r.E_cm <= 1e8;
}

// The same for a reinforcing steel: 10000 <= f_yk <= f_tk <= 2000000,
// 0 < eps_su <= 0.5, 1e7 <= E_s <= 1e9.
bool Steel_Sound(const Bst_Grade& r) {
    return r.f_yk >= 10000.0 && r.f_tk >= r.f_yk && r.f_tk <= 2000000.0 && r.eps_su > 0.0 && r.eps_su <= 0.5 &&
           r.E_s >= 1e7 && r.E_s <= 1e9;
}

int Read_Concrete_Body(Beton_Grade* r, const char* first_text, int had_name) {
    if (Read_Name(r->name, first_text, had_name)) return 1;
    const long row = Vdat_Tell();  // after the name, the first field of the row
    if (Read_Double(&r->f_ck) || Read_Double(&r->alpha) ||
        Read_Double(&r->eps_c2) || Read_Double(&r->eps_c2u) || Read_Double(&r->n) ||
        Read_Int(&r->lightweight) || Read_Double(&r->density))
        return 1;
    const double density_read = r->density;
    if (!r->lightweight) r->density = NORMAL_DENSITY;
    if (Vdat_Skip_Field('d', 0.0)) return 1;
    if (Read_Int(&r->auto_E, 1.2, 1.0)) return 1;
    if (Read_Double(&r->E_cm, 1.1, Default_Modulus(r))) return 1;
    // The record is one row: its fields on it, nothing after them, and
    // every value in its range.
    return Vdat_End_Row(row) || !Concrete_Sound(*r, density_read) ? 1 : 0;
}

int Read_Steel_Body(Bst_Grade* r, const char* first_text, int had_name) {
    if (Read_Name(r->name, first_text, had_name)) return 1;
    const long row = Vdat_Tell();
    if (Read_Double(&r->f_yk) || Read_Double(&r->f_tk) ||
        Read_Double(&r->eps_su) || Read_Double(&r->E_s))
        return 1;
    if (Vdat_Skip_Field('d', 0.0)) return 1;
    return Vdat_End_Row(row) || !Steel_Sound(*r) ? 1 : 0;
}

int Write_Double(double value) { return Vdat_Write_Field(&value, 'd'); }
int Write_Int(int value) { return Vdat_Write_Field(&value, 'i'); }

}  // namespace

const char* Beton_Grade_Name(int index) {
    return index >= 0 && index < BETON_GRADE_COUNT ? Concrete_Rows[index].name : "";
}

const char* Beton_LC_Grade_Name(int index) {
    return index >= 0 && index < BETON_GRADE_COUNT ? Concrete_Rows[index].lc_name : "";
}

const char* Beton_Din88_Grade_Name(int index) {
    return index >= 0 && index < BETON_DIN88_COUNT ? Concrete_Din88_Rows[index].name : "";
}

const char* Bst_Grade_Name(int index, int european) {
    if (index < 0 || index >= BST_GRADE_COUNT) return "";
    return european ? Steel_Names_EN[index] : Steel_Names[index];
}

const char* Bst_Din88_Grade_Name(int index) {
    return index >= 0 && index < BST_DIN88_COUNT ? Steel_Din88_Rows[index].name : "";
}

// ---- Current grades --------------------------------------------------------------

void Beton_Init_Grade(Beton_Grade* r, int i, int lightweight, double density) {
    if (!r) return;
    r->lightweight = lightweight;
    r->density = lightweight ? density : NORMAL_DENSITY;
    if (i < 0 || i >= BETON_GRADE_COUNT) return;
    const Concrete_Row& row = Concrete_Rows[i];
    Copy_Name(r->name, lightweight ? row.lc_name : row.name, BETON_NAME_SIZE - 1);
    r->f_ck = row.f_ck;
    r->alpha = lightweight ? 0.8 : 0.85;
    if (!lightweight) {
        r->eps_c1 = row.eps_c1;
        r->eps_c1u = row.eps_c1u;
    }
    r->auto_E = 1;
    r->eps_c2 = row.eps_c2;
    r->eps_c2u = row.eps_c2u;
    r->n = row.n;
    r->E_cm = Beton_Calc_Ecm(r->f_ck);
    if (lightweight) {
        // Strain at peak stress of lightweight concrete: 1.2 times the mean
        // strength f_cm = f_ck + 8 N/mm² over the tangent modulus of the
        // normal-weight grade; the ultimate strain takes the same value.
        double strain = Beton_Calc_Strain(1.2, r->f_ck + 8000.0, Tangent_Modulus(r->f_ck));
        r->eps_c1 = strain;
        r->eps_c1u = strain;
        r->E_cm *= r->density * r->density * LIGHTWEIGHT_E_FACTOR;
    }
}

void Beton_Init_Din88_As_Grade(Beton_Grade* r, int i) {
    if (!r) return;
    if (i < 0) i = 0;
    if (i >= BETON_DIN88_COUNT) i = BETON_DIN88_COUNT - 1;
    const Beton_Din88_Grade& old = Concrete_Din88_Rows[i];
    std::snprintf(r->name, sizeof r->name, "%s (nicht mehr genormt!)", old.name);
    r->f_ck = 0.78125 * old.nominal_strength;
    r->alpha = 0.85;
    Beton_Interpolate_Eps_c1(&r->eps_c1, &r->eps_c1u, r->f_ck);
    r->eps_c2 = -0.002;
    r->eps_c2u = -0.0035;
    r->n = 2.0;
    r->lightweight = 0;
    r->density = NORMAL_DENSITY;
    r->auto_E = 1;
    r->E_cm = old.modulus;
}

void Bst_Init_Grade(Bst_Grade* r, int i) {
    if (!r || i < 0 || i >= BST_GRADE_COUNT) return;
    Copy_Name(r->name, Steel_Names[i], BETON_NAME_SIZE - 1);
    r->f_yk = 500000.0;
    r->f_tk = 1.05 * r->f_yk;
    r->eps_su = 0.025;
    r->E_s = 200000000.0;
}

void Bst_Init_Grade_EN(Bst_Grade* r, int i) {
    if (!r || i < 0 || i >= BST_GRADE_COUNT) return;
    Bst_Init_Grade(r, i);
    Copy_Name(r->name, Steel_Names_EN[i], BETON_NAME_SIZE - 1);
}

void Bst_Init_Din88_As_Grade(Bst_Grade* r, int i) {
    if (!r) return;
    if (i < 0) i = 0;
    if (i >= BST_DIN88_COUNT) i = BST_DIN88_COUNT - 1;
    std::snprintf(r->name, sizeof r->name, "%s (nicht mehr genormt!)", Steel_Din88_Rows[i].name);
    r->f_yk = Steel_Din88_Rows[i].yield_strength;
    r->f_tk = Steel_Din88_Tensile[i];
    r->eps_su = 0.005;
    r->E_s = 210000000.0;
}

void Beton_Copy_Grade(Beton_Grade* destination, const Beton_Grade* source) {
    if (!destination || !source || destination == source) return;
    char name[BETON_NAME_SIZE];
    std::memcpy(name, source->name, sizeof name);
    name[BETON_NAME_SIZE - 1] = '\0';
    *destination = *source;
    Copy_Name(destination->name, name, 50);
}

int Beton_Read_Grade(Beton_Grade* r) {
    if (!r) return 1;
    char first[VDAT_TEXT_MAX + 1];
    int had_name = 0;
    if (Open_Record(BETON_RECORD_VERSION, first, sizeof first, &had_name)) return 1;
    int result = Read_Concrete_Body(r, first, had_name);
    Vdat_End_Structure();
    return result;
}

int Beton_Write_Grade(const Beton_Grade* r) {
    if (!r) return 1;
    if (Vdat_Begin_Structure_Write(BETON_RECORD_VERSION)) return 1;
    int failed = Vdat_Write_Field(r->name, 't') || Write_Double(r->f_ck) || Write_Double(r->alpha) ||
                 Write_Double(r->eps_c2) || Write_Double(r->eps_c2u) || Write_Double(r->n) ||
                 Write_Int(r->lightweight) || Write_Double(r->density) || Write_Double(0.0) ||
                 Write_Int(r->auto_E) || Write_Double(r->E_cm) || Vdat_End_Line();
    Vdat_End_Structure_Write();
    return failed;
}

int Bst_Read_Grade(Bst_Grade* r) {
    if (!r) return 1;
    char first[VDAT_TEXT_MAX + 1];
    int had_name = 0;
    if (Open_Record(BST_RECORD_VERSION, first, sizeof first, &had_name)) return 1;
    int result = Read_Steel_Body(r, first, had_name);
    Vdat_End_Structure();
    return result;
}

int Bst_Write_Grade(const Bst_Grade* r) {
    if (!r) return 1;
    if (Vdat_Begin_Structure_Write(BST_RECORD_VERSION)) return 1;
    int failed = Vdat_Write_Field(r->name, 't') || Write_Double(r->f_yk) || Write_Double(r->f_tk) ||
                 Write_Double(r->eps_su) || Write_Double(r->E_s) || Write_Double(0.0) || Vdat_End_Line();
    Vdat_End_Structure_Write();
    return failed;
}

// ---- Old grades ----------------------------------------------------------------------

void Beton_Init_Din88_Grade(Beton_Din88_Grade* r, int i) {
    if (!r) return;
    if (i < 0) i = 0;
    if (i >= BETON_DIN88_COUNT) i = BETON_DIN88_COUNT - 1;
    *r = Concrete_Din88_Rows[i];
}

void Bst_Init_Din88_Grade(Bst_Din88_Grade* r, int i) {
    if (!r) return;
    if (i < 0) i = 0;
    if (i >= BST_DIN88_COUNT) i = BST_DIN88_COUNT - 1;
    *r = Steel_Din88_Rows[i];
}

int Beton_Din88_Free_Definition(Beton_Din88_Grade* r) {
    std::printf("Freie Betondef. für %s nicht möglich!\nInitialisierung mit %s."_cp, "DIN 1045 (7.88)", "B25");
    std::fflush(stdout);
    Beton_Init_Din88_Grade(r, 1);
    return 1;
}

int Bst_Din88_Free_Definition(Bst_Din88_Grade* r) {
    std::printf("Freie Stahldef. für %s nicht möglich!\nInitialisierung mit %s."_cp, "DIN 1045 (7.88)", "BSt 500 S");
    std::fflush(stdout);
    Bst_Init_Din88_Grade(r, 2);
    return 1;
}

int Beton_Din88_Stub() { return 1; }
int Bst_Din88_Stub() { return 1; }

// ---- Formulas ----------------------------------------------------------------------------

double Beton_Calc_Ec0m(double x) { return Tangent_Modulus(x); }

// The secant modulus E_cm = alpha_i E_c0m with alpha_i = 0.8 + 0.2 f_cm/88
// <= 1 (the rule of DIN 1045-1). EN 1992-1-1 Table 3.1 gives higher values
// (22 (f_cm/10)^0.3 GPa, 31.5 GPa for C25/30 against 26.7 GPa here); the
// grade records and the files written with them keep this rule, and a user
// who needs the other value switches the automatic modulus off.
double Beton_Calc_Ecm(double x) {
    double f_cm = x * 0.001 + 8.0;
    double alpha_i = f_cm * ALPHA_I_SLOPE < ALPHA_I_LIMIT ? 0.8 + f_cm * ALPHA_I_SLOPE : 1.0;
    return alpha_i * Tangent_Modulus(x);
}

double Beton_Calc_Eta1(double density) { return 0.4 + density * ETA1_FACTOR; }

namespace {
// Mean tensile strength in N/mm², rounded to one decimal.
double Tensile_Base(double x) {
    double f = x * 0.001;
    double t = Num_Round(x, 0) < 55000.0 ? 0.3 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    return Num_Round(t, 1);
}
}  // namespace

double Beton_Calc_Fctm(double x, double density) {
    return Tensile_Base(x) * Beton_Calc_Eta1(density) * 1000.0;
}

double Beton_Calc_Fctk005(double x, double density) {
    return Tensile_Base(x) * Beton_Calc_Eta1(density) * 700.0;
}

double Beton_Calc_Beta_cc(double t, int cement_class) {
    double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.2 : 0.21;
    if (!(t > 1.0)) return 1.0;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Beton_Get_Gamma_c(double x, int situation) {
    double g = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    double d = 1.1 - x * 0.000002;
    // High strengths: 1/(1.1 - f_ck/500) >= 1; a divisor at or below 0
    // (f_ck of 550 N/mm² and more) is out of every table and keeps g.
    double k = d > 0.0 ? 1.0 / d : 1.0;
    return g * (k > 1.0 ? k : 1.0);
}

double Bst_Get_Gamma_s(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Beton_Calc_Strain(double a, double b, double c) {
    if (std::fabs(c) >= 0.00001) return -(a * b) / c;
    return 0.0;
}

void Beton_Interpolate_Eps_c1(double* eps_c1, double* eps_c1u, double x) {
    double e1 = -0.003, e1u = -0.003;
    if (x <= Concrete_Rows[0].f_ck) {
        e1 = Concrete_Rows[0].eps_c1;
        e1u = Concrete_Rows[0].eps_c1u;
    } else if (x <= Concrete_Rows[BETON_GRADE_COUNT - 1].f_ck) {
        for (int k = 1; k < BETON_GRADE_COUNT; ++k) {
            if (x > Concrete_Rows[k].f_ck) continue;
            const Concrete_Row& a = Concrete_Rows[k - 1];
            const Concrete_Row& b = Concrete_Rows[k];
            double f = (x - a.f_ck) / (b.f_ck - a.f_ck);
            e1 = a.eps_c1 + f * (b.eps_c1 - a.eps_c1);
            e1u = a.eps_c1u + f * (b.eps_c1u - a.eps_c1u);
            break;
        }
    }
    if (eps_c1) *eps_c1 = e1;
    if (eps_c1u) *eps_c1u = e1u;
}

// ---- Annex factors -----------------------------------------------------------------------

NAD_EC2_Params* Beton_Load_EC2_Factors() {
    NAD_EC2_Params* p = NAD_Get_EC2();
    Factors.variant = p->variant;
    // The annex keeps its situations in the order persistent, fatigue,
    // earthquake, accidental; the positions here are taken by meaning.
    const int from[5] = {NAD_EC2_PERSISTENT, NAD_EC2_ACCIDENTAL, NAD_EC2_SEISMIC, NAD_EC2_FATIGUE,
                         NAD_EC2_ACCIDENTAL};
    for (int i = 0; i < 5; ++i) {
        Factors.concrete[i] = p->gamma_c[from[i]];
        Factors.steel[i] = p->gamma_s[from[i]];
    }
    Factors.steel[5] = p->gamma_c_sls;
    Factors.steel[6] = p->gamma_s_sls;
    Factors.steel[7] = p->alpha_cc;
    Factors.steel[8] = p->alpha_lcc;
    return p;
}

double Beton_Get_Concrete_Factor(int position) {
    return position >= 0 && position < 5 ? Factors.concrete[position] : 0.0;
}

double Beton_Get_Steel_Factor(int position) {
    return position >= 0 && position < 9 ? Factors.steel[position] : 0.0;
}

const Beton_EC2_Factors* Beton_Get_EC2_Factor_Record() {
    Beton_Load_EC2_Factors();
    return &Factors;
}

int Beton_Get_EC2_Variant() {
    Beton_Load_EC2_Factors();
    return Factors.variant;
}

double Beton_Calc_Design_Strength(double x, int position) {
    Beton_Load_EC2_Factors();
    double g = Beton_Get_Concrete_Factor(position);
    if (g == 0.0 || !std::isfinite(g)) return 0.0;
    return x * Factors.steel[7] / g;
}
