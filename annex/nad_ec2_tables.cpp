// The EN 1992 tables of the output list.
#include "annex/nad_ec2_tables.h"

#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec2_rows.h"
#include "annex/nad_table_text.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"
#include "support/strtool.h"

namespace {

// Designation codes of the standards.
constexpr unsigned EC2_1_1 = 4;
constexpr unsigned EC2_1_2 = 10;
constexpr unsigned EC2_2 = 21;

double D(double value, int decimals = 2) { return NAD_Table_Value(value, decimals); }

bool R(int row) { return NAD_EC2_Row_Flags[row] != 0; }

// The same without trailing blanks, for a name that a word ending follows.
template <std::size_t N>
std::string Trimmed_Name(const char (&field)[N]) {
    std::string name = Str_Of_Field(field);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// A value written in its formula unless its mode asks for the plain value.
bool Plain(int mode) { return mode == NAD_EC2_FIXED_VALUE; }

// ---- EN 1992-1-1 ------------------------------------------------------------

void Partial_Factors(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (!R(0)) return;
    // Without the building rows the bridges' factors stand here.
    const double* gc = R(30) ? p.gamma_c : p.gamma_c_bridge;
    const double* gs = R(30) ? p.gamma_s : p.gamma_s_bridge;
    out.Put(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
    const char* const line = "              γ╬\\c╬r = %-5.2lf  γ╬\\s╬r = %-5.2lf        %s\n"_cp;
    out.Print(line, D(gc[NAD_EC2_PERSISTENT]), D(gs[NAD_EC2_PERSISTENT]),
              "ständige und vorübergehende Bemessungssituation"_cp);
    if (R(1)) {
        out.Print(line, D(gc[NAD_EC2_FATIGUE]), D(gs[NAD_EC2_FATIGUE]), "Bemessungssituation für Ermüdung"_cp);
        out.Print(line, D(gc[NAD_EC2_SEISMIC]), D(gs[NAD_EC2_SEISMIC]), "Bemessungssituation für Erdbeben"_cp);
        out.Print(line, D(gc[NAD_EC2_ACCIDENTAL]), D(gs[NAD_EC2_ACCIDENTAL]),
                  "außergewöhnliche Bemessungssituation"_cp);
    }
    out.Print(" 2.4.2.4(2)   γ╬\\c╬r = %-5.2lf  γ╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
              D(p.gamma_c_sls), D(p.gamma_s_sls));
    if (R(31)) {
        out.Put(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        out.Print("              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp,
                  D(p.r_sup_pre), D(p.r_inf_pre));
        out.Print("              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp,
                  D(p.r_sup_post), D(p.r_inf_post));
    }
}

void Concrete_Strength(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (R(2) && R(30))
        out.Print(" 3.1.6(1)P    α╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
                  "Betondruckfestigkeit\n"_cp,
                  D(p.alpha_cc));
    if (R(3) && R(30))
        out.Print(" 3.1.6(2)P    α╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
                  "Betonzugfestigkeit\n"_cp,
                  D(p.alpha_ct));
}

void Concrete_Cover(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (!R(6)) return;
    out.Put(" 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  Δc╬\\dur,γ╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
    for (int k = 0; k < NAD_EC2_EXPOSURE_CLASSES; ++k) {
        const char* lead = k == 1 ? " 4.4.1.2(6)   " : "              ";
        const char* meaning = k == 0   ? "Expositionsklasse C╬\\min,dur╬r [cm]"_cp
                              : k == 1 ? "Mindestbetondeckung: additives Sicherheitselement Δc╬\\dur,γ╬r [cm]"_cp
                                       : "";
        out.Print("%s%5s      %-5.2lf     %-5.2lf    %s\n", lead, Str_Of_Field(p.exposure_names[k]).c_str(),
                  D(p.c_min_dur[k]), D(p.delta_c_dur_gamma[k]), meaning);
    }
    out.Print(" 4.4.1.2(7)   Δc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem "
              "Stahl [cm]\n"_cp,
              D(p.delta_c_dur_st));
    out.Print(" 4.4.1.2(8)   Δc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem "
              "Schutz [cm]\n"_cp,
              D(p.delta_c_dur_add));
    out.Print(" 4.4.1.3(1)P  Δc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp,
              D(p.delta_c_dev));
}

void Structural_Analysis(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (R(32))
        out.Print(" 5.2(6)       θ╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
                  D(p.theta0_denominator, 0));
    if (R(7)) {
        const double* k = p.redistribution_k;
        out.Print(" 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des "
                  "erlaubten\n"_cp,
                  D(k[0]));
        if (Plain(p.sel_k2)) out.Print("              k╬\\2╬r = %-5.2lf                    "_cp, D(k[1]));
        else out.Print("              k╬\\2╬r = %-5.2lf(0.6+0.0014/ε╬\\cu2╬r)   "_cp, D(k[1]));
        out.Put("            Umlagerungsverhältnisses\n"_cp);
        out.Print("              k╬\\3╬r = %-5.2lf                                \n"_cp, D(k[2]));
        if (Plain(p.sel_k4)) out.Print("              k╬\\4╬r = %-5.2lf                    "_cp, D(k[3]));
        else out.Print("              k╬\\4╬r = %-5.2lf(0.6+0.0014/ε╬\\cu2╬r)   "_cp, D(k[3]));
        out.Put("            \n");
        out.Print("              k╬\\5╬r = %-5.2lf                                \n"_cp, D(k[4]));
        out.Print("              k╬\\6╬r = %-5.2lf                                \n"_cp, D(k[5]));
    }
    if (R(8)) {
        if (Plain(p.sel_lambda_lim))
            out.Print(" 5.8.3.1(1)   λ╬\\lim╬r = %-5.2lf                  "_cp, D(p.lambda_lim_factor));
        else if (p.variant)
            out.Put(" 5.8.3.1(1)   λ╬\\lim╬r s. NA-DE                 "_cp);
        else
            out.Print(" 5.8.3.1(1)   λ╬\\lim╬r = %-5.2lf / n╬/1/2╬r           "_cp, D(p.lambda_lim_factor));
        out.Put("Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
    }
    if (R(9)) {
        out.Print(" 5.8.6(3)     γ╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim "
                  "Nachweis\n"_cp,
                  D(p.gamma_ce));
        out.Put("                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
}

// ν_min in its two forms (shared with the bridges' table).
void Nu_Min_Row(NAD_Table_Text& out, int mode, double value) {
    if (Plain(mode)) out.Print("              ν╬\\min╬r = %-5.3lf                  \n"_cp, D(value, 3));
    else out.Print("              ν╬\\min╬r = %6.4lf/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp, D(value, 4));
}

// A strength reduction factor ν: the lead of the row with the value, plain
// or as the factor of (1 - f_ck/250); the caller writes the meaning.
void Nu_Row(NAD_Table_Text& out, const char* lead, int mode, double value) {
    if (Plain(mode)) out.Print("%s = %-5.3lf                    ", lead, D(value, 3));
    else out.Print("%s = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, lead, D(value, 3));
}

void Strut_Rows(NAD_Table_Text& out, const char* alpha_clause, double cot_min, double cot_max, double alpha_cw,
                int nu1_mode, double nu1) {
    out.Print(" 6.2.3(2)     min cot θ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp, D(cot_min));
    out.Print("              max cot θ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp, D(cot_max));
    out.Print("%sα╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im "
              "Druckgurt\n"_cp,
              alpha_clause, D(alpha_cw));
    Nu_Row(out, "              ν╬\\1╬r"_cp, nu1_mode, nu1);
    out.Put("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
}

void Shear(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (R(10) && R(30)) {
        out.Print(" 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / γ╬\\c╬r            Beiwerte zur Ermittlung des "
                  "Querkraftwiderstandes\n"_cp,
                  D(p.c_rd_c));
        Nu_Min_Row(out, p.sel_v_min, p.v_min);
        out.Print("              k╬\\1╬r = %-5.2lf                    \n"_cp, D(p.k1_shear));
    }
    if (R(10)) {
        Nu_Row(out, " 6.2.2(6)     ν╬\\V╬r"_cp, p.sel_nu, p.nu_shear);
        out.Put("Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (R(11)) {
        Nu_Row(out, " 6.3.2(4)     ν╬\\T╬r"_cp, p.sel_nu, p.nu_torsion);
        out.Put("Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (R(10) && R(30))
        Strut_Rows(out, " 6.2.3(3)     ", p.cot_theta_min, p.cot_theta_max, p.alpha_cw, p.sel_nu1, p.nu1);
    if (R(10) && R(15)) {
        out.Print(" 6.2.4(4)     cot θ╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
                  "Zuggurte\n"_cp,
                  D(p.cot_theta_f_tension));
        out.Print("              cot θ╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
                  "Druckgurte\n"_cp,
                  D(p.cot_theta_f_compression));
        out.Print(" 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare "
                  "Zugspannung ohne\n"_cp,
                  D(p.k_flange));
        out.Put("                                                        Anschlussbewehrung\n");
    }
    if (R(10) && R(16)) {
        for (int j = 0; j < NAD_EC2_SURFACES; ++j) {
            const char* format = j == 0 ? " 6.2.5(1)     c = %-4.2lf, μ = %-4.2lf, ν = %-4.2lf  Fugen: "
                                          "Rauhigkeitsbeiwerte für %se Fugen\n"_cp
                                        : "              c = %-4.2lf, μ = %-4.2lf, ν = %-4.2lf         %se "
                                          "Fugen\n"_cp;
            out.Print(format, D(p.joint_c[j]), D(p.joint_mu[j]), D(p.joint_third[j]),
                      Trimmed_Name(p.surface_names[j]).c_str());
        }
    }
}

void Fatigue_Cracks_Deflection(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (R(17)) {
        out.Print(" 6.8.4(1)     γ╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die "
                  "Einwirkungen\n"_cp,
                  D(p.gamma_f_fat));
        if (R(30)) {
            out.Print(" 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                      "Bemessungsfestigkeit des\n"_cp,
                      D(p.fatigue_k1));
            out.Put("                                                      Betons\n");
        }
    }
    if (R(18)) {
        out.Print(" 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen "
                  "Rissabstands bei\n"_cp,
                  D(p.crack_k3));
        out.Put("                                                   abgeschlossenem Rissbild\n");
        out.Print("              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen "
                  "Rissabstands bei\n"_cp,
                  D(p.crack_k4, 3));
        out.Put("                                                   abgeschlossenem Rissbild\n");
    }
    if (R(19)) {
        static const char* const systems[NAD_EC2_STATIC_SYSTEMS] = {"Einfeld", "Endfeld", "Mittelfeld",
                                                                    "Flachdecke", "Kragträger"_cp};
        out.Print(" 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung "
                  "(Biegeschlankheit):\n"_cp,
                  systems[0], D(p.deflection_k[0]));
        out.Print("              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen "
                  "Systems\n"_cp,
                  systems[1], D(p.deflection_k[1]));
        for (int s = 2; s < NAD_EC2_STATIC_SYSTEMS; ++s)
            out.Print("              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, systems[s], D(p.deflection_k[s]));
    }
}

// A column's minimum reinforcement (shared with the bridges' table); the
// lower bound only where one is set.
void Column_Row(NAD_Table_Text& out, int mode, double factor, double lower_bound) {
    if (Plain(mode)) out.Print(" 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, D(factor));
    else out.Print(" 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, D(factor, 3));
    if (lower_bound > 0.0001) out.Print("\n                     ≥ %-5.3lf A╬\\c╬r     "_cp, D(lower_bound, 3));
    out.Put("        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

void Detailing(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (R(20)) {
        out.Print(" 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand "
                  "zwischen\n"_cp,
                  D(p.bar_spacing_k1));
        out.Put("                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
    }
    if (R(21)) {
        if (Plain(p.sel_as_min_beam)) {
            out.Print(" 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, D(p.as_min_beam));
        } else if (p.variant) {
            out.Put(" 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp);
        } else {
            out.Print(" 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp, D(p.as_min_beam));
            out.Put("                     ≥ 0.0013 b╬\\t╬r d          "_cp);
        }
        out.Put("Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
    }
    if (R(22)) {
        out.Print(" 9.2.1.2(1)   β╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen "
                  "Endauflagern:\n"_cp,
                  D(p.beta1));
        out.Put("                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
    }
    if (R(23)) {
        out.Print(" 9.2.1.4(1)   β╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an "
                  "Endauflagern:\n"_cp,
                  D(p.beta2));
        out.Put("                                            Mindestanteil der größten Feldbewehrung an der "
                "unteren Bew.\n"_cp);
    }
    if (R(24)) {
        if (Plain(p.sel_rho_w_min))
            out.Print(" 9.2.2(5)     ρ╬\\w,min╬r = %-5.3lf                "_cp, D(p.rho_w_min, 3));
        else if (p.variant)
            out.Put(" 9.2.2(5)     ρ╬\\w,min╬r s. NA-DE               "_cp);
        else
            out.Print(" 9.2.2(5)     ρ╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "_cp, D(p.rho_w_min, 3));
        out.Put("Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (R(25) && R(30)) Column_Row(out, p.sel_column, p.column_factor, p.column_lower_bound);
    if (R(26)) {
        if (Plain(p.sel_as_vmin_wall))
            out.Print(" 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp, D(p.as_vmin_wall));
        else if (p.variant)
            out.Put(" 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp);
        else
            out.Print(" 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp, D(p.as_vmin_wall, 3));
        out.Put("Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
    }
}

// ν of lightweight concrete: plain, or as the factor of η_1 (1 - f_lck/250).
void Nu_L_Row(NAD_Table_Text& out, const char* lead, int mode, double value) {
    if (Plain(mode)) out.Print("%s = %-5.3lf η╬\\1╬r                 "_cp, lead, D(value, 3));
    else out.Print("%s = %5.3lf η╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, lead, D(value, 3));
}

void Lightweight_And_Plain_Concrete(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (R(4)) {
        out.Print(" 11.3.5(1)    α╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                  "Betondruckfestigkeit\n"_cp,
                  D(p.alpha_lcc));
        out.Print(" 11.3.5(2)    α╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                  "Betonzugfestigkeit\n"_cp,
                  D(p.alpha_lct));
    }
    if (R(14)) {
        out.Print(" 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / γ╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des "
                  "Querkraftwiderstandes\n"_cp,
                  D(p.c_lrd_c));
        if (Plain(p.sel_v_l_min))
            out.Print("              ν╬\\l,min╬r = %-5.3lf                "_cp, D(p.v_l_min, 3));
        else
            out.Print("              ν╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp, D(p.v_l_min, 4));
        out.Put("             \n");
        out.Print("              k╬\\l1╬r = %4.2lf                                 \n"_cp, D(p.k_l1));
        Nu_L_Row(out, " 11.6.1(2)    ν╬\\l╬r"_cp, p.sel_nu_l, p.nu_l);
        out.Put("Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (R(12)) {
        Nu_L_Row(out, "              ν╬\\l╬r"_cp, p.sel_nu_l, p.nu_l_second);
        out.Put("Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (R(14)) {
        if (Plain(p.sel_nu_1l))
            out.Print(" 11.6.2(1)    ν╬\\1l╬r = %-5.3lf η╬\\1╬r                "_cp, D(p.nu_1l, 3));
        else
            out.Print(" 11.6.2(1)    ν╬\\1l╬r = %5.3lf η╬\\1╬r (1 - f╬\\lck╬r/250) "_cp, D(p.nu_1l, 3));
        out.Put("Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        out.Put("                                                         Querkrafttragfähigkeit\n"_cp);
    }
    if (R(5)) {
        out.Print(" 12.3.1(1)    α╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                  "Betondruckfestigkeit\n"_cp,
                  D(p.alpha_cc_pl));
        out.Print("              α╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                  "Betonzugfestigkeit\n"_cp,
                  D(p.alpha_ct_pl));
    }
    if (R(13)) {
        if (p.variant)
            out.Put(" 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
                    "Bemessungsspannung\n"_cp);
        else
            out.Print(" 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                      "Bemessungsspannung\n"_cp,
                      D(p.k_p));
        out.Put("                                                         bei der Querkraftbemessung\n");
    }
}

void Details(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    NAD_Set_EC2_Row_Flags();
    NAD_Table_Standard_Heading(out, EC2_1_1, 1);
    NAD_Table_Clause_Opening(out);
    Partial_Factors(out, p);
    Concrete_Strength(out, p);
    Concrete_Cover(out, p);
    Structural_Analysis(out, p);
    Shear(out, p);
    Fatigue_Cracks_Deflection(out, p);
    Detailing(out, p);
    Lightweight_And_Plain_Concrete(out, p);
    out.Put("#END_OF_TEXT\n");
}

// Heading of the fire and bridge tables and the opening of their clause table.
void Code_Heading(NAD_Table_Text& out, unsigned code) {
    FILE* f = out.File();
    out.Layout(OLI_reserveSpaceCM(f, 4.0f));
    NAD_Table_Standard_Heading(out, code, 0);
    out.Layout(OLI_setMarginsCM(f, 1, 0.0f, 0.0f));
    NAD_Table_Clause_Opening(out);
}

void Fire_Rows(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    out.Print(" 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
              p.fire_steel_class_switch == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    out.Put("                                            beziehung bei erhöhten Temperaturen\n"_cp);
    if (p.fire_conductivity_switch == 1) {
        out.Put(" 3.3.3(1)     λ╬\\c╬r = λ╬\\co╬r oder λ╬\\cu╬r             "_cp);
        out.Put("thermische Leitfähigkeit des Betons\n"_cp);
        out.Put("              s. Bemessungsoptionen         λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert "
                "n. 3.3.3(2)\n"_cp);
    } else {
        out.Print(" 3.3.3(1)     λ╬\\c╬r = λ╬\\cu╬r + %5.3lf (λ╬\\co╬r-λ╬\\cu╬r)    "_cp,
                  D(p.fire_conductivity_factor, 3));
        out.Put("thermische Leitfähigkeit des Betons\n"_cp);
        out.Put("                                            λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert "
                "n. 3.3.3(2)\n"_cp);
    }
    out.Print(" 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
              p.hsc_class);
    out.Put("                                                              Festigkeitsreduktion\n");
    if (R(28))
        out.Print(" 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die "
                  "Querschnittsreduktion\n"_cp,
                  D(p.fire_k_hsc, 3));
    if (R(29)) {
        out.Print(" 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die "
                  "Momententragfähigkeit\n"_cp,
                  D(p.fire_km_hsc, 3));
        out.Put("                                                              bei Brandbeanspruchung in der "
                "Zugzone\n");
    }
}

void Bridge_Rows(NAD_Table_Text& out, const NAD_EC2_Params& p) {
    if (R(2))
        out.Print(" 3.1.6(101)P  α╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
                  "Betondruckfestigkeit\n"_cp,
                  D(p.bridge_alpha_cc));
    if (R(3))
        out.Print(" 3.1.6(102)P  α╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
                  "Betonzugfestigkeit\n"_cp,
                  D(p.bridge_alpha_ct));
    if (R(10)) {
        out.Print(" 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / γ╬\\c╬r            Beiwerte zur Ermittlung des "
                  "Querkraftwiderstandes\n"_cp,
                  D(p.bridge_c_rd_c));
        Nu_Min_Row(out, p.bridge_sel_v_min, p.bridge_v_min);
        out.Print("              k╬\\1╬r = %-5.2lf                    \n"_cp, D(p.bridge_k1_shear));
        Strut_Rows(out, " 6.2.3(103)   ", p.bridge_cot_theta_min, p.bridge_cot_theta_max, p.bridge_alpha_cw,
                   p.bridge_sel_nu1, p.bridge_nu1);
    }
    if (R(17)) {
        out.Print(" 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                  "Bemessungsfestigkeit des\n"_cp,
                  D(p.bridge_fatigue_k1));
        out.Put("                                                      Betons\n");
    }
    if (R(2)) {
        const double* k = p.bridge_stress_k;
        out.Print(" 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. "
                  "Betondruckspannung\n"_cp,
                  D(k[0]));
        out.Print(" 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung "
                  "für\n"_cp,
                  D(k[1]));
        out.Put("                                                        lineares Kriechen\n");
        out.Print(" 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp,
                  D(k[2]));
        out.Print(" 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp,
                  D(k[3]));
        out.Put("                                                        indirekte Einwirkungen\n");
        out.Print(" 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_cp,
                  D(k[4]));
    }
    if (R(25))
        Column_Row(out, p.bridge_sel_min_reinforcement, p.bridge_min_reinforcement, p.bridge_min_reinforcement_lower);
}

}  // namespace

int NAD_Print_EC2_Details_Of(FILE* file, const NAD_EC2_Params* part) {
    if (!file || !part) return 0;
    NAD_Table_Text out(file);
    Details(out, *part);
    return out.Result();
}

int NAD_Print_EC2_Details(FILE* file) {
    if (!file) return 0;
    return NAD_Print_EC2_Details_Of(file, NAD_Get_EC2());
}

int NAD_Print_EC2_Table_Of(FILE* file, const NAD_EC2_Params* part) {
    if (!file || !part) return 0;
    NAD_Table_Text out(file);
    out.Layout(OLI_setFlags(file, 0x380));
    out.Layout(OLI_reserveSpaceCM(file, 6.0f));
    NAD_Table_Title(out, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
    Details(out, *part);
    if (R(27)) {
        Code_Heading(out, EC2_1_2);
        Fire_Rows(out, *part);
        out.Put("#END_OF_TEXT\n");
    }
    if (R(31)) {
        Code_Heading(out, EC2_2);
        Bridge_Rows(out, *part);
        out.Put("#END_OF_TEXT\n");
    }
    return out.Result();
}

int NAD_Print_EC2_Table(FILE* file) {
    if (!file) return 0;
    return NAD_Print_EC2_Table_Of(file, NAD_Get_EC2());
}
