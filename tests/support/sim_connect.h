#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/unit_simulator.h"

// What a unit answers in the connect sequence beyond identification and
// password (which UnitConfig holds): the monitor probe, the analog filter
// levels and the sensor display's labels.
namespace unitsim {

// Which label queries the unit answers (request → whole reply, in bytes).
enum class LabelReplies {
    Standard,  // DD → 83: 8 sensor labels, 16 switch labels
    Fallback,  // only 69 → 83, same layout
    Wide,      // DD → 51: 12 sensor labels; EB → 75: 24 switch labels
    None,
};

struct ConnectReplies {
    // Data bytes of the reply to the monitor request F0 or FB (its length
    // byte is this + 2); unset: 30 for F0, 36 for FB.
    std::optional<int> monitorLength;
    bool answersMonitor = true;
    bool answersFilter = true;  // F8 frame → F8 and 6 more bytes
    LabelReplies labels = LabelReplies::Standard;
    // 12 sensor labels of 4 characters and 24 switch labels of 3, back to
    // back; a Standard or Fallback reply takes the first 8 and 16.
    std::string sensorLabels = "SN01SN02SN03SN04SN05SN06SN07SN08SN09SN10SN11SN12";
    std::string switchLabels =
        "W01W02W03W04W05W06W07W08W09W10W11W12W13W14W15W16W17W18W19W20W21W22W23W24";
};

// Adds the answers to the unit; the replies may be changed while it runs.
void AddConnectResponders(UnitSimulator& unit, std::shared_ptr<ConnectReplies> replies);

// Gives the unit the three map axis sets the connect sequence reads (0x8A,
// 0x60, 0x61: UnitAxes), where it has none yet.
void SetMapAxes(UnitSimulator& unit);

}  // namespace unitsim
