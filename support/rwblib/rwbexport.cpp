// Export objects with their typed bodies, the header object, block headings
// and the shared end object of a block; placement axes of placed objects.
#include "support/rwblib/rwbexport.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "platform/curob.h"
#include "support/txtkey.h"
#include "support/urto.h"

namespace {

constexpr const char* TAG = "rwbexport";
constexpr const char* OBJECT_EOD = "#RBQ_OBJECT_EOD";
constexpr const char* OBJECT_EOC = "#RBQ_OBJECT_EOC";
constexpr double ANGLE_EPSILON = 1e-10;

const char* const Block_Headings[] = {"#RBQ_??????", "#RBQ_HEADER", "#RBQ_EINWNCHW", "#RBQ_OBJECTS", "#RBQ_PARAM"};

// The end object of every block, made on first use and kept.
Export_Object* Block_End = nullptr;

Export_Object* New_Empty_Object() {
    auto* object = static_cast<Export_Object*>(Mem_Calloc(TAG, __LINE__, "object", 1, sizeof(Export_Object)));
    if (!object) return nullptr;
    Param_Init_Header(&object->header);
    Param_Init_Set(&object->set);
    return object;
}

Export_Body1* Body1_Of(const Export_Object* object) {
    if (!object || object->ops != &Export_Body1_Ops) return nullptr;
    return static_cast<Export_Body1*>(object->body);
}

}  // namespace

const Export_Ops Export_Body1_Ops = {1, Export_Body1_Create, Export_Body1_Free, Export_Body1_Read,
                                     Export_Body1_Write};

// ---- Objects -------------------------------------------------------------------

Export_Object* Export_New_Object(int kind, int id, int value, const char* name, int type, void* body) {
    Export_Object* object = New_Empty_Object();
    if (!object) return nullptr;
    if (!Param_Set_Header(kind, id, value, name, &object->header)) {
        Export_Free_Object(object);
        return nullptr;
    }
    if (type == 1) {
        object->ops = &Export_Body1_Ops;
        object->body = body ? body : Export_Body1_Create(object);
        if (!object->body) {
            Export_Free_Object(object);
            return nullptr;
        }
    } else {
        object->body = body;
    }
    return object;
}

void Export_Free_Object(Export_Object* object) {
    if (!object) return;
    if (object->ops && object->ops->free && object->body) object->ops->free(object->body, object->ops);
    Param_Free_Header(&object->header);
    Param_Free_Set(&object->set);
    Txb_Free(object->comment);
    Mem_Free(TAG, __LINE__, "object", object);
}

int Export_Write_Object(FILE* file, const Export_Object* object) {
    if (!file || !object) return 0;
    if (!Txt_Put(file, "\n")) return 0;
    if (!Param_Write_Header(file, &object->header)) return 0;
    int type_word = object->ops ? object->ops->type_word : 0;
    if (object->comment) type_word |= EXPORT_COMMENT_BIT;
    if (std::fprintf(file, "%d\n", type_word) < 0) return 0;
    if (!Param_Write_Set(file, &object->set)) return 0;
    if (object->comment) {
        if (Txb_Write(file, object->comment) < 0) return 0;
        if (std::fprintf(file, "%s\n", OBJECT_EOC) < 0) return 0;
    }
    if (object->ops) {
        if (!object->ops->write || !object->ops->write(file, object->body, object->ops)) return 0;
        if (object->ops->type_word != 0 && std::fprintf(file, "\n%s\n", OBJECT_EOD) < 0) return 0;
    }
    return std::ferror(file) ? 0 : 1;
}

Export_Object* Export_Read_Object(FILE* file) {
    if (!file) return nullptr;
    Export_Object* object = New_Empty_Object();
    if (!object) return nullptr;
    int type_word = 0;
    if (!Param_Read_Header(file, &object->header) || !Txt_Scan_Int(file, &type_word)) {
        Export_Free_Object(object);
        return nullptr;
    }
    const bool commented = (type_word & EXPORT_COMMENT_BIT) != 0;
    type_word &= ~EXPORT_COMMENT_BIT;
    if (!Param_Read_Set(file, 0, 0, 0, &object->set, 1)) {
        Export_Free_Object(object);
        return nullptr;
    }
    if (commented) {
        object->comment = Txb_Read(file);
        Param_Find_Line(file, OBJECT_EOC, 0);
    }
    if (type_word == 1) {
        object->ops = &Export_Body1_Ops;
        object->body = Export_Body1_Read(file, object);
    }
    if (type_word != 0) Param_Find_Line(file, OBJECT_EOD, 0);
    return object;
}

