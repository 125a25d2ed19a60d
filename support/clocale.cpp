// The shared C locale handle and its thread scope.
#include "support/clocale.h"

locale_t C_Locale() {
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c_locale;
}

C_Numeric_Scope::C_Numeric_Scope() { old_ = C_Locale() ? uselocale(C_Locale()) : static_cast<locale_t>(0); }

C_Numeric_Scope::~C_Numeric_Scope() {
    if (old_) uselocale(old_);
}
