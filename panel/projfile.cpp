// The project file of the panel: the writer of format version 57 with its
// atomic save, the reader of every version with the conversions of older
// files, and the refresh of the design code from the annex in force.
#include "panel/projfile.h"

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmdat.h"
#include "catalogues/vmkat.h"
#include "panel/combinations.h"
#include "panel/input_check.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/run_state.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "platform/message.h"
#include "support/atomfile.h"
#include "support/clocale.h"
#include "support/errtext.h"
#include "support/projlock.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/ttool.h"
#include "support/txtkey.h"
#include "support/urto.h"


namespace {

// Largest project file the reader takes; real files are a few kilobytes.
constexpr long MAX_FILE_SIZE = 16L * 1024 * 1024;
constexpr const char* ANNEX_KEY = "ACTIV_NADNAME";
constexpr int WIND = 4;  // index of the wind load case
// What the last row of the file ends with behind its one value (the edge
// field switch): the writer's closing row, by which a whole file is known.
constexpr const char* CLOSING_ROW_TAIL = " 0 1 2 3 4 5 6 7 8 96\n";

// Fastener kinds whose catalogue editions row 26 holds, in its order: nails,
// staples, wood screws, countersunk full thread, countersunk part thread,
// washer head part thread, full thread cylinder head, full thread
// countersunk head, special nails.
constexpr int CATALOGUE_KINDS[9] = {0, 1, 2, 13, 11, 12, 14, 15, 16};
constexpr int FULL_THREAD_COUNTERSUNK = 15;
constexpr int FULL_THREAD_CYLINDER = 14;

// Ranges of the grade (or product index) of a member or sheathing and of
// the catalogue choices of a fastener; -999 is the grade of a user-defined
// material.
constexpr int MIN_GRADE = -999;
constexpr int MAX_GRADE = 999;
constexpr int MAX_CATALOGUE_INDEX = 9999;

// ---- Writing ----------------------------------------------------------------

// Appends the format with its arguments. The format takes %d, %s and %f with
// an optional precision (and the length l); a double that is not finite is
// written as 0, and a negative number that rounds to zero loses its sign.
__attribute__((format(printf, 2, 3))) void Append_Formatted(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    char number[400];
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        ++p;
        int precision = 6;
        if (*p == '.') {
            precision = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p) precision = precision * 10 + (*p - '0');
        }
        if (*p == 'l') ++p;
        if (*p == 'd') {
            std::snprintf(number, sizeof number, "%d", va_arg(args, int));
            out += number;
        } else if (*p == 's') {
            out += va_arg(args, const char*);
        } else if (*p == 'f') {
            double value = va_arg(args, double);
            if (!std::isfinite(value)) value = 0;
            std::snprintf(number, sizeof number, "%.*f", precision, value);
            const char* text = number;
            if (text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1)) ++text;
            out += text;
        } else {
            break;  // not used by this writer
        }
    }
    va_end(args);
}

int I(unsigned int value) { return static_cast<int>(value); }

// A one-line text as one word: every white space as a coded blank (such a
// text holds no line end, so the bytes 0xFD and 0xFC stay the signs ² and
// ⁿ); an empty text is one coded blank, so that the word is never missing.
std::string Encoded(const char* text, std::size_t size) {
    std::string word(text, strnlen(text, size - 1));
    if (word.empty()) word.push_back(' ');
    Ttool_Encode_Line_Blanks(word.data());
    return word;
}

// Rows 1 to 16: everything before the annex key.
std::string Rows_Before_Key(const Panel_Record& panel) {
    const Panel_Header& h = panel.header;
    const Sheathing_Ints& si = panel.sheathing_ints;
    const Sheathing_Values& sv = panel.sheathing_values;
    const Fastener_Codes& fc = panel.fastener_codes;
    const Print_Settings& ps = panel.print_settings;
    std::string out;
    Append_Formatted(out, " %d\n", PROJECT_FILE_VERSION);
    Append_Formatted(out, " %d %d %d %d %d %d\n %.0f %.0f %d %d %d %d ", si.verification_method[0], si.raise_capacity_a[0],
        si.raise_capacity_b[0], h.edges_shear_stiff, h.sheathing2_on, h.inner_ribs_like_outer, h.rib_count,
        h.kept_number, h.rib_material, h.rib_grade, h.chord_material, h.chord_grade);
    Append_Formatted(out, " %d %d %d %d %d\n ", si.verification_method[1], si.raise_capacity_a[1], si.raise_capacity_b[1],
        si.min_thickness_rule[0], si.min_thickness_rule[1]);
    Append_Formatted(out, " %.3f %.3f %.3f %.3f %.3f    %.3f %.3f %.3f %.3f\n", h.rib_width, h.member_depth, h.chord_width,
        h.bottom_chord_width, h.rib_spacing, h.overhang_left, h.overhang_right, h.panel_width, h.panel_height);
    Append_Formatted(out, " %d %.3f %.3f %d %d %d %d\n %d %d %d %d %d %d \n", h.sheathing2_like_1, sv.sheathing_thickness[0],
        sv.sheathing_thickness[1], si.sheathing_material[0], si.sheathing_material[1], I(fc.fastener_kind[0]),
        I(fc.fastener_kind[1]), I(fc.fastener_rows[0]), I(fc.fastener_rows[1]), I(fc.legacy_length_class[0]),
        I(fc.legacy_length_class[1]), I(fc.predrilled[0]), I(fc.predrilled[1]));
    Append_Formatted(out, "  %d %d %.3f %.3f %.3f %.3f     %.3f %.3f %.3f %.3f %.3f %.3f \n", si.sheathing_grade[0],
        si.sheathing_grade[1], sv.fastener_spacing[0], sv.fastener_spacing[1], sv.fastener_diameter[0],
        sv.fastener_diameter[1], sv.fastener_head_diameter[0], sv.fastener_head_diameter[1], sv.fastener_length[0],
        sv.fastener_length[1], sv.fastener_effective_length[0], sv.fastener_effective_length[1]);
    Append_Formatted(out, " %d %d %d %d %d  %.3f %.3f\n     %.0f %.0f %.0f %.0f\n", I(fc.rib_service_class),
        I(fc.sheathing_service_class[0]), I(fc.sheathing_service_class[1]), I(fc.kept_flags[0]),
        I(fc.kept_flags[1]), panel.gamma_m[0], panel.gamma_m[5], sv.vertical_joints[0],
        sv.vertical_joints[1], sv.horizontal_joints[0], sv.horizontal_joints[1]);
    const double* kv = panel.kept_values;
    Append_Formatted(out, " %.3f %.3f %.3f %.3f %.3f     %.3f %.3f %.3f \n", kv[0], kv[1], kv[2], kv[3], kv[4], kv[5], kv[6],
        kv[7]);
    Append_Formatted(out, " %d %d %d\n", PANEL_GROUPS, PANEL_GROUP_RECORDS, PANEL_VALUE_PAIRS);
    for (const Combination_Table* table : {&panel.design_table, &panel.service_table}) {
        for (const Combination_Group& g : table->groups) {
            Append_Formatted(out, " %d %d %d %.2f %.2f %.2f\n", g.used, g.duration_class, g.flag, g.kmod_ribs, g.kmod_sheathing1,
                g.kmod_sheathing2);
            for (const Combination_Record& r : g.records) {
                Append_Formatted(out, "   %d %d %f %f %f \n", r.used, r.seismic, r.e_left, r.e_right, r.f_v);
                for (int k = 0; k < PANEL_VALUE_PAIRS; ++k) Append_Formatted(out, " %f %f ", r.values_a[k], r.values_b[k]);
                Append_Formatted(out, "\n");
            }
        }
    }
    Append_Formatted(out, "%d %d %d\n", ps.kept_print_flags[0], ps.kept_print_flags[1], ps.print_options);
    Append_Formatted(out, " %lf %lf %lf %lf %lf %lf\n", ps.elevation_width, ps.elevation_height, ps.section_width,
        ps.section_height, ps.cross_width, ps.cross_height);
    Append_Formatted(out, "%lf %lf %lf %lf %d %d %lf %lf %d %d\n", sv.fastener_d1[0], sv.fastener_d1[1], sv.staple_crown_angle[0],
        sv.staple_crown_angle[1], si.saturated_timber[0], si.saturated_timber[1], sv.washer_diameter[0],
        sv.washer_diameter[1], si.predrilled_small[0], si.predrilled_small[1]);
    Append_Formatted(out, "%d %d %d  %d %d %d  %d %d  %d %d %d  %d %d %d\n", h.fastener_product[0], h.fastener_size[0],
        h.free_fastener_params[0], h.with_washer[0], h.washer_auto[0], h.capacity_class[0], h.letter_class[0],
        h.fastener_product[1], h.fastener_size[1], h.free_fastener_params[1], h.with_washer[1], h.washer_auto[1],
        h.capacity_class[1], h.letter_class[1]);
    Append_Formatted(out, " %d %d %d %d %d\n ", h.standard_spacing, h.spruce_fir_pine, h.douglas_fir, h.washer_kind[0],
        h.washer_kind[1]);

    // The remarks: blanks as '~'; a CR LF pair counts as one line end, as the
    // reader sees it.
    std::string remarks;
    if (panel.remarks) {
        for (const char* p = panel.remarks; *p; ++p) {
            if (p[0] == '\r' && p[1] == '\n') continue;
            remarks += *p == ' ' ? '~' : *p;
        }
    }
    Append_Formatted(out, " %d", static_cast<int>(remarks.size()));
    if (!remarks.empty()) Append_Formatted(out, " %s", remarks.c_str());
    Append_Formatted(out, "\n");
    return out;
}

