// General check settings with their defaults at program start.
#include "nachweise/factors/checks_records/nchw_settings.h"

int Nchw_Settings_Flags = 31;
int Nchw_Auto_Extr_Situations = 0;
int Nchw_Snow_Switch = 0;
int Nchw_Service_Class = 0;
int Nchw_Din18800_Rule = 4;
int Nchw_Din1055_Gamma_G_Set = 1;
int Nchw_Standard_Gamma_M = 1;
double Nchw_Gamma_M_Persistent = 1.3;
double Nchw_Gamma_M_Seismic = 1.3;
double Nchw_Gamma_M_Accidental = 1.0;
int Nchw_Standard_Kmod = 1;
double Nchw_Kmod_Table[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
double Nchw_Kdef = 0.6;
int Nchw_Standard_Deflection_Limits = 1;
double Nchw_Deflection_Limits[6] = {300, 150, 200, 100, 200, 100};
double Nchw_Concrete_Factors[4][2] = {{1.5, 1.15}, {1.5, 1.15}, {1.5, 1.15}, {1.3, 1.0}};
