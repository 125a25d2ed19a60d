// Concrete and reinforcing-steel grades of the concrete library: the grades
// of DIN 1045 (7.88) that old data still use and the grades of the current
// concrete standards (normal-weight C12/15 .. C100/115, lightweight LC12/13
// .. LC60/66, BSt 500 (A)/(B) or B500A/B500B), the derived modulus, tensile
// strengths and time factors, the grade records in the versioned data
// format and the partial factors of the EN 1992 part of the annex in force.
//
// Units: strengths and moduli in kN/m², strains signed (compression
// negative), densities in kg/m³.
#pragma once

struct NAD_EC2_Params;

inline constexpr int BETON_NAME_SIZE = 56;
inline constexpr int BETON_GRADE_COUNT = 15;      // current concrete rows 0 .. 14
inline constexpr int BETON_LC_GRADE_COUNT = 11;   // lightweight names exist for rows 0 .. 10
inline constexpr int BETON_DIN88_COUNT = 5;
inline constexpr int BST_GRADE_COUNT = 2;
inline constexpr int BST_DIN88_COUNT = 3;
// Structure versions of the records this program writes.
inline constexpr double BETON_RECORD_VERSION = 1.2;
inline constexpr double BST_RECORD_VERSION = 1.0;

// Current concrete grade.
struct Beton_Grade {
    char name[BETON_NAME_SIZE];
    double f_ck;
    double alpha;    // 0.85 normal-weight, 0.8 lightweight
    double eps_c1, eps_c1u;
    double eps_c2, eps_c2u;
    double n;        // exponent of the parabola
    int lightweight;
    double density;  // 2200 for normal-weight concrete
    int auto_E;      // modulus derived from the strength
    double E_cm;
};

// Current reinforcing-steel grade.
struct Bst_Grade {
    char name[BETON_NAME_SIZE];
    double f_yk;
    double f_tk;
    double eps_su;
    double E_s;
};

// DIN 1045 (7.88) concrete.
struct Beton_Din88_Grade {
    char name[24];
    double nominal_strength;
    double design_strength;
    double limit_1, limit_2, limit_3, limit_4, limit_5;
    double modulus;
};

// DIN 1045 (7.88) reinforcing steel.
struct Bst_Din88_Grade {
    char name[24];
    double yield_strength;
    double strain_limit;
    double grade_factor;
    double modulus;
};

// Partial factors from the annex: concrete positions 0 "ständig/veränderlich",
// 1 "außergewöhnlich", 2 "Erdbeben", 3 "Ermüdung", 4 "außergewöhnlich" (gamma_c);
// steel positions 0 .. 4 the same (gamma_s), 5 gamma_c and 6 gamma_s of the
// serviceability checks, 7 alpha_cc, 8 alpha_lcc.
struct Beton_EC2_Factors {
    int variant;
    double concrete[5];
    double steel[9];
};

// Names of the current rows (LC names empty from row 11 on).
const char* Beton_Grade_Name(int index);
const char* Beton_LC_Grade_Name(int index);
const char* Beton_Din88_Grade_Name(int index);
const char* Bst_Grade_Name(int index, int european);
const char* Bst_Din88_Grade_Name(int index);

// ---- Current grades -------------------------------------------------------------
// Sets lightweight and density (2200 for normal-weight), then, for index
// 0 .. 14, the row's values; an index above 14 leaves the rest untouched.
void Beton_Init_Grade(Beton_Grade* record, int index, int lightweight, double density);
// Index 0 .. 4 (capped) of the old table as a current grade named
// "<old> (nicht mehr genormt!)".
void Beton_Init_Din88_As_Grade(Beton_Grade* record, int index);
// Index 0 "BSt 500 (A)", 1 "BSt 500 (B)"; a higher index does nothing.
void Bst_Init_Grade(Bst_Grade* record, int index);
// The same, named "B500A" / "B500B".
void Bst_Init_Grade_EN(Bst_Grade* record, int index);
// Index 0 .. 2 (capped) of the old steel table as a current grade.
void Bst_Init_Din88_As_Grade(Bst_Grade* record, int index);
// Copies a record; of the name the first 50 characters.
void Beton_Copy_Grade(Beton_Grade* destination, const Beton_Grade* source);

// Versioned record I/O on the current input / output file of the versioned
// data files: 0 success, 1 failure (the record keeps the fields read before).
// A record without a structure version is read as version 0; a name longer
// than 55 characters is cut to 55. A record is read as the row it was
// written as: a value standing after its last field, a row that took a
// field from the next row, or a value outside the range of its grade (see
// beton.cpp) fails the read.
int Beton_Read_Grade(Beton_Grade* record);
int Beton_Write_Grade(const Beton_Grade* record);
int Bst_Read_Grade(Bst_Grade* record);
int Bst_Write_Grade(const Bst_Grade* record);

// ---- Old grades ------------------------------------------------------------------
void Beton_Init_Din88_Grade(Beton_Din88_Grade* record, int index);  // above 4 taken as 4
void Bst_Init_Din88_Grade(Bst_Din88_Grade* record, int index);      // above 2 taken as 2
// No free definition under DIN 1045 (7.88): a note on standard output, the
// record filled with B25 / BSt 500 S; returns 1.
int Beton_Din88_Free_Definition(Beton_Din88_Grade* record);
int Bst_Din88_Free_Definition(Bst_Din88_Grade* record);
int Beton_Din88_Stub();
int Bst_Din88_Stub();

// ---- Formulas (x is f_ck in kN/m²) ------------------------------------------------
double Beton_Calc_Ec0m(double x);
double Beton_Calc_Ecm(double x);
double Beton_Calc_Eta1(double density);
double Beton_Calc_Fctm(double x, double density);
double Beton_Calc_Fctk005(double x, double density);
// Strength-development factor at t days; cement class 1, 2, 3 or other.
double Beton_Calc_Beta_cc(double t, int cement_class);
// Situation 1 accidental, 4 the factor 1.0, any other the persistent one.
double Beton_Get_Gamma_c(double x, int situation);
double Bst_Get_Gamma_s(int situation);
// -(a b)/c, 0 when |c| < 0.00001.
double Beton_Calc_Strain(double a, double b, double c);
// eps_c1 and eps_c1u interpolated in the current table (pointers may be none).
void Beton_Interpolate_Eps_c1(double* eps_c1, double* eps_c1u, double x);

// ---- Annex factors -----------------------------------------------------------------
// Copies the factors from the annex in force; returns its EN 1992 part.
NAD_EC2_Params* Beton_Load_EC2_Factors();
// The stored values, without reloading (0 for a position out of range).
double Beton_Get_Concrete_Factor(int position);
double Beton_Get_Steel_Factor(int position);
// These reload from the annex in force first.
const Beton_EC2_Factors* Beton_Get_EC2_Factor_Record();
int Beton_Get_EC2_Variant();
// x alpha_cc / gamma_c of the concrete position; 0 when that factor is 0 or
// the position out of range.
double Beton_Calc_Design_Strength(double x, int position);
