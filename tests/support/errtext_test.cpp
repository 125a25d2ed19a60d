// The reasons of the system's error numbers: German, from one table, never
// the system's English text, never empty.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "support/errtext.h"

namespace {

TEST(Error_Text, TheReasonsOfAFailedWriteAreGerman) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOSPC, "Der Datenträger ist voll"},
        {EDQUOT, "Das Speicherkontingent ist erschöpft"},
        {EFBIG, "Die Datei wird zu groß"},
        {EACCES, "Keine Schreibberechtigung"},
        {EPERM, "Keine Schreibberechtigung"},
        {EROFS, "Das Dateisystem ist nur lesbar"},
        {EEXIST, "Die Datei gibt es schon"},
        {ENOENT, "Das Verzeichnis gibt es nicht"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {0, "unbekannter Fehler"},
        {4711, "Systemfehler Nr. 4711"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437::To_Utf8(Error_Text(c.error)), c.text) << c.error;
}

TEST(Error_Text, NeverTheSystemsEnglishText) {
    // Every number the system knows, and some beyond.
    for (int error = 1; error < 200; ++error) {
        const std::string text = Error_Text(error);
        EXPECT_FALSE(text.empty()) << error;
        EXPECT_NE(text, std::strerror(error)) << error;
    }
}

}  // namespace
