// The shared C locale scope: numbers with a decimal point under a German
// process locale, and the process locale back after the scope.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/clocale.h"

namespace {

TEST(C_Locale_Scope, NumbersUseThePointInsideTheScopeOnly) {
    ASSERT_NE(C_Locale(), static_cast<locale_t>(0));
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    char text[32];
    {
        C_Numeric_Scope c_numbers;
        std::snprintf(text, sizeof text, "%.2f", 1.5);
        EXPECT_STREQ(text, "1.50");
        EXPECT_DOUBLE_EQ(std::strtod("2.25", nullptr), 2.25);
        {
            C_Numeric_Scope nested;
            std::snprintf(text, sizeof text, "%.1f", 0.5);
            EXPECT_STREQ(text, "0.5");
        }
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        EXPECT_STREQ(text, "0.5");
    }
    std::snprintf(text, sizeof text, "%.2f", 1.5);
    EXPECT_STREQ(text, "1,50");
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
