// The stdio hand-over: the table of standard input/output functions in force.
#include "platform/envstdio.h"

namespace {

const RWB_Stdio_Table Runtime_Table = {
    RWB_STDIO_COUNT, std::fopen, std::fclose, std::fread,  std::fwrite, std::ferror,
    std::fscanf,     std::fprintf, std::fseek, std::ftell, std::fsetpos, std::fgetpos,
    std::fgets,      std::fgetc,  std::fputs,  std::fputc,  std::ungetc, std::sscanf,
    std::sprintf,
};

bool Complete(const RWB_Stdio_Table* t) {
    return t->Count == RWB_STDIO_COUNT && t->Fopen && t->Fclose && t->Fread && t->Fwrite &&
           t->Ferror && t->Fscanf && t->Fprintf && t->Fseek && t->Ftell && t->Fsetpos &&
           t->Fgetpos && t->Fgets && t->Fgetc && t->Fputs && t->Fputc && t->Ungetc && t->Sscanf &&
           t->Sprintf;
}

}  // namespace

const RWB_Stdio_Table* RWB_STDIO_FCT = &Runtime_Table;

const RWB_Stdio_Table* RWB_Default_Stdio_Table() { return &Runtime_Table; }

int RWBSetStdioFctPtr(const RWB_Stdio_Table* table) {
    if (!table || !Complete(table)) {
        std::fprintf(stderr, "RWBSetStdioFctPtr: unvollständige Tabelle, die bisherige bleibt\n");
        return 0;
    }
    RWB_STDIO_FCT = table;
    return 1;
}
