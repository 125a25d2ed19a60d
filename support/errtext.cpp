// The German reasons of the system's error numbers, in one table.
#include "support/errtext.h"

#include <cerrno>
#include <cstdio>

#include "platform/cp437.h"

namespace {

struct Error_Entry {
    int error;
    const char* text;
};

// Several names may stand for one number (EAGAIN and EWOULDBLOCK, ENOTSUP
// and EOPNOTSUPP): the first entry of a number is the one found.
const Error_Entry ERROR_TEXTS[] = {
    {ENOSPC, "Der Datenträger ist voll"_cp},
    {EDQUOT, "Das Speicherkontingent ist erschöpft"_cp},
    {EFBIG, "Die Datei wird zu groß"_cp},
    {EROFS, "Das Dateisystem ist nur lesbar"},
    {EACCES, "Keine Schreibberechtigung"},
    {EPERM, "Keine Schreibberechtigung"},
    {EEXIST, "Die Datei gibt es schon"},
    {ENOENT, "Das Verzeichnis gibt es nicht"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Verzeichnis"},
    {EISDIR, "An der Stelle der Datei steht ein Verzeichnis"},
    {EIO, "Ein-/Ausgabefehler des Datenträgers"_cp},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ELOOP, "Die Datei ist ein symbolischer Verweis oder zu viele Verweise folgen aufeinander"},
    {EXDEV, "Die Datei liegt auf einem anderen Dateisystem als ihre Zwischendatei"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien"},
    {EBUSY, "Die Datei ist belegt"},
    {ETXTBSY, "Die Datei ist belegt"},
    {EAGAIN, "Die Datei ist gesperrt"},
    {ENOLCK, "Das Dateisystem kann keine Sperren halten"},
    {ENOMEM, "Der Arbeitsspeicher reicht nicht"},
    {ESTALE, "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig"_cp},
    {ETIMEDOUT, "Das Netzlaufwerk antwortet nicht"},
    {ENODEV, "Das Gerät gibt es nicht"_cp},
    {ENXIO, "Das Gerät gibt es nicht"_cp},
    {ENOTSUP, "Das Dateisystem kann das nicht"},
    {EINVAL, "Das Dateisystem kann das nicht"},
    {EBADF, "Die Datei ist nicht zum Schreiben geöffnet"_cp},
    {EINTR, "Der Vorgang wurde unterbrochen"},
};

}  // namespace

const char* Error_Text(int error) {
    if (error == 0) return "unbekannter Fehler";
    for (const Error_Entry& e : ERROR_TEXTS)
        if (e.error == error) return e.text;
    // Each thread's own: the PDF's worker and the screen's thread name
    // their faults at the same time.
    static thread_local char other[40];
    std::snprintf(other, sizeof other, "Systemfehler Nr. %d", error);
    return other;
}
