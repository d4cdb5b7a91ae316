/*
 * Works out how many pages a printed log stretch takes, how many rows each table page has and how
 * a row's time reads.
 */
#include "monitor/PrintedLog.h"

#include <cstdint>

#include "platform/text.h"
#include "resources/MonitorTexts.h"

namespace printedlog {

int PageCount(int points) {
    // Rounds up, then adds the graph page: 81 points give 120 / 40 + 1 = 4.
    return (points + kRowsPerPage - 1) / kRowsPerPage + 1;
}

int RowCount(float points, int page) {
    const auto remaining = static_cast<std::uint16_t>(
        static_cast<int>(points - static_cast<float>(kRowsPerPage * (page - 2))));
    // With 81 points, page 4 has 81 - 80 = 1 left and so gets 2 rows.
    return remaining >= kRowsPerPage ? kRowsPerPage : remaining + 1;
}

std::string TimeText(int milliseconds) {
    constexpr int kHour = 3600000;
    constexpr int kMinute = 60000;
    constexpr int kSecond = 1000;
    // 3723450 ms gives 1, 2, 3 and 45; the last digit is cut, not rounded.
    return platform::Format(InCurrentLanguage(monitortext::kPrintTimeFormat), milliseconds / kHour,
                            milliseconds % kHour / kMinute, milliseconds % kMinute / kSecond,
                            milliseconds % kSecond / 10);
}

}  // namespace printedlog
