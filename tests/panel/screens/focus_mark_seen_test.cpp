// The focus mark as a user walking the main sheet and its dialogs by Tab
// sees it, at the smallest and the largest layout: after every key one mark
// and no other pixel of its colour, round the control that has the focus,
// lying only on the ground between controls (no neighbour's frame, text or
// label under it), and gone from where the focus was. With WT_FOCUS_DEBUG
// naming a directory, each fault writes a picture of the screen there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad_selection.h"
#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "forms/areas/area_edit.h"
#include "forms/iconbar.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/print_settings.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "platform/sheetitems.h"
#include "platform/snapshot.h"

namespace {

struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::string Text_Of(const Box& b) {
    std::ostringstream s;
    s << b.x1 << "," << b.y1 << " .. " << b.x2 << "," << b.y2;
    return s.str();
}

bool Meets(const Box& a, const Box& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

// The mark's two rings round the box it surrounds, as four strips.
std::vector<Box> Rings(const Box& b) {
    return {{b.x1 - 2, b.y1 - 2, b.x2 + 2, b.y1 - 1},
            {b.x1 - 2, b.y2 + 1, b.x2 + 2, b.y2 + 2},
            {b.x1 - 2, b.y1, b.x1 - 1, b.y2},
            {b.x2 + 1, b.y1, b.x2 + 2, b.y2}};
}

// The area of the running sheet (the one area that exists).
int Only_Area() {
    for (int h = 0; h < 256; ++h)
        if (Area_Get(h)) return h;
    return -1;
}

// What the recorder found wrong, one line each; the kinds of stops seen.
std::vector<std::string> Faults;
std::set<std::string> Kinds_Seen;
std::set<std::string> Stops_Checked;
bool Icons_Of_Main_Sheet = false;

void Fault(const std::string& what) {
    Faults.push_back(what);
    if (const char* dir = std::getenv("WT_FOCUS_DEBUG")) {
        const std::string path = std::string(dir) + "/fault" + std::to_string(Faults.size()) + ".png";
        pxFlsh();
        Wt_Snapshot_Png(path.c_str());
        std::fprintf(stderr, "%s: %s\n", path.c_str(), what.c_str());
    }
}

// A control of the page has the focus: the mark changes only its own
// pixels against the page drawn without focus, and those were ground there
// (the area's background or one of its rectangles).
void Check_Page_Control(int area, const Box& ring) {
    Area* a = Area_Get(area);
    const int focus = a->focus;
    const Area_Item* it = Area_Focused_Item(area);
    std::set<int> ground = {a->background};
    for (const Area_Item* o = a->first; o; o = o->next)
        if (o->kind == AREA_RECTANGLE) ground.insert(o->value);
    // The control's own outline may lie under it (a field's dotted frame).
    int sx = 0, sy = 0, ox = 0, oy = 0;
    Area_Get_Screen_Origin(area, &sx, &sy);
    Area_Inquire_Scroll(area, &ox, &oy);
    const int X = sx + it->x - ox, Y = sy + it->y - oy;
    Box own;
    if (!Area_Control_Box(it, X, Y, &own.x1, &own.y1, &own.x2, &own.y2)) own = Box{X, Y, X - 1, Y - 1};
    const std::vector<int> marked = Kit_Screen_Pixels();
    a->focus = 0;
    Area_Redraw(area);
    const std::vector<int> plain = Kit_Screen_Pixels();
    a->focus = focus;
    Area_Redraw(area);
    const std::string where = "Seitenelement Art " + std::to_string(it->kind) + " bei " + std::to_string(it->x) + "," +
                              std::to_string(it->y) + ", Markierung um " + Text_Of(ring);
    int outside = 0, on_control = 0;
    std::string first;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) {
            const std::size_t k = static_cast<std::size_t>(y * NPIXEL_X + x);
            if (marked[k] == plain[k]) continue;
            if (marked[k] != FOCUS_CI) ++outside;
            else if (!ground.count(plain[k]) && !Meets(Box{x, y, x, y}, own) && ++on_control == 1) {
                char rgb[16];
                std::snprintf(rgb, sizeof rgb, "%06X", Wt_Palette_Rgb(plain[k]));
                first = std::to_string(x) + "," + std::to_string(y) + " Farbe " + rgb;
            }
        }
    if (outside) Fault(where + ": " + std::to_string(outside) + " Pixel außerhalb der Markierung geändert");
    if (on_control) Fault(where + ": liegt auf " + std::to_string(on_control) + " Pixeln eines Elements, erstes " + first);
    // A field's mark round the place its text starts.
    const bool field = it->kind == AREA_NUMBER_FIELD || it->kind == AREA_TEXT_FIELD || it->kind == AREA_CHOICE_FIELD;
    if (field && !(ring.x1 < X && X < ring.x2 && ring.y1 < Y && Y < ring.y2))
        Fault(where + ": nicht um den Punkt " + std::to_string(X) + "," + std::to_string(Y));
}

// A control of the sheet has the focus: the mark surrounds what it covers
// (a tab holds it inside) and meets no other item or text of the sheet.
void Check_Sheet_Item(const Sheet_Item& it, const Box& ring) {
    Box own;
    const std::string where =
        "Blattelement Art " + std::to_string(it.kind) + " bei " + std::to_string(it.x1) + "," + std::to_string(it.y1);
    if (!Item_Extent(it, &own.x1, &own.y1, &own.x2, &own.y2)) {
        Fault(where + ": ohne Ausdehnung");
        return;
    }
    if (it.kind == SI_MEMBER) {
        if (!(ring.x1 - 2 > own.x1 && ring.y1 - 2 > own.y1 && ring.x2 + 2 < own.x2 && ring.y2 + 2 < own.y2))
            Fault(where + ": Markierung " + Text_Of(ring) + " nicht im Reiter " + Text_Of(own));
    } else if (!(ring.x1 <= own.x1 && ring.y1 <= own.y1 && ring.x2 >= own.x2 && ring.y2 >= own.y2)) {
        Fault(where + ": Markierung " + Text_Of(ring) + " nicht um " + Text_Of(own));
    }
    const int top = Top_Sheet_Index();
    for (auto& [h, o] : Items()) {
        if (&o == &it || o.sheet != top) continue;
        // Grounds of what lies on them.
        if (o.kind == SI_ESCAPE || o.kind == SI_AREA || o.kind == SI_REGISTER) continue;
        Box b;
        if (!Item_Extent(o, &b.x1, &b.y1, &b.x2, &b.y2)) continue;
        for (const Box& r : Rings(ring))
            if (Meets(r, b)) {
                Fault(where + ": Markierung " + Text_Of(ring) + " trifft Element Art " + std::to_string(o.kind) + " " +
                      Text_Of(b));
                break;
            }
    }
    const Sheet* s = Top_Sheet();
    for (const Sheet_Decoration& d : s->decorations) {
        if (d.kind == 3) continue;  // a drawn area: ground
        const Box b{d.x1 + s->dx - d.base_dx, d.y1 + s->dy - d.base_dy, d.x2 + s->dx - d.base_dx,
                    d.y2 + s->dy - d.base_dy};
        for (const Box& r : Rings(ring))
            if (Meets(r, b)) {
                Fault(where + ": Markierung " + Text_Of(ring) + " trifft Text \"" + d.text + "\" " + Text_Of(b));
                break;
            }
    }
}

// The pixels round the icons (two rings each) as the bar showed them
// before an icon had the focus.
std::vector<std::vector<int>> Icon_Grounds;

std::vector<int> Ground_Round(const Box& b) {
    std::vector<int> pixels;
    for (const Box& r : Rings(b))
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) pixels.push_back(Wt_Pixel(x, y));
    return pixels;
}

