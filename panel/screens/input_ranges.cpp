// The ranges and names of the panel program's number fields, registered
// from the one table of limits.
#include "panel/screens/input_ranges.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>

#include "forms/areas/area_ranges.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/input_rules.h"
#include "panel/paneldata.h"
#include "platform/cp437.h"

namespace {

// Names made from parts (per row or load case), by the record they were
// made for: registering a record again makes them anew and replaces every
// range that pointed to the old ones.
std::map<const void*, std::deque<std::string>> Made_Names;
std::deque<std::string>* Names_Now = nullptr;
// The sentences of the ranges, by the table's rule.
std::string Range_Sentences[INPUT_FIELD_COUNT];

const char* Keep(const std::string& name) {
    Names_Now->push_back(name);
    return Names_Now->back().c_str();
}

// Sets the range of the field from its rule in the one table, under the
// name the walk gave it.
void Register(int field, const double* value, const char* name) {
    const Input_Rule& rule = Input_Rule_Of(field);
    Area_Set_Range(value, name, rule.lower, rule.upper, rule.unit, rule.decimals);
    if (rule.whole) Area_Set_Range_Whole(value, 1);
    std::string& sentence = Range_Sentences[field];
    if (sentence.empty()) {
        char text[200];
        Input_Range_Sentence(rule, text, sizeof text);
        sentence = text;
    }
    Area_Set_Range_Text(value, sentence.c_str());
}

void Register_Slot(const Input_Slot& slot, void*) { Register(slot.field, slot.value, Keep(slot.name)); }

const char* Sheathing_Thickness_Reason(const double* value) {
    const Sheathing_Values& sv = Panel_Data.sheathing_values;
    const int s = value == &sv.sheathing_thickness[1] ? 1 : 0;
    return Input_Sheathing_Thickness_Reason(Panel_Data.sheathing_ints.sheathing_material[s],
                                            Panel_Data.sheathing_ints.sheathing_grade[s]);
}

}  // namespace

void Register_Panel_Input_Ranges() {
    // Every value of the record the pages show, sheathing 2 and the tables
    // whole; a free material's fields are registered by its dialog.
    Panel_Record& p = Panel_Data;
    std::deque<std::string> old;
    old.swap(Made_Names[&p]);
    Names_Now = &Made_Names[&p];
    const int material[2] = {p.sheathing_ints.sheathing_material[0], p.sheathing_ints.sheathing_material[1]};
    p.sheathing_ints.sheathing_material[0] = p.sheathing_ints.sheathing_material[1] = 0;
    Input_Walk_Record(p, INPUT_WALK_FILE, Register_Slot, nullptr);
    p.sheathing_ints.sheathing_material[0] = material[0];
    p.sheathing_ints.sheathing_material[1] = material[1];
    for (int s = 0; s < 2; ++s)
        Area_Set_Range_Reason(&p.sheathing_values.sheathing_thickness[s], Sheathing_Thickness_Reason);

    // The fastener dialog's working copy edits one sheathing's values.
    Fastener_Work_Record& w = Fastener_Work;
    const struct {
        int field;
        const double* value;
    } fastener[] = {
        {IN_FASTENER_SPACING, &w.fastener_spacing},   {IN_FASTENER_DIAMETER, &w.fastener_diameter},
        {IN_FASTENER_D1, &w.fastener_d1},             {IN_FASTENER_LENGTH, &w.fastener_length},
        {IN_FASTENER_HEAD, &w.fastener_head_diameter}, {IN_FASTENER_THREAD, &w.fastener_effective_length},
        {IN_WASHER_DIAMETER, &w.washer_diameter},     {IN_STAPLE_ANGLE, &w.staple_crown_angle},
        {IN_TENSILE_STRENGTH, &w.fastener_tensile_strength},
    };
    for (const auto& f : fastener) Register(f.field, f.value, Input_Rule_Of(f.field).name);
}

void Register_Free_Material_Ranges(Free_Material_Record* m, int service_class) {
    if (!m) return;
    std::deque<std::string> old;
    old.swap(Made_Names[m]);
    Names_Now = &Made_Names[m];
    // A class the sheathing does not use keeps no range of an earlier call.
    for (int c = 0; c < 3; ++c) {
        for (double& k : m->k_mod[c]) Area_Forget_Range(&k);
        Area_Forget_Range(&m->k_def[c]);
    }
    // Without a class, every class's fields in turn.
    const bool known = service_class >= 1 && service_class <= 3;
    for (int c = known ? service_class : 1; c <= (known ? service_class : 3); ++c)
        Input_Walk_Free_Material(*m, "", 1, c, Register_Slot, nullptr);
}
