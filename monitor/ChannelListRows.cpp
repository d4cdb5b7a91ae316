/*
 * Converts between pixels, rows and channels by plain arithmetic, keeping no state. A click passes
 * through RowAt, whose result ChannelOfRow then turns into a table index. Drawing code asks
 * separately for the analog and boost rows.
 */
#include "monitor/ChannelListRows.h"

#include "document/MonitorTypes.h"
#include "platform/text.h"

namespace channellist {

namespace {

// Rows before AN1's value, by unit model: the models whose lists are longer.
struct AnalogRowShift {
    int unitModel;
    int rows;
};
constexpr int kAnalogValueRow = 21;
constexpr AnalogRowShift kAnalogRowShifts[] = {{3, 2}, {10, 6}};

constexpr int kBoostRow = 11;
constexpr int kBoostRowModel8 = 10;

}  // namespace

int RowAt(int y, int rowHeight) {
    for (int i = 0; i < kMonitorChannels; ++i) {
        // Both ends are inclusive and the lower i is tried first: with height 19, y = 38 fits rows
        // 0 and 1 and gives 0.
        if ((i + 1) * rowHeight <= y && y <= (i + 2) * rowHeight)
            return i;
    }
    return -1;
}

int ChannelOfRow(const std::array<ChannelDef, 40>& channels, int row, std::uint16_t extraItems) {
    int x = 0;
    for (; x < row; ++x) {
        const std::size_t next = static_cast<std::size_t>(x + 1);
        // Each unlisted channel ahead pushes the goal one further: row 2 with only channel 1
        // unlisted ends at channel 3.
        if (next < channels.size() && !IsListed(channels[next], extraItems))
            ++row;
    }
    return x;
}

int AnalogValueRow(int unitModel, const std::array<ChannelDef, 40>& channels,
                   std::uint16_t extraItems) {
    int row = kAnalogValueRow;
    for (const AnalogRowShift& shift : kAnalogRowShifts) {
        if (shift.unitModel == unitModel)
            row += shift.rows;
    }
    if (extraItems == 1) {
        for (const ChannelDef& channel : channels) {
            if (channel.m_nExtra != 0)
                ++row;
        }
    }
    return row;
}

int BoostUnitRow(int unitModel) {
    return unitModel == 8 ? kBoostRowModel8 : kBoostRow;
}

std::string SampleTimeText(const std::string& sampling, int n) {
    if (sampling == "100")
        return platform::Format("%4d.%d sec", n / 10, n % 10);
    // Samples count 0.2 s here, so n = 7 gives 14 tenths, "1.4 sec".
    if (sampling == "200")
        return platform::Format("%4d.%d sec", 2 * n / 10, 2 * n % 10);
    if (sampling == "50")
        return platform::Format("%4d.%02d sec", 5 * n / 100, 5 * n % 100);
    return {};
}

}  // namespace channellist