Box Icon_Box(int i) {
    const Iconbar_Item& icon = Main_Iconbar.icons[i];
    return {Main_Iconbar.x1 + icon.x_offset, Main_Iconbar.y1 + icon.y_offset,
            Main_Iconbar.x1 + icon.x_offset + icon.width - 1, Main_Iconbar.y1 + icon.y_offset + icon.height - 1};
}

// An icon has the focus: the mark surrounds its picture, meets no other
// icon, and round the other icons the bar shows what it showed before.
void Check_Icon(int id, const Box& ring) {
    for (int i = 0; i < Main_Iconbar.count; ++i) {
        const Iconbar_Item& icon = Main_Iconbar.icons[i];
        const Box b = Icon_Box(i);
        if (icon.id == id) {
            if (ring.x1 != b.x1 || ring.y1 != b.y1 || ring.x2 != b.x2 || ring.y2 != b.y2)
                Fault("Icon " + std::to_string(id) + ": Markierung um " + Text_Of(ring) + ", Icon " + Text_Of(b));
            continue;
        }
        for (const Box& r : Rings(ring))
            if (Meets(r, b)) Fault("Icon " + std::to_string(id) + ": Markierung trifft Icon " + std::to_string(icon.id));
        // Rings of neighbours that share pixels with the focused one's are
        // left out.
        bool shared = false;
        for (const Box& r : Rings(b))
            for (const Box& q : Rings(ring)) shared = shared || Meets(r, q);
        if (!shared && static_cast<std::size_t>(i) < Icon_Grounds.size() &&
            Ground_Round(b) != Icon_Grounds[static_cast<std::size_t>(i)])
            Fault("Icon " + std::to_string(id) + ": Spur um Icon " + std::to_string(icon.id));
    }
}

