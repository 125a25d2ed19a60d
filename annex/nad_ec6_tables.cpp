// The EN 1996 table of the output list and the row flags of the EN 1996 part.
#include "annex/nad_ec6_tables.h"

#include "annex/nad_apprules.h"
#include "annex/nad_current.h"
#include "annex/nad_ec6.h"
#include "annex/nad_table_text.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"

int NAD_EC6_Row_Flags[2] = {};

namespace {
constexpr unsigned EC6_1_1 = 22;  // designation code
}

void NAD_Set_EC6_Row_Flags() {
    NAD_Scan_Application_Rules();
    NAD_EC6_Row_Flags[0] = NAD_EC6_Row_Flags[1] = 0;
    if (NAD_Rules_Apply() == 1) {
        NAD_EC6_Row_Flags[0] = NAD_Rule_Row_Visible(6, 0) != 0 ? 1 : 0;
        NAD_EC6_Row_Flags[1] = NAD_Rule_Row_Visible(6, 1) != 0 ? 1 : 0;
        return;
    }
    const int number = NAD_Get_Application_Number();
    NAD_EC6_Row_Flags[0] = 1;
    NAD_EC6_Row_Flags[1] = number == 100 || number == 94 ? 1 : 0;
}

int NAD_Print_EC6_Table_Of(FILE* file, const NAD_EC6_Params* part) {
    if (!file || !part) return 0;
    NAD_Set_EC6_Row_Flags();
    NAD_Table_Text out(file);
    out.Layout(OLI_setFlags(file, 0x380));
    out.Layout(OLI_reserveSpaceCM(file, 6.0f));
    NAD_Table_Title(out, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
    NAD_Table_Standard_Heading(out, EC6_1_1, 0);
    out.Layout(OLI_setMarginsCM(file, 1, 0.0f, 0.0f));
    NAD_Table_Clause_Opening(out);
    if (NAD_EC6_Row_Flags[0]) {
        const char* const row = "              γ╬\\M╬r = %-5.2lf                    - %s\n"_cp;
        out.Put(" 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
        out.Put("                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
        out.Print(row, NAD_Table_Value(part->gamma_m_persistent), "ständige und vorübergehende Bemessungssituation"_cp);
        if (NAD_EC6_Row_Flags[1]) {
            out.Print(row, NAD_Table_Value(part->gamma_m_accidental), "außergewöhnliche Bemessungssituation"_cp);
            out.Print(row, NAD_Table_Value(part->gamma_m_seismic), "Erdbeben-Bemessungssituation");
        }
        out.Print(" 2.4.4        γ╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n"_cp,
                  NAD_Table_Value(part->gamma_m_sls));
    }
    out.Put("#END_OF_TEXT\n");
    return out.Result();
}

int NAD_Print_EC6_Table(FILE* file) {
    if (!file) return 0;
    return NAD_Print_EC6_Table_Of(file, NAD_Get_EC6());
}
