// The reset of the whole load-structuring assistant.
#include "nachweise/assistant/assist_reset.h"

#include "nachweise/assistant/assist_building.h"
#include "nachweise/assistant/assist_foot.h"
#include "nachweise/assistant/assist_rail.h"
#include "nachweise/assistant/assist_registry.h"
#include "nachweise/assistant/assist_road.h"
#include "nachweise/assistant/assist_scheme.h"
#include "nachweise/assistant/assist_sheet.h"
#include "nachweise/assistant/assist_steel.h"

void Assist_Reset_Library() {
    Assist_Reset_Registry();
    Assist_Reset_Building_Answers();
    Assist_Reset_Steel_Answers();
    Assist_Reset_Road_Bridge_Answers();
    Assist_Reset_Rail_Bridge_Answers();
    Assist_Reset_Footbridge_Answers();
    Assist_Forget_Run();
    Assist_Reset_Sheet_Centre();
}
