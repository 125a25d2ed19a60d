// Names of the view norms, captions of the action page's kind and category
// buttons, and the type texts of actions under each view norm.
#include "nachweise/actions/einw_texts.h"

#include <cstring>

#include "nachweise/actions/einw_model.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

static Einw_Caption_State Einw_Captions;

char (&Einw_Kind_Captions)[EINW_KIND_COUNT][EINW_CAPTION_SIZE] = Einw_Captions.kind_captions;
char (&Einw_Category_Captions)[EINW_CATEGORY_COUNT][EINW_CAPTION_SIZE] = Einw_Captions.category_captions;
int (&Einw_Kind_Buttons)[EINW_KIND_COUNT] = Einw_Captions.kind_buttons;
int (&Einw_Category_Buttons)[EINW_CATEGORY_COUNT] = Einw_Captions.category_buttons;

void Einw_Forget_Captions() { Einw_Captions = Einw_Caption_State{}; }

namespace {

constexpr int CAPTION_FONT = FONT_STANDARD;

const char* const Norm_Names[EINW_VIEW_NORM_COUNT] = {
    "DIN 1055-100 bzw. Eurocode",
    "Eurocode",
    "DIN 18800",
    "DIN 1045 (1988)",
    "DIN 1052 (1988)",
    "DIN 1072 bzw. Brückenbau"_cp,
};

// Kind captions per view norm; nullptr stands for the blank caption.
const char* const Kind_Captions[EINW_KIND_COUNT][EINW_VIEW_NORM_COUNT] = {
    {"ständige Lasten"_cp, "ständige Lasten"_cp, "ständige Lasten"_cp, "ständige Lasten"_cp,
     "ständige Lasten"_cp, "ständige Lasten"_cp},
    {"veränderliche Lasten"_cp, "veränderliche Lasten"_cp, "veränderliche Lasten"_cp,
     "veränderliche Lasten"_cp, "veränderliche Lasten"_cp, "veränderliche Lasten"_cp},
    {"Flüssigkeitsdruck/Maschinenlasten"_cp, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Zwang", nullptr, nullptr, "Zwang", nullptr, nullptr},
    {"Vorspannung", nullptr, nullptr, nullptr, nullptr, "Vorspannung"},
    {"Sonderlast", "Sonderlast", "Sonderlast", nullptr, nullptr, "Sonderlast"},
    {"Erdbeben", nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Category captions under norms 0 and 1; all blank under the others.
const char* const Category_Captions[EINW_CATEGORY_COUNT][2] = {
    {"Nutzlast: Wohn-, Büroräume"_cp, "- Wohn-, Büroräume"_cp},
    {"Nutzlast: Versammlungs-, Verkaufsräume"_cp, "- Versammlungs-, Verkaufsräume"_cp},
    {"Nutzlast: Lagerräume"_cp, "- Lagerräume"_cp},
    {"Verkehrslast: Fahrzeug bis 30 kN", nullptr},
    {"Verkehrslast: Fahrzeug bis 160 kN", nullptr},
    {"Verkehrslast: Dachlasten", nullptr},
    {"Schneelast", "Schneelasten"},
    {"Windlast", "Windlasten"},
    {"Temperatur", nullptr},
    {"Baugrundsetzung", nullptr},
    {"sonstige Einwirkungen", "sonstige Einwirkungen"},
};

// Type texts of variable actions under norm 0, by category.
const char* const Variable_Texts[EINW_CATEGORY_COUNT] = {
    "veränderliche Nutzlasten in Wohn-, Büroräumen"_cp,
    "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen"_cp,
    "veränderliche Nutzlasten in Lagerräumen"_cp,
    "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN"_cp,
    "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN"_cp,
    "veränderliche Dachlasten"_cp,
    "veränderliche Schneelasten"_cp,
    "veränderliche Windlasten"_cp,
    "veränderliche Temperaturlasten"_cp,
    "veränderliche Baugrundsetzungen"_cp,
    "sonstige veränderliche Einwirkungen"_cp,
};

constexpr const char* UNKNOWN = "????????";
constexpr const char* PERMANENT = "ständige Lasten"_cp;
constexpr const char* VARIABLE = "veränderliche Lasten"_cp;
constexpr const char* ACCIDENTAL = "Sonderlast für außergewöhnliche Bemessungssituation"_cp;
constexpr const char* OTHER_VARIABLE = "sonstige veränderliche Einwirkungen"_cp;

char Type_Text[EINW_CAPTION_SIZE + 30];

// The captions' red and blue, looked up in the palette at their first use.
struct Colour_State {
    bool resolved = false;
    int red = 0;
    int blue = 0;
};
Colour_State Colours;

void Set_Caption(char* buffer, const char* text) {
    const char* t = text ? text : " ";
    std::size_t n = strnlen(t, EINW_CAPTION_SIZE - 1);
    std::memcpy(buffer, t, n);
    buffer[n] = '\0';
}

const char* Norm_0_Text(int kind, int category) {
    switch (kind) {
    case 1:
        return PERMANENT;
    case 2:
        return category >= 1 && category <= EINW_CATEGORY_COUNT ? Variable_Texts[category - 1] : UNKNOWN;
    case 3:
        return "Flüssigkeitsdruck/Maschinenlasten (γ=1.35)"_cp;
    case 4:
        if (category == 9) return "Zwang aus Temperatur";
        if (category == 10) return "Zwang aus Baugrundsetzungen";
        if (category == 11) return "Zwang aus sonstigen Einwirkungen";
        return UNKNOWN;
    case 5:
        return "Vorspannung";
    case 6:
        return ACCIDENTAL;
    case 7:
        return "Erdbebenlast";
    default:
        return UNKNOWN;
    }
}

const char* Norm_1_Text(int kind, int category) {
    if (kind == 1) return PERMANENT;
    if (kind == 6) return ACCIDENTAL;
    if (kind < 2 || kind > 5) return UNKNOWN;
    switch (category) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
        return Variable_Texts[category - 1];
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
        return OTHER_VARIABLE;
    default:
        return UNKNOWN;
    }
}

const char* Type_Text_Of(int norm, int kind, int category) {
    switch (norm) {
    case 0:
        return Norm_0_Text(kind, category);
    case 1:
        return Norm_1_Text(kind, category);
    case 2:
        if (kind == 1) return PERMANENT;
        if (kind >= 2 && kind <= 5) return VARIABLE;
        if (kind == 6) return ACCIDENTAL;
        return UNKNOWN;
    case 3:
        if (kind == 1) return PERMANENT;
        if (kind == 4) return "Zwangslasten";
        if (kind == 2 || kind == 3 || kind == 5 || kind == 6) return VARIABLE;
        return UNKNOWN;
    case 4:
        if (kind == 1) return PERMANENT;
        if (kind >= 2 && kind <= 6) return VARIABLE;
        return UNKNOWN;
    default:
        // Bridges: the folders carry the combination properties; no text.
        return "";
    }
}

}  // namespace

const char* Einw_View_Norm_Name(int view_norm) {
    if (view_norm < 0 || view_norm >= EINW_VIEW_NORM_COUNT) return "?????";
    return Norm_Names[view_norm];
}

void Einw_Set_Action_Type_Texts(int attach) {
    int norm = Einw_Settings.view_norm;
    if (norm < 0 || norm >= EINW_VIEW_NORM_COUNT) return;
    if (!Colours.resolved) {
        Colours.red = Nearest_Color_Index(200, 0, 0);
        Colours.blue = Nearest_Color_Index(0, 0, 200);
        Colours.resolved = true;
    }
    for (int k = 0; k < EINW_KIND_COUNT; ++k) Set_Caption(Einw_Kind_Captions[k], Kind_Captions[k][norm]);
    for (int c = 0; c < EINW_CATEGORY_COUNT; ++c)
        Set_Caption(Einw_Category_Captions[c], norm <= 1 ? Category_Captions[c][norm] : nullptr);
    if (!attach) return;
    // The sheet draws the caption of an inactive button greyed by itself.
    for (int k = 0; k < EINW_KIND_COUNT; ++k) {
        if (!Einw_Kind_Buttons[k]) continue;
        int colour = k == 5 ? Colours.red : k == 6 ? Colours.blue : BLACK_CI;
        Add_Connected_Text_to_Button_of_PS(Einw_Kind_Buttons[k], Einw_Kind_Captions[k], CAPTION_FONT, colour,
                                           -10000);
    }
    for (int c = 0; c < EINW_CATEGORY_COUNT; ++c) {
        if (!Einw_Category_Buttons[c]) continue;
        Add_Connected_Text_to_Button_of_PS(Einw_Category_Buttons[c], Einw_Category_Captions[c], CAPTION_FONT,
                                           BLACK_CI, -10000);
    }
}

const char* Einw_Get_Action_Type_Text(int kind, int category) {
    const char* text = Type_Text_Of(Einw_Settings.view_norm, kind, category);
    std::size_t n = strnlen(text, sizeof Type_Text - 1);
    std::memcpy(Type_Text, text, n);
    Type_Text[n] = '\0';
    return Type_Text;
}

void Einw_Forget_Caption_Colours() { Colours = Colour_State{}; }
