// The event commands the program's manual page lists (WT_EVENT_SCRIPT in
// packaging/wandtafel.1.in) are the commands the script reader knows, and
// every form the page gives is read as a command.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script.h"
#include "screen_fixture.h"

namespace {

// The forms of the page's command list, font changes removed, e.g.
// "click x y [left|right]".
std::vector<std::string> Manual_Forms() {
    std::ifstream in(WT_SOURCE_DIR "/packaging/wandtafel.1.in");
    std::vector<std::string> forms;
    bool inside = false;
    const std::regex item("^\\.IP \"(.*)\"( [0-9]+)?$");
    const std::regex font("\\\\f[BIPR]");
    for (std::string line; std::getline(in, line);) {
        if (line == ".B WT_EVENT_SCRIPT") inside = true;
        else if (inside && (line.rfind(".SH", 0) == 0 || line == ".RE")) break;
        std::smatch m;
        if (inside && std::regex_match(line, m, item)) forms.push_back(std::regex_replace(m[1].str(), font, ""));
    }
    return forms;
}

// The lines a form stands for: each choice of "a|b|c", an optional
// "[...]" left out and given, each placeholder an example value. Adds
// the placeholders it has no value for to *unknown.
std::vector<std::string> Instances(const std::string& form, std::set<std::string>* unknown) {
    static const std::vector<std::pair<std::string, std::string>> values = {
        {"x", "120"}, {"y", "80"}, {"n", "-2"}, {"ms", "0"}, {"name", "Enter"}, {"text", "Wand 1"},
        {"datei.png", "/tmp/bild.png"}};
    std::vector<std::string> lines = {""};
    std::istringstream words(form);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::vector<std::string> group = {tokens[i]};
        bool optional = false;
        if (tokens[i].front() == '[') {
            optional = true;
            group.clear();
            for (std::string t = tokens[i];; t = tokens[++i]) {
                group.push_back(t);
                if (t.back() == ']' || i + 1 == tokens.size()) break;
            }
            group.front().erase(0, 1);
            group.back().pop_back();
        }
        // Every choice of each word of the group.
        std::vector<std::string> texts = {""};
        for (const std::string& word : group) {
            std::vector<std::string> next;
            std::istringstream choices(word);
            for (std::string choice; std::getline(choices, choice, '|');) {
                std::string value = choice;
                for (const auto& [name, example] : values)
                    if (choice == name) value = example;
                if (i > 0 && value == choice && !std::regex_match(choice, std::regex("[a-z]+"))) unknown->insert(choice);
                for (const std::string& t : texts) next.push_back(t + " " + value);
            }
            texts = next;
        }
        std::vector<std::string> next;
        for (const std::string& line : lines) {
            if (optional) next.push_back(line);
            for (const std::string& t : texts) next.push_back(line + t);
        }
        lines = next;
    }
    for (std::string& line : lines) line.erase(0, 1);
    return lines;
}

class ScriptManualTest : public Screen {};

TEST_F(ScriptManualTest, ThePageListsExactlyTheCommandsTheReaderKnows) {
    std::set<std::string> page;
    for (const std::string& form : Manual_Forms()) page.insert(form.substr(0, form.find(' ')));
    const std::set<std::string> reader(Script_Commands().begin(), Script_Commands().end());
    EXPECT_EQ(page, reader);
    // The window's close box and the end of a script are among them.
    EXPECT_TRUE(page.count("close") && page.count("end"));
}

TEST_F(ScriptManualTest, EveryFormThePageGivesIsReadAsACommand) {
    const std::vector<std::string> forms = Manual_Forms();
    ASSERT_GE(forms.size(), 12u);
    std::set<std::string> unknown;
    for (const std::string& form : forms) {
        for (const std::string& line : Instances(form, &unknown)) {
            EXPECT_EQ(Wt_Load_Event_Script_Text(line + "\n", "manual"), 0) << form << ": " << line;
        }
    }
    EXPECT_TRUE(unknown.empty()) << "no example for " << *unknown.begin();
    // A word the page does not give is refused, so the check above means
    // something.
    EXPECT_NE(Wt_Load_Event_Script_Text("hover 1 2\n", "manual"), 0);
    Wt_Load_Event_Script_Text("", "manual");
}

}  // namespace
