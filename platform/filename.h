// The one way from a file-system name to the program's text: a path as a
// message or a title names it.
#pragma once
#include <string>

// The code page 437 text of a file-system name (a path's UTF-8 bytes, as
// the user named it): each character the code page holds as its byte; a
// character it lacks, a control character (a line end would end a
// message's line) and a byte that starts no character as '?', and after
// the text a note that names them: "/home/Łódź" gives "/home/?ód? (? steht
// für ein Zeichen, das der Zeichensatz des Programms nicht hat: U+0141,
// U+017A)" (the Euro sign by its name, four at most, then "..."). Every
// message and title that names a file or a directory shows it through this.
std::string File_Name_Text(const std::string& name);
