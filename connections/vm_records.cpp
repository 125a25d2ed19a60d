// The code lists, the factor record pointers, the connection partial factor
// and the clearing and defaults of the connection records.
#include "connections/vm_records.h"

#include <cstring>

#include "catalogues/kind_codes.h"

Vm_Alu_Factor_Record* Vm_Alu_Factors = nullptr;
Vm_Steel_Factor_Record* Vm_Steel_Factors = nullptr;

int Vm_Error_List[VM_CODE_LIST_SIZE];
int Vm_Error_Count = 0;
int Vm_Hint_List[VM_CODE_LIST_SIZE];
int Vm_Hint_Count = 0;

namespace {

// One past the furthest entry of each list written since it was last
// cleared: the entries beyond are 0 (the lists start as 0 and are written
// only by Push), so a clear need not write them again.
int Error_Written = 0;
int Hint_Written = 0;

void Push(int* list, int* count, int code, int* written) {
    if (*count < 0 || *count >= VM_CODE_LIST_SIZE) return;
    list[*count] = code;
    ++*count;
    if (*count > *written) *written = *count;
}

}  // namespace

void Vm_Push_Error(int code) { Push(Vm_Error_List, &Vm_Error_Count, code, &Error_Written); }

void Vm_Push_Hint(int code) { Push(Vm_Hint_List, &Vm_Hint_Count, code, &Hint_Written); }

void Vm_Clear_Code_Lists() {
    std::memset(Vm_Error_List, 0, sizeof(int) * static_cast<std::size_t>(Error_Written));
    std::memset(Vm_Hint_List, 0, sizeof(int) * static_cast<std::size_t>(Hint_Written));
    Error_Written = Hint_Written = 0;
    Vm_Error_Count = 0;
    Vm_Hint_Count = 0;
}

void Vm_Reset_Run_State() {
    Vm_Clear_Code_Lists();
    Vm_Alu_Factors = nullptr;
    Vm_Steel_Factors = nullptr;
}

void Vm_Reset_Code_Counts() {
    Vm_Error_Count = 0;
    Vm_Hint_Count = 0;
}

double Vm_Get_Gamma_M_Connection() {
    return Vm_Annex_EC5 ? Vm_Annex_EC5->gamma_m_connections : 1.3;
}

int Vm_Check_Alu_Factors(const Vm_Connection* connection) {
    if (!connection || Vm_Alu_Factors) return 0;
    if (connection->material_1 == MAT_ALUBLECH || connection->material_2 == MAT_ALUBLECH)
        return VM_ERROR_NO_ALU_FACTORS;
    return 0;
}

void Vm_Clear_Connection(Vm_Connection* connection) {
    if (connection) std::memset(static_cast<void*>(connection), 0, sizeof *connection);
}

void Vm_Reset_Result(Vm_Result* result) {
    if (!result) return;
    std::memset(static_cast<void*>(result), 0, sizeof *result);
    result->gamma_m_pin = 1.0;
    result->gamma_m_connector = 1.0;
}

double Vm_End_With_Hint(Vm_Result* result, int code) {
    result->hint_code = code;
    return 0.0;
}

void Vm_Set_Panel_Connection_Defaults(Vm_Connection* c) {
    if (!c) return;
    c->fastener_count = 1;
    c->reserved_flag = 1;
    c->shear_planes = 1;
    c->steel_grade = 0;
    c->load_grain_angle_1 = 0.0;
    c->load_grain_angle_2 = 0.0;
    c->axis_grain_angle = 90.0;
    c->kmod_given = -1.0;
    c->kmod_from_materials = 1;
}

void Vm_Set_Fastener_Page_Defaults(Vm_Connection* c) {
    if (!c) return;
    c->load_duration = 2;
    c->shear_planes = 1;
    c->fastener_count = 1;
    c->reserved_flag = 1;
    c->steel_grade = 0;
    c->axis_grain_angle = 90.0;
    c->kmod_given = 0.0;
    c->kmod_from_materials = 0;
}

double Vm_Default_Wire_Strength(int kind, double user_f_uk) {
    if (kind == VMKAT_STAPLE || Vm_Is_Wood_Screw(kind) || Vm_Is_Special_Nail_Kind(kind)) return user_f_uk;
    return 600.0;
}
