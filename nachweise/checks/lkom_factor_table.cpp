// The factorisation tab of the generation dialog: the definition band, the
// situations or the basis, and the factor rows bound to the working state.
#include "nachweise/checks/lkom_factor_table.h"

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"

namespace {

constexpr int ROW_STEP = 18;

// Columns of the table (content pixels).
constexpr int X_LABEL = 10;
constexpr int X_PSI_DOM = 200;
constexpr int X_PSI_SUB = 250;
constexpr int X_GAMMA_SUP = 310;
constexpr int X_GAMMA_INF = 360;
constexpr int X_RIGHT = 420;

// Bindings of the items (they must outlive the area's items).
int Always = 1;
int User_Defined = 0;
int Standard_Usable = 1;
int Situation_Usable[3] = {1, 0, 0};
double Inactive_Zero = 0.0;

// The loaded rule's check, or none.
Nchw_Check* Current_Check(const Lkom_Loaded_Rule& loaded) {
    Nchw_Check* check = Nchw_Check_List.head;
    for (int i = 0; check && i < loaded.check_index; ++i) check = check->next;
    return loaded.check_index >= 0 ? check : nullptr;
}

// Check types whose generation takes only the persistent and transient
// situation.
bool Only_First_Situation(const Nchw_Check* check) {
    if (!check || !check->type) return false;
    const int code = check->type->code;
    return code == 71 || code == 72 || code == 81 || code == 82 || code == 124;
}


void Double_Line(int area, int y) {
    Area_Add_Line(area, X_LABEL, y, X_RIGHT, y, BLACK_CI);
    Area_Add_Line(area, X_LABEL, y + 2, X_RIGHT, y + 2, BLACK_CI);
}

// A gamma head: the symbol with an F beside it, the sub-text below.
void Gamma_Head(int area, int x, int y, const char* under) {
    Area_Add_Text(area, x, y, "γ"_cp, FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, x + Area_Text_Width_In_Font("γ"_cp, FONT_STANDARD), y, "F", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, x, y + 12, under, FONT_SMALL, BLACK_CI, 0);
}

// One factor row: its check box and its number fields.
void Factor_Row(int area, int y, Lkom_Factor_Row& row, bool with_psi, bool gamma_sup_only) {
    static int never = 0;
    Area_Add_Check_Box(area, X_LABEL + 20, y, row.label, FONT_STANDARD, BLACK_CI, &row.has_factors, &User_Defined);
    int* usable = row.has_factors ? &User_Defined : &never;
    auto field = [&](int x, double* value) {
        Area_Add_Number_Field(area, x, y, row.has_factors ? value : &Inactive_Zero, "%4.2f", FONT_STANDARD, BLACK_CI,
                              usable);
    };
    if (gamma_sup_only) {
        field(X_PSI_DOM, &row.gamma_sup);
        return;
    }
    if (with_psi) {
        field(X_PSI_DOM, &row.psi_dom);
        field(X_PSI_SUB, &row.psi_sub);
    }
    field(X_GAMMA_SUP, &row.gamma_sup);
    field(X_GAMMA_INF, &row.gamma_inf);
}

}  // namespace

int Lkom_Situations_Offered(int rule_index, int check_kind) {
    return ((rule_index == 0 || rule_index == 1) && check_kind == 0) || rule_index == 2 ? 1 : 0;
}

