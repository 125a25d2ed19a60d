// Export objects and blocks of the data-exchange library. A block is a
// heading line, export objects and an end object; an export object is a
// parameter header and set, optionally a comment, and optionally a typed
// body whose creation, release, reading and writing an operation table
// gives. Readers skip the bodies of types they do not know.
//
// Results: 1 for success, 0 for failure; NULL objects and files are accepted.
#pragma once
#include <cstdio>

#include "support/rwblib/rwbparam.h"

struct Export_Ops;

struct Export_Object {
    Param_Header header;    // kind, ID, value, name, header comment
    Param_Set set;
    const Export_Ops* ops;  // body type, or NULL
    void* body;             // owned through ops; without ops the caller's (never written or released)
    char* comment;          // object comment (text block), or NULL
};

// Operations of one body type.
struct Export_Ops {
    int type_word;                                           // the number written for the type
    void* (*create)(Export_Object* object);                  // a new body, or NULL
    void (*free)(void* body, const Export_Ops* ops);         // releases a body
    void* (*read)(FILE* file, Export_Object* object);        // a body read from the file, or NULL
    int (*write)(FILE* file, const void* body, const Export_Ops* ops);  // 1 or 0
};

// Body of type 1: flags (bit 0: a second parameter set follows) and the set.
struct Export_Body1 {
    int flags;
    Param_Set set;
};

// The caller's view of the second set of a kind-3 object: ints 0..4,
// doubles 0..7 and text 0 (at most 99 bytes kept here).
struct Export_Body1_Values {
    int ints[5];
    double doubles[8];
    char text[PARAM_GUILLEMET_BUFFER];
};

// The operation table of type 1.
extern const Export_Ops Export_Body1_Ops;

// Object kinds with a meaning here.
inline constexpr int EXPORT_KIND_END = 1;
inline constexpr int EXPORT_KIND_HEADER = 2;
inline constexpr int EXPORT_KIND_PLACED = 3;   // origin, axes and an angle about x
inline constexpr int EXPORT_KIND_PLACED4 = 4;  // origin and axes
// Bit of the written type word that announces an object comment.
inline constexpr int EXPORT_COMMENT_BIT = 0x10000000;

// A new object. Type 1 attaches the type-1 table with the given body or a
// new one; any other type attaches no table and keeps the body pointer as
// the caller's. NULL when memory runs out or the name cannot be copied.
Export_Object* Export_New_Object(int kind, int id, int value, const char* name, int type, void* body);
// Releases the body through its table, the header texts, the set, the
// comment and the object.
void Export_Free_Object(Export_Object* object);
// Writes an empty line, the header line (and header comment), the type word
// (with EXPORT_COMMENT_BIT when there is an object comment), the set, the
// comment with "#RBQ_OBJECT_EOC", the body, and for a table whose type word
// is not 0 an empty line and "#RBQ_OBJECT_EOD".
int Export_Write_Object(FILE* file, const Export_Object* object);
// Reads one object; the body of a type without a table here is skipped up
// to its "#RBQ_OBJECT_EOD" line (to the end of the file when there is none).
// A type-1 body that cannot be read leaves the body NULL. NULL when the
// header, the type word or the set cannot be read (nothing is kept then).
Export_Object* Export_Read_Object(FILE* file);

// The header object of the current object: kind 2, ID 1, value 0, name
// "RWBExportObject_Header", ints (1, application number, object ID) and the
// texts filer, basic, suffix, program name, program string and version.
Export_Object* Export_New_Header();
// Writes the object, or with NULL a new header object (released afterwards).
int Export_Write_Header(FILE* file, const Export_Object* object);
// Export_Read_Object; a kind-2 object's set is resized to 3 ints, 0 doubles
// and 6 texts (NULL when that fails).
Export_Object* Export_Read_Header(FILE* file);

// Block headings: 1 "#RBQ_HEADER", 2 "#RBQ_EINWNCHW", 3 "#RBQ_OBJECTS",
// 4 "#RBQ_PARAM", any other index "#RBQ_??????".
const char* Export_Block_Heading(int index);
// An empty line and the heading line.
int Export_Write_Block_Heading(FILE* file, int index);
// Positions the file behind the line that begins with the heading; 1 found.
int Export_Find_Block(FILE* file, int index, int rewind);
// Writes the end object (kind 1, the ID, value -1, "End_Of_RWBExportBlock",
// no table, empty set); the object is made once and kept for the process.
int Export_Write_Block_End(FILE* file, int id);

// Replaces the object comment by a copy of the text; "" or NULL leaves none.
// 0 when the copy fails or there is no object.
int Export_Set_Comment(Export_Object* object, const char* text);
const char* Export_Get_Comment(const Export_Object* object);

// The operations of type 1.
void* Export_Body1_Create(Export_Object* object);
void Export_Body1_Free(void* body, const Export_Ops* ops);
void* Export_Body1_Read(FILE* file, Export_Object* object);
int Export_Body1_Write(FILE* file, const void* body, const Export_Ops* ops);

// Clears the values; for a kind-3 object with a type-1 body whose flag bit 0
// is set fills them from the second set. 1 when the object has a body.
int Export_Get_Body1_Values(const Export_Object* object, Export_Body1_Values* values);
// For a kind-3 object with a type-1 body: with values sets flag bit 0 and
// stores them into the second set; with NULL clears flag bit 0 (the second
// set keeps its values). 1, or 0 for another object or when memory runs out.
int Export_Set_Body1_Values(Export_Object* object, const Export_Body1_Values* values);

// The entry of the object's own set when the object has a body and the
// given kind; else 0, 0.0 or Param_Empty_String.
int Export_Get_Int_Of_Kind(const Export_Object* object, int kind, int index);
double Export_Get_Double_Of_Kind(const Export_Object* object, int kind, int index);
const char* Export_Get_String_Of_Kind(const Export_Object* object, int kind, int index);
// Int 2 of the set for kinds 3 and 4, else 0.
int Export_Get_Third_Int(const Export_Object* object);
// Origin (3 doubles) and three axis vectors (3 each) of a placed object into
// out[12]; the identity placement for other kinds. Kind 3: origin doubles
// 1..3; mode 2 keeps the unit axes and turns the second and third about x by
// double 13 (radians); other modes take the axes from doubles 4..12, mode 1
// turning each about the global x axis by double 13. Kind 4: doubles 0..11.
// Transpose 1 transposes the axes' 3 x 3 matrix. 0 without output, or
// without an object (identity then), else 1.
int Export_Param_Axes(const Export_Object* object, double* out, int mode, int transpose);
