#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "document/VariantCodes.h"

class EngineCodeTable;

// Who the unit is: model, variant, engine code and the block variant codes they choose.
struct UnitIdentity {
    int m_nUnitModel = -1;
    int m_nModelVariant = -1;
    BlockVariants m_aVariant = kNoBlockVariants;
    ExtVariants m_aExtVariant = ExtVariantTable[0];
    char m_szUnitId[6] = {};
    std::string m_strEngineCode;
    int m_bIdentified = 0;
    std::uint8_t m_byUnitInfo = 0;
    std::uint8_t m_byExtSettings = 0;
    std::shared_ptr<const EngineCodeTable> m_pEngineCodes;  // see CQVCOMDoc::EngineCodes()
};
