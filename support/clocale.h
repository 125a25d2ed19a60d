// The C numeric locale of every file format: one handle for the program and
// a scope that reads and writes numbers in it whatever the process locale is.
#pragma once

#include <locale.h>

// The handle of the C locale, made on first use; (locale_t)0 when it cannot
// be made (then the process locale stays in force).
locale_t C_Locale();

// The calling thread formats and scans numbers in the C locale while the
// scope lives, so that a "%f" never writes or expects a decimal comma.
class C_Numeric_Scope {
public:
    C_Numeric_Scope();
    ~C_Numeric_Scope();
    C_Numeric_Scope(const C_Numeric_Scope&) = delete;
    C_Numeric_Scope& operator=(const C_Numeric_Scope&) = delete;

private:
    locale_t old_;
};
