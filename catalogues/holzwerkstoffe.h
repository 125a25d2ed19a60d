// Wood-based panels and engineered products: the stiffness, strength and
// bearing rows of OSB, gypsum plasterboard, plywood, particleboard,
// fibreboard, gypsum fibre board, Kerto-S/-Q, beech LVL board and the LVL
// products behind the accessors of holzgueten.h, and a few LVL routines.
// No value here depends on the design code in force. Units as in
// holzgueten.h (kN/m², mm).
#pragma once

// Panel rows of Mat_Get_Stiffness: 1 when the type and grade are known
// (a direction or thickness without a row then writes nothing), else 0.
int Mat_Get_Panel_Stiffness(int type, int grade, int direction, double t, double* e_mean,
                            double* g_mean, double* e_05, double* g_05);
// Panel rows of Mat_Get_Strengths (t is the board thickness); the size factor
// is never written for these types. 1 when the type and grade are known.
int Mat_Get_Panel_Strengths(int type, int grade, int service_class, int direction, double t,
                            double* f_m, double* f_t, double* f_c, double* f_v, double* f_c90);
// Panel rows of Mat_Get_Fc90; 0 when none.
double Mat_Get_Panel_Fc90(int type, int grade, int service_class, int orientation);

// Particleboard grade 0..3 (P4..P7) in the direction at thickness t: writes
// the values of its band; returns 1 when a row was written, else 0.
int Mat_Get_Particleboard_Strengths(int grade, int direction, double* f_m, double t,
                                    double* f_t, double* f_c, double* f_v, double* f_c90);
// Size-dependent LVL strengths (switch 0 only; directions 0..6, 8, 9):
// 1 with the values, else 0. b, c, e, l in mm.
int Mat_Get_LVL_Strengths_By_Size(int sw, int direction, double b, double c, double e,
                                  double l, double* f_m, double* f_t, double* f_c, double* f_v,
                                  double* f_c90);
// Length factor min((3000/l)^0.06, 1.1); 1 for a length of 0 or below.
double Mat_Get_Kl_LVL(double l);
// 1 for the LVL types -11, 10, 11, 18 and 19, else 0.
int Mat_Is_LVL(int type);
// Thickness bounds of a board type [mm].
double Mat_Get_Panel_Min_Thickness(int type);
double Mat_Get_Panel_Max_Thickness(int type);
