// Helpers of the annex tests: section texts as files, text of what a writer
// wrote, a scratch directory named by an environment variable, the German
// numeric locale and the byte mutations of the fuzz-style tests.
#pragma once
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace annex_test {

// A temporary file holding the text, positioned at its start.
inline FILE* File_Of(const std::string& text) {
    FILE* file = std::tmpfile();
    if (!file) return nullptr;
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    return file;
}

// Everything the writer puts into a file.
template <typename Writer>
std::string Text_Written(Writer writer) {
    FILE* file = std::tmpfile();
    if (!file) return std::string();
    writer(file);
    std::string text;
    std::rewind(file);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

inline std::string Read_Whole(const std::string& path) {
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

inline void Write_Whole(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// Every LF as CR LF.
inline std::string With_Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Whitespace-separated words of a text.
inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A scratch directory that an environment variable names for the test;
// the old value comes back afterwards.
class Env_Directory {
public:
    explicit Env_Directory(const char* variable) : variable_(variable) {
        const char* old = std::getenv(variable);
        had_old_ = old != nullptr;
        if (old) old_ = old;
        char pattern[] = "/tmp/annex_test_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made) path_ = made;
        setenv(variable, path_.c_str(), 1);
    }
    ~Env_Directory() {
        if (had_old_) setenv(variable_.c_str(), old_.c_str(), 1);
        else unsetenv(variable_.c_str());
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string variable_;
    std::string old_;
    bool had_old_ = false;
    std::string path_;
};

// Switches LC_NUMERIC to German (decimal comma) for the scope when the
// system has that locale.
class German_Numbers {
public:
    German_Numbers() {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        if (old) old_ = old;
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                  std::setlocale(LC_NUMERIC, "de_DE.utf8") != nullptr ||
                  std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
    }
    ~German_Numbers() { std::setlocale(LC_NUMERIC, old_.empty() ? "C" : old_.c_str()); }
    bool Active() const { return active_; }

private:
    std::string old_;
    bool active_ = false;
};

// The fuzz inputs of a text: every prefix (truncation) and copies with
// bytes replaced by random bytes (fixed seed).
inline std::vector<std::string> Mutations(const std::string& text, int garbled = 300) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n <= text.size(); ++n) out.push_back(text.substr(0, n));
    std::mt19937 random(20240611u);
    const char specials[] = {'\n', '\r', ' ', '-', '.', ',', '#', '~', 'e', '9', '\0', '\xae', '\xaf'};
    for (int i = 0; i < garbled && !text.empty(); ++i) {
        std::string copy = text;
        int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes; ++c) {
            std::size_t at = random() % copy.size();
            if (random() % 2) copy[at] = specials[random() % sizeof specials];
            else copy[at] = static_cast<char>(random() % 256);
        }
        out.push_back(copy);
    }
    return out;
}

}  // namespace annex_test
