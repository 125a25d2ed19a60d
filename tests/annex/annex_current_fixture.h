// Helpers of the tests of the annex in force: scratch DATA (with a copy of
// the shipped annexes), ZOZU and EXEC directories, user annex files, the
// messages echoed to standard error, and a body run in a fresh process.
#pragma once
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "annex_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"

namespace annex_test {

// DATA with the shipped annex directory, ZOZU with its "NADS", and an empty
// EXEC, each a scratch directory for the lifetime of the object.
struct Annex_Directories {
    Env_Directory data{"DATA"};
    Env_Directory zozu{"ZOZU"};
    Env_Directory exec{"EXEC"};
    Annex_Directories() {
        std::filesystem::copy(std::string(WT_SOURCE_DIR) + "/data/NAD", data.File("NAD"),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(zozu.File("NADS"));
    }
    std::string User_File(int number) const { return zozu.File("NADS/" + std::to_string(number) + ".NAD"); }
};

// A whole annex file with this header (name given as UTF-8) and the
// sections of the shipped recommended values: loading it takes the header
// and the recommended values.
inline std::string Annex_Header(int flag_index, const std::string& name, int variant) {
    const std::string standard = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/NAD/Standard.NAD");
    const std::size_t sections = standard.find("\n\n\n#EC0\n");
    return "NAD/Version 1\n\n " + std::to_string(flag_index) + " " + cp437::From_Utf8("«" + name + "»") + " " +
           std::to_string(variant) + (sections == std::string::npos ? std::string("\n") : standard.substr(sections));
}

inline int Count_Of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Runs the body in a fresh process (the library's one-time preparation has
// not run there yet) and expects it to end without a failed expectation;
// its standard error must match the pattern. The body makes its own scratch
// directories: they are removed when it returns.
inline void In_Fresh_Process(const std::function<void()>& body, const char* stderr_pattern = "") {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The child forwards no events: its failures are collected here
            // and written to standard error, where the parent shows them.
            ::testing::TestPartResultArray results;
            {
                ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
                body();
            }
            int failed = 0;
            for (int i = 0; i < results.size(); ++i) {
                const ::testing::TestPartResult& result = results.GetTestPartResult(i);
                if (!result.failed()) continue;
                std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?",
                             result.line_number(), result.message());
                ++failed;
            }
            std::exit(failed ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), stderr_pattern);
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace annex_test
