// The load-structuring assistant's sheet with its three steps.
#include "nachweise/assistant/assist_sheet.h"

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/assistant/assist_registry.h"
#include "nachweise/assistant/assist_scheme.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/treeview.h"

namespace {

constexpr int FONT = FONT_STANDARD;
constexpr int TEXT_STYLE = 2;
constexpr int PANEL_TOP = 273;  // the list's five rows end at 271

constexpr int CODE_CANCEL = 1;
constexpr int CODE_NEXT = 2;  // "weiter" in step 1, "fertig" in step 2
constexpr int CODE_BACK = 3;
constexpr int CODE_AREA = 4;

enum Step { END, CHOICE, PAGE, GENERATE };

int Centre_X = -1;
int Centre_Y = 0;

struct Frame {
    int x0, y0;
    int dx, dy;  // the user's drag while the sheet is up
};

// Defines the sheet around the centre with drawing buffered; returns the
// previous buffer state.
int Open_Frame(Frame& f) {
    const int buffering = pxBuff(-1);
    int x0 = Centre_X - ASSIST_HALF_WIDTH, y0 = Centre_Y - ASSIST_HALF_HEIGHT;
    int x1 = Centre_X + ASSIST_HALF_WIDTH - 1, y1 = Centre_Y + ASSIST_HALF_HEIGHT;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Centre_X = x0 + ASSIST_HALF_WIDTH;
    Centre_Y = y0 + ASSIST_HALF_HEIGHT;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
    // Esc and the frame's close button cancel.
    Set_Windows_Break_Button(CODE_CANCEL);
    f = {x0, y0, 0, 0};
    return buffering;
}

void Close_Frame(const Frame& f) {
    Centre_X += f.dx;
    Centre_Y += f.dy;
    Undefine_Prop_Sheet();
}

void Style(int button, int text_colour) { Set_TextStyle_of_Button_PS(button, 1, 1, text_colour, GetRWBColor(-5)); }

int Red() { return Nearest_Color_Index(255, 0, 0); }

// A text of the sheet; one that would cross the sheet's right edge takes a
// narrower face.
void Text(const Frame& f, int dx, int dy, const char* text) {
    const int font = Assist_Label_Font(text, dx, FONT, 2 * ASSIST_HALF_WIDTH - 6);
    Draw_Funny_Text_to_PS(f.x0 + f.dx + dx, f.y0 + f.dy + dy, text, font, TEXT_STYLE);
}

// The description panel of the selected template, below the list's five
// rows so that it does not cover them.
void Describe(const Frame& f) {
    pxFgc(MENUE_CI);
    pxRect(f.x0 + f.dx + 5, f.y0 + f.dy + PANEL_TOP, f.x0 + f.dx + 327, f.y0 + f.dy + PANEL_TOP + 90);
    int count = 0;
    const char* const* lines = Assist_Description_Lines(Assist_Slot_Of_Row(Assist_List_Position), &count);
    const int font = Assist_Description_Font(lines, count);
    for (int i = 0; i < count; ++i)
        Draw_Funny_Text_to_PS(f.x0 + f.dx + ASSIST_DESCRIPTION_X, f.y0 + f.dy + PANEL_TOP + 17 + 15 * i, lines[i], font, TEXT_STYLE);
}

Step Choice() {
    Frame f;
    const int buffering = Open_Frame(f);
    static const struct {
        int dx, dy;
        const char* text;
    } lines[] = {{45, 66, "Es sind zur Zeit weder Einwirkungen noch"},
                 {51, 82, "Lastfälle definiert. Dieser Assistent will"_cp},
                 {45, 98, "Ihnen dabei helfen, aus wenigen Angaben"},
                 {51, 114, "eine Grundstruktur für die Belastung zu"_cp},
                 {54, 130, "generieren. Diese Struktur kann später"_cp},
                 {71, 146, "nach Belieben verändert werden."_cp},
                 {55, 180, "Wählen Sie ein Lastschema"_cp}};
    for (const auto& l : lines) Text(f, l.dx, l.dy, l.text);
    const int list = Add_Stringlist_to_PS(f.x0 + 45, f.y0 + 187, 1, 3, 26, 5, ASSIST_SLOTS, &Assist_List_Position);
    for (int i = 0; i < ASSIST_SLOTS; ++i)
        if (Assist_Slot_Shown(i)) Fill_Stringlist_of_PS(list, Assist_Templates[i].name, BLACK_CI);
    const int cancel = Add_Single_Button_to_PS(f.x0 + 44, f.y0 + 371, 1, CODE_CANCEL, "abbrechen", nullptr, 0);
    const int next = Add_Single_Button_to_PS(f.x0 + 196, f.y0 + 371, 1, CODE_NEXT, "weiter   ", nullptr, 0);
    Style(cancel, Red());
    Style(next, GetRWBColor(-7));
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&f.dx, &f.dy);

