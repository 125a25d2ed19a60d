// Formulas of the wall-panel checks: the buckling factor chain of studs and
// chords, the racking capacity of a sheathed panel and its utilisation, the
// bearing of the studs on the sill, the vertical stud forces from a
// continuous chord, the DIN 1052 overturning factor and the four terms of the
// horizontal panel deflection.
//
// Every function reads only its arguments and Vm_Annex_EC5 (set: EN 1995-1-1
// with the national annex in force, NULL: DIN 1052:2008). Lengths in mm,
// strengths in N/mm², forces as the caller passes them. Optional results go
// through the pointers after the value arguments; a NULL pointer is skipped.
// A quantity that cannot be formed (zero or negative divisor, a value that is
// not finite, a square root of a negative number) gives -1; the pointers
// then receive -1 as well (a mode -1).
#pragma once

// β_c: 0.2 for solid timber (material types 0, 1 and -10), 0.1 for all
// others (glulam, LVL, products, user-defined materials).
double Vm_Get_Beta_C(int material_type);
// λ_rel = λ / π · √(f_c,0,k / E_0,05); -1 when E_0,05 <= 0 or λ or f_c,0,k
// is negative.
double Vm_Calc_Relative_Slenderness(double lambda, double fc0k, double e005);
// k = 0.5 · (1 + β_c · (λ_rel − 0.3) + λ_rel²); -1 for a negative λ_rel or
// β_c.
double Vm_Calc_Instability_K(double beta_c, double lambda_rel);
// k_c = 1 / (k + √(k² − λ_rel²)), at most 1; -1 when k² < λ_rel², k <= 0 or
// λ_rel < 0.
double Vm_Calc_Kc(double k, double lambda_rel);

// Racking capacity per unit length of one sheathing, the smallest of
//   fasteners  F_f = R · k1 · c / s   (c = b / (h/2) with an annex in force
//                                     and b < h/2, else 1),
//   shear      F_s = t · min(f2, f1) · k1 · k2,
//   buckling   F_b = 35 · t² · f1 · k1 · k2 / a_r.
// R design capacity of one fastener (N), f1 = f_v,d and f2 a second design
// strength of the sheathing, t its thickness, k1 = k_v1, k2 = k_v2, s the
// fastener spacing, a_r the rib spacing, b and h the panel's width and
// height. Mode: 2 when F_b is strictly below the other two, otherwise 0 when
// F_f is strictly below F_s, else 1. -1 when s or a_r is not positive, or
// with an annex when h is not positive or b negative.
// The factor c_i of the fastener value of a panel b wide and h high
// (DIN EN 1995-1-1, 9.2.4.2 (3), eq. (9.22)): b / (h/2) with an annex in
// force and b < h/2, else 1. -1 where the annex's rule cannot be formed (h
// not positive or b negative with b < h/2).
double Vm_Racking_Width_Factor(double b, double h);
double Vm_Calc_Racking_Capacity(double R, double f1, double f2, double t, double k1, double k2,
                                double s, double a_r, double b, double h, int* mode,
                                double* f_fastener, double* f_shear, double* f_buckling);
// Vertical capacity per unit length of one sheathing, the smallest of
// F_f = R / s, F_s = t · k2 · f and F_b = 20 · t² · k2 · f / a_r with f a
// design compression strength; mode and refusals as above.
double Vm_Calc_Racking_Capacity_K20(double R, double f, double t, double k2, double s, double a_r,
                                    int* mode, double* f_fastener, double* f_shear,
                                    double* f_buckling);
// q = |F| / l · 100 (to *q) and returns q / r; -1 when l <= 0 (q -1 too) or
// r <= 0.
double Vm_Calc_Utilisation_Ratio(double F, double l, double r, double* q);

// Sill bearing. Contact area A under the n studs: each end stud
// w · (l + min(o, 30) + e) with o the sill's overhang at that end and e the
// spread towards the neighbouring stud, each inner stud (n >= 3) w · 2e;
// e = min(30, L_s / 2) with L_s the clear distance between the studs. The
// bearing factor k_c,90 of the sill by its material type, with b_s its depth:
// type 0 1.25 when L_s >= 2 b_s, types 2 and 3 1.5 when L_s >= 2 b_s, types
// 10 and 11 1.4 when b_s < 45, type 19 1.25 when L_s >= 2 b_s and
// b_s < 80, otherwise 1.0.
//
// Ratio of the vertical load N to the capacity of sheathing and studs:
// N / (M · C + f · k_c,90 · A), with M the panel width, C the vertical
// capacity per unit length (Vm_Calc_Racking_Capacity_K20 combined) and f
// f_c,90,d of the sill; *share = N · C / (M · C + f · k_c,90 · A). -1 when
// the divisor is not positive.
double Vm_Calc_Vertical_Load_Ratio(int material_type, double L_s, double b_s, double o1, double o2,
                                   double l, double w, int n, double N, double M, double C,
                                   double f, double* share);
