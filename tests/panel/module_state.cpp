// The module state every panel test starts from: that of the form toolkit,
// and the colour indices the pages look up once per run looked up anew (a
// test may have started the screen anew, with a new palette); the print
// settings sheet opening centred on the screen.
#include "kit/forms_state.h"
#include "kit/state.h"
#include "panel/page_loads.h"
#include "panel/page_pictures.h"
#include "panel/print_settings.h"
#include "panel/ribs_pages.h"
#include "panel/utilisation_page.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Forget_Page_Colours) &&
                        Kit_Forget_Before_Each_Test(Load_Pages_Forget_Colours) &&
                        Kit_Forget_Before_Each_Test(Utilisation_Forget_Colours) &&
                        Kit_Forget_Before_Each_Test(Page_Pictures_Forget) &&
                        Kit_Forget_Before_Each_Test(Print_Settings_Forget_Place);

}  // namespace
