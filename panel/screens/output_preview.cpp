// The preview of the panel's output set in the viewer or on the printer.
#include "panel/screens/output_preview.h"

#include <cstdio>
#include <utility>

#include "output/olipdf.h"
#include "output/screens/oliview.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/screens/screen_run.h"

int Preview_Output_List(int print) {
    // A set still being finished after its viewer closed is put in place
    // first: the new one is staged under the same names.
    Oli_View_Finish_Pending();
    // The viewer's page memory is made ready while the set is written.
    if (!print) Oli_View_Prepare();
    Oli_Preview preview;
    const int code = Stage_Output_Preview(Panel_Screens_Run(), &preview);
    if (code != 0) return code;
    // The viewer's title names the list as its file does: the component
    // and the file number ("Ausgabeliste W3_02").
    const Panel_Run_Identity& id = Panel_Screens_Run().identity;
    char list_name[sizeof id.component_name + 16];
    std::snprintf(list_name, sizeof list_name, "%s_%02d", id.component_name, id.file_id);
    return Oli_View_Preview(list_name, std::move(preview), print) == 0 ? 0 : OUTPUT_LIST_WRITE_ERROR;
}
