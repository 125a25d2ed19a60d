// The tests' scratch environments: directories named by environment
// variables, the shipped annex data in a private installation, and German
// number formatting for a scope.
#pragma once
#include <string>

// A scratch directory that an environment variable names for the scope;
// the old value comes back afterwards and the directory goes.
class Kit_Env_Dir {
public:
    explicit Kit_Env_Dir(const char* variable);
    ~Kit_Env_Dir();
    Kit_Env_Dir(const Kit_Env_Dir&) = delete;
    Kit_Env_Dir& operator=(const Kit_Env_Dir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string variable_;
    std::string old_;
    bool had_old_ = false;
    std::string path_;
};

// DATA (a copy of the shipped annexes in DATA/NAD) and ZOZU (with its NADS
// folder) in scratch directories for the whole test program, made on the
// first call and removed at its end. Returns the ZOZU directory.
const std::string& Kit_Annex_Data();

// LC_NUMERIC in German (decimal comma) for the scope, when the system has
// that locale.
class Kit_German_Numbers {
public:
    Kit_German_Numbers();
    ~Kit_German_Numbers();
    Kit_German_Numbers(const Kit_German_Numbers&) = delete;
    Kit_German_Numbers& operator=(const Kit_German_Numbers&) = delete;
    bool Active() const { return active_; }

private:
    std::string old_;
    bool active_ = false;
};