// ---- Header object and blocks ---------------------------------------------------

Export_Object* Export_New_Header() {
    Export_Object* object = Export_New_Object(EXPORT_KIND_HEADER, 1, 0, "RWBExportObject_Header", 0, nullptr);
    if (!object) return nullptr;
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* const texts[6] = {CurOb_Filername(),    CurOb_Basicname(),    CurOb_Suffixname(),
                                  CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!Param_Resize_Set(&object->set, 3, 0, 6) ||
        !Param_Put_Arrays(&object->set, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 6,
                          nullptr)) {
        Export_Free_Object(object);
        return nullptr;
    }
    return object;
}

int Export_Write_Header(FILE* file, const Export_Object* object) {
    if (object) return Export_Write_Object(file, object);
    Export_Object* header = Export_New_Header();
    if (!header) return 0;
    int result = Export_Write_Object(file, header);
    Export_Free_Object(header);
    return result;
}

Export_Object* Export_Read_Header(FILE* file) {
    Export_Object* object = Export_Read_Object(file);
    if (object && object->header.kind == EXPORT_KIND_HEADER && !Param_Resize_Set(&object->set, 3, 0, 6)) {
        Export_Free_Object(object);
        return nullptr;
    }
    return object;
}

const char* Export_Block_Heading(int index) {
    if (index < 1 || index > 4) index = 0;
    return Block_Headings[index];
}

int Export_Write_Block_Heading(FILE* file, int index) {
    if (!file) return 0;
    return std::fprintf(file, "\n%s\n", Export_Block_Heading(index)) < 0 ? 0 : 1;
}

int Export_Find_Block(FILE* file, int index, int rewind) {
    return Param_Find_Line(file, Export_Block_Heading(index), rewind);
}

int Export_Write_Block_End(FILE* file, int id) {
    if (!file) return 0;
    if (!Block_End) Block_End = Export_New_Object(EXPORT_KIND_END, id, -1, "End_Of_RWBExportBlock", 0, nullptr);
    if (!Block_End) return 0;
    Block_End->header.id = id;
    return Export_Write_Object(file, Block_End);
}

// ---- Comments -------------------------------------------------------------------

int Export_Set_Comment(Export_Object* object, const char* text) {
    if (!object) return 0;
    object->comment = Txb_Free(object->comment);
    if (!text || !*text) return 1;
    int n = static_cast<int>(std::strlen(text));
    object->comment = Txb_Copy_N(text, n);
    return object->comment ? 1 : 0;
}

const char* Export_Get_Comment(const Export_Object* object) { return object ? object->comment : nullptr; }

// ---- Type 1 ---------------------------------------------------------------------

void* Export_Body1_Create(Export_Object*) {
    auto* body = static_cast<Export_Body1*>(Mem_Calloc(TAG, __LINE__, "body1", 1, sizeof(Export_Body1)));
    if (!body) return nullptr;
    body->flags = 0;
    Param_Init_Set(&body->set);
    return body;
}

void Export_Body1_Free(void* body, const Export_Ops*) {
    auto* b = static_cast<Export_Body1*>(body);
    if (!b) return;
    Param_Free_Set(&b->set);
    Mem_Free(TAG, __LINE__, "body1", b);
}

void* Export_Body1_Read(FILE* file, Export_Object* object) {
    if (!file) return nullptr;
    auto* body = static_cast<Export_Body1*>(Export_Body1_Create(object));
    if (!body) return nullptr;
    if (!Txt_Scan_Int(file, &body->flags) || ((body->flags & 1) && !Param_Read_Set(file, 0, 0, 0, &body->set, 1))) {
        Export_Body1_Free(body, &Export_Body1_Ops);
        return nullptr;
    }
    return body;
}

