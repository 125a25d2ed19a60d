// The installation the link checks run the sample in, made in a directory
// of their own below the system's temporary directory.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// EXEC with the private data directory (the repository's data), DATA with
// the shipped annexes, TEMP, ZOZU with its annex folder, and the project
// directory with the sample, which becomes the working directory. The
// directory's name begins with prefix. "" when it cannot be made.
inline std::string Link_Check_Install(const std::string& source, const std::string& prefix) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return "";
    const std::string root = pattern;
    std::error_code ec;
    fs::create_directories(root + "/exec/Q7-Vndrl", ec);
    fs::create_directory_symlink(source + "/data", root + "/exec/Q7-Vndrl/DATA", ec);
    fs::create_directories(root + "/data", ec);
    fs::copy(source + "/data/NAD", root + "/data/NAD", fs::copy_options::recursive, ec);
    fs::create_directories(root + "/temp", ec);
    fs::create_directories(root + "/zozu/NADS", ec);
    fs::create_directories(root + "/projekt", ec);
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(source + "/data/sample/" + f, root + "/projekt/" + f, ec);
    if (ec || !fs::exists(root + "/projekt/W1_01.inp")) return "";
    setenv("EXEC", (root + "/exec").c_str(), 1);
    setenv("DATA", (root + "/data").c_str(), 1);
    setenv("TEMP", (root + "/temp").c_str(), 1);
    setenv("ZOZU", (root + "/zozu").c_str(), 1);
    if (chdir((root + "/projekt").c_str()) != 0) return "";
    return root;
}