// f · k_c,90 · A.
double Vm_Calc_Sill_Bearing_Capacity(int material_type, double f, double L_s, double b_s,
                                     double o1, double o2, double l, double w, int n);
// 1 with an annex in force; otherwise R_s / (R_s + N · M) with
// R_s = f · k_c,90 · A; -1 when the divisor is not positive.
double Vm_Calc_Sill_Load_Share(int material_type, double L_s, double b_s, double o1, double o2,
                               double l, double w, int n, double N, double M, double f);
// Contact areas of the left and right end stud, w · (l + min(o, 30) + 30),
// and of one inner stud of dimension l_i, w · (l_i + 60).
void Vm_Calc_Sill_Contact_Areas(double o1, double o2, double l, double l_i, double w,
                                double* a_left, double* a_right, double* a_inner);

// Factor of the overturning force on the edge stud: 1.0 with an annex in
// force or when x <= y/2 (x panel width, y panel height); otherwise 0.67
// with a second sheathing (flag nonzero) and 0.75 without.
double Vm_Get_Din1052_Panel_Factor(double x, double y, int flag);

// Vertical force on the more heavily loaded edge stud (outer) or inner stud
// (inner) of a panel of height h_p and width b_p with rib spacing s (mm):
// P + k_H · h_p · |H| / b_p plus the chord's support reaction of the
// trapezoidal line load q1 (left end) .. q2 (right end) by continuous-beam
// coefficients (u, v) of n = ⌊⌊b_p⌋ / s⌋ spans:
//   u · s · k_q · q_min / 1000 + v · s · k_q · |q2 − q1| / 1000,
// q_min the end value at the lighter end, the difference taken as 0 below
// 0.00001 (q_min is then q1). n = 0 (a panel narrower than s) takes the
// coefficients of one span, n > 6 the linear ones (0.4, 0.0546333 · n) and
// (1.141, 0.1415882 · n). Loads in kN and kN/m give kN. -1 when s or b_p is
// not positive.
double Vm_Calc_Outer_Stud_Force(double h_p, double b_p, double s, double k_H, double k_q,
                                double H, double P, double q1, double q2);
double Vm_Calc_Inner_Stud_Force(double h_p, double b_p, double s, double k_H, double k_q,
                                double H, double P, double q1, double q2);

// Support forces of a chord of length L (mm) that runs continuously over n
// supports at x[0] < x[1] < ... < x[n-1] (mm from its left end, inside 0..L)
// under the line load q1 (at 0) .. q2 (at L), linear between (kN/m): the
// three-moment equation of a beam of constant stiffness, with the parts
// beyond x[0] and x[n-1] as cantilevers. forces[0..n-1] receive kN; their
// sum is the whole load (q1 + q2) / 2 · L / 1000. Returns 0, or -1 (nothing
// written) for n < 2, n above VM_CHORD_SUPPORTS, a position outside 0..L,
// positions not strictly increasing or a value that is not finite.
inline constexpr int VM_CHORD_SUPPORTS = 256;
int Vm_Calc_Chord_Support_Forces(double L, const double* x, int n, double q1, double q2,
                                 double* forces);

// The same chord under a line load on the stretch a .. b only (mm, inside
// 0..L, a < b): qa at a to qb at b, linear between (kN/m), nothing beyond.
// The parts of a load are solved one by one and their forces add up: the
// stretches [0, c] and [c, L] of one linear load give the forces of
// Vm_Calc_Chord_Support_Forces. The sum of the forces is (qa + qb) / 2 ·
// (b - a) / 1000. Returns 0, or -1 (nothing written) as above, or when the
// stretch lies outside 0..L or is not a < b.
int Vm_Calc_Chord_Stretch_Support_Forces(double L, const double* x, int n, double a, double b, double qa,
                                         double qb, double* forces);

// Terms of the horizontal panel deflection, W the panel width and H its
// height (mm); each gives -1 when one of its divisors is not positive.
// Fastener slip: (2W + W · n_h + 2H + H · n_v) · a_v / K / W² · F.
double Vm_Calc_Deflection_Slip_Term(double W, double H, double n_h, double n_v, double a_v,
                                    double K, double F);
// Shear of the sheathing: F / G / t · H / W.
double Vm_Calc_Deflection_Shear_Term(double W, double H, double G, double t, double F);
// Strain of the studs: (W + H · H² / W²) · (F · 2/3 / E / A).
double Vm_Calc_Deflection_Stud_Term(double W, double H, double E, double A, double F);
// Indentation of the sill: c · 2 · H / W · σ / 1.2 / k / f / g.
double Vm_Calc_Deflection_Support_Term(double W, double H, double c, double sigma, double k,
                                       double f, double g);
