// The program's host services (host_services.h).
#include "panel/screens/host_services.h"

#include "annex/nad_missing_warning.h"
#include "forms/areas/area_ranges.h"
#include "platform/msgbox.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/gui.h"

Host_Services Panel_Host_Services() {
    Host_Services services;
    services.message_boxes = Wt_Message_Boxes();
    services.status_note = Area_Set_Status;
    services.busy = Set_CallSometimesFunc_to_PS;
    services.label_width_standard = Gui_Text_Width_Standard;
    services.label_width_current = Gui_Text_Width;
    services.nearest_colour = Nearest_RGB_Color;
    services.missing_annex = NAD_Show_Missing_Warning;
    return services;
}

void Panel_Set_Host_Services() { Host_Set_Services(Panel_Host_Services()); }
