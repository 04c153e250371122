#pragma once
#include "export/Analog.h"
#include "export/Group.h"
#include "export/Param.h"

// Every analog family keeps its groups, parameters and channel buffers in the export
// layer's records; the family names stay as the readers and documents know them.
using CAdcGroup = CGroup;
using CAdcParam = CParam;
using CAdcData = CAnalog;
using CBtsGroup = CGroup;
using CBtsParam = CParam;
using CBtsData = CAnalog;
using CCodGroup = CGroup;
using CCodParam = CParam;
using CCodData = CAnalog;
using CMacGroup = CGroup;
using CMacParam = CParam;
using CMacData = CAnalog;
using CVadGroup = CGroup;
using CVadParam = CParam;
using CVadData = CAnalog;
