// A sample installation of the panel program for the benchmarks, as the
// environment provides it: EXEC with the private data directory (the
// repository's data) and the pictures, DATA with the shipped annexes, TEMP,
// ZOZU and a working directory that becomes the current one. Headless.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The repository: the argument when given, else the tree the program was
// built from (else two levels above the file, which the compiler may have
// named relative to the build directory).
inline std::string Bench_Source(int argc, char** argv, const char* file) {
    if (argc > 1) return argv[1];
#ifdef WT_SOURCE_DIR
    (void)file;
    return WT_SOURCE_DIR;
#else
    return std::filesystem::path(file).parent_path().parent_path().string();
#endif
}

// Makes the installation below a new folder /tmp/<tag>_XXXXXX and returns
// that folder ("" when it cannot be made).
inline std::string Bench_Install(const std::string& source, const char* tag) {
    namespace fs = std::filesystem;
    setenv("WT_PRESENTER", "headless", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string pattern = std::string("/tmp/") + tag + "_XXXXXX";
    if (!mkdtemp(pattern.data())) return "";
    const std::string root = pattern;
    std::error_code ec;
    fs::create_directories(root + "/exec/Q7-Vndrl", ec);
    fs::create_directory_symlink(source + "/data", root + "/exec/Q7-Vndrl/DATA", ec);
    for (const auto& e : fs::directory_iterator(source + "/data/bitmaps", ec))
        if (e.path().extension() == ".bmp")
            fs::create_symlink(e.path(), root + "/exec/" + e.path().filename().string(), ec);
    fs::create_directories(root + "/data", ec);
    fs::copy(source + "/data/NAD", root + "/data/NAD", fs::copy_options::recursive, ec);
    for (const char* d : {"/temp", "/zozu/NADS", "/work"}) fs::create_directories(root + d, ec);
    setenv("DATA", (root + "/data").c_str(), 1);
    setenv("EXEC", (root + "/exec").c_str(), 1);
    setenv("TEMP", (root + "/temp").c_str(), 1);
    setenv("ZOZU", (root + "/zozu").c_str(), 1);
    fs::current_path(root + "/work", ec);
    return root;
}
