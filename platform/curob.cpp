// The current object and the user's settings.
#include "platform/curob.h"

#include <algorithm>
#include <vector>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/picfind.h"

namespace {

// A text of the identity; absent when not set.
struct Text {
    bool set = false;
    std::string value;
    void Assign(const char* text) {
        set = text && *text;
        value = set ? text : "";
    }
    const char* Get() const { return set ? value.c_str() : nullptr; }
};

Text Privat_Datapath;
bool Privat_Datapath_Given = false;
Text Data_Path;
Text Filername, Basicname, Suffixname, Programname, Programstring, Versionstring;
int Application_Number = 0;
int Object_Id = 0;

}  // namespace

const char* CurOb_Privat_Datapath() {
    if (!Privat_Datapath_Given) {
        const char* data = std::getenv("DATA");
        return data && *data ? data : nullptr;
    }
    return Privat_Datapath.Get();
}

void Set_CurOb_Privat_Datapath(const char* path) {
    Privat_Datapath_Given = true;
    Privat_Datapath.Assign(path);
}

void Set_RWB_Data_Path(const char* path) {
    Data_Path.Assign(path);
    // The library's pictures are looked for there as well (once a directory).
    static std::vector<std::string> added;
    if (Data_Path.set && std::find(added.begin(), added.end(), Data_Path.value) == added.end()) {
        added.push_back(Data_Path.value);
        Wt_Add_Picture_Dir(Data_Path.value.c_str());
    }
}
const char* RWB_Data_Path() { return Data_Path.Get(); }

int CurOb_Application_Number() { return Application_Number; }
int CurOb_Object_Id() { return Object_Id; }
const char* CurOb_Filername() { return Filername.Get(); }
const char* CurOb_Basicname() { return Basicname.Get(); }
const char* CurOb_Suffixname() { return Suffixname.Get(); }
const char* CurOb_Programname() { return Programname.Get(); }
const char* CurOb_Programstring() { return Programstring.Get(); }
const char* CurOb_Versionstring() { return Versionstring.Get(); }

void Set_CurOb_Application_Number(int number) { Application_Number = number; }
void Set_CurOb_Object_Id(int id) { Object_Id = id; }
void Set_CurOb_Filername(const char* text) { Filername.Assign(text); }
void Set_CurOb_Basicname(const char* text) { Basicname.Assign(text); }
void Set_CurOb_Suffixname(const char* text) { Suffixname.Assign(text); }
void Set_CurOb_Programname(const char* text) { Programname.Assign(text); }
void Set_CurOb_Programstring(const char* text) { Programstring.Assign(text); }
void Set_CurOb_Versionstring(const char* text) { Versionstring.Assign(text); }

int RWBGetUserString(const char* name, char* buffer, int size) {
    if (!name || !*name || !buffer || size < 1) return 0;
    std::string variable = std::string("WT_USER_") + name;
    const char* value = std::getenv(variable.c_str());
    if (!value) return 0;
    std::size_t n = std::strlen(value);
    if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, value, n);
    buffer[n] = '\0';
    return 1;
}