// Rows 18 to 27: everything after the annex key.
std::string Rows_After_Key(const Panel_Record& panel) {
    const Panel_Header& h = panel.header;
    const Sheathing_Values& sv = panel.sheathing_values;
    const Fastener_Codes& fc = panel.fastener_codes;
    std::string out;
    Append_Formatted(out, " %d\n", h.annex_mode);
    Append_Formatted(out, " %d\n", h.vertical_loads_via_ribs);
    Append_Formatted(out, "%d %d  %lf %lf\n", I(fc.resin_coated[0]), I(fc.resin_coated[1]), sv.fastener_tensile_strength[0],
        sv.fastener_tensile_strength[1]);
    Append_Formatted(out, " %d\n", h.chords_braced);
    Append_Formatted(out, " %d %d\n", I(fc.stainless_steel[0]), I(fc.stainless_steel[1]));
    for (const Free_Material_Record& m : panel.free_materials) {
        Append_Formatted(out, " %d  %lf\n", m.material_kind, m.density);
        Append_Formatted(out, " %s\n", Encoded(m.name, sizeof m.name).c_str());
        for (int j = 0; j < 4; ++j)
            Append_Formatted(out, " %lf %lf %lf %lf %lf %lf\n", m.e_mean[j], m.g_mean[j], m.f_m_k[j], m.f_t_k[j], m.f_c_k[j],
                m.f_v_k[j]);
        for (int c = 0; c < 3; ++c)
            Append_Formatted(out, " %lf %lf %lf %lf %lf\n", m.k_mod[c][0], m.k_mod[c][1], m.k_mod[c][2], m.k_mod[c][3],
                m.k_mod[c][4]);
        Append_Formatted(out, " %lf %lf %lf\n", m.k_def[0], m.k_def[1], m.k_def[2]);
        Append_Formatted(out, " %lf \n", m.gamma_m);
        Append_Formatted(out, " %lf %lf %lf %lf %d\n", m.embedding_coeffs[0], m.embedding_coeffs[1], m.embedding_coeffs[2],
            m.embedding_coeffs[3], m.embedding_formula);
    }
    Append_Formatted(out, " %d %d  %d %d %d %d %d 96 96 96\n", h.rib_orientation, h.chord_orientation, panel.input_mode,
        panel.self_weight_auto, I(fc.snow_above_1000m), I(fc.imposed_duration_class),
        I(fc.imposed_duration_auto));
    Append_Formatted(out, " %d %d  %d 95 96 96 96 96 96 96\n", h.chords_alike, h.rib_orientation, h.half_bearing);
    Append_Formatted(out, " %d %d  %d %d 96 96 96 96 96 96\n", h.inner_rib_material, h.bottom_chord_material,
        h.inner_rib_orientation, h.bottom_chord_orientation);
    Append_Formatted(out, " %d %d  95 95 96 96 96 96 96 96\n", h.inner_rib_grade, h.bottom_chord_grade);
    Append_Formatted(out, " %lf\n", h.inner_rib_width);
    for (const Load_Case_Record& lc : panel.load_cases) {
        Append_Formatted(out, " %s\n", Encoded(lc.remark, sizeof lc.remark).c_str());
        Append_Formatted(out, "   %d %d %d 96 96 96 96 96 96 \n", lc.active, lc.type_index, lc.number);
        Append_Formatted(out, "   %lf %lf %lf  %lf %lf %lf 96 96 96 96 96 96 \n", lc.e_left, lc.e_right, lc.f_c_right,
            lc.f_c_inner, lc.f_v, lc.kept_value);
    }
    Append_Formatted(out, "\n");
    int editions[9];
    for (int i = 0; i < 9; ++i) {
        const VmKat_Pin_Table* table = VmKat_Get_Pin_Table(CATALOGUE_KINDS[i]);
        editions[i] = table ? table->edition : 0;
    }
    Append_Formatted(out, " %d %d %d %d %d %d %d %d %d\n", editions[0], editions[1], editions[2], editions[3], editions[4],
        editions[5], editions[6], editions[7], editions[8]);
    Append_Formatted(out, " %d%s", panel.print_settings.edge_field_line_load_only, CLOSING_ROW_TAIL);
    return out;
}

// value as the writer prints it with the given decimals and strtod reads it
// back in the C locale: the text round trip of Round_Saved, kept out of
// its quick way.
[[gnu::noinline]] double Saved_By_Text(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return C_Locale() ? strtod_l(text, nullptr, C_Locale()) : std::strtod(text, nullptr);
}