int Export_Body1_Write(FILE* file, const void* body, const Export_Ops*) {
    if (!file) return 0;
    // A missing body is written as one without a second set, so that the
    // object still reads back.
    const auto* b = static_cast<const Export_Body1*>(body);
    int flags = b ? b->flags : 0;
    if (std::fprintf(file, "%d\n", flags) < 0) return 0;
    if ((flags & 1) && !Param_Write_Set(file, &b->set)) return 0;
    return 1;
}

int Export_Get_Body1_Values(const Export_Object* object, Export_Body1_Values* values) {
    if (values) std::memset(values, 0, sizeof *values);
    if (!object || !object->body) return 0;
    const Export_Body1* body = Body1_Of(object);
    if (values && body && object->header.kind == EXPORT_KIND_PLACED && (body->flags & 1)) {
        Param_Get_Arrays(&body->set, values->ints, nullptr, 5, values->doubles, nullptr, 8, nullptr, nullptr, 0);
        const char* text = Param_Get_String(&body->set, 0);
        std::size_t n = strnlen(text, sizeof values->text - 1);
        std::memcpy(values->text, text, n);
        values->text[n] = '\0';
    }
    return 1;
}

int Export_Set_Body1_Values(Export_Object* object, const Export_Body1_Values* values) {
    Export_Body1* body = Body1_Of(object);
    if (!body || object->header.kind != EXPORT_KIND_PLACED) return 0;
    if (!values) {
        body->flags &= ~1;
        return 1;
    }
    const char* text[1] = {values->text};
    if (!Param_Put_Arrays(&body->set, values->ints, nullptr, 5, nullptr, values->doubles, nullptr, 8, nullptr, text,
                          nullptr, 1, nullptr))
        return 0;
    body->flags |= 1;
    return 1;
}

// ---- Values by kind -------------------------------------------------------------

int Export_Get_Int_Of_Kind(const Export_Object* object, int kind, int index) {
    if (!object || !object->body || object->header.kind != kind) return 0;
    return Param_Get_Int(&object->set, index);
}

double Export_Get_Double_Of_Kind(const Export_Object* object, int kind, int index) {
    if (!object || !object->body || object->header.kind != kind) return 0.0;
    return Param_Get_Double(&object->set, index);
}

const char* Export_Get_String_Of_Kind(const Export_Object* object, int kind, int index) {
    if (!object || !object->body || object->header.kind != kind) return Param_Empty_String;
    return Param_Get_String(&object->set, index);
}

int Export_Get_Third_Int(const Export_Object* object) {
    if (!object || (object->header.kind != EXPORT_KIND_PLACED && object->header.kind != EXPORT_KIND_PLACED4)) return 0;
    return Param_Get_Int(&object->set, 2);
}

int Export_Param_Axes(const Export_Object* object, double* out, int mode, int transpose) {
    if (!out) return 0;
    static const double identity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i) out[i] = identity[i];
    if (!object) return 0;
    const Param_Set* set = &object->set;
    if (object->header.kind == EXPORT_KIND_PLACED) {
        for (int i = 0; i < 3; ++i) out[i] = Param_Get_Double(set, 1 + i);
        const double angle = Param_Get_Double(set, 13);
        const bool turned = std::fabs(angle) > ANGLE_EPSILON;
        const double c = std::cos(angle), s = std::sin(angle);
        if (mode == 2) {
            if (turned) {
                out[6] = 0.0, out[7] = c, out[8] = s;
                out[9] = 0.0, out[10] = -s, out[11] = c;
            }
        } else {
            for (int i = 0; i < 9; ++i) out[3 + i] = Param_Get_Double(set, 4 + i);
            if (mode == 1 && turned) {
                for (int axis = 0; axis < 3; ++axis) {
                    double* v = out + 3 + 3 * axis;
                    const double y = v[1], z = v[2];
                    v[1] = c * y - s * z;
                    v[2] = s * y + c * z;
                }
            }
        }
    } else if (object->header.kind == EXPORT_KIND_PLACED4) {
        for (int i = 0; i < 12; ++i) out[i] = Param_Get_Double(set, i);
    }
    if (transpose == 1) {
        double* m = out + 3;
        for (int r = 0; r < 3; ++r)
            for (int col = r + 1; col < 3; ++col) {
                double t = m[3 * r + col];
                m[3 * r + col] = m[3 * col + r];
                m[3 * col + r] = t;
            }
    }
    return 1;
}
