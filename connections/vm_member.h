// Member-level values of EN 1995-1-1 beside the connection rules: the size
// factor k_h, k_crit of lateral torsional buckling, the buckling factor k_c
// of a column, the section values of a composite section, design strengths
// of a member from the grade library, the tensile strength reduced for
// symmetric tension joints, the crack factor k_cr and the direction code
// under which the grade library is asked.
//
// Units: h and thicknesses in mm; strengths returned in N/mm² (the grade
// library gives kN/m²). A value that cannot be formed is -1.
#pragma once

// k_h of bending and tension of glulam: (600/h)^0.1 <= 1.1 under DIN EN
// 1995-1-1 (Vm_Annex_EC5 set), (600/h)^0.14 <= 1.1 under DIN 1052; 1 outside
// 1 < h <= 600.
double Vm_Calc_Kh_600(double h);
// min((300/h)^s, 1.2) for h > 1, else 1.
double Vm_Calc_Kh_300(double h, double s);
// k_h of a member of material type and grade with the depth h.
double Vm_Get_Kh(int type, int grade, double h);
// k_crit of a rectangular beam (dimensions in cm, l_ef in m, strengths and
// moduli in one unit), with the annex part's slenderness factor when
// with_annex_factor is nonzero. 0 for a dimension of 0 or less or without
// stiffness, 1 for l_ef <= 0.
double Vm_Calc_Kcrit(int with_annex_factor, double dim_1, double dim_2, double l_ef,
                     double f_m_k, double e_0_05, double g_05);
// k_c of a column (l_ef and h in one unit); radius of gyration, slenderness,
// relative slenderness and k to the outputs that are not NULL. -1 (outputs
// untouched) for h <= 0, E_0,05 <= 0 or f_c,0,k < 0.
double Vm_Calc_Kc_Values(double e_0_05, double f_c_0_k, double beta_c, double l_ef, double h,
                         double* i, double* lambda, double* lambda_rel, double* k);
// k_c with E_0,05 and f_c,0,k of the material; -1 for a type outside the
// table of timber and panel types.
double Vm_Calc_Kc_Material(int type, int grade, double l_ef, double h, double thickness,
                           double* i, double* lambda, double* lambda_rel, double* k);
// Adds a strip of area c between the coordinates a and b with the stiffness
// ratio n to the section values (second moment, centroid, first moment,
// area); a NULL value counts as 0 and is not written back.
void Vm_Add_Section_Strip(double* second_moment, double* centroid, double* first_moment,
                          double* area, double a, double b, double c, double n);

// Design strengths f_k · a / b [N/mm²] (a = k_mod, b = gamma_M); the grade
// library's size factor to kh when not NULL. -1 for b = 0.
double Vm_Calc_Fm_D(int type, int grade, int direction, double t1, double t2, double a,
                    double b, double* kh);
double Vm_Calc_Ft_D(int unused_1, int unused_2, int type, int grade, int direction, double t1,
                    double t2, double a, double b, double* kh);
double Vm_Calc_Fc_D(int type, int grade, int service_class, int unused, double t, double a,
                    double b);
// f_v,d: the EN rule of the annex variant (0: solid timber and glulam
// x 0.67; else 4.0 solid timber, 3.5 glulam), unchanged without an annex.
double Vm_Calc_Fv_D(int type, int grade, int direction, double t, double a, double b);
// f_t,k [N/mm²] of a member in a symmetric tension joint: x 0.4 for staples,
// dowels and (reduce_nails set) nails, / 1.5 for every other kind; unreduced
// when the annex part in force has its switch of NA.8.1.6 off.
double Vm_Get_Ft_Reduced(int kind, int reduce_nails, int type, int grade, int direction,
                         double t1, double t2, double* kh);
double Vm_Calc_Ft_Reduced_D(int kind, int reduce_nails, int type, int grade, int direction,
                            double t1, double t2, double a, double b, double* kh);
// Crack factor k_cr with f_v,k [N/mm²]: 1 without an annex part; the rule
// with f_v,k in the annex's modes 0 and 2, its fixed values in mode 1.
double Vm_Get_Kcr(int type, double f_v_k);
// Direction code of the grade library for a member of the type; x in
// (-1, 1) selects along the grain. -1 for other types.
int Vm_Get_Strength_Direction_Code(int type, double x);
// 1 for every input.
double Vm_Get_Kh_Unity(int type, double h);