// *value as the writer keeps it with the given decimals and the reader
// gives it back (Append_Formatted, Scanner): "%.*f" in the C locale read by
// strtod, a zero without its sign. A value that is not finite is left (the
// input check refuses it).
inline void Round_Saved(double* value, int decimals) {
    if (!std::isfinite(*value)) return;
    // Quick where the answer is sure: the value scaled by 10^decimals lies
    // clearly beside a half, so the decimal the writer prints is the nearest
    // whole number k, and k / 10^decimals (one correctly rounded division of
    // two exact numbers) is what strtod reads back. The analysis calls this
    // for every value the file keeps; the text round trip is kept for the
    // values near a half and beyond 10^12.
    static constexpr double scale[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    if (decimals >= 0 && decimals <= 6) {
        const double s = scale[decimals];
        const double x = *value * s;
        if (std::fabs(x) < 1e12) {
            // The nearest whole number without a call: below 2^51 in size,
            // x + 1.5 * 2^52 has no digits behind the point, so the sum is
            // rounded to a whole number (ties to even), and taking 1.5 * 2^52
            // away again is exact.
            const double k = (x + 0x1.8p52) - 0x1.8p52;
            if (std::fabs(x - k) < 0.499) {
                const double v = k / s;
                *value = v == 0.0 ? 0.0 : v;
                return;
            }
        }
    }
    const double v = Saved_By_Text(*value, decimals);
    *value = v == 0.0 ? 0.0 : v;
}

// The values the writer above keeps with fewer digits than a double, each
// rounded with the decimals of its format there, so that the analysis takes
// them as a save and a read give them back (Round_As_Saved). A double the
// writer gets with fewer digits belongs in this list too. Left out: gamma_M
// of sheathing 1 (row 7), which the reader fixes and every analysis forms
// again from the materials. Called with the C numeric locale in force.
void Round_Values_As_Written(Panel_Record& panel) {
    Panel_Header& h = panel.header;
    Sheathing_Values& sv = panel.sheathing_values;
    // Row 2 (%.0f).
    Round_Saved(&h.rib_count, 0);
    Round_Saved(&h.kept_number, 0);
    // Rows 4 to 8 (%.3f): the frame's lengths, the sheathing thicknesses
    // and the fasteners' sizes, gamma_M of the steel, the kept values.
    for (double* v : {&h.rib_width, &h.member_depth, &h.chord_width, &h.bottom_chord_width, &h.rib_spacing,
                      &h.overhang_left, &h.overhang_right, &h.panel_width, &h.panel_height, &panel.gamma_m[5]})
        Round_Saved(v, 3);
    for (int s = 0; s < 2; ++s) {
        for (double* v : {&sv.sheathing_thickness[s], &sv.fastener_spacing[s], &sv.fastener_diameter[s],
                          &sv.fastener_head_diameter[s], &sv.fastener_length[s], &sv.fastener_effective_length[s]})
            Round_Saved(v, 3);
        // Row 7 (%.0f): the joints.
        Round_Saved(&sv.vertical_joints[s], 0);
        Round_Saved(&sv.horizontal_joints[s], 0);
        // Rows 13 and 18 (%lf): d1, crown angle, washer, tensile strength.
        for (double* v : {&sv.fastener_d1[s], &sv.staple_crown_angle[s], &sv.washer_diameter[s],
                          &sv.fastener_tensile_strength[s]})
            Round_Saved(v, 6);
    }
    for (double& v : panel.kept_values) Round_Saved(&v, 3);
    // Rows 9 to 11, the combination tables: k_mod of the groups (%.2f), the rows (%f).
    for (Combination_Table* table : {&panel.design_table, &panel.service_table})
        for (Combination_Group& g : table->groups) {
            for (double* v : {&g.kmod_ribs, &g.kmod_sheathing1, &g.kmod_sheathing2}) Round_Saved(v, 2);
            // A row not in use is written, but no analysis reads it.
            if (!g.used) continue;
            for (Combination_Record& r : g.records) {
                if (!r.used) continue;
                for (double* v : {&r.e_left, &r.e_right, &r.f_v}) Round_Saved(v, 6);
                for (int k = 0; k < PANEL_VALUE_PAIRS; ++k) {
                    Round_Saved(&r.values_a[k], 6);
                    Round_Saved(&r.values_b[k], 6);
                }
            }
        }
    // Row 12 (%lf): the print sizes.
    Print_Settings& ps = panel.print_settings;
    for (double* v : {&ps.elevation_width, &ps.elevation_height, &ps.section_width, &ps.section_height,
                      &ps.cross_width, &ps.cross_height})
        Round_Saved(v, 6);
    // Row 19 (%lf): the free materials.
    for (Free_Material_Record& m : panel.free_materials) {
        Round_Saved(&m.density, 6);
        Round_Saved(&m.gamma_m, 6);
        for (int j = 0; j < 4; ++j)
            for (double* v : {&m.e_mean[j], &m.g_mean[j], &m.f_m_k[j], &m.f_t_k[j], &m.f_c_k[j], &m.f_v_k[j],
                              &m.embedding_coeffs[j]})
                Round_Saved(v, 6);
        for (int c = 0; c < 3; ++c) {
            for (double& v : m.k_mod[c]) Round_Saved(&v, 6);
            Round_Saved(&m.k_def[c], 6);
        }
    }
    // Rows 24 and 25 (%lf): the inner ribs' width and the load cases.
    Round_Saved(&h.inner_rib_width, 6);
    for (Load_Case_Record& lc : panel.load_cases)
        for (double* v : {&lc.e_left, &lc.e_right, &lc.f_c_right, &lc.f_c_inner, &lc.f_v, &lc.kept_value})
            Round_Saved(v, 6);
}

bool Put_All(FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// Writes the file under its temporary name in its directory and renames it
// over the old one after a complete write; ATOMIC_DONE when the file is in
// place for good, else the writer's result (the reason in
// Atomic_Last_Error).
int Save_Atomically(const char* path, const std::string& before_key, const std::string& after_key) {
    if (!path || !*path) return ATOMIC_FAILED;
    FILE* file = Atomic_Open(path, "w");
    if (!file) return ATOMIC_FAILED;
    // The reason is taken at the write that failed, before any other call
    // can overwrite errno.
    errno = 0;
    bool ok = Put_All(file, before_key) && NAD_Write_Project_Key(file) == 0 && Put_All(file, after_key);
    if (!ok) Atomic_Note_Error(errno ? errno : EIO);
    return Atomic_Commit(file, path, ok);
}

// A file's name as the user finds it: with its directory, read as the
// user named it (a message's text).
std::string Full_Path(const std::string& path) {
    if (!path.empty() && path[0] == '/') return File_Name_Text(path);
    char here[4096];
    if (!getcwd(here, sizeof here)) return File_Name_Text(path);
    return File_Name_Text(std::string(here) + "/" + path);
}

std::string Full_Project_Path(Panel_Run_State& run) { return Full_Path(run.identity.project_file_path); }

// Says that the save failed, naming the file and the system's reason.
void Show_Save_Failure(Panel_Run_State& run, int result, int error) {
    Init_Message();
    Set_Message_Title("Fehler");
    const bool written = result == ATOMIC_NOT_SYNCED;
    Fill_Message(written ? "Die Projektdatei kann nicht dauerhaft gesichert werden"
                         : "Die Projektdatei kann nicht geschrieben werden");
    const std::string path = Full_Project_Path(run);
    Fill_Message(path.c_str());
    const std::string reason = std::string("Grund: ") + Atomic_Error_Text(error);
    Fill_Message(reason.c_str());
    Fill_Message(written ? "Nach einem Stromausfall kann die vorige Fassung zurückkehren."_cp
                         : "Die vorige Fassung der Datei ist unverändert."_cp);
    Draw_Message();
}

// ---- The damaged original -----------------------------------------------------

// The bytes of the project file read last when that read was damaged
// (known: they could be read at all) are kept in the run's record for the
// first save after it (project_file.damaged_original).

// Ending of the copy of a damaged project file kept beside it.
constexpr const char* DAMAGED_SUFFIX = ".beschaedigt";

// The first name of "<file><suffix>", "<file><suffix>2" .. "9" that is
// free ("" when none is): a kept copy is never overwritten.
std::string Free_Kept_Name(const char* path, const char* suffix) {
    for (int n = 1; n <= 9; ++n) {
        std::string name = std::string(path) + suffix;
        if (n > 1) name += std::to_string(n);
        struct stat st;
        if (lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
    }
    return std::string();
}

// Asks whether the panel of a damaged read is to be saved over it; the
// answer (1 yes). kept is the name the original is kept under.
int Ask_Save_Over_Damaged(Panel_Run_State& run, const std::string& kept) {
    Init_Message();
    Set_Message_Title("Projektdatei beschädigt"_cp);
    Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 0, 0, 0);
    const std::string shown = File_Name_Text(run.identity.project_file_path);
    char line[160];
    if (run.project_file.damaged_line > 0) {
        std::snprintf(line, sizeof line, "%s %s %s %d).", "Die Projektdatei"_cp, shown.c_str(),
                      "wurde beschädigt gelesen (ab Zeile"_cp, run.project_file.damaged_line);
    } else {
        std::snprintf(line, sizeof line, "%s %s %s", "Die Projektdatei"_cp, shown.c_str(),
                      "wurde beschädigt gelesen."_cp);
    }
    Fill_Message(line);
    Fill_Message("Was nicht gelesen werden konnte, hat Vorgabewerte und wird so gesichert."_cp);
    std::snprintf(line, sizeof line, "%s %s", "Die beschädigte Datei bleibt erhalten als"_cp,
                  File_Name_Text(kept).c_str());
    Fill_Message(line);
    Fill_Message("Jetzt sichern?");
    return Answer_is_Yes(0);
}

// Keeps the damaged original under the name; true when it is there whole.
bool Keep_Damaged_Original(Panel_Run_State& run, const std::string& kept) {
    FILE* file = Atomic_Open(kept, "wb");
    if (!file) return false;
    const bool ok = std::fwrite(run.project_file.damaged_original.data(), 1, run.project_file.damaged_original.size(), file) == run.project_file.damaged_original.size();
    return Atomic_Commit(file, kept, ok) == ATOMIC_DONE;
}

// Says that the damaged original cannot be kept and the save is not made;
// lines name the file and the reason.
void Tell_Not_Kept(Panel_Run_State& run, const std::vector<std::string>& lines) {
    run.project_file.save_failed = 1;
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("Die beschädigte Projektdatei kann nicht aufbewahrt werden:"_cp);
    for (const std::string& line : lines) Fill_Message(line.c_str());
    Fill_Message("Die Projektdatei wurde nicht gesichert.");
    Draw_Message();
}

// The first save after a damaged read: asks, then keeps the original beside
// the file. true when the save may go on.
bool Save_Over_Damaged_Allowed(Panel_Run_State& run) {
    if (!run.project_file.damaged) return true;
    const std::string kept = Free_Kept_Name(run.identity.project_file_path, DAMAGED_SUFFIX);
    if (kept.empty()) {
        // Every name is taken by an original kept before: none is replaced.
        const std::string first = Full_Path(run.identity.project_file_path + std::string(DAMAGED_SUFFIX));
        Tell_Not_Kept(run, {first + " " + "bis"_cp + " " + first + "9",
                       "Grund: Alle neun Namen sind von früher aufbewahrten Fassungen belegt."_cp,
                       "Eine davon an einen anderen Ort bringen, dann erneut sichern."});
        return false;
    }
    if (!Ask_Save_Over_Damaged(run, kept)) return false;
    // A file that could not be read whole is kept as it is, by a second name.
    int error = 0;
    bool kept_now;
    if (run.project_file.damaged_original_known) {
        kept_now = Keep_Damaged_Original(run, kept);
        if (!kept_now) error = Atomic_Last_Error();
    } else {
        kept_now = link(run.identity.project_file_path, kept.c_str()) == 0;
        if (!kept_now) error = errno;
    }
    // A file that is no longer there has nothing to keep: the save goes on.
    const bool gone = !run.project_file.damaged_original_known && !kept_now && error == ENOENT;
    if (!kept_now && !gone) {
        Tell_Not_Kept(run, {Full_Path(kept), std::string("Grund: ") + Error_Text(error)});
        return false;
    }
    return true;
}

// ---- The lock before a save ---------------------------------------------------

// What the project file was when this program read or saved it last, to see
// whether another program wrote it while the lock was lost: the run's
// project_file.seen.

void Note_Project_Seen(Panel_Run_State& run) {
    run.project_file.seen.known = true;
    run.project_file.seen.exists = stat(run.identity.project_file_path, &run.project_file.seen.st) == 0;
}

bool Project_Changed_Since_Seen(Panel_Run_State& run) {
    if (!run.project_file.seen.known) return false;
    struct stat now;
    const bool exists = stat(run.identity.project_file_path, &now) == 0;
    if (exists != run.project_file.seen.exists) return true;
    if (!exists) return false;
    const struct stat& was = run.project_file.seen.st;
    return now.st_dev != was.st_dev || now.st_ino != was.st_ino || now.st_size != was.st_size ||
           now.st_mtim.tv_sec != was.st_mtim.tv_sec || now.st_mtim.tv_nsec != was.st_mtim.tv_nsec;
}

// Ending of the copy of this window's panel kept beside the project file
// when its save is refused for another program's sake.
constexpr const char* WINDOW_COPY_SUFFIX = ".konflikt";

// The copy of this window kept in this run, and what it is, so that the
// next refused save replaces it (while it is still the one written here)
// rather than filling the nine names: the run's project_file.kept_window.

// Keeps the panel of this window beside the project file under a name of
// its own ("<file>.konflikt", "...konflikt2" .. "9", never over a file that
// another program or an earlier run left). The line that says where it is,
// or why it could not be kept.
std::string Keep_Window_State(Panel_Run_State& run) {
    std::string name = run.project_file.kept_window.name;
    struct stat st;
    if (!name.empty() && lstat(name.c_str(), &st) == 0 &&
        (st.st_dev != run.project_file.kept_window.device || st.st_ino != run.project_file.kept_window.inode))
        name.clear();  // no longer the copy written here
    if (name.empty()) name = Free_Kept_Name(run.identity.project_file_path, WINDOW_COPY_SUFFIX);
    if (name.empty()) {
        const std::string first = Full_Path(run.identity.project_file_path + std::string(WINDOW_COPY_SUFFIX));
        return "Der Stand dieses Fensters kann nicht aufbewahrt werden: " + first + " bis " + first +
               "9 sind belegt.";
    }
    int result;
    {
        C_Numeric_Scope c_numeric;
        result = Save_Atomically(name.c_str(), Rows_Before_Key(run.panel()), Rows_After_Key(run.panel()));
    }
    if (result != ATOMIC_DONE && result != ATOMIC_NOT_SYNCED)
        return "Der Stand dieses Fensters kann nicht aufbewahrt werden (" + Full_Path(name) +
               "): " + Atomic_Error_Text(Atomic_Last_Error());
    if (lstat(name.c_str(), &st) == 0) run.project_file.kept_window = Panel_Window_Copy{name, st.st_dev, st.st_ino};
    return "Der Stand dieses Fensters ist aufbewahrt als " + Full_Path(name);
}

// Says that the save is refused and keeps the window's panel beside it.
void Tell_Not_Saved_Lock(Panel_Run_State& run, const std::vector<std::string>& lines) {
    run.project_file.save_failed = 1;
    const std::string kept = Keep_Window_State(run);
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("Die Projektdatei wird nicht gesichert:");
    Fill_Message(Full_Project_Path(run).c_str());
    for (const std::string& line : lines) Fill_Message(line.c_str());
    Fill_Message(kept.c_str());
    Draw_Message();
}

// The program that holds the lock now, as a message names it: "Programm
// (Prozess 4711) von meier auf dem Rechner buero".
std::string Other_Holder_Text(const Lock_Holder& other) {
    std::string who = other.pid > 0 ? "Programm (Prozess " + std::to_string(other.pid) + ")"
                                     : std::string("Programm (Prozessnummer nicht lesbar)");
    if (!other.user.empty()) who += " von " + other.user;
    if (!other.host.empty()) who += " auf dem Rechner " + other.host;
    return who;
}

// The message that the lock file was found gone and made again: its title,
// then its lines (a project file changed meanwhile is named as well).
std::vector<std::string> Lock_Made_Again_Message(Panel_Run_State& run, const std::string& lock_name) {
    std::vector<std::string> message = {"Sperrdatei neu angelegt",
                                        "Die Sperrdatei " + lock_name + " fehlte (entfernt oder verschoben)",
                                        "und wurde neu angelegt: die Projektdatei ist wieder gegen ein zweites Programm gesperrt."};
    if (Project_Changed_Since_Seen(run))
        message.push_back("Inzwischen hat ein anderes Programm die Projektdatei geändert; sie wird hier nicht überschrieben."_cp);
    return message;
}

// Shows a message of a title and its lines.
void Show_Titled_Message(const std::vector<std::string>& message) {
    if (message.empty()) return;
    Init_Message();
    Set_Message_Title(message[0].c_str());
    for (std::size_t i = 1; i < message.size(); ++i) Fill_Message(message[i].c_str());
    Draw_Message();
}

// Says that the lock file was found gone and made again.
void Tell_Lock_Made_Again(Panel_Run_State& run, const std::string& lock_name) {
    Show_Titled_Message(Lock_Made_Again_Message(run, lock_name));
}

// Before a save: the lock of the project file is still this program's. A
// lock file moved aside or removed is made anew, and that is said, unless
// another program holds it now or wrote the project file meanwhile; then
// nothing is written (the other program's work stays). true when the save
// may go on.
bool Save_Lock_Allowed(Panel_Run_State& run) {
    Lock_Holder other;
    const int lock = Lock_Verify(&other);
    // Once the lock file was lost, a project file that another program
    // wrote is never saved over, also after the lock is this program's again.
    if (lock == LOCK_TAKEN && !Lock_Lost_Since_Taken()) return true;
    const std::string lock_name = Full_Path(Lock_File_Path(run.identity.project_file_path));
    if (lock == LOCK_HELD) {
        Tell_Not_Saved_Lock(run, {"Die Sperrdatei " + lock_name + " wurde entfernt oder verschoben;",
                             "jetzt bearbeitet sie ein anderes " + Other_Holder_Text(other) + ".",
                             "Damit dessen Arbeit nicht überschrieben wird, bleibt die Datei unverändert."_cp});
        return false;
    }
    if (lock == LOCK_FAILED) {
        Tell_Not_Saved_Lock(run, {"Die Sperrdatei " + lock_name + " wurde entfernt oder verschoben",
                             std::string("und kann nicht neu angelegt werden: ") + Error_Text(Lock_Last_Failure().error)});
        return false;
    }
    if (Project_Changed_Since_Seen(run)) {
        Tell_Not_Saved_Lock(run, {"Die Sperrdatei " + lock_name + " war entfernt oder verschoben,",
                             "und inzwischen hat ein anderes Programm die Projektdatei geändert."_cp,
                             "Damit dessen Arbeit nicht überschrieben wird, bleibt die Datei unverändert."_cp});
        return false;
    }
    if (lock == LOCK_RETAKEN) Tell_Lock_Made_Again(run, lock_name);
    return true;
}

}  // namespace

int Look_At_Project_Lock(Panel_Run_State& run) {
    Panel_Run_Check_Not_Writer(run, "die Sperrdatei");
    Lock_Holder other;
    const int lock = Lock_Verify(&other);
    const std::string lock_name = Full_Path(Lock_File_Path(run.identity.project_file_path));
    // What was said of a lock that stays lost is not said again.
    std::string& said = run.project_file.lock_lost_said;
    if (lock == LOCK_RETAKEN) {
        said.clear();
        run.project_file.lock_news = Lock_Made_Again_Message(run, lock_name);
    } else if (lock == LOCK_HELD || lock == LOCK_FAILED) {
        const std::string now = lock == LOCK_HELD ? Other_Holder_Text(other)
                                                  : std::string(Error_Text(Lock_Last_Failure().error));
        if (now != said) {
            said = now;
            std::vector<std::string> message = {"Sperrdatei entfernt",
                                                "Die Sperrdatei " + lock_name + " wurde entfernt oder verschoben;"};
            if (lock == LOCK_HELD) {
                message.push_back("jetzt bearbeitet die Projektdatei ein anderes " + now + ".");
                message.push_back("Damit dessen Arbeit nicht überschrieben wird, sichert dieses Fenster nicht in die Projektdatei;"_cp);
                message.push_back("ein Sichern bewahrt seinen Stand daneben auf.");
            } else {
                message.push_back("sie kann nicht neu angelegt werden: " + now);
                message.push_back("Solange sie fehlt, kann ein zweites Programm die Projektdatei öffnen."_cp);
            }
            run.project_file.lock_news = message;
        }
    } else {
        said.clear();
    }
    return lock;
}

bool Tell_Project_Lock_News(Panel_Run_State& run) {
    Panel_Run_Check_Not_Writer(run, "die Sperrdatei");
    if (run.project_file.lock_news.empty()) return false;
    // Taken first: a look while the message waits may bring news of its own.
    const std::vector<std::string> message = std::move(run.project_file.lock_news);
    run.project_file.lock_news.clear();
    Show_Titled_Message(message);
    return true;
}

int Watch_Project_Lock(Panel_Run_State& run) {
    const int lock = Look_At_Project_Lock(run);
    Tell_Project_Lock_News(run);
    return lock;
}

namespace {

// ---- Reading ----------------------------------------------------------------

// Reads numbers and words from the file's text (CR LF already made LF, a
// terminator behind the end) row by row. A row is a run of values that the
// writer ends with a line end; it is read whole and must end at a line end,
// every number a whole token of its kind (an integer where the writer writes
// one). A row that does not fit takes back the values it had put into the
// panel: nothing is read after it, and the damage is named with the line
// where the row begins. Every field that takes a value is remembered with
// its line, so that a value refused later is named with its line too.
struct Scanner {
    Scanner(const char* bytes, std::size_t size) : text(bytes), length(size) {}
    const char* text;
    std::size_t length;
    std::size_t pos = 0;
    bool failed = false;   // the current run of reading has stopped
    bool stopped = false;  // a run of reading stopped (at damage_line or later)
    int resumed_line = 0;  // line the reading went on from after its first stop; -1 stopped again
    bool damaged = false;  // something could not be read
    int damage_line = 0;   // where the first damage begins (0 unknown)
    int row_line = 0;      // line where the current row begins (0: none)
    int token_line = 0;    // line of the last token read

    // The values the current row has put into fields, to take them back.
    struct Undo {
        void* at;
        std::string old;
    };
    std::vector<Undo> undo;
    // Every field given a value, with the line of its value.
    struct Field_Line {
        const void* at;
        std::size_t size;
        int line;
    };
    std::vector<Field_Line> field_lines;

    // Line of a position, counted on from the last one asked for.
    std::size_t counted_pos = 0;
    int counted_line = 1;
    int Line_At(std::size_t at) {
        if (at > length) at = length;
        if (at < counted_pos) counted_pos = 0, counted_line = 1;
        for (; counted_pos < at; ++counted_pos)
            if (text[counted_pos] == '\n') ++counted_line;
        return counted_line;
    }

    void Mark_Damage(int line) {
        damaged = true;
        if (!damage_line) damage_line = line;
    }
    void Fail() {
        if (!failed) Mark_Damage(row_line ? row_line : Line_At(pos));
        // A stop after the reading went on again: the rest is unread too.
        if (!failed && resumed_line > 0) resumed_line = -1;
        failed = true;
        stopped = true;
    }
    void Refuse() { Mark_Damage(token_line ? token_line : Line_At(pos)); }
    // A field whose value read before is refused now: named with its line.
    void Refuse_Field(const void* field) {
        int line = 0;
        for (const Field_Line& f : field_lines)
            if (f.at == field) line = f.line;
        Mark_Damage(line);
    }
    // The first line of the fields whose bytes differ between the two
    // records of the same layout (0 when none of them was read).
    int First_Changed_Line(const void* now, const void* before, const void* base) const {
        int line = 0;
        for (const Field_Line& f : field_lines) {
            const std::size_t offset = static_cast<const char*>(f.at) - static_cast<const char*>(base);
            if (std::memcmp(static_cast<const char*>(now) + offset, static_cast<const char*>(before) + offset, f.size) == 0)
                continue;
            if (line == 0 || f.line < line) line = f.line;
        }
        return line;
    }

    template <class T>
    void Assign(T& field, const T& value) {
        Undo u{&field, std::string(reinterpret_cast<const char*>(&field), sizeof field)};
        undo.push_back(std::move(u));
        field_lines.push_back({&field, sizeof field, row_line ? row_line : token_line});
        field = value;
    }

    void Skip_Space() {
        while (pos < length && Str_Is_Space(text[pos])) ++pos;
    }
    // A row begins at the next value.
    void Begin_Row() {
        undo.clear();
        Skip_Space();
        row_line = Line_At(pos);
    }
    // The row must end here, at a line end (or the end of the file); else
    // its values are taken back and the reading stops.
    void End_Row() {
        std::size_t at = pos;
        while (at < length && text[at] != '\n' && Str_Is_Space(text[at])) ++at;
        const bool fits = !failed && (at >= length || text[at] == '\n');
        if (!fits) {
            for (auto u = undo.rbegin(); u != undo.rend(); ++u) std::memcpy(u->at, u->old.data(), u->old.size());
            Fail();
        }
        undo.clear();
        row_line = 0;
    }
    bool Token_Ends(const char* end) const {
        return end >= text + length || Str_Is_Space(static_cast<unsigned char>(*end));
    }
    // An integer token, whole; nothing is assigned.
    bool Read_Int(int& value) {
        if (failed) return false;
        Skip_Space();
        if (pos >= length) return Fail(), false;
        token_line = Line_At(pos);
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(text + pos, &end, 10);
        if (end == text + pos || !Token_Ends(end) || errno == ERANGE || v < INT_MIN || v > INT_MAX)
            return Fail(), false;
        pos = static_cast<std::size_t>(end - text);
        value = static_cast<int>(v);
        return true;
    }
    // A number token, whole; nothing is assigned. "nan" or "inf" is a number
    // that cannot stand: refused, and the reading goes on behind it.
    bool Read_Dbl(double& value) {
        if (failed) return false;
        Skip_Space();
        if (pos >= length) return Fail(), false;
        token_line = Line_At(pos);
        char* end = nullptr;
        const double v = C_Locale() ? strtod_l(text + pos, &end, C_Locale()) : std::strtod(text + pos, &end);
        if (end == text + pos || !Token_Ends(end)) return Fail(), false;
        pos = static_cast<std::size_t>(end - text);
        if (!std::isfinite(v)) return Refuse(), false;
        value = v;
        return true;
    }
    bool Int(int& field) {
        int v;
        if (!Read_Int(v)) return false;
        Assign(field, v);
        return true;
    }
    bool Uint(unsigned int& field) {
        int v;
        if (!Read_Int(v)) return false;
        Assign(field, static_cast<unsigned int>(v));
        return true;
    }
    // A code or count with its range: one outside is read and refused (the
    // field keeps what it holds, the file counts as damaged, reading goes on).
    bool Int_In(int& field, int low, int high) {
        int v;
        if (!Read_Int(v)) return false;
        if (v < low || v > high) return Refuse(), false;
        Assign(field, v);
        return true;
    }
    bool Uint_In(unsigned int& field, unsigned int high) {
        int v;
        if (!Read_Int(v)) return false;
        if (v < 0 || static_cast<unsigned int>(v) > high) return Refuse(), false;
        Assign(field, static_cast<unsigned int>(v));
        return true;
    }
    bool Flag(int& field) { return Int_In(field, 0, 1); }
    bool Flag(unsigned int& field) { return Uint_In(field, 1); }
    bool Dbl(double& field) {
        double v;
        if (!Read_Dbl(v)) return false;
        Assign(field, v);
        return true;
    }
    // Numbers that carry no value.
    void Skip(int count) {
        double dropped;
        for (int i = 0; i < count; ++i) Read_Dbl(dropped);
    }
    // One word, kept to size - 1 bytes (the rest of a longer word is read
    // and dropped).
    bool Word(char* buffer, std::size_t size) {
        if (failed) return false;
        Skip_Space();
        if (pos >= length) return Fail(), false;
        token_line = Line_At(pos);
        std::size_t n = 0;
        for (; pos < length && !Str_Is_Space(text[pos]); ++pos)
            if (n + 1 < size) buffer[n++] = text[pos];
        buffer[n] = '\0';
        return true;
    }
    // A one-line text as one word in the blank coding; a single blank is the
    // empty text.
    template <std::size_t N>
    void Text(char (&field)[N]) {
        char word[PANEL_REMARK_SIZE > 100 ? PANEL_REMARK_SIZE : 100];
        if (!Word(word, N < sizeof word ? N : sizeof word)) return;
        Ttool_Decode_Line_Blanks(word);
        if (std::strcmp(word, " ") == 0) word[0] = '\0';
        undo.push_back({field, std::string(field, N)});
        field_lines.push_back({field, N, row_line ? row_line : token_line});
        std::memset(field, 0, N);
        std::memcpy(field, word, std::strlen(word));
    }
};

// The file's bytes as they are (raw) and with CR LF made LF (text); false
// when it cannot be read whole, with the reason in *fault: larger than the
// reader takes (said as a file above the open's limit is), or unreadable.
bool Load_Text(FILE* file, const std::string& path, std::string& text, std::string& raw, std::string* fault) {
    if (!Text_Read_All(file, &raw, static_cast<std::size_t>(MAX_FILE_SIZE))) {
        *fault = std::ferror(file) ? "Die Datei " + path + " ist nicht lesbar" : Text_Too_Large_Fault(path);
        raw.clear();
        return false;
    }
    text = Text_Lf_Ends(raw);
    return true;
}

// The first field whose value was refused on reading ("" for none) is the
// run's project_file.refused_field.

// An empty project file: the panel starts from its defaults, which is said
// once (a save that stopped short can leave such a file).
void Tell_Empty(Panel_Run_State& run) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Fill_Message("Die Projektdatei ist leer:");
    Fill_Message(File_Name_Text(run.identity.project_file_path).c_str());
    Fill_Message("Die Wandtafel beginnt mit den Vorgabewerten und ohne Lasten.");
    Draw_Message();
}

// Why the project file could not be opened although it is there ("" else)
// is the run's project_file.open_fault.

void Tell_Damaged(Panel_Run_State& run) {
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("Die Projektdatei ist unvollständig oder fehlerhaft:"_cp);
    Fill_Message(File_Name_Text(run.identity.project_file_path).c_str());
    if (!run.project_file.open_fault.empty()) Fill_Message(run.project_file.open_fault.c_str());
    if (run.project_file.damaged_line > 0) {
        char line[80];
        std::snprintf(line, sizeof line, "%s %d", "Die Beschädigung beginnt in Zeile"_cp, run.project_file.damaged_line);
        Fill_Message(line);
    }
    Fill_Message("Was nicht gelesen werden konnte, behält seine Vorgabewerte."_cp);
    if (run.project_file.refused_field[0]) {
        char line[128];
        std::snprintf(line, sizeof line, "%s %s", "Unzulässiger Wert für"_cp, run.project_file.refused_field);
        Fill_Message(line);
    }
    Draw_Message();
}

void Tell_Bad_Tables() {
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("Fehler beim Lesen der Lastkombinationen");
    Draw_Message();
}

// One combination table of the given counts; the value pairs 3 to 5 of
// every record become 0 and its marker -1.
void Read_Table(Scanner& in, Combination_Table& table, int groups, int records, int pairs) {
    for (int g = 0; g < groups; ++g) {
        Combination_Group& group = table.groups[g];
        in.Begin_Row();
        in.Flag(group.used);
        in.Int_In(group.duration_class, 0, 5);
        in.Int(group.flag);
        in.Dbl(group.kmod_ribs);
        in.Dbl(group.kmod_sheathing1);
        in.Dbl(group.kmod_sheathing2);
        in.End_Row();
        for (int r = 0; r < records; ++r) {
            Combination_Record& rec = group.records[r];
            in.Begin_Row();
            in.Flag(rec.used);
            in.Flag(rec.seismic);
            in.Dbl(rec.e_left);
            in.Dbl(rec.e_right);
            in.Dbl(rec.f_v);
            for (int k = 0; k < pairs; ++k) {
                in.Dbl(rec.values_a[k]);
                in.Dbl(rec.values_b[k]);
            }
            in.End_Row();
            for (int k = 2; k < PANEL_VALUE_PAIRS; ++k) rec.values_a[k] = rec.values_b[k] = 0;
            rec.marker = -1.0;
        }
    }
}

// The remarks: the length, one separating character and exactly that many
// characters, then the line end; a length that is negative or longer than
// the rest of the file, or a text not followed by its line end, gives no
// remarks and stops the reading.
void Read_Remarks(Panel_Record& panel, Scanner& in) {
    in.Begin_Row();
    int length = 0;
    if (!in.Read_Int(length)) return in.End_Row();
    if (length == 0) return in.End_Row();
    // The blank after the number, the text and its line end.
    if (length < 0 || static_cast<std::size_t>(length) + 2 > in.length - in.pos ||
        in.text[in.pos + 1 + static_cast<std::size_t>(length)] != '\n') {
        in.Fail();
        return in.End_Row();
    }
    char* text = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "remarks", static_cast<std::size_t>(length) + 1, 1));
    if (!text) Abort_Out_Of_Memory();
    ++in.pos;  // the blank after the number
    std::memcpy(text, in.text + in.pos, static_cast<std::size_t>(length));
    in.pos += static_cast<std::size_t>(length);
    for (char* p = text; *p; ++p)
        if (*p == '~') *p = ' ';
    if (panel.remarks) Mem_Free(__FILE__, __LINE__, "remarks", panel.remarks);
    panel.remarks = text;
    in.End_Row();
}

