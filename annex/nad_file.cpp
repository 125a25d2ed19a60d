// The annex record and its file: reset, writer, reader, loading a shipped or
// user annex, saving and deleting a user annex.
#include "annex/nad_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/nad_util.h"
#include "platform/rwbenv.h"
#include "support/rwblib/rwbparam.h"
#include "support/txtkey.h"

namespace {

constexpr int FIRST_LINE = 200;  // 199 bytes and the terminator
constexpr const char* FILE_TAG = "NAD/Version";
constexpr const char* RESET_NAME = "EC-Standard";
constexpr int RESET_FLAG_INDEX = 19;
constexpr unsigned char GUILLEMET_OPEN = 0xAE;
constexpr unsigned char GUILLEMET_CLOSE = 0xAF;

// The name field's text, at most 27 bytes even when the field lacks its
// terminator.
std::string Name_Of(const NAD_Record& record) {
    return std::string(record.name, strnlen(record.name, NAD_NAME_SIZE - 1));
}

// The first line is "NAD/Version" followed by a number.
bool Is_Annex_Header(const char* line) {
    std::size_t n = std::strlen(FILE_TAG);
    if (std::strncmp(line, FILE_TAG, n) != 0) return false;
    const char* rest = line + n;
    char* end = nullptr;
    errno = 0;
    long version = std::strtol(rest, &end, 10);
    (void)version;
    return end != rest && errno != ERANGE;
}

void Store_Name(NAD_Record& record, const char* text) {
    std::size_t n = strnlen(text, NAD_NAME_SIZE - 1);
    std::memcpy(record.name, text, n);
    record.name[n] = '\0';
}

}  // namespace

void NAD_Reset_Record(NAD_Record* record) {
    if (!record) return;
    record->flag_index = RESET_FLAG_INDEX;
    record->user_flag = 0;
    record->variant = 0;
    Store_Name(*record, RESET_NAME);
    NAD_Init_EC0(&record->ec0);
    NAD_Init_EC1(&record->ec1);
    NAD_Init_EC2(&record->ec2);
    NAD_Init_EC3(&record->ec3);
    NAD_Init_EC5(&record->ec5);
    NAD_Init_EC6(&record->ec6);
    NAD_Init_EC9(&record->ec9);
}

int NAD_Write_File(FILE* file, const NAD_Record* record) {
    if (!file || !record) return 1;
    const NAD_Record& r = *record;
    // A » inside the name would end it early when read back.
    std::string name = Name_Of(r);
    for (char& c : name)
        if (static_cast<unsigned char>(c) == GUILLEMET_CLOSE) c = '"';
    if (NAD_Fprintf(file, "%s 1\n\n", FILE_TAG)) return 1;
    if (NAD_Fprintf(file, " %d %c%s%c %d\n", r.flag_index, GUILLEMET_OPEN, name.c_str(), GUILLEMET_CLOSE,
                    r.variant))
        return 1;
    if (NAD_Fprintf(file, "\n\n#EC0\n") || NAD_Write_EC0(file, &r.ec0)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC2\n") || NAD_Write_EC2(file, &r.ec2)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC3\n") || NAD_Write_EC3(file, &r.ec3)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC5\n") || NAD_Write_EC5(file, &r.ec5)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC6\n") || NAD_Write_EC6(file, &r.ec6)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC9\n") || NAD_Write_EC9(file, &r.ec9)) return 1;
    return 0;
}

int NAD_Read_File(FILE* file, NAD_Record* record) {
    if (!file || !record) return 0;
    char line[FIRST_LINE];
    if (!Txt_Read_Line(line, sizeof line, file) || !Is_Annex_Header(line)) return 0;

    // Header: flag index, name between « and », variant.
    int value;
    if (NAD_Scan_Int(file, &value)) record->flag_index = value;
    char name[PARAM_GUILLEMET_BUFFER];
    Param_Read_Guillemets(file, name);
    Store_Name(*record, name);
    if (NAD_Scan_Int(file, &value)) record->variant = value;

    if (Txt_Find_Keyword_Line("#EC0", file, nullptr)) NAD_Read_EC0(file, &record->ec0, 1);
    if (Txt_Find_Keyword_Line("#EC2", file, nullptr)) NAD_Read_EC2(file, &record->ec2);
    if (Txt_Find_Keyword_Line("#EC3", file, nullptr)) NAD_Read_EC3(file, &record->ec3, 1);
    if (Txt_Find_Keyword_Line("#EC5", file, nullptr)) NAD_Read_EC5(file, &record->ec5, 1);
    if (Txt_Find_Keyword_Line("#EC6", file, nullptr)) NAD_Read_EC6(file, &record->ec6);
    if (Txt_Find_Keyword_Line("#EC9", file, nullptr)) NAD_Read_EC9(file, &record->ec9);
    return 1;
}

std::string NAD_User_File_Path(int number) {
    std::string directory = NAD_Env_Path("ZOZU", "NADS", nullptr);
    if (directory.empty()) return directory;
    std::string on_disk = NAD_Existing_Path(directory);
    if (!on_disk.empty()) directory = on_disk;
    return directory + RWB_PATH_SEP + std::to_string(number) + ".NAD";
}

std::string NAD_Shipped_File_Path(const char* shipped_name) {
    if (!shipped_name) return std::string();
    return NAD_Env_Path("DATA", "NAD", (std::string(shipped_name) + ".NAD").c_str());
}

int NAD_Load_File(int number, const char* shipped_name, NAD_Record* record) {
    if (!record) return 0;
    std::string path = number ? NAD_User_File_Path(number) : NAD_Shipped_File_Path(shipped_name);
    FILE* file = NAD_Open_For_Reading(path);
    if (!file) return 0;
    if (!NAD_Read_File(file, record)) {
        std::fclose(file);
        return 0;
    }
    record->user_flag = number > 0 ? 1 : 0;
    NAD_Load_EC1_Values(number, Name_Of(*record).c_str(), &record->ec1);
    NAD_Set_EC1_Mode(&record->ec1, record->variant);
    NAD_Set_EC2_Variant(&record->ec2, record->variant);
    NAD_Set_EC3_Variant(&record->ec3, record->variant);
    NAD_Set_EC5_Variant(&record->ec5, record->variant);
    NAD_Set_EC6_Variant(&record->ec6, record->variant);
    NAD_Set_EC9_Variant(&record->ec9, record->variant);
    std::fclose(file);
    return 1;
}

int NAD_Save_User_File(int number, const NAD_Record* record) {
    if (number < 1) return 0;
    std::string path = NAD_User_File_Path(number);
    if (path.empty()) return 0;
    if (!record) {
        std::string on_disk = NAD_Existing_Path(path);
        return !on_disk.empty() && std::remove(on_disk.c_str()) == 0 ? 1 : 0;
    }
    return NAD_Write_Atomically(path, [record](FILE* file) { return NAD_Write_File(file, record); }) == 0 ? 1 : 0;
}
