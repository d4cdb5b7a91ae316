#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win_files.h"

namespace sweepit {

// The vendor and product texts looked for in the numbered inf files, in order.
struct OemIdPair {
    std::string_view vendor;
    std::string_view product;
};
inline constexpr std::array<OemIdPair, 4> OemIdPairs{{
    {"VID_0711", "PID_02"},  // any product 0x0200-0x02FF of that vendor
    {"VID_050D", "PID_0109"},
    {"VID_07A6", "PID_0986"},
    {"VID_050D", "PID_2001"},
}};

inline constexpr int kLastOemNumber = 50;
inline constexpr int kOemFields = 50;

// The name looked for in the inf folder for number n: "oem" + n + ".inf".
std::string OemInfName(int n);

// Whether one of the first 50 fields of the file (fewer when it ends
// earlier) holds both texts of one of the pairs. A file that cannot be read
// holds nothing.
bool OemFileNamesAdapter(const platform::WinFiles& files, std::string_view path);

}  // namespace sweepit