// Row 17: the annex named after the key becomes the annex in force, and the
// reading goes on behind the name; without the key "Deutschland" is put in
// force and the reading goes on where it stands. A key whose line holds more
// than blanks, or whose «name» does not follow on the next line, damages
// the file: the annex put in force is not the file's, and the reading stops.
void Read_Annex_Key(Scanner& in) {
    std::size_t key_at = std::string::npos;
    const std::size_t key_length = std::strlen(ANNEX_KEY);
    for (std::size_t at = 0; at + key_length <= in.length; ++at) {
        if ((at == 0 || in.text[at - 1] == '\n') && std::memcmp(in.text + at, ANNEX_KEY, key_length) == 0) {
            key_at = at;
            break;
        }
    }
    FILE* file = fmemopen(const_cast<char*>(in.text), in.length, "r");
    if (!file) return;
    NAD_Read_Project_Key(file);
    std::fclose(file);
    if (key_at == std::string::npos) return;
    // Only blanks between the rows before and the key.
    if (!in.failed) {
        in.Skip_Space();
        if (in.pos != key_at) in.Fail();
    }
    std::size_t at = key_at + key_length;
    while (at < in.length && (in.text[at] == ' ' || in.text[at] == '\t' || in.text[at] == '\r')) ++at;
    bool sound = at < in.length && in.text[at] == '\n';
    if (sound) {
        ++at;
        while (at < in.length && (in.text[at] == ' ' || in.text[at] == '\t')) ++at;
        sound = at < in.length && static_cast<unsigned char>(in.text[at]) == TXT_GUILLEMET_OPEN;
    }
    if (sound) {
        auto byte = [&in](std::size_t i) { return static_cast<unsigned char>(in.text[i]); };
        while (at < in.length && byte(at) != TXT_GUILLEMET_CLOSE && byte(at) != '\n') ++at;
        sound = at < in.length && byte(at) == TXT_GUILLEMET_CLOSE;
    }
    if (!sound) {
        in.Mark_Damage(in.Line_At(key_at));
        in.pos = in.length;
        in.failed = true;
        return;
    }
    in.pos = at + 1;
    // A read that stopped before the key goes on behind its name.
    if (in.failed && in.resumed_line == 0) in.resumed_line = in.Line_At(key_at);
    in.failed = false;
}

