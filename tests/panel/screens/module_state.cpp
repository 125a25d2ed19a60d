// The module state every panel screen test starts from: that of the form
// toolkit, the colour indices the pages look up once per run looked up anew
// (a test may have started the screen anew, with a new palette), the print
// settings sheet and the fastener and free material dialogs opening
// centred on the screen, and the host's services as
// the program's start fills them (the notes of the normalisation going to
// the status line among them), and a fresh run (Reset_Panel_Run: no
// identity, no project file seen or read, the panel's defaults, no memo,
// note or mark left from an earlier test), and the actions and checks
// libraries as a new process finds them (the management sheets opening
// about the centre of the screen the test runs on).
#include "forms/areas/area_ranges.h"
#include "kit/forms_state.h"
#include "kit/state.h"
#include "nachweise/actions/einw_reset.h"
#include "nachweise/checks/nchw_reset.h"
#include "panel/run_reset.h"
#include "panel/screens/startup.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/page_loads.h"
#include "panel/screens/page_pictures.h"
#include "panel/screens/print_settings.h"
#include "panel/screens/ribs_pages.h"
#include "panel/screens/utilisation_page.h"
#include "tests/panel/test_run.h"
#include "tests/panel/test_run.h"

namespace {

void Services_As_The_Program_Starts() {
    Reset_Panel_Run(Test_Run());
    Panel_Set_Host_Services();
}

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Forget_Page_Colours) &&
                        Kit_Forget_Before_Each_Test(Load_Pages_Forget_Colours) &&
                        Kit_Forget_Before_Each_Test(Utilisation_Forget_Colours) &&
                        Kit_Forget_Before_Each_Test(Page_Pictures_Forget) &&
                        Kit_Forget_Before_Each_Test(Print_Settings_Forget_Place) &&
                        Kit_Forget_Before_Each_Test(Fastener_Dialog_Forget_Place) &&
                        Kit_Forget_Before_Each_Test(Free_Material_Dialog_Forget_Place) &&
                        Kit_Forget_Before_Each_Test(Services_As_The_Program_Starts) &&
                        Kit_Forget_Before_Each_Test(Einw_Reset_Library) &&
                        Kit_Forget_Before_Each_Test(Nchw_Reset_Library);

}  // namespace

Panel_Run_State& Test_Run() { return Panel_Screens_Run(); }
