// The event script of the headless presenter (its format is described in
// presenter.h): reading, and handing its input out as time goes by.
#pragma once
#include <string>
#include <vector>

// Forgets the script in use (no input at all).
void Script_Clear();
// The words of the script's commands (presenter.h says what each does).
const std::vector<std::string>& Script_Commands();
// Reads a script; see Wt_Load_Event_Script in presenter.h.
int Script_Load_Text(const std::string& text, const char* name);
int Script_Load_File(const char* path);
// Presenter_Pump for the headless presenter.
int Script_Pump(int timeout_ms);
// The next scripted answer: 1 yes, 0 no, 2 back, -1 none (also when a
// "close" comes first). Input read while looking
// for it goes to the input queue; waits before it are waited.
int Script_Next_Answer();
// 1 when every command of the script has been handed out (also without a
// script), else 0.
int Script_Used_Up();
// Key code of a key name of the script, or -1.
int Script_Key_Code(const std::string& name);
