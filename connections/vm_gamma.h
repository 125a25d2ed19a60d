// Partial factors of materials and of the failure-mode equations, the labels
// of the governing equations and the names of the lateral design methods.
#pragma once
#include "connections/vm_records.h"

// Partial factor gamma_M of a material type (and grade, for fibreboard).
// accidental nonzero: the annex part's accidental factor, 1.0 without one.
// Without an annex part: 1.3 for every material. With one: by the annex's
// factor of the material group; aluminium (16) the factor of Vm_Alu_Factors
// (0 while that is NULL, see Vm_Check_Alu_Factors); 20 gives 1.3; a type
// without a factor (14, 15, others) gives 0.
double Vm_Get_Gamma_M(int material_type, int grade, int accidental);

// DIN 1052 partial factor of a failure-mode equation 1..29 (1.3, 1.2 or 1.1);
// -1 for any other number (0, the aluminium bearing check 30, negatives).
double Vm_Get_Gamma_M_Of_Equation(int equation);

// Label of a governing equation in the output list: "Gl.(c)" with the letter
// of the failure mode under an annex part, "Gl.(n)" without; 30 is the
// aluminium bearing check. Static buffer, overwritten by the next call.
const char* Vm_Get_Equation_Label(int equation);
// The same equation with its number in DIN EN 1995-1-1 under an annex part:
// "Gl. (8.6 f)", "Gl. (8.7 g)", "Gl. (8.9 a)" ... (timber to timber (8.6)
// 1-6 and (8.7) 7-10; with a metal plate (8.9) 11, 12, (8.10) 13-15 and
// 27-29, (8.11) 16-18, (8.12) 19, 20, (8.13) 21-24); without an annex, and
// for numbers without a letter, Vm_Get_Equation_Label's text. Static
// buffer, shared with Vm_Get_Equation_Label.
const char* Vm_Get_Equation_Reference(int equation);

// Name of the lateral design method 0..2, with or without its clause; the
// empty text for any other method. Static buffer, overwritten by the next
// call.
const char* Vm_Get_Method_Text(int method, int with_clause);

// Area in mm² that one fastener of the kind takes from a member of
// thickness t (mm) with diameter d (mm): nails, screws and special nails
// d·t when predrilled or d > 6, staples 2·d·t when d > 6 (each with 0.9 t
// without an annex part), dowels d·t, bolts (d + 1)·t (d·t in a fitted
// hole); ring connectors and shear plates F + (t − he)·b, toothed plates
// F + t·b, with F and he of the connector's catalogue row and b the bolt
// diameter at bolt_index of the bolt list (+ 1 unless fitted). Any other
// kind, a thickness that is not positive or a result that is no finite
// number gives 0.
double Vm_Calc_Net_Area_Loss(int kind, double d, int catalogue_row, int bolt_index, int predrilled, int fitted,
                             double t);
// The same by catalogue row (d = the row's diameter), with the hole width
// w written to hole when given: nails w = d − 1, w·0.9 t when predrilled or
// w > 6 (else 0); dowels w = d; bolts w = d + 1 (d when fitted); shear
// plates w = the first value of their row; the toothed plates C2 and C11
// c·t with c the bolt diameter + 1 and w = (d + c)/2. Any other kind: 0
// with w = d.
double Vm_Calc_Net_Area_Loss_Row(int kind, int catalogue_row, int bolt_index, int predrilled, int fitted, double t,
                                 double* hole);