// A material code that the members know, else refused.
void Material_Code(Scanner& in, int& field) {
    int code;
    if (!in.Read_Int(code)) return;
    if (!Panel_Material_Code_Known(code)) return in.Refuse();
    in.Assign(field, code);
}

// The material codes and fastener kinds after the conversions of old files:
// one that no member or fastener knows takes its default back.
// Copies every field of the record but the results of the last analysis
// (no file holds them, and they are most of its size) from source to
// target; target's results stay as they were.
void Copy_Inputs(Panel_Record* target, const Panel_Record& source) {
    constexpr std::size_t results = offsetof(Panel_Record, results);
    constexpr std::size_t after = results + sizeof(Analysis_Results);
    static_assert(after <= sizeof(Panel_Record));
    std::memcpy(static_cast<void*>(target), &source, results);
    std::memcpy(reinterpret_cast<char*>(target) + after, reinterpret_cast<const char*>(&source) + after,
                sizeof(Panel_Record) - after);
}

// The reading's two scratch copies of the record (SCRATCH_DEFAULTS: the
// defaults that refused values take back; SCRATCH_BEFORE_CHECK: the record
// before the refusals), too large for the stack. They are made once and
// kept for the next reading (only the main thread reads a project file):
// a fresh pair would cost the clearing or the mapping of twice 900 kB,
// more than the rest of a file's reading.
enum { SCRATCH_DEFAULTS, SCRATCH_BEFORE_CHECK, SCRATCH_COPIES };