    int code = 0;
    for (;;) {
        Describe(f);
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed() || code == -1) code = CODE_CANCEL;
        if (code == CODE_CANCEL) break;
        // "weiter" needs a template whose page can be shown.
        if (code == CODE_NEXT) {
            const int slot = Assist_Slot_Of_Row(Assist_List_Position);
            if (slot >= 0 || (Assist_Chosen_Template && Assist_Chosen_Template->page)) break;
        }
    }
    Close_Frame(f);
    const int slot = Assist_Slot_Of_Row(Assist_List_Position);
    if (slot >= 0) Assist_Chosen_Template = &Assist_Templates[slot];
    return code == CODE_NEXT ? PAGE : END;
}

Step Page() {
    Frame f;
    const int buffering = Open_Frame(f);
    Add_Escape_Area_to_PS(f.x0 + 24, f.y0 + 53, f.x0 + 300, f.y0 + 363, 1, CODE_AREA);
    const int area = Area_Create(f.x0 + 24, f.y0 + 53, f.x0 + 320, f.y0 + 363, 0, 1);
    if (area >= 0) Assist_Chosen_Template->page(area, 1);
    const int cancel = Add_Single_Button_to_PS(f.x0 + 23, f.y0 + 378, 1, CODE_CANCEL, "abbrechen", nullptr, 0);
    const int back = Add_Single_Button_to_PS(f.x0 + 120, f.y0 + 378, 1, CODE_BACK, "zurück   "_cp, nullptr, 0);
    const int done = Add_Single_Button_to_PS(f.x0 + 217, f.y0 + 378, 1, CODE_NEXT, "fertig   ", nullptr, 0);
    Style(cancel, Red());
    Style(done, GetRWBColor(-7));
    Style(back, Nearest_Color_Index(0, 131, 255));
    Activate_Prop_Sheet();
    if (area >= 0) Area_Update(area);
    pxBuff(buffering);
    Prop_Sheet_Displacement(&f.dx, &f.dy);

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed() || code == -1) code = CODE_CANCEL;
        if (code >= CODE_CANCEL && code <= CODE_BACK) break;
        if (code == CODE_AREA && area >= 0) {
            Area_Handle_Event(area);
            Assist_Chosen_Template->page(area, 0);
        }
    }
    if (area >= 0) Area_Delete(area);
    Close_Frame(f);
    return code == CODE_NEXT ? GENERATE : code == CODE_BACK ? CHOICE : END;
}

void Generate() {
    if (Assist_Chosen_Template->generate) Assist_Chosen_Template->generate();
    Einw_Remove_Tree_Items(0);
    Einw_Build_Tree(0);
    if (Einw_Settings.tree) redrawTreeView(Einw_Settings.tree);
}

bool Any_Shown() {
    for (int i = 0; i < ASSIST_SLOTS; ++i)
        if (Assist_Slot_Shown(i)) return true;
    return false;
}

}  // namespace

void Assist_Install() {
    Einw_Set_Assistant(Assist_Load_Structuring_Sheet);
    Einw_Set_Template_Transfer(Assist_Store_Template_Flags, Assist_Load_Template_Flags);
}

void Assist_Load_Structuring_Sheet() {
    if (Centre_X < 0) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
    }
    Assist_Register_All();
    if (!Any_Shown()) return;
    for (Step step = CHOICE; step != END;) {
        switch (step) {
        case CHOICE:
            step = Choice();
            break;
        case PAGE:
            step = Page();
            break;
        case GENERATE:
            Generate();
            step = END;
            break;
        case END:
            break;
        }
    }
}

void Assist_Sheet_Centre(int* x, int* y) {
    if (x) *x = Centre_X;
    if (y) *y = Centre_Y;
}

void Assist_Reset_Sheet_Centre() {
    Centre_X = -1;
    Centre_Y = 0;
}

const char* const* Assist_Description_Lines(int slot, int* count) {
    static const char* const building[] = {
        "Für Stahlbetonbauten oder gemischte Systeme"_cp, "mit Stahlbetonanteilen, die nach DIN 1055-100",
        "oder Eurocode überlagert werden müssen. Auch"_cp, "für Stahlbaukonstruktionen gemäß DIN 18800,"_cp,
        "die nach DIN 1055-100 überlagert werden sollen."_cp};
    static const char* const steel[] = {"Für Stahlkonstruktionen gemäß DIN 18800, die"_cp,
                                        "nach den Regeln der DIN 18800 überlagert wer-"_cp,
                                        "den sollen. Auch für Holzbauten und gemischte"_cp,
                                        "Systeme ohne Stahlbetontragglieder."};
    const int n = slot == 0 ? 5 : slot == 2 ? 4 : 0;
    if (count) *count = n;
    return slot == 0 ? building : slot == 2 ? steel : nullptr;
}

int Assist_Description_Font(const char* const* lines, int count) {
    int font = FONT;
    for (int i = 0; lines && i < count; ++i) {
        const int face = Assist_Label_Font(lines[i], ASSIST_DESCRIPTION_X, FONT, 2 * ASSIST_HALF_WIDTH - 6);
        if (face != FONT) font = face;
    }
    return font;
}
