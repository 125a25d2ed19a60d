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

#include "kit/environment.h"
#include "kit/files.h"

namespace annex_test {

using Env_Directory = Kit_Env_Dir;
using German_Numbers = Kit_German_Numbers;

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
    const std::string text = Kit_Stream_Bytes(file);
    std::fclose(file);
    return text;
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