// Scratch copy `which` holding source's inputs (Copy_Inputs). Its results
// are left as they were: nothing reads them.
Panel_Record& Inputs_Copy(int which, const Panel_Record& source) {
    static const std::unique_ptr<Panel_Record[]> copies = std::make_unique_for_overwrite<Panel_Record[]>(SCRATCH_COPIES);
    Panel_Record& copy = copies[which];
    Copy_Inputs(&copy, source);
    return copy;
}

void Refuse_Unknown_Codes(Panel_Record& panel, Scanner& in, const Panel_Record& defaults) {
    Panel_Header& h = panel.header;
    const Panel_Header& d = defaults.header;
    Sheathing_Ints& si = panel.sheathing_ints;
    for (auto [field, fallback] : {std::pair{&h.rib_material, d.rib_material},
                                   std::pair{&h.chord_material, d.chord_material},
                                   std::pair{&si.sheathing_material[0], defaults.sheathing_ints.sheathing_material[0]},
                                   std::pair{&si.sheathing_material[1], defaults.sheathing_ints.sheathing_material[1]}}) {
        if (Panel_Material_Code_Known(*field)) continue;
        *field = fallback;
        in.Refuse_Field(field);
    }
    Fastener_Codes& fc = panel.fastener_codes;
    for (int s = 0; s < 2; ++s) {
        if (fc.fastener_kind[s] <= static_cast<unsigned int>(VMKAT_KIND_MAX)) continue;
        fc.fastener_kind[s] = defaults.fastener_codes.fastener_kind[s];
        in.Refuse_Field(&fc.fastener_kind[s]);
    }
}

// Rows 2 to 4, the frame: row 2 (methods, flags, rib count, materials and
// grades of ribs and chord), row 3 (from version 20, the second sheathing's
// method and flags, on row 2's last line) and row 4 (sizes of the members
// and the panel).
void Read_Frame_Rows(Panel_Record& panel, Scanner& in, int v) {
    Panel_Header& h = panel.header;
    Sheathing_Ints& si = panel.sheathing_ints;
    // Row 2, with row 3 (from version 20) or row 4 (before) on its last line.
    in.Begin_Row();
    in.Int_In(si.verification_method[0], 0, 2);
    in.Flag(si.raise_capacity_a[0]);
    if (v > 12) in.Flag(si.raise_capacity_b[0]);
    in.Flag(h.edges_shear_stiff);
    in.Flag(h.sheathing2_on);
    in.Flag(h.inner_ribs_like_outer);
    in.Dbl(h.rib_count);
    in.Dbl(h.kept_number);
    // Material codes of files before version 24 are upgraded below; their
    // range is checked after that.
    in.Int(h.rib_material);
    in.Int_In(h.rib_grade, MIN_GRADE, MAX_GRADE);
    in.Int(h.chord_material);
    in.Int_In(h.chord_grade, MIN_GRADE, MAX_GRADE);
    // Row 3.
    if (v > 19) {
        in.Int_In(si.verification_method[1], 0, 2);
        in.Flag(si.raise_capacity_a[1]);
        in.Flag(si.raise_capacity_b[1]);
        in.Flag(si.min_thickness_rule[0]);
        in.Flag(si.min_thickness_rule[1]);
        in.End_Row();
        in.Begin_Row();
    }
    // Row 4.
    for (double* x : {&h.rib_width, &h.member_depth, &h.chord_width, &h.bottom_chord_width, &h.rib_spacing,
                      &h.overhang_left, &h.overhang_right, &h.panel_width, &h.panel_height})
        in.Dbl(*x);
    in.End_Row();
}

// Rows 5 and 6, the sheathings and their fasteners.
void Read_Sheathing_Rows(Panel_Record& panel, Scanner& in, int v) {
    Panel_Header& h = panel.header;
    Sheathing_Ints& si = panel.sheathing_ints;
    Sheathing_Values& sv = panel.sheathing_values;
    Fastener_Codes& fc = panel.fastener_codes;
    // Row 5.
    in.Begin_Row();
    if (v > 14) in.Flag(h.sheathing2_like_1);
    in.Dbl(sv.sheathing_thickness[0]);
    in.Dbl(sv.sheathing_thickness[1]);
    in.Int(si.sheathing_material[0]);
    in.Int(si.sheathing_material[1]);
    // Old fastener codes are converted below; the kind's range is checked
    // after that.
    in.Uint(fc.fastener_kind[0]);
    in.Uint(fc.fastener_kind[1]);
    in.Uint_In(fc.fastener_rows[0], PANEL_MAX_FASTENER_ROWS);
    in.Uint_In(fc.fastener_rows[1], PANEL_MAX_FASTENER_ROWS);
    in.Uint(fc.legacy_length_class[0]);
    in.Uint(fc.legacy_length_class[1]);
    in.Flag(fc.predrilled[0]);
    in.Flag(fc.predrilled[1]);
    in.End_Row();
    // Row 6.
    in.Begin_Row();
    in.Int_In(si.sheathing_grade[0], MIN_GRADE, MAX_GRADE);
    in.Int_In(si.sheathing_grade[1], MIN_GRADE, MAX_GRADE);
    for (double* pair : {sv.fastener_spacing, sv.fastener_diameter, sv.fastener_head_diameter, sv.fastener_length}) {
        in.Dbl(pair[0]);
        in.Dbl(pair[1]);
    }
    if (v > 13) {
        in.Dbl(sv.fastener_effective_length[0]);
        in.Dbl(sv.fastener_effective_length[1]);
    }
    in.End_Row();
}

// Row 7 (service classes, kept flags, gamma_M) and, from version 6, the
// joints of the sheathings.
void Read_Service_Rows(Panel_Record& panel, Scanner& in, int v) {
    Sheathing_Values& sv = panel.sheathing_values;
    Fastener_Codes& fc = panel.fastener_codes;
    // Row 7: only gamma_M of the steel survives; the others are fixed again.
    in.Begin_Row();
    for (unsigned int* service_class : {&fc.rib_service_class, &fc.sheathing_service_class[0],
                                        &fc.sheathing_service_class[1]}) {
        const unsigned int kept = *service_class;
        if (in.Uint_In(*service_class, 3) && *service_class < 1) {
            *service_class = kept;
            in.Refuse();
        }
    }
    in.Uint(fc.kept_flags[0]);
    in.Uint(fc.kept_flags[1]);
    in.Dbl(panel.gamma_m[0]);
    in.Dbl(panel.gamma_m[5]);
    in.End_Row();
    panel.gamma_m[0] = panel.gamma_m[1] = panel.gamma_m[2] = panel.gamma_m[3] = 1.3;
    panel.gamma_m[4] = 1.0;
    if (v > 5) {
        in.Begin_Row();
        in.Dbl(sv.vertical_joints[0]);
        in.Dbl(sv.vertical_joints[1]);
        in.Dbl(sv.horizontal_joints[0]);
        in.Dbl(sv.horizontal_joints[1]);
        in.End_Row();
    }
}

// Row 8, values kept for the file's sake.
void Read_Kept_Values(Panel_Record& panel, Scanner& in) {
    in.Begin_Row();
    for (double& x : panel.kept_values) in.Dbl(x);
    in.End_Row();
}

// Rows 9 to 11: the table counts (from version 6; 2 groups of 2 records
// before), the design table and the serviceability table (from version 12;
// before, a table of rows that carry nothing). *groups and *records receive
// the counts read (0 after a damaged count row); false when a count is
// above its limit, which stops the reading.
bool Read_Combination_Tables(Panel_Record& panel, Scanner& in, int v, int* groups, int* records) {
    int pairs = PANEL_VALUE_PAIRS;
    *groups = 2;
    *records = 2;
    if (v > 5) {
        in.Begin_Row();
        const int counts_line = in.row_line;
        int read[3] = {0, 0, 0};
        for (int& x : read) in.Read_Int(x);
        in.End_Row();
        *groups = in.failed ? 0 : read[0];
        *records = in.failed ? 0 : read[1];
        pairs = in.failed ? 0 : read[2];
        if (*groups > PANEL_GROUPS || *records > PANEL_GROUP_RECORDS || pairs > PANEL_VALUE_PAIRS) {
            if (!in.damage_line) in.damage_line = counts_line;
            Tell_Bad_Tables();
            return false;
        }
    }
    if (*groups > 0) {
        Read_Table(in, panel.design_table, *groups, *records, pairs);
        if (v > 11) {
            Read_Table(in, panel.service_table, *groups, *records, pairs);
        } else {
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                in.Begin_Row();
                in.Skip(5 + 2 * PANEL_VALUE_PAIRS);
                in.End_Row();
            }
        }
    }
    return true;
}

// Row 12, the print flags and options and the sizes of the drawings.
void Read_Print_Rows(Panel_Record& panel, Scanner& in) {
    Print_Settings& ps = panel.print_settings;
    in.Begin_Row();
    in.Int(ps.kept_print_flags[0]);
    in.Int(ps.kept_print_flags[1]);
    in.Int(ps.print_options);
    in.End_Row();
    in.Begin_Row();
    for (double* x : {&ps.elevation_width, &ps.elevation_height, &ps.section_width, &ps.section_height,
                      &ps.cross_width, &ps.cross_height})
        in.Dbl(*x);
    in.End_Row();
}

// Files before version 20 end their first part here: the old fastener
// codes converted, the annex mode off, the second sheathing's method and
// flags those of the first, and e_right of the design records read given
// e_left.
void Convert_Rows_Before_20(Panel_Record& panel, int groups, int records) {
    Panel_Header& h = panel.header;
    Sheathing_Ints& si = panel.sheathing_ints;
    Convert_Old_Fastener_Code(panel, 0);
    Convert_Old_Fastener_Code(panel, 1);
    h.annex_mode = 0;
    si.verification_method[1] = si.verification_method[0];
    si.raise_capacity_a[1] = si.raise_capacity_a[0];
    si.raise_capacity_b[1] = si.raise_capacity_b[0];
    for (int g = 0; g < groups; ++g)
        for (int r = 0; r < records; ++r) {
            Combination_Record& rec = panel.design_table.groups[g].records[r];
            rec.e_right = rec.e_left;
        }
}

