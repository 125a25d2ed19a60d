// Start-up glue: the stdio hand-over and the mouse wheel.
#include "support/envstart.h"

#include <cstdio>

#include "platform/events.h"

const RWB_Stdio_Table Env_Stdio_Table = {
    RWB_STDIO_COUNT, std::fopen,  std::fclose, std::fread,   std::fwrite,  std::ferror,
    std::fscanf,     std::fprintf, std::fseek, std::ftell,   std::fsetpos, std::fgetpos,
    std::fgets,      std::fgetc,  std::fputs,  std::fputc,   std::ungetc,  std::sscanf,
    std::sprintf,
};

void Env_Register_Stdio() { RWBSetStdioFctPtr(&Env_Stdio_Table); }

void Env_Start_Up() {
    Env_Register_Stdio();
    Set_MouseWheel_Activity(1);
}

void Env_Start_Up_2() { Env_Start_Up(); }
