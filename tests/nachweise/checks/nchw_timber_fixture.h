// Shared helpers of the timber record and table tests: an empty checks
// library, the general timber settings at their DIN 1052 defaults, the EN
// 1995 part of the annex in force set to the recommended values of EN
// 1995-1-1 (k_mod table 3.1 and k_def table 3.2 for solid timber), a small
// load structure and a rule or collective made from a table of rows.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "kit/files.h"
#include "tests/nachweise/checks/fakt_fixture.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"

namespace nchw_timber_test {

// EN 1995-1-1 table 3.1, solid timber: [load-duration class][service class].
inline constexpr double EN_KMOD[5][3] = {
    {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
// EN 1995-1-1 table 3.2, solid timber.
inline constexpr double EN_KDEF[3] = {0.60, 0.80, 2.00};

// Load-duration classes.
inline constexpr int PERMANENT = 0;
inline constexpr int LONG = 1;
inline constexpr int MEDIUM = 2;
inline constexpr int SHORT = 3;
inline constexpr int VERY_SHORT = 4;

// Psi indices of the EN 1990 categories used here.
inline constexpr int CATEGORY_A = 0;  // psi0 0.7, psi2 0.3
inline constexpr int SNOW = 6;        // psi0 0.5, psi2 0
inline constexpr int WIND = 7;        // psi0 0.6, psi2 0

struct Action {
    int number;
    int kind;           // 1 permanent, 2 variable, 99 accidental, 100 seismic
    int psi_index;
    int duration_class;
    int duration_auto;
};

// The actions; then one load case per action numbered 10 * the action's
// number.
inline void Add_Structure(const std::vector<Action>& actions) {
    Nchw_Reset_Action_Table(static_cast<int>(actions.size()));
    for (const Action& a : actions)
        Nchw_Add_Action_Item(a.number, "E", a.kind, a.psi_index, 0, a.duration_class, a.duration_auto);
    Nchw_Reset_Loadcase_Table(static_cast<int>(actions.size()));
    for (int i = 0; i < static_cast<int>(actions.size()); ++i)
        Nchw_Add_Loadcase_Item(10 * actions[i].number, "L", i, 0);
}

// Everything in the stream, which is closed.
inline std::string Read_All(FILE* f) {
    const std::string s = Kit_Stream_Bytes(f);
    std::fclose(f);
    return s;
}

// What the writer wrote to a fresh file.
template <class Write>
std::string Written(Write write) {
    FILE* f = std::tmpfile();
    write(f);
    return Read_All(f);
}

}  // namespace nchw_timber_test

class NchwTimber : public FaktTables {
protected:
    void SetUp() override {
        FaktTables::SetUp();
        Clear_Library();
        saved_ec5_ = *NAD_Get_EC5();
        NAD_EC5_Params& p = *NAD_Get_EC5();
        for (int c = 0; c < 5; ++c)
            for (int s = 0; s < 3; ++s) p.k_mod[c][s] = nchw_timber_test::EN_KMOD[c][s];
        for (int s = 0; s < 3; ++s) p.k_def[s] = nchw_timber_test::EN_KDEF[s];
        p.gamma_m_solid_timber = 1.3;
        p.gamma_m_glulam = 1.3;
        p.gamma_m_accidental = 1.0;
        p.gamma_m_fire = 1.0;
        p.net_deflection_mode = 1;
        // The national rules with Table NA.1: the switch of its index (b)
        // decides the wind's averaging.
        p.variant = 1;
        p.use_table_na1 = 1;
        p.kmod_short_mean_na1b = 1;
        saved_service_class_ = Nchw_Service_Class;
        saved_kdef_ = Nchw_Kdef;
        saved_gamma_m_[0] = Nchw_Gamma_M_Persistent;
        saved_gamma_m_[1] = Nchw_Gamma_M_Seismic;
        saved_gamma_m_[2] = Nchw_Gamma_M_Accidental;
        for (int c = 0; c < 5; ++c) saved_kmod_[c] = Nchw_Kmod_Table[c];
        Nchw_Service_Class = 0;
        Nchw_Kdef = 0.6;
        Nchw_Gamma_M_Persistent = 1.3;
        Nchw_Gamma_M_Seismic = 1.3;
        Nchw_Gamma_M_Accidental = 1.0;
        for (int c = 0; c < 5; ++c) Nchw_Kmod_Table[c] = NCHW_STANDARD_KMOD[0][c];
        check_ = Nchw_Create_Check();
        std::snprintf(check_->name, sizeof check_->name, "%-50s", "Holz");
        check_->number = 3;
    }
    void TearDown() override {
        Clear_Library();
        *NAD_Get_EC5() = saved_ec5_;
        Nchw_Service_Class = saved_service_class_;
        Nchw_Kdef = saved_kdef_;
        Nchw_Gamma_M_Persistent = saved_gamma_m_[0];
        Nchw_Gamma_M_Seismic = saved_gamma_m_[1];
        Nchw_Gamma_M_Accidental = saved_gamma_m_[2];
        for (int c = 0; c < 5; ++c) Nchw_Kmod_Table[c] = saved_kmod_[c];
        FaktTables::TearDown();
    }
    static void Clear_Library() {
        Nchw_Fail_Next_Allocations(0);
        Nchw_Free_All_Checks();
        Nchw_Reset_Action_Table(0);
        Nchw_Reset_Folder_Table(0);
        Nchw_Reset_Loadcase_Table(0);
        Nchw_Reset_Imperfection_Table(0);
    }

    // A rule of the check with the rows (basis 0 actions, 1 load cases).
    Nchw_Extr* Rule(int number, const char* name, int basis, const std::vector<Nchw_Factor_Record>& rows) {
        Nchw_Extr* rule = Nchw_Create_Extr(check_);
        ++check_->extr_count;
        rule->number = number;
        std::snprintf(rule->name, sizeof rule->name, "%-30s", name);
        rule->basis[0] = rule->basis[1] = basis;
        rule->row_count = static_cast<int>(rows.size());
        if (!rows.empty()) {
            rule->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(rows.size(), sizeof(Nchw_Factor_Record)));
            for (std::size_t i = 0; i < rows.size(); ++i) rule->rows[i] = rows[i];
        }
        return rule;
    }

    // A collective of the check: load-case numbers with psi and gamma.
    struct Entry {
        int loadcase;
        double psi;
        double gamma;
    };
    Nchw_Lkom* Lkom(int number, const char* name, const std::vector<Entry>& entries) {
        Nchw_Lkom* lkom = Nchw_Create_Lkom(check_);
        ++check_->lkom_count;
        lkom->number = number;
        std::snprintf(lkom->name, sizeof lkom->name, "%-30s", name);
        lkom->entry_count = static_cast<int>(entries.size());
        if (!entries.empty()) {
            lkom->entries =
                static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(entries.size(), sizeof(Nchw_Lkom_Entry)));
            for (std::size_t i = 0; i < entries.size(); ++i)
                lkom->entries[i] = {entries[i].loadcase, 0, entries[i].psi, entries[i].gamma,
                                    entries[i].psi * entries[i].gamma};
        }
        return lkom;
    }

    Nchw_Check* check_ = nullptr;
    // The part of the annex in force ("Deutschland") before the test.
    NAD_EC5_Params saved_ec5_{};

private:
    int saved_service_class_ = 0;
    double saved_kdef_ = 0.6;
    double saved_gamma_m_[3] = {1.3, 1.3, 1.0};
    double saved_kmod_[5] = {};
};
