// The preview of the panel's output set in the viewer or on the printer.
#include "panel/screens/output_preview.h"

#include <cstdio>
#include <utility>

#include "output/olipdf.h"
#include "output/screens/oliview.h"
#include "platform/backend.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/screens/screen_run.h"

int Preview_Output_List(int print) {
    // A set still being finished after its viewer closed is put in place
    // first: the new one is staged under the same names.
    Oli_View_Finish_Pending();
    // The viewer's page memory is made ready while the set is written.
    if (!print) Oli_View_Prepare();
    // In a window someone watches, the viewer begins once the list's head
    // and plots are written, the rest of the list written while page 1
    // shows; printed, or unseen, the set is written whole first (nobody
    // waits for page 1, and the list's room is known before it is read).
    Oli_Preview preview;
    const bool stream = !print && Presenter_States(WT_FRAME_IS_WATCHED);
    const int code = stream ? Stream_Output_Preview(Panel_Screens_Run(), &preview)
                            : Stage_Output_Preview(Panel_Screens_Run(), &preview);
    if (code != 0) return code;
    // The viewer's title names the list as its file does: the component
    // and the file number ("Ausgabeliste W3_02").
    const Panel_Run_Identity& id = Panel_Screens_Run().identity;
    char list_name[sizeof id.component_name + 16];
    std::snprintf(list_name, sizeof list_name, "%s_%02d", id.component_name, id.file_id);
    const int shown = Oli_View_Preview(list_name, std::move(preview), print);
    // The run is the sheet's again once the list is written whole.
    Output_Preview_Written();
    return shown == 0 ? 0 : OUTPUT_LIST_WRITE_ERROR;
}

void Finish_Output_Preview() {
    Oli_View_Finish_Pending();
    Output_Preview_Written();
}
