// The engineering core alone: a program that links the connections, the
// catalogues, the annex and the support libraries with the platform's core
// (files, environment, messages without a screen) and nothing of the screen.
// It designs a sheathing nail under the recommended annex values, looks up
// a grade's density and a catalogue's grade lists (the grey entry without
// a palette), and lets a message box fall back to standard error. Exit status 0 when every answer is sound.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/nad_ec5.h"
#include "catalogues/holzgueten.h"
#include "catalogues/matlisten.h"
#include "connections/vm_design.h"
#include "connections/vm_records.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "support/choice_entry.h"

namespace {

int Faults = 0;

void Expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "FEHLER: %s\n", what);
    ++Faults;
}

}  // namespace

int main() {
    // A nail 2.8 x 65 through 18 mm OSB into a C24 rib 60 mm deep.
    NAD_EC5_Params annex{};
    NAD_Init_EC5(&annex);
    NAD_Set_EC5_Variant(&annex, 0);
    Vm_Annex_EC5 = &annex;
    Vm_Connection c;
    Vm_Clear_Connection(&c);
    Vm_Set_Panel_Connection_Defaults(&c);
    c.kind = 0;
    c.d = c.d1 = 2.8;
    c.length = c.l_ef = 65;
    c.material_1 = 4;
    c.grade_1 = 1;
    c.t1 = 18;
    c.material_2 = 0;
    c.grade_2 = 5;
    c.t2 = 60;
    c.gamma_m_1 = c.gamma_m_2 = c.gamma_m_connection = 1.3;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.f_uk = 600;
    c.fastener_count = 1;
    c.shear_planes = 1;
    c.steel_grade = -1;
    c.moisture_content = 12;
    Vm_Result r{};
    Expect(Vm_Design_Connection(c, &r) == 0, "die Nagelverbindung ist nicht bemessen worden");
    Expect(std::isfinite(r.f_v_rd) && r.f_v_rd > 0.0, "die Nagelverbindung hat keine Tragfähigkeit");

    // C24 of the softwood table: rho_k 350 kg/m³.
    double rho = 0.0;
    Mat_Get_Density(0, 5, 60.0, &rho, nullptr);
    Expect(std::fabs(rho - 350.0) < 1e-9, "C24 hat nicht die Rohdichte 350");

    // The grade list of a catalogue, and the greyed entry of the material
    // types, which takes the fixed light grey without a screen.
    int width = 0, count = 0;
    Area_Choice_Entry* list = Mat_Get_Grade_List(0, &width, &count, 0);
    Expect(list && count > 0 && list[0].text && std::strlen(list[0].text) > 0, "die Güteliste Nadelholz ist leer");
    list = Mat_Get_Grade_List(-5, nullptr, nullptr, 0);
    Expect(list && list[2].colour == 7 && list[0].colour == 0, "die grau gezeigte Materialart hat nicht das feste Hellgrau");

    // Without a screen a message goes to standard error and is acknowledged.
    Init_Message();
    Fill_Message("Kernprüfung ohne Bildschirm"_cp);
    Expect(Draw_Message() == 1, "die Meldung ist nicht quittiert worden");
    Expect(Answer_is_Yes(1) == 1 && Answer_is_Yes(0) == 0, "eine Frage ohne Bildschirm hat nicht ihre Vorgabe");

    if (Faults == 0) std::printf("Kernprüfung: bemessen ohne Bildschirmbibliotheken.\n");
    return Faults == 0 ? 0 : 1;
}
