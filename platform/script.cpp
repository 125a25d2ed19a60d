// Headless event scripts: parsing and timed delivery of their input.
#include "platform/script.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "platform/backend.h"
#include "platform/events.h"
#include "platform/regfile.h"

namespace {

using Clock = std::chrono::steady_clock;

enum Kind { MOVE, CLICK, PRESS, RELEASE, KEYS, WHEEL, WAIT, ANSWER, SNAPSHOT, CLOSE, END };

struct Command {
    Kind kind = END;
    bool has_position = false;
    int x = 0, y = 0;
    int button = 1;
    std::vector<int> keys;
    int value = 0;  // wheel steps, milliseconds, answer
    std::string path;
};

std::vector<Command> commands;
std::size_t cursor = 0;
bool wait_started = false;
Clock::time_point wait_end;
std::deque<int> answers;

constexpr int MAX_COORD = 100000;
// Largest script read; a real one is a few hundred lines.
constexpr std::size_t SCRIPT_MAX_BYTES = 1024 * 1024;
constexpr int MAX_WAIT = 3600000;

struct Named_Key {
    const char* name;
    int code;
};
constexpr Named_Key KEY_NAMES[] = {
    {"enter", RWB_KEY_ENTER}, {"return", RWB_KEY_ENTER}, {"esc", RWB_KEY_ESC},
    {"escape", RWB_KEY_ESC}, {"backspace", RWB_KEY_BACKSPACE}, {"tab", RWB_KEY_TAB},
    {"shift+tab", RWB_KEY_SHIFT_TAB}, {"space", ' '}, {"home", RWB_KEY_HOME},
    {"up", RWB_KEY_UP}, {"pgup", RWB_KEY_PGUP}, {"pageup", RWB_KEY_PGUP},
    {"left", RWB_KEY_LEFT}, {"right", RWB_KEY_RIGHT}, {"end", RWB_KEY_END},
    {"down", RWB_KEY_DOWN}, {"pgdn", RWB_KEY_PGDN}, {"pagedown", RWB_KEY_PGDN},
    {"ins", RWB_KEY_INS}, {"insert", RWB_KEY_INS}, {"del", RWB_KEY_DEL},
    {"delete", RWB_KEY_DEL}, {"ctrl+left", RWB_KEY_CTRL_LEFT},
    {"ctrl+right", RWB_KEY_CTRL_RIGHT}, {"ctrl+end", RWB_KEY_CTRL_END},
    {"ctrl+pgdn", RWB_KEY_CTRL_PGDN}, {"ctrl+home", RWB_KEY_CTRL_HOME},
    {"ctrl+pgup", RWB_KEY_CTRL_PGUP}, {"f11", RWB_KEY_F11}, {"f12", RWB_KEY_F12},
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Parse_Int(const std::string& word, int low, int high, int* out) {
    if (word.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

bool Parse_Button(const std::string& word, int* button) {
    std::string w = Lower(word);
    if (w == "left") *button = 1;
    else if (w == "right") *button = 2;
    else return false;
    return true;
}

// "press [X Y] [left|right]" and the same for release and click.
bool Parse_Pointer(const std::vector<std::string>& w, bool need_position, Command* c) {
    std::size_t i = 1;
    if (w.size() >= 3 && Parse_Int(w[1], -MAX_COORD, MAX_COORD, &c->x) &&
        Parse_Int(w[2], -MAX_COORD, MAX_COORD, &c->y)) {
        c->has_position = true;
        i = 3;
    } else if (need_position) {
        return false;
    }
    if (i < w.size()) {
        if (!Parse_Button(w[i], &c->button)) return false;
        ++i;
    }
    return i == w.size();
}

// The commands a script may give; a word not here is no command.
const std::vector<std::string> COMMAND_WORDS = {"move", "click", "press", "release", "key", "type",
                                                "wheel", "wait", "answer", "close", "snapshot", "end"};

bool Parse_Line(const std::string& line, Command* c) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty()) return false;
    const std::string verb = Lower(w[0]);
    if (std::find(COMMAND_WORDS.begin(), COMMAND_WORDS.end(), verb) == COMMAND_WORDS.end()) return false;
    if (verb == "move") {
        c->kind = MOVE;
        return w.size() == 3 && Parse_Int(w[1], -MAX_COORD, MAX_COORD, &c->x) &&
               Parse_Int(w[2], -MAX_COORD, MAX_COORD, &c->y) && (c->has_position = true);
    }
    if (verb == "click" || verb == "press" || verb == "release") {
        c->kind = verb == "click" ? CLICK : (verb == "press" ? PRESS : RELEASE);
        return Parse_Pointer(w, verb == "click", c);
    }
    if (verb == "key") {
        c->kind = KEYS;
        if (w.size() != 2) return false;
        int code = Script_Key_Code(w[1]);
        if (code < 0) return false;
        c->keys.push_back(code);
        return true;
    }
    if (verb == "type") {
        c->kind = KEYS;
        std::size_t at = line.find_first_not_of(" \t");
        at = line.find_first_of(" \t", at);
        std::string text = at == std::string::npos ? "" : line.substr(at + 1);
        for (int key : Wt_Typed_Keys(text)) c->keys.push_back(key);
        return true;
    }
    if (verb == "wheel") {
        c->kind = WHEEL;
        return w.size() == 2 && Parse_Int(w[1], -1000, 1000, &c->value);
    }
    if (verb == "wait") {
        c->kind = WAIT;
        return w.size() == 2 && Parse_Int(w[1], 0, MAX_WAIT, &c->value);
    }
    if (verb == "answer") {
        c->kind = ANSWER;
        if (w.size() != 2) return false;
        std::string a = Lower(w[1]);
        if (a == "yes" || a == "ja") c->value = 1;
        else if (a == "no" || a == "nein") c->value = 0;
        else if (a == "back" || a == "zurück" || a == "zurueck") c->value = 2;
        else return false;
        return true;
    }
    if (verb == "snapshot") {
        // The path is the rest of the line, blanks inside it included; the
        // blanks around it are not part of it.
        c->kind = SNAPSHOT;
        if (w.size() < 2) return false;
        std::size_t at = line.find_first_not_of(" \t");
        at = line.find_first_not_of(" \t", line.find_first_of(" \t", at));
        c->path = line.substr(at, line.find_last_not_of(" \t") + 1 - at);
        return true;
    }
    if (verb == "close") {
        c->kind = CLOSE;
        return w.size() == 1;
    }
    if (verb == "end") {
        c->kind = END;
        return w.size() == 1;
    }
    return false;
}

// Moves the commands up to the next wait into the input queue and the
// answers; stops at the end of the script (and before a close).
void Read_Batch() {
    std::deque<Wt_Input>& q = Wt_Input_Queue();
    while (cursor < commands.size() && commands[cursor].kind != WAIT && commands[cursor].kind != CLOSE) {
        const Command& c = commands[cursor];
        Wt_Input in;
        in.has_position = c.has_position;
        in.x = c.x;
        in.y = c.y;
        in.button = c.button;
        switch (c.kind) {
            case MOVE: in.kind = WT_IN_MOVE; q.push_back(in); break;
            case CLICK:
                in.kind = WT_IN_PRESS;
                q.push_back(in);
                in.kind = WT_IN_RELEASE;
                q.push_back(in);
                break;
            case PRESS: in.kind = WT_IN_PRESS; q.push_back(in); break;
            case RELEASE: in.kind = WT_IN_RELEASE; q.push_back(in); break;
            case KEYS:
                for (int k : c.keys) {
                    Wt_Input key;
                    key.kind = WT_IN_KEY;
                    key.key = k;
                    q.push_back(key);
                }
                break;
            case WHEEL: in.kind = WT_IN_WHEEL; in.wheel = c.value; q.push_back(in); break;
            case ANSWER: answers.push_back(c.value); break;
            case SNAPSHOT: in.kind = WT_IN_SNAPSHOT; in.path = c.path; q.push_back(in); break;
            case END: cursor = commands.size(); return;
            case WAIT:
            case CLOSE: break;
        }
        ++cursor;
    }
}

}  // namespace

int Script_Key_Code(const std::string& name) {
    int code = 0;
    if (Parse_Int(name, 1, 511, &code)) return code;
    std::string n = Lower(name);
    for (const Named_Key& k : KEY_NAMES)
        if (n == k.name) return k.code;
    if (n.size() >= 2 && n[0] == 'f' && Parse_Int(n.substr(1), 1, 10, &code)) return RWB_KEY_F1 + code - 1;
    if (n.size() == 6 && n.compare(0, 5, "ctrl+") == 0 && n[5] >= 'a' && n[5] <= 'z') return n[5] - 'a' + 1;
    std::string one = cp437::From_Utf8(name);
    if (one.size() == 1 && one[0] != '?') return static_cast<unsigned char>(one[0]);
    if (name == "?") return '?';
    return -1;
}

void Script_Clear() {
    commands.clear();
    cursor = 0;
    wait_started = false;
    answers.clear();
}

const std::vector<std::string>& Script_Commands() {
    return COMMAND_WORDS;
}

int Script_Load_Text(const std::string& text, const char* name) {
    Script_Clear();
    if (text.size() > SCRIPT_MAX_BYTES) {
        std::fprintf(stderr, "FEHLER: Das Ereignisskript \"%s\" ist größer als %zu Bytes; es wird nicht ausgeführt.\n",
                     name ? name : "", SCRIPT_MAX_BYTES);
        return -1;
    }
    std::vector<Command> parsed;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Command c;
        if (!Parse_Line(line, &c)) {
            std::fprintf(stderr,
                         "FEHLER: Ereignisskript \"%s\", Zeile %d: unverständliche Anweisung \"%s\"; "
                         "das Skript wird nicht ausgeführt.\n",
                         name ? name : "", number, line.c_str());
            return number;
        }
        parsed.push_back(std::move(c));
    }
    commands = std::move(parsed);
    return 0;
}