// Rows 13 to 17 of files from version 20: fastener details (13), catalogue
// fasteners and washers (14), spacing and timber options (15), the remarks
// (16, from version 28) and the annex key (17).
void Read_Fastener_Detail_Rows(Panel_Record& panel, Scanner& in, int v) {
    Panel_Header& h = panel.header;
    Sheathing_Ints& si = panel.sheathing_ints;
    Sheathing_Values& sv = panel.sheathing_values;
    // Row 13.
    in.Begin_Row();
    in.Dbl(sv.fastener_d1[0]);
    in.Dbl(sv.fastener_d1[1]);
    in.Dbl(sv.staple_crown_angle[0]);
    in.Dbl(sv.staple_crown_angle[1]);
    in.Flag(si.saturated_timber[0]);
    in.Flag(si.saturated_timber[1]);
    in.Dbl(sv.washer_diameter[0]);
    in.Dbl(sv.washer_diameter[1]);
    in.Flag(si.predrilled_small[0]);
    in.Flag(si.predrilled_small[1]);
    in.End_Row();
    // Row 14.
    in.Begin_Row();
    for (int s = 0; s < 2; ++s) {
        in.Int_In(h.fastener_product[s], 0, MAX_CATALOGUE_INDEX);
        in.Int_In(h.fastener_size[s], 0, MAX_CATALOGUE_INDEX);
        in.Flag(h.free_fastener_params[s]);
        in.Flag(h.with_washer[s]);
        in.Flag(h.washer_auto[s]);
        in.Int_In(h.capacity_class[s], 0, 2);
        in.Int_In(h.letter_class[s], 0, 5);
    }
    in.End_Row();
    // Row 15.
    in.Begin_Row();
    in.Flag(h.standard_spacing);
    in.Flag(h.spruce_fir_pine);
    in.Flag(h.douglas_fir);
    in.Int_In(h.washer_kind[0], 0, 2);
    in.Int_In(h.washer_kind[1], 0, 2);
    in.End_Row();
    // Rows 16 and 17.
    if (v > 27) Read_Remarks(panel, in);
    Read_Annex_Key(in);
}

// Row 18, a line for each of its parts: the annex mode, then by version
// the vertical loads via the ribs (21), resin coating and tensile strength
// (22), braced chords (23; before, braced) and stainless steel (25).
void Read_Option_Rows(Panel_Record& panel, Scanner& in, int v) {
    Panel_Header& h = panel.header;
    Sheathing_Values& sv = panel.sheathing_values;
    Fastener_Codes& fc = panel.fastener_codes;
    in.Begin_Row();
    in.Flag(h.annex_mode);
    in.End_Row();
    if (v > 20) {
        in.Begin_Row();
        in.Flag(h.vertical_loads_via_ribs);
        in.End_Row();
    }
    if (v > 21) {
        in.Begin_Row();
        in.Flag(fc.resin_coated[0]);
        in.Flag(fc.resin_coated[1]);
        in.Dbl(sv.fastener_tensile_strength[0]);
        in.Dbl(sv.fastener_tensile_strength[1]);
        in.End_Row();
    }
    if (v > 22) {
        in.Begin_Row();
        in.Flag(h.chords_braced);
        in.End_Row();
    } else {
        h.chords_braced = 1;
    }
    if (v > 24) {
        in.Begin_Row();
        in.Flag(fc.stainless_steel[0]);
        in.Flag(fc.stainless_steel[1]);
        in.End_Row();
    }
}

// The material codes of files before version 24 upgraded; then every
// material code and fastener kind that nothing knows takes its default.
void Settle_Material_Codes(Panel_Record& panel, Scanner& in, int v, const Panel_Record& defaults) {
    Panel_Header& h = panel.header;
    Sheathing_Ints& si = panel.sheathing_ints;
    if (v <= 23) {
        Mat_Upgrade_Type_Index(&h.rib_material);
        Mat_Upgrade_Type_Index(&h.chord_material);
        Mat_Upgrade_Type_Index(&si.sheathing_material[0]);
        Mat_Upgrade_Type_Index(&si.sheathing_material[1]);
    }
    Refuse_Unknown_Codes(panel, in, defaults);
}

// Row 19 of files from version 26: the two free materials (the embedding
// coefficients from version 27; before, no embedding formula).
void Read_Free_Materials(Panel_Record& panel, Scanner& in, int v) {
    for (Free_Material_Record& m : panel.free_materials) {
        in.Begin_Row();
        in.Int_In(m.material_kind, 0, 8);
        in.Dbl(m.density);
        in.End_Row();
        in.Begin_Row();
        in.Text(m.name);
        in.End_Row();
        for (int j = 0; j < 4; ++j) {
            in.Begin_Row();
            for (double* x : {&m.e_mean[j], &m.g_mean[j], &m.f_m_k[j], &m.f_t_k[j], &m.f_c_k[j], &m.f_v_k[j]})
                in.Dbl(*x);
            in.End_Row();
        }
        for (auto& row : m.k_mod) {
            in.Begin_Row();
            for (double& x : row) in.Dbl(x);
            in.End_Row();
        }
        in.Begin_Row();
        for (double& x : m.k_def) in.Dbl(x);
        in.End_Row();
        in.Begin_Row();
        in.Dbl(m.gamma_m);
        in.End_Row();
        if (v > 26) {
            in.Begin_Row();
            for (double& x : m.embedding_coeffs) in.Dbl(x);
            in.Flag(m.embedding_formula);
            in.End_Row();
        } else {
            m.embedding_formula = 0;
        }
    }
}

// Row 20 (from version 29): orientations, input mode, self weight, snow
// and imposed-load options; before, direct input without snow above
// 1000 m. Files up to version 56 get the imposed load's automatic duration
// class 2.
void Read_Input_Mode_Row(Panel_Record& panel, Scanner& in, int v) {
    Panel_Header& h = panel.header;
    Fastener_Codes& fc = panel.fastener_codes;
    if (v > 28) {
        in.Begin_Row();
        in.Flag(h.rib_orientation);
        in.Flag(h.chord_orientation);
        in.Flag(panel.input_mode);
        in.Flag(panel.self_weight_auto);
        in.Flag(fc.snow_above_1000m);
        in.Uint_In(fc.imposed_duration_class, 5);
        in.Flag(fc.imposed_duration_auto);
        in.Skip(3);
        in.End_Row();
    } else {
        panel.input_mode = 0;
        fc.snow_above_1000m = 0;
    }
    if (v <= 56) {
        fc.imposed_duration_auto = 1;
        fc.imposed_duration_class = 2;
    }
}

// Rows 21 to 24 of files from version 50: chords alike and bearing, the
// materials, orientations, grades of the inner ribs and the bottom chord,
// and the inner ribs' width.
void Read_Member_Rows(Panel_Record& panel, Scanner& in) {
    Panel_Header& h = panel.header;
    in.Begin_Row();
    in.Flag(h.chords_alike);
    in.Flag(h.rib_orientation);
    in.Flag(h.half_bearing);
    in.Skip(7);
    in.End_Row();
    in.Begin_Row();
    Material_Code(in, h.inner_rib_material);
    Material_Code(in, h.bottom_chord_material);
    in.Flag(h.inner_rib_orientation);
    in.Flag(h.bottom_chord_orientation);
    in.Skip(6);
    in.End_Row();
    in.Begin_Row();
    in.Int_In(h.inner_rib_grade, MIN_GRADE, MAX_GRADE);
    in.Int_In(h.bottom_chord_grade, MIN_GRADE, MAX_GRADE);
    in.Skip(8);
    in.End_Row();
    in.Begin_Row();
    in.Dbl(h.inner_rib_width);
    in.End_Row();
}

// Row 25 of files from version 51: the six load cases, three rows each.
void Read_Load_Case_Rows(Panel_Record& panel, Scanner& in) {
    for (Load_Case_Record& lc : panel.load_cases) {
        in.Begin_Row();
        in.Text(lc.remark);
        in.End_Row();
        in.Begin_Row();
        in.Flag(lc.active);
        in.Int_In(lc.type_index, 0, 6);
        in.Int_In(lc.number, 1, 7);
        in.Skip(6);
        in.End_Row();
        in.Begin_Row();
        for (double* x : {&lc.e_left, &lc.e_right, &lc.f_c_right, &lc.f_c_inner, &lc.f_v, &lc.kept_value})
            in.Dbl(*x);
        in.Skip(6);
        in.End_Row();
    }
}

// Row 26 of files from version 55, the catalogue headers, and the
// renumbered full-thread countersunk screws of the second catalogue
// edition.
void Read_Catalogue_Headers(Panel_Record& panel, Scanner& in) {
    Panel_Header& h = panel.header;
    Fastener_Codes& fc = panel.fastener_codes;
    in.Begin_Row();
    for (int& x : panel.catalogue_headers) in.Int(x);
    in.End_Row();
    const VmKat_Pin_Table* table = VmKat_Get_Pin_Table(FULL_THREAD_COUNTERSUNK);
    if (panel.catalogue_headers[7] == 1 && table && table->edition == 2) {
        for (int s = 0; s < 2; ++s) {
            if (fc.fastener_kind[s] == FULL_THREAD_COUNTERSUNK) {
                h.fastener_product[s] += 1;
            } else if (fc.fastener_kind[s] == FULL_THREAD_CYLINDER && h.fastener_product[s] == 1) {
                h.fastener_size[s] += 2;
            }
        }
    }
}

// Row 27 of files from version 56: the edge-field print option.
void Read_Edge_Field_Row(Panel_Record& panel, Scanner& in) {
    panel.print_settings.edge_field_line_load_only = 0;
    in.Begin_Row();
    in.Flag(panel.print_settings.edge_field_line_load_only);
    in.Skip(10);
    in.End_Row();
}

// Reads rows 2 to 27 of a file of version v, section by section; false when
// the table counts stopped the reading. Codes outside their ranges take
// those of defaults.
bool Read_Rows(Panel_Record& panel, Scanner& in, int v, const Panel_Record& defaults) {
    Read_Frame_Rows(panel, in, v);
    Read_Sheathing_Rows(panel, in, v);
    Read_Service_Rows(panel, in, v);
    Read_Kept_Values(panel, in);
    int groups = 0, records = 0;
    if (!Read_Combination_Tables(panel, in, v, &groups, &records)) return false;
    Read_Print_Rows(panel, in);
    if (v <= 19)
        Convert_Rows_Before_20(panel, groups, records);
    else
        Read_Fastener_Detail_Rows(panel, in, v);
    Read_Option_Rows(panel, in, v);
    Settle_Material_Codes(panel, in, v, defaults);
    if (v > 25) Read_Free_Materials(panel, in, v);
    Read_Input_Mode_Row(panel, in, v);
    if (v > 49) Read_Member_Rows(panel, in);
    if (v > 50) Read_Load_Case_Rows(panel, in);
    if (v > 54) Read_Catalogue_Headers(panel, in);
    if (v > 55) Read_Edge_Field_Row(panel, in);
    // Nothing may follow the last row of a version this reader knows; a
    // newer version may have rows of its own behind.
    if (v <= PROJECT_FILE_VERSION && !in.failed) {
        in.Skip_Space();
        if (in.pos < in.length) in.Mark_Damage(in.Line_At(in.pos));
    }
    return true;
}

}  // namespace