// After every event: where the focus is, and the mark there.
void Record() {
    const Sheet_Item* it = Find_Item(Inquire_Focus_of_PS());
    const int area = Only_Area();
    const int icon = Icons_Of_Main_Sheet ? Iconbar_Focused_Icon(&Main_Iconbar) : 0;
    const Area_Item* control = area >= 0 ? Area_Focused_Item(area) : nullptr;
    std::string stop;
    if (it && it->kind == SI_ESCAPE && it->own_frame) stop = "Liste " + std::to_string(it->x1) + "," + std::to_string(it->y1);
    else if (it && it->kind != SI_ESCAPE) stop = "Blatt " + std::to_string(it->kind) + " " + std::to_string(it->x1) + "," + std::to_string(it->y1);
    else if (icon) stop = "Icon " + std::to_string(icon);
    else if (control) stop = "Seite " + std::to_string(control->kind) + " " + std::to_string(control->x) + "," + std::to_string(control->y);
    else stop = "keine";
    // One check per stop: the pointer moves between the keys bring more
    // events than stops.
    if (!Stops_Checked.insert(stop).second) return;
    if (Icons_Of_Main_Sheet && !icon && Icon_Grounds.empty())
        for (int i = 0; i < Main_Iconbar.count; ++i) Icon_Grounds.push_back(Ground_Round(Icon_Box(i)));
    Box ring;
    std::string why;
    const bool shown = Kit_Focus_Mark(&ring.x1, &ring.y1, &ring.x2, &ring.y2, &why);
    if (stop == "keine") {
        // The focus entered a page without a control: nothing to mark.
        int n = 0;
        for (int v : Kit_Screen_Pixels()) n += v == FOCUS_CI;
        if (n) Fault("ohne Fokus: " + std::to_string(n) + " Pixel der Markierungsfarbe");
        return;
    }
    if (!shown) {
        Fault(stop + ": " + why);
        return;
    }
    if (it && it->kind == SI_ESCAPE && it->own_frame) {
        // A list that is a stop of its own: the mark round its frame.
        Kinds_Seen.insert("Liste");
        int dx = 0, dy = 0, x2 = 0, y2 = 0;
        Item_Rect(*it, &dx, &dy, &x2, &y2);
        dx -= it->x1;
        dy -= it->y1;
        const Box frame{it->frame_x1 + dx, it->frame_y1 + dy, it->frame_x2 + dx, it->frame_y2 + dy};
        if (ring.x1 != frame.x1 || ring.y1 != frame.y1 || ring.x2 != frame.x2 || ring.y2 != frame.y2)
            Fault(stop + ": Markierung um " + Text_Of(ring) + ", Liste " + Text_Of(frame));
    } else if (it && it->kind != SI_ESCAPE) {
        Kinds_Seen.insert("Blatt " + std::to_string(it->kind));
        Check_Sheet_Item(*it, ring);
    } else if (icon) {
        Kinds_Seen.insert("Icon");
        Check_Icon(icon, ring);
    } else {
        Kinds_Seen.insert("Seite " + std::to_string(control->kind));
        Check_Page_Control(area, ring);
    }
}