int Script_Load_File(const char* path) {
    Script_Clear();
    // A directory opens like a file but reads as nothing: the run would end
    // at once without a word.
    std::error_code ec;
    if (path && std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "FEHLER: Das Ereignisskript \"%s\" ist ein Verzeichnis, keine Datei.\n", path);
        return -1;
    }
    // One byte more than a script may hold is enough to refuse it: an
    // endless file is not read to its end.
    std::string all;
    const Wt_Regular got = Wt_Read_Regular(path ? path : "", SCRIPT_MAX_BYTES + 1, &all, true);
    if (got == WT_REGULAR_NOT_REGULAR) {
        std::fprintf(stderr, "FEHLER: Das Ereignisskript \"%s\" ist keine gewöhnliche Datei; es wird nicht ausgeführt.\n", path);
        return -1;
    }
    if (got != WT_REGULAR_OK) {
        std::fprintf(stderr, "FEHLER: Das Ereignisskript \"%s\" lässt sich nicht lesen.\n", path ? path : "");
        return -1;
    }
    return Script_Load_Text(all, path);
}

int Script_Pump(int timeout_ms) {
    std::deque<Wt_Input>& q = Wt_Input_Queue();
    const Clock::time_point start = Clock::now();
    for (;;) {
        if (!q.empty()) return WT_PUMP_INPUT;
        if (cursor >= commands.size()) return timeout_ms == 0 ? WT_PUMP_NONE : WT_PUMP_CLOSED;
        const Command& c = commands[cursor];
        if (c.kind == CLOSE) {
            // The input before it has been taken: the close box now.
            ++cursor;
            return WT_PUMP_CLOSED;
        }
        if (c.kind != WAIT) {
            Read_Batch();
            continue;
        }
        const Clock::time_point now = Clock::now();
        if (!wait_started) {
            wait_started = true;
            wait_end = now + std::chrono::milliseconds(c.value);
        }
        if (now >= wait_end) {
            wait_started = false;
            ++cursor;
            continue;
        }
        if (timeout_ms == 0) return WT_PUMP_NONE;
        Clock::time_point until = wait_end;
        if (timeout_ms > 0) until = std::min(until, start + std::chrono::milliseconds(timeout_ms));
        if (until > now) std::this_thread::sleep_until(until);
        if (timeout_ms > 0 && Clock::now() >= start + std::chrono::milliseconds(timeout_ms) &&
            Clock::now() < wait_end)
            return WT_PUMP_NONE;
    }
}

int Script_Next_Answer() {
    for (;;) {
        if (!answers.empty()) {
            int a = answers.front();
            answers.pop_front();
            return a;
        }
        if (cursor >= commands.size()) return -1;
        const Command& c = commands[cursor];
        // The answers after a close belong to the question the close asks.
        if (c.kind == CLOSE) return -1;
        if (c.kind == WAIT) {
            const Clock::time_point now = Clock::now();
            if (!wait_started) wait_end = now + std::chrono::milliseconds(c.value);
            if (wait_end > now) std::this_thread::sleep_until(wait_end);
            wait_started = false;
            ++cursor;
            continue;
        }
        Read_Batch();
    }
}

int Script_Used_Up() { return cursor >= commands.size() ? 1 : 0; }
