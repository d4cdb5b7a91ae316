#pragma once

#include <string>

#include "document/SltDutyText.h"
#include "printing/PrintPage.h"

// The pages other than the maps, each drawn on a page whose font, cell and
// header are set (printing/PagePrint.cpp), and the value texts they print.

struct AirFlowScale;

// Draws the page of a job's kind and layout; false when the kind, layout or
// the unit's block is not one that has a page (the page keeps its header).
// The air-flow graph pages keep their scales in airFlow.
bool PrintSettingPage(const PrintPage& page, int kind, int layout, AirFlowScale& airFlow);

// Extended settings (ExtendedSettingsPage.cpp).
void PrintExtendedSettings(const PrintPage& page);
std::string DecelVoltageText(int raw);      // "%1d.%03d" of raw × 5000 / 1024 mV
std::string DecelCoefficientText(int raw);  // "%3d.%03d" of raw / 256
std::string PredictedLoadText(int word);    // word / 65536 with "%1.05f"
std::string FanTemperatureText(int raw);    // raw − 80 with "%5d", 255 "-----"

// Air-flow pages (AirFlowPages.cpp).
struct AirFlowScale {
    int freqMax = 0;  // the frequency axis' maximum, a multiple of 100
    int yScale = 0;   // device units per 100 raw units
};
void PrintAirFlowTablePage(const PrintPage& page, int set);  // set 0: the axis
void PrintAirFlowGraphPage(const PrintPage& page, int set, AirFlowScale& scale);

// Automatic-transmission pages (TransmissionPages.cpp).
void PrintSltDuty(const PrintPage& page);
void PrintShiftMap(const PrintPage& page);
void PrintLockUp(const PrintPage& page);

// Other settings, layout 0 (OtherSettingsPage0.cpp).
void PrintOtherSettingsV0(const PrintPage& page);
std::string BoostPressureText(int raw);   // raw × 0.05 with two decimals
std::string InjectorDutyText(int raw);    // tenths of a percent, "%3d.%d"
std::string MapCoefficientText(int raw);  // raw / 256 to three decimals

// Fuel settings, layouts 0 to 2 (FuelPages.cpp).
void PrintFuelSettingsV0(const PrintPage& page);
void PrintFuelSettings1(const PrintPage& page, int layout);  // layouts 1 and 2
void PrintFuelSettings2(const PrintPage& page, int layout);
std::string CorrectionTimeText(int raw);  // signed around 32768, 4 µs steps
// Fuel settings, layout 3: pages 1 to 3 by the job's kind.
void PrintFuelSettingsV3(const PrintPage& page, int kind);

// Ignition settings, layouts 0 to 3 and 6 (IgnitionPages.cpp); false for
// any other layout.
bool PrintIgnitionSettings(const PrintPage& page, int layout);

// Other settings 2, layouts 1 and 2 (OtherSettingsPage2.cpp).
void PrintOtherSettings2V1(const PrintPage& page);
void PrintOtherSettings2V2(const PrintPage& page);
// The printed name of hand-controller item index (0-13) of the unit's item set.
std::string KerrolItemName(const CQVCOMDoc& doc, int index);

// Other settings 1, layouts 1 and 3, 2 and 9 (OtherSettingsPage1.cpp).
void PrintOtherSettings1V1(const PrintPage& page, int layout);
void PrintOtherSettings1V2(const PrintPage& page);
void PrintOtherSettings1V9(const PrintPage& page);