void Lkom_Draw_Factor_Table(int area) {
    if (!Area_Get(area)) return;
    Lkom_Loaded_Rule& loaded = Lkom_Get_Loaded_Rule();
    Nchw_Check* check = Current_Check(loaded);
    if (!check || !check->type) loaded.factorisation = 2;
    if (loaded.factorisation != 1 && loaded.factorisation != 2) loaded.factorisation = 1;
    User_Defined = loaded.factorisation == 2 ? 1 : 0;
    Standard_Usable = check && check->type ? 1 : 0;
    const bool only_first = Only_First_Situation(check);
    Situation_Usable[0] = 1;
    Situation_Usable[1] = loaded.has_accidental && !only_first ? 1 : 0;
    Situation_Usable[2] =
        loaded.has_seismic && !only_first && (loaded.rule_index == 0 || loaded.rule_index == 1) ? 1 : 0;
    if (loaded.situation < 0 || loaded.situation > 2 || !Situation_Usable[loaded.situation]) loaded.situation = 0;

    Area_Clear(area);
    int y = 20;
    Area_Add_Rectangle(area, X_LABEL - 4, y - 15, X_RIGHT, y + 6, Nearest_Color_Index(200, 210, 225));
    Area_Add_Text(area, X_LABEL, y, "Definition:", FONT_STANDARD | AREA_FONT_BOLD, BLACK_CI, 0);
    Area_Add_Radio_Button(area, 130, y, "standard", FONT_STANDARD, BLACK_CI, 1, &loaded.factorisation,
                          &Standard_Usable);
    Area_Add_Radio_Button(area, 240, y, "benutzerdefiniert", FONT_STANDARD, BLACK_CI, 2, &loaded.factorisation,
                          &Always);
    y += 24;

    if (loaded.factorisation == 1) {
        if (Lkom_Situations_Offered(loaded.rule_index, loaded.check_kind)) {
            static const char* const names[3] = {"ständige und vorübergehende Bemessungssituation"_cp,
                                                 "außergewöhnliche Bemessungssituation"_cp,
                                                 "Erdbeben-Bemessungssituation"};
            for (int s = 0; s < 3; ++s, y += 18)
                Area_Add_Radio_Button(area, X_LABEL + 20, y, names[s], FONT_STANDARD, BLACK_CI, s, &loaded.situation,
                                      &Situation_Usable[s]);
        }
    } else {
        Area_Add_Text(area, X_LABEL, y, "Basis:", FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Radio_Button(area, 130, y, "Einwirkungen", FONT_STANDARD, BLACK_CI, 1, &loaded.factor_basis,
                              &Always);
        Area_Add_Radio_Button(area, 240, y, "Lastfälle"_cp, FONT_STANDARD, BLACK_CI, 2, &loaded.factor_basis,
                              &Always);
        y += 18;
    }
    if (loaded.factor_basis != 2) loaded.factor_basis = 1;

    // Column heads.
    y += 12;
    const bool with_psi = loaded.rule_index != 3;  // the characteristic rule has no psi
    const bool din18800 = loaded.rule_index == 2;
    if (with_psi) {
        Area_Add_Text(area, X_PSI_DOM, y, "ψ"_cp, FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, X_PSI_SUB, y, "ψ"_cp, FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, X_PSI_DOM, y + 12, din18800 ? "NK" : "dom", FONT_SMALL, BLACK_CI, 0);
        Area_Add_Text(area, X_PSI_SUB, y + 12, din18800 ? "HK" : "sub", FONT_SMALL, BLACK_CI, 0);
    }
    Gamma_Head(area, X_GAMMA_SUP, y, "sup");
    Gamma_Head(area, X_GAMMA_INF, y, "inf");
    y += 12;
    const bool by_action = loaded.factor_basis == 1;
    Area_Add_Text(area, X_LABEL, y, by_action ? "Einwirkung" : "Lastfall", FONT_STANDARD, BLACK_CI, 0);
    Double_Line(area, y + 5);
    y += 24;

    Lkom_Factor_Row* rows = by_action ? loaded.action_rows : loaded.loadcase_rows;
    const int count = by_action ? loaded.action_row_count : loaded.loadcase_row_count;
    for (int i = 0; rows && i < count; ++i, y += ROW_STEP) Factor_Row(area, y, rows[i], with_psi, false);

    // Imperfections of non-linear checks.
    if (check && check->type && check->type->calculation_mode == 2 && loaded.imperfection_rows &&
        loaded.imperfection_row_count > 0) {
        y += 10;
        Area_Add_Text(area, X_LABEL, y, "Imperfektion", FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, X_PSI_DOM, y, "Faktor", FONT_STANDARD, BLACK_CI, 0);
        Double_Line(area, y + 5);
        y += 24;
        for (int i = 0; i < loaded.imperfection_row_count; ++i, y += ROW_STEP)
            Factor_Row(area, y, loaded.imperfection_rows[i], false, true);
    }
    Area_Update(area);
}

int Lkom_Factor_Table_Event(int area) {
    Lkom_Loaded_Rule& loaded = Lkom_Get_Loaded_Rule();
    const int factorisation = loaded.factorisation;
    const int situation = loaded.situation;
    if (!Area_Handle_Event(area)) return 0;
    if (loaded.factorisation == 1 && factorisation != 1) {
        Init_Message();
        Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 0, 0, 0);
        Fill_Message("Faktoren auf \"standard\" zurücksetzen?"_cp);
        if (Answer_is_Yes(1) == 1) {
            loaded.situation = 0;
            Lkom_Apply_Standard_Factors();
        } else {
            loaded.factorisation = 2;
        }
    } else if (loaded.factorisation == 1 && loaded.situation != situation) {
        Lkom_Apply_Standard_Factors();
    }
    Lkom_Draw_Factor_Table(area);
    return 1;
}
