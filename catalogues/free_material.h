// The record of a user-defined sheathing material ("Freies Mat."), held twice
// in the panel record and read by the catalogues and the connection design.
#pragma once

struct Free_Material_Record {
    int material_kind;             // "Materialtyp"
    char name[100];                // "Name"
    // The four entries below: plate loading parallel, plate loading
    // perpendicular, diaphragm loading parallel, diaphragm loading
    // perpendicular; all N/mm².
    double e_mean[4];
    double g_mean[4];
    double density;                // "Rohdichte", kg/m³
    double f_m_k[4];
    double f_t_k[4];
    double f_c_k[4];
    double f_v_k[4];
    double k_mod[3][5];            // service class 1..3 by "ständig" .. "sehr kurz"
    double k_def[3];               // by service class
    double gamma_m;                // "Sicherheitsbeiwert"
    double embedding_coeffs[4];    // factor and exponents of d, t and density of f_h,k
    int embedding_formula;         // the formula is used
};
