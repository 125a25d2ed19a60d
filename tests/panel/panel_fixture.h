// Helpers of the panel tests: a scratch annex environment (DATA with the
// shipped annexes, an empty ZOZU) made once per test program, a scratch
// project directory that is the working directory while a test runs, whole
// files, what the program told the user on standard error, and the German
// numeric locale.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "catalogues/vm_annex.h"
#include "panel/main.h"

namespace panel_test {

// DATA and ZOZU for the annex library, for the whole test program.
class Annex_Environment {
public:
    static void Ensure() { static Annex_Environment environment; }
    ~Annex_Environment() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    Annex_Environment() {
        char pattern[] = "/tmp/panel_test_env_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) return;
        root_ = made;
        std::filesystem::create_directories(root_ + "/data");
        std::filesystem::create_directories(root_ + "/zozu/NADS");
        std::filesystem::copy(std::string(WT_SOURCE_DIR) + "/data/NAD", root_ + "/data/NAD",
                              std::filesystem::copy_options::recursive);
        setenv("DATA", (root_ + "/data").c_str(), 1);
        setenv("ZOZU", (root_ + "/zozu").c_str(), 1);
    }
    std::string root_;
};

// The first UTF-8 multi-byte sequence in text (2 to 4 bytes, lead byte and
// continuation bytes as UTF-8 has them), with some context; "" when there
// is none. Output lists hold code page 437 only.
inline std::string First_Utf8_Sequence(const std::string& text) {
    const auto cont = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int n = 0;
        if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        bool all = n > 0;
        for (int k = 1; k <= n && all; ++k) all = cont(i + k);
        if (all) {
            const std::size_t from = i < 30 ? 0 : i - 30;
            return text.substr(from, 60);
        }
    }
    return "";
}

// A scratch directory as the working directory, with Project_File_Path
// naming "W1_03.inp" in it; the old working directory comes back after.
// Every output list (*.oli) a test leaves in it is scanned for UTF-8: the
// lists are code page 437, a UTF-8 sequence there is a literal written
// without its conversion.
class Project_Directory {
public:
    Project_Directory() {
        Annex_Environment::Ensure();
        old_ = std::filesystem::current_path().string();
        char pattern[] = "/tmp/panel_test_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made) path_ = made;
        std::filesystem::current_path(path_);
        std::snprintf(Project_File_Path, sizeof Project_File_Path, "%s", "W1_03.inp");
    }
    ~Project_Directory() {
        std::error_code listing;
        for (const auto& entry : std::filesystem::directory_iterator(path_, listing)) {
            if (entry.path().extension() != ".oli") continue;
            FILE* file = std::fopen(entry.path().c_str(), "rb");
            if (!file) continue;
            std::string text;
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
            std::fclose(file);
            const std::string found = First_Utf8_Sequence(text);
            EXPECT_EQ(found, "") << entry.path().filename() << " holds UTF-8 (the list is code page 437)";
        }
        std::filesystem::current_path(old_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        Vm_Annex_EC5 = nullptr;
    }
    const std::string& Path() const { return path_; }
    // Number of entries in the directory.
    int File_Count() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

private:
    std::string old_;
    std::string path_;
};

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

// What the calls echo to standard error (message boxes as UTF-8).
inline std::string Stderr_Of(const std::function<void()>& calls) {
    ::testing::internal::CaptureStderr();
    calls();
    return ::testing::internal::GetCapturedStderr();
}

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

}  // namespace panel_test
