// Application rules: the scan of the rule files, the selection of the
// running program's entry and the questions of the editors and tables.
#include "annex/nad_apprules.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_util.h"
#include "platform/curob.h"
#include "platform/rwbenv.h"
#include "platform/rwbfiles.h"
#include "support/rwblib/rwbparam.h"
#include "support/textread.h"
#include "support/txtkey.h"

namespace {

constexpr const char* DEFAULT_SERVICE = "Bauteil";

std::vector<NAD_App_Rule> Rules;
NAD_Rule_Selection_Record Selection;

// Looks from the start of the file for a line that begins with the keyword
// and leaves the file right behind the keyword. false when none.
bool Find_Keyword(FILE* file, const char* keyword) {
    std::rewind(file);
    const std::size_t length = std::strlen(keyword);
    Text_Reader r;
    r.file = file;
    r.line_max = length;
    r.long_line = TEXT_LONG_CUT;
    for (long start = std::ftell(file); Text_Read_Line(r) == 1; start = std::ftell(file)) {
        if (r.line == keyword)
            return start >= 0 && std::fseek(file, start + static_cast<long>(length), SEEK_SET) == 0;
    }
    return false;
}

// The «»-string that follows, at most NAD_APP_TEXT_LENGTH characters; ""
// when there is none.
std::string Read_Text(FILE* file) {
    char buffer[PARAM_GUILLEMET_BUFFER];
    if (Param_Read_Guillemets(file, buffer) <= 0) return std::string();
    return std::string(buffer, strnlen(buffer, NAD_APP_TEXT_LENGTH));
}

// The next blank-separated word, at most NAD_RULE_STRING_LENGTH characters
// kept; "" at the end of the file.
std::string Read_Word(FILE* file) {
    std::string word;
    Text_Scan_Word(file, &word, NAD_RULE_STRING_LENGTH, TEXT_SPACE_C, false, nullptr);
    return word;
}

// Capital letters of a code page 437 text, the letters with diacritics
// included.
std::string To_Capitals(std::string text) {
    for (char& ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        else if (c == 0x84) c = 0x8E;  // ä
        else if (c == 0x94) c = 0x99;  // ö
        else if (c == 0x81) c = 0x9A;  // ü
        else if (c == 0x82) c = 0x90;  // é
        else if (c == 0x86) c = 0x8F;  // å
        else if (c == 0x87) c = 0x80;  // ç
        else if (c == 0x91) c = 0x92;  // æ
        else if (c == 0xA4) c = 0xA5;  // ñ
        ch = static_cast<char>(c);
    }
    return text;
}

// The application number of a rule file name: up to four characters read as
// an integer from its fourth character. 0 when there is none.
int Number_Of(const char* name) {
    if (std::strlen(name) < 4) return 0;
    int number = 0;
    if (std::sscanf(name + 3, "%4d", &number) != 1) return 0;
    return number;
}

// One rule file of the subdirectory; appended to the table when its
// "#NADS" line is usable.
void Read_Rule_File(const std::string& path, const std::string& directory, int number) {
    FILE* file = NAD_Open_For_Reading(path);
    if (!file) return;
    int nads = 0;
    if (!Txt_Find_Keyword_Line("#NADS", file, &nads) || nads == 0 ||
        static_cast<int>(Rules.size()) >= NAD_MAX_APP_RULES) {
        std::fclose(file);
        return;
    }
    NAD_App_Rule rule;
    if (nads < 0) {
        rule.part_mask = 0;
        for (int part = 0; part < NAD_RULE_PARTS; ++part) {
            std::string word = Read_Word(file);
            if (word.size() > 1 || (!word.empty() && word[0] == '1')) {
                rule.rule_strings[part] = word;
                rule.part_mask |= 1 << part;
            }
        }
        rule.has_rule_strings = 1;
    } else {
        rule.part_mask = nads;
        rule.has_rule_strings = 0;
    }
    std::string name;
    if (Find_Keyword(file, "#NAME")) name = Read_Text(file);
    if (name.empty()) name = directory.substr(0, NAD_APP_TEXT_LENGTH);
    std::string service;
    if (Find_Keyword(file, "#SERVICE")) service = Read_Text(file);
    // "#GROUP": the text on the line after it replaces the service.
    if (Txt_Find_Keyword_Line("#GROUP", file, nullptr)) {
        std::string group = Read_Text(file);
        if (!group.empty()) service = group;
    }
    if (service.empty()) service = DEFAULT_SERVICE;
    rule.display_name = To_Capitals(name);
    rule.service = service;
    rule.application_number = number;
    Rules.push_back(std::move(rule));
    std::fclose(file);
}

void Scan_Directory(const std::string& root, const std::string& directory) {
    const std::string folder = root + RWB_PATH_SEP + directory;
    DOS_Find_Record search;
    if (DOSFindFirstFile(&search, (folder + RWB_PATH_SEP + "APP*.DEF").c_str()) != 0) return;
    std::vector<std::string> names;
    do {
        if (search.Name) names.emplace_back(search.Name);
    } while (DOSFindNext(&search) == 0);
    DOSFindClose(&search);
    for (const std::string& name : names) {
        int number = Number_Of(name.c_str());
        if (number > 0) Read_Rule_File(folder + RWB_PATH_SEP + name, directory, number);
    }
}

// The running program's entry, or every rule shown.
void Select_Entry() {
    int number = CurOb_Application_Number();
    if (number != 0) {
        for (std::size_t i = 0; i < Rules.size(); ++i) {
            if (Rules[i].application_number != number) continue;
            Selection.optimised = 1;
            Selection.entry_index = static_cast<int>(i);
            Selection.application_number = number;
            Selection.part_mask = Rules[i].part_mask;
            Selection.show_all = 0;
            return;
        }
    }
    Selection.optimised = 0;
    Selection.entry_index = 0;
    Selection.application_number = 0;
    Selection.part_mask = NAD_ALL_PARTS_MASK;
    Selection.show_all = 1;
}

const NAD_App_Rule* Entry_In_Force() {
    if (!Selection.optimised) return nullptr;
    if (Selection.entry_index < 0 || Selection.entry_index >= static_cast<int>(Rules.size())) return nullptr;
    return &Rules[static_cast<std::size_t>(Selection.entry_index)];
}

}  // namespace