class Focus_Mark_Seen : public panel_test::Main_Screen, public ::testing::WithParamInterface<const char*> {
protected:
    Focus_Mark_Seen() { screen_size_ = GetParam(); }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Main_Screen::TearDown();
    }
    // Runs the sheet with n Tabs, each followed by a pointer move far from
    // every control (the move lets the record be taken), then Esc.
    void Walk(int n, const std::function<void()>& run) {
        std::string script = "wait 20\nmove 500 20\nwait 20\n";
        for (int i = 0; i < n; ++i) script += "key tab\nmove " + std::to_string(500 + i % 2) + " 20\nwait 1\n";
        script += "key Escape\nwait 1\nkey Escape\n";
        Stops_Checked.clear();
        Icon_Grounds.clear();
        Define_Call_Allways_Function(Record);
        Activate_Call_Allways_Function(1);
        Wt_Events_Reset();
        msStCu(501, 21);
        ASSERT_TRUE(Kit_Script(script));
        Kit_Stderr_Of(run);
        Activate_Call_Allways_Function(0);
    }
};

TEST_P(Focus_Mark_Seen, OnEveryPageOfTheMainSheetEveryStopShowsOneMarkRoundItsControlOnTheGround) {
    Faults.clear();
    Kinds_Seen.clear();
    for (int tab = 1; tab <= 6; ++tab) {
        SCOPED_TRACE("Reiter " + std::to_string(tab));
        TearDown();
        SetUp();
        Panel_Data.input_mode = tab == 4 ? 0 : 1;
        for (Combination_Table* t : {&Panel_Data.design_table, &Panel_Data.service_table}) {
            t->groups[0].used = 1;
            t->groups[0].flag = 1;
            t->groups[0].records[0].used = 1;
        }
        Main_Tab = tab;
        Icons_Of_Main_Sheet = true;
        // Enough Tabs to go round: six tabs, the radio pair, eight icons and
        // the page's controls.
        Walk(120, [] { Main_Prop_Sheet(); });
        EXPECT_EQ(Main_Tab, tab);
    }
    Icons_Of_Main_Sheet = false;
    std::string all;
    for (const std::string& f : Faults) all += f + "\n";
    EXPECT_TRUE(Faults.empty()) << all;
    // Every kind the user meets: register tabs, the radio pair, icons, and
    // on the pages number fields, choice fields, check boxes and radio
    // groups.
    for (const std::string& kind :
         {"Blatt " + std::to_string(SI_MEMBER), "Blatt " + std::to_string(SI_RADIO), std::string("Icon"),
          "Seite " + std::to_string(AREA_NUMBER_FIELD), "Seite " + std::to_string(AREA_CHOICE_FIELD),
          "Seite " + std::to_string(AREA_CHECK_BOX), "Seite " + std::to_string(AREA_RADIO_BUTTON)})
        EXPECT_TRUE(Kinds_Seen.count(kind)) << kind;
}

TEST_P(Focus_Mark_Seen, InTheDialogsEveryStopShowsOneMarkRoundItsControlOnTheGround) {
    struct Case {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"Verbindungsmittel", [] { Fastener_Dialog(&Panel_Data, 0); }},
        {"Druckeinstellungen", [] { Print_Settings_Sheet(); }},
        {"freies Material", [] { Free_Material_Dialog(&Panel_Data, 0); }},
        {"nationaler Anhang", [] { NAD_Selection_Sheet(); }},
    };
    Faults.clear();
    Kinds_Seen.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Walk(40, c.run);
        // Its buttons at least were reached and checked.
        EXPECT_GE(Stops_Checked.size(), 3u);
    }
    std::string all;
    for (const std::string& f : Faults) all += f + "\n";
    EXPECT_TRUE(Faults.empty()) << all;
    // Buttons of the sheet and fields and choices of its page at least.
    for (const std::string& kind :
         {"Blatt " + std::to_string(SI_BUTTON), "Seite " + std::to_string(AREA_NUMBER_FIELD), std::string("Liste")})
        EXPECT_TRUE(Kinds_Seen.count(kind)) << kind;
    std::string seen;
    for (const std::string& k : Kinds_Seen) seen += k + "; ";
    RecordProperty("kinds", seen);
}

INSTANTIATE_TEST_SUITE_P(Screens, Focus_Mark_Seen, ::testing::Values("1024x768", "1280x1024"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = std::string("Screen_") + info.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

}  // namespace