int Write_Data_File(Panel_Run_State& run, int confirm) {
    Panel_Run_Check_Writer(run, "die Projektdatei");
    if (!Save_Lock_Allowed(run)) return 1;
    if (!Save_Over_Damaged_Allowed(run)) return 1;
    int result;
    {
        C_Numeric_Scope c_numeric;
        const std::string before = Rows_Before_Key(run.panel());
        const std::string after = Rows_After_Key(run.panel());
        result = Save_Atomically(run.identity.project_file_path, before, after);
    }
    if (result != ATOMIC_DONE) {
        run.project_file.save_failed = 1;
        Show_Save_Failure(run, result, Atomic_Last_Error());
        return 1;
    }
    Note_Project_Seen(run);
    run.project_file.save_failed = 0;
    // The file names the annex in force now.
    NAD_Forget_Project_Missing_Annex();
    run.project_file.damaged = 0;
    run.project_file.damaged_line = 0;
    run.project_file.read_stopped = 0;
    run.project_file.resumed_line = 0;
    run.project_file.empty = 0;
    run.project_file.damaged_original.clear();
    run.project_file.damaged_original_known = false;
    if (confirm) {
        Init_Message();
        Fill_Message("Der aktuelle Datenzustand wurde gesichert.");
        Draw_Message();
    }
    return 0;
}

bool Project_File_Text_Complete(const std::string& text) {
    // The version row: a number alone.
    std::size_t at = text.find_first_not_of(' ');
    const std::size_t digits = at == std::string::npos ? at : text.find_first_not_of("0123456789", at);
    if (digits == std::string::npos || digits == at) return false;
    if (text.find_first_not_of(' ', digits) != text.find('\n')) return false;
    // The closing row: a number and the tail.
    const std::size_t tail = std::strlen(CLOSING_ROW_TAIL);
    if (text.size() < tail || text.compare(text.size() - tail, tail, CLOSING_ROW_TAIL) != 0) return false;
    const std::size_t row = text.rfind('\n', text.size() - tail);
    if (row == std::string::npos) return false;
    const std::string number = text.substr(row + 1, text.size() - tail - row - 1);
    return number.size() >= 2 && number[0] == ' ' &&
           number.find_first_not_of("0123456789", 1) == std::string::npos;
}

std::string Project_File_Text(const Panel_Record& panel) {
    C_Numeric_Scope c_numeric;
    std::string text = Rows_Before_Key(panel);
    char* key = nullptr;
    std::size_t size = 0;
    if (FILE* memory = open_memstream(&key, &size)) {
        NAD_Write_Project_Key(memory);
        std::fclose(memory);
        if (key) text.append(key, size);
    }
    std::free(key);
    return text + Rows_After_Key(panel);
}

void Round_As_Saved(Panel_Record& panel) {
    C_Numeric_Scope c_numeric;
    Round_Values_As_Written(panel);
}

void Read_Data_File(Panel_Run_State& run) {
    Panel_Run_Check_Writer(run, "das Panel und die Projektdatei");
    // Defaults, and the load cases with their factors of the persistent and
    // transient situation; the file then sets what it holds.
    Set_Panel_Defaults(run.panel());
    Set_Design_Situations(run.panel(), 1, 1, static_cast<int>(run.panel().fastener_codes.imposed_duration_auto),
                          static_cast<int>(run.panel().fastener_codes.imposed_duration_class));
    run.project_file.version = 0;
    run.project_file.damaged = 0;
    run.project_file.damaged_line = 0;
    run.project_file.lines = 0;
    run.project_file.read_stopped = 0;
    run.project_file.resumed_line = 0;
    run.project_file.empty = 0;
    run.project_file.refused_field[0] = '\0';
    run.project_file.damaged_original.clear();
    run.project_file.damaged_original_known = false;

    Note_Project_Seen(run);
    // A regular file of bounded size only: a FIFO, a device or a directory
    // under the name is a failed read, never a wait. A missing file is a
    // new project.
    bool missing = true;
    run.project_file.open_fault.clear();
    FILE* file = run.identity.project_file_path[0] ? Text_Open_Regular(run.identity.project_file_path, &run.project_file.open_fault, &missing) : nullptr;
    if (!file && missing) {
        run.project_file.open_fault.clear();
        Apply_Derived_Values(run.panel());
        return;
    }
    std::string text, raw;
    const bool loaded = file && Load_Text(file, run.identity.project_file_path, text, raw, &run.project_file.open_fault);
    if (file) std::fclose(file);
    // The original, for the first save should the read be damaged.
    run.project_file.damaged_original = std::move(raw);
    run.project_file.damaged_original_known = loaded;

    // Lines of the file: a last line without its line end counts.
    run.project_file.lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (!text.empty() && text.back() != '\n') ++run.project_file.lines;
    Scanner in{text.c_str(), text.size()};
    in.Skip_Space();
    if (loaded && in.pos >= in.length) {  // an empty file is a new panel
        run.project_file.empty = 1;
        Tell_Empty(run);
        run.project_file.damaged_original.clear();
        Apply_Derived_Values(run.panel());
        return;
    }
    int version = 0;
    in.Begin_Row();
    if (loaded) {
        in.Read_Int(version);
        in.End_Row();
    }
    if (!loaded || in.failed) {
        run.project_file.damaged = 1;
        run.project_file.read_stopped = 1;
        run.project_file.damaged_line = in.damage_line;
        Tell_Damaged(run);
        Apply_Derived_Values(run.panel());
        return;
    }
    run.project_file.version = version;
    // The defaults that refused codes and values take back.
    Panel_Record& defaults = Inputs_Copy(SCRATCH_DEFAULTS, run.panel());
    defaults.remarks = nullptr;
    bool complete;
    {
        C_Numeric_Scope c_numeric;
        complete = Read_Rows(run.panel(), in, version, defaults);
    }
    if (complete) {
        Refresh_Annex_EC5(run.panel());
        run.panel().header.annex_mode = 1;
        run.panel().header.vertical_loads_via_ribs = 1;
    }
    // Values the checks refuse take their defaults back; the damage begins
    // at the first line that held one of them.
    const Panel_Record& before_check = Inputs_Copy(SCRATCH_BEFORE_CHECK, run.panel());
    if (Panel_Refuse_Implausible(run.panel(), defaults, run.project_file.refused_field, sizeof run.project_file.refused_field) > 0)
        in.Mark_Damage(in.First_Changed_Line(&run.panel(), &before_check, &run.panel()));
    if (in.damaged || !complete) {
        run.project_file.damaged = 1;
        run.project_file.damaged_line = in.damage_line;
        // A run of reading stopped by a garbled or cut row leaves the rows
        // up to the annex key unread, as the table counts stop the rest.
        run.project_file.read_stopped = !complete || in.stopped;
        run.project_file.resumed_line = complete && in.resumed_line > in.damage_line ? in.resumed_line : 0;
    }
    if (in.damaged) Tell_Damaged(run);
    if (!run.project_file.damaged) run.project_file.damaged_original.clear();
    Apply_Derived_Values(run.panel());
}

void Convert_Old_Fastener_Code(Panel_Record& panel, int sheathing) {
    if (sheathing < 0 || sheathing > 1) return;
    const int s = sheathing;
    panel.header.free_fastener_params[s] = 1;
    unsigned int& kind = panel.fastener_codes.fastener_kind[s];
    switch (kind) {
        case 0:
        case 1:
            break;
        case 3:
            kind = 16;
            break;
        case 4:
            kind = 17;
            break;
        case 5:
            kind = 18;
            break;
        case 6:
        case 7:
            kind = 20;
            break;
        case 8:
            kind = 23;
            break;
        case 9:
        case 10:
        case 11:
            kind = 24;
            break;
        default: {  // 2, and every code above 11 taken unsigned
            panel.sheathing_values.fastener_diameter[s] = 4.0;
            const unsigned int length_class = panel.fastener_codes.legacy_length_class[s];
            if (length_class <= 2) panel.sheathing_values.fastener_length[s] = 40.0 + 10.0 * length_class;
            break;
        }
    }
}

int Refresh_Annex_EC5(Panel_Record& panel) {
    Vm_Annex_EC5 = NAD_Get_EC5();
    const int duration_class = Wind_Duration_Class();
    panel.load_cases[WIND].duration_class = duration_class;
    return duration_class;
}

const char* Project_File_Damage_Notice(const Panel_Run_State& run) {
    static char text[200];
    const int from = run.project_file.damaged_line;
    if (from <= 0) return PROJECT_FILE_DAMAGED_NOTICE;
    if (from > run.project_file.lines) {
        std::snprintf(text, sizeof text, "%s: die Datei endet nach Zeile %d, alle weiteren Werte sind Vorgabewerte",
                      "Projektdatei beschädigt gelesen"_cp, run.project_file.lines);
    } else if (run.project_file.read_stopped && run.project_file.resumed_line > from) {
        const int unread = run.project_file.resumed_line - from;
        std::snprintf(text, sizeof text, "%s: Zeile %d bis %d nicht gelesen (%d %s), diese Werte sind Vorgabewerte",
                      "Projektdatei beschädigt gelesen"_cp, from, run.project_file.resumed_line - 1, unread,
                      unread == 1 ? "Zeile" : "Zeilen");
    } else if (run.project_file.read_stopped) {
        const int lines = std::max(run.project_file.lines, from);
        const int unread = lines - from + 1;
        std::snprintf(text, sizeof text, "%s: ab Zeile %d von %d nicht gelesen (%d %s), diese Werte sind Vorgabewerte",
                      "Projektdatei beschädigt gelesen"_cp, from, lines, unread, unread == 1 ? "Zeile" : "Zeilen");
    } else {
        std::snprintf(text, sizeof text, "%s: einzelne Werte ab Zeile %d verworfen, sie sind Vorgabewerte",
                      "Projektdatei beschädigt gelesen"_cp, from);
    }
    return text;
}
