// The program never moves the pointer: every dialog, message and pop-up
// opens with the pointer where the user left it (its default control takes
// the keyboard focus instead), and the pointer is there when it closes.
#include <functional>
#include <string>

#include "annex/nad_selection.h"
#include "catalogues/screens/bewehrung_sheets.h"
#include "forms/areas/area.h"
#include "forms/areas/area_popup.h"
#include "forms/picpopup.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "nachweise/actions/einw_viewopts.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/checks/nchw_general_sheet.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/print_settings.h"
#include "panel/screens/utilisation_page.h"
#include "platform/events.h"
#include "platform/helpview.h"
#include "platform/message.h"
#include "support/choice_entry.h"
#include "support/finish.h"
#include "support/gui.h"

namespace {

class Pointer_Stays : public panel_test::Main_Screen {};

TEST_F(Pointer_Stays, EveryDialogAndPopUpOpensAndClosesWithThePointerWhereTheUserLeftIt) {
    struct Case {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"Meldung", [] { Main_Ask_Save(); }},
        {"Fehlermeldung", [] { Draw_Error_Box(-1, 0, 0, 1); }},
        {"Hilfe", [] { Helpview("Rippen"); }},
        {"Druckeinstellungen", [] { Print_Settings_Sheet(); }},
        {"Verbindungsmittel", [] { Fastener_Dialog(&Panel_Data, 0); }},
        {"freies Material", [] { Free_Material_Dialog(&Panel_Data, 0); }},
        {"nationaler Anhang", [] { NAD_Selection_Sheet(); }},
        {"Bearbeitung beenden", [] { Ask_Finish_Editing(); }},
        {"Nachweiseinstellungen", [] { Nchw_General_Settings_Sheet(); }},
        {"neuer Nachweis", [] { Nchw_Add_Check_Dialog(); }},
        {"Ansichtsoptionen", [] { Einw_Show_View_Options_Page(); }},
        {"Betonstahlquerschnitt", [] { Bst_Area_Sheet(); }},
        {"Bildauswahl", [] { Gui_Picture_Popup("Bild", "Buttons.bmp", 40, 30); }},
        {"Bilder nebeneinander",
         [] {
             Screen_Picture_Choice(Screen_Picture_Request{300, 300, 300, 300, "Wahl", 40, 30, 3, nullptr, nullptr});
         }},
        {"Bilder untereinander",
         [] {
             Screen_Picture_List(Screen_Picture_Request{300, 300, 300, 300, "Wahl", 40, 30, 3, nullptr, nullptr});
         }},
        {"Auswahlliste",
         [] {
             static int chosen = 2;
             static const Area_Choice_Entry entries[] = {
                 {BLACK_CI, "eins"}, {BLACK_CI, "zwei"}, {BLACK_CI, "drei"}, {BLACK_CI, "vier"}};
             const int area = Area_Create(100, 100, 500, 400, 0, 0);
             Area_Set_Activity(area, 1);
             Area_Clear(area);
             Area_Add_Choice_Field(area, 20, 40, entries, AREA_FONT_STANDARD, 8, 4, &chosen, nullptr);
             Area_Item* item = Area_Get(area)->last;
             Popup_Choice_List(120, 140, item);
             Area_Delete(area);
         }},
    };
    // Far from every control each opens with: the pointer of the user.
    const int X = 7, Y = NPIXEL_Y - 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_EQ(Wt_Load_Event_Script_Text("wait 20\nkey Escape\nwait 20\nkey Escape\n", "zeiger"), 0);
        msStCu(X, Y);
        Kit_Stderr_Of(c.open);
        EXPECT_EQ(M_XPOS, X);
        EXPECT_EQ(M_YPOS, Y);
    }
}

}  // namespace
