#pragma once

#include <cstdint>
#include <string>

// The name text of a record without a channel; as the fourth name text it
// marks a channel whose value text is blank.
inline constexpr char kBlankChannelName[] = "!!!BLANK!!!";

// One monitor channel of the built-in channel table: where its raw value sits
// in the monitor record, how it becomes a physical value, how it is shown.
struct ChannelDef {
    int m_nExtra = 0;     // 1: exists only with the two extra monitor items
    int m_nKind = -1;     // -1 empty record, -2 placeholder that shows nothing
    int m_nPosition = 0;  // byte position in the monitor record
    int m_nWidth = 2;     // 2 word, 1 byte
    double m_dDivisor = 1.0;
    double m_dMinimum = 0.0;
    double m_dMaximum = 0.0;
    std::uint16_t m_wScaleMin = 0;  // default graph scale, raw units
    std::uint16_t m_wScaleMax = 0;
    int m_nValueOffset = 0;
    int m_nPanel = -1;  // place in the map view's live panel, -1 none
    int m_nTextWidth = 0;
    int m_nDecimals = 0;
    std::string m_astrName[4];
    std::string m_strShortName;
    std::string m_strUnit;
    int m_nReserved = 0;
};