void NAD_Scan_Application_Rules() {
    if (Selection.scanned) return;
    const char* exec = RWBGetEnv("EXEC");
    if (!exec || !*exec) return;
    std::string root = exec;
    while (root.size() > 1 && Is_Path_Sep(root.back())) root.pop_back();

    // The directory list is taken whole before the files are read.
    std::vector<std::string> directories;
    DOS_Find_Record search;
    if (DOSFindFirstDirectory(&search, (root + RWB_PATH_SEP + "*.*").c_str()) == 0) {
        do {
            if (search.Name) directories.emplace_back(search.Name);
        } while (DOSFindNext(&search) == 0);
        DOSFindClose(&search);
    }
    for (const std::string& directory : directories) Scan_Directory(root, directory);

    Selection.application_number = -1;
    Select_Entry();
    // Done once EXEC was there, with or without rule files: the getters
    // run this at every call and must not search directories each time.
    Selection.scanned = 1;
}

int NAD_Get_Application_Number() {
    if (Selection.application_number >= 0) return Selection.application_number;
    Select_Entry();
    return Selection.application_number;
}

int NAD_Rule_Row_Visible(int part, int row) {
    const NAD_App_Rule* rule = Entry_In_Force();
    if (!rule || part < 0 || part >= NAD_RULE_PARTS) return 1;
    const std::string& rules = rule->rule_strings[part];
    if (rules.empty()) return 1;
    return row >= 0 && row < static_cast<int>(rules.size()) && rules[static_cast<std::size_t>(row)] != '0' ? 1 : 0;
}

int NAD_Rules_Apply() {
    if (!Selection.optimised) return 1;
    const NAD_App_Rule* rule = Entry_In_Force();
    return rule ? rule->has_rule_strings : 1;
}

int NAD_Get_App_Rule_Count() { return static_cast<int>(Rules.size()); }

const NAD_App_Rule* NAD_Get_App_Rule(int index) {
    if (index < 0 || index >= static_cast<int>(Rules.size())) return nullptr;
    return &Rules[static_cast<std::size_t>(index)];
}

NAD_Rule_Selection_Record* NAD_Get_Rule_Selection() { return &Selection; }
