// Writes the shipped annex files "Standard.NAD" and "Deutschland.NAD" into
// a directory (normally data/NAD) from the records of nad_shipped.h.
//   gen_nad <directory>
// Each file is replaced only after a complete write. Exit status 0 when
// both files were written, 1 otherwise.
#include <cstdio>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_util.h"
#include "annex/tools/nad_shipped.h"
#include "platform/rwbenv.h"

namespace {

int Write(const std::string& directory, const char* file_name, const NAD_Record& record) {
    std::string path = directory;
    if (!path.empty() && !Is_Path_Sep(path.back())) path += RWB_PATH_SEP;
    path += file_name;
    if (NAD_Write_Atomically(path, [&record](FILE* file) { return NAD_Write_File(file, &record); }) != 0) {
        std::fprintf(stderr, "gen_nad: %s kann nicht geschrieben werden\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 1;
    }
    static NAD_Record standard;
    static NAD_Record german;
    nad_shipped::Standard_Record(&standard);
    nad_shipped::German_Record(&german);
    int failed = Write(argv[1], "Standard.NAD", standard);
    failed |= Write(argv[1], "Deutschland.NAD", german);
    return failed;
}
