// The tests' scratch environments: environment variables and directories
// they name for a scope, a scratch installation, the shipped annex data in
// a private installation, and German number formatting for a scope.
#pragma once
#include <string>

#include "kit/files.h"

// An environment variable set to the value (unset when nullptr) for the
// scope; the old value comes back afterwards.
class Kit_Env {
public:
    Kit_Env(const char* variable, const char* value);
    Kit_Env(const char* variable, const std::string& value) : Kit_Env(variable, value.c_str()) {}
    ~Kit_Env();
    Kit_Env(const Kit_Env&) = delete;
    Kit_Env& operator=(const Kit_Env&) = delete;

private:
    std::string variable_;
    std::string old_;
    bool had_old_ = false;
};

// A scratch directory that an environment variable names for the scope;
// the old value comes back afterwards and the directory goes.
class Kit_Env_Dir {
public:
    explicit Kit_Env_Dir(const char* variable) : env_(variable, scratch_.path()) {}
    const std::string& Path() const { return scratch_.path(); }
    std::string File(const std::string& name) const { return scratch_.File(name); }

private:
    Kit_Scratch scratch_{"wt_env"};
    Kit_Env env_;
};

// A scratch installation for the scope: EXEC (exec), DATA (data, with a
// copy of the shipped annexes in data/NAD), TEMP (temp) and ZOZU (zozu,
// with its NADS folder) in one directory, the variables naming them; their
// old values come back and the directory goes afterwards.
class Kit_Installation {
public:
    Kit_Installation();
    const std::string& Root() const { return scratch_.path(); }
    std::string Exec() const { return scratch_.File("exec"); }
    std::string Data() const { return scratch_.File("data"); }
    std::string Temp() const { return scratch_.File("temp"); }
    std::string Zozu() const { return scratch_.File("zozu"); }

private:
    Kit_Scratch scratch_{"wt_installation"};
    Kit_Env exec_{"EXEC", Exec()}, data_{"DATA", Data()}, temp_{"TEMP", Temp()}, zozu_{"ZOZU", Zozu()};
};

// DATA (a copy of the shipped annexes in DATA/NAD) and ZOZU (with its NADS
// folder) in scratch directories for the whole test program, made on the
// first call and removed at its end. Returns the ZOZU directory.
const std::string& Kit_Annex_Data();

// LC_NUMERIC in German (decimal comma) for the scope: the system's locale,
// else one the test program makes for itself with localedef; where neither
// can be had the test fails (it would prove nothing in the C locale).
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
