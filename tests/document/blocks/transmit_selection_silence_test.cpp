// The transmit selection and a unit that falls silent: the ticked groups
// after the block it stopped at are not sent, and one message says why.

#include <algorithm>
#include <optional>
#include <vector>

#include "tests/document/blocks/transmit_fixture.h"

namespace transmittest {
namespace {

constexpr int kSilenceVariant0List = 273;  // unit model 0, variant 0, no ExtendedSettings
constexpr int kSilenceAxesBox = 1087;
constexpr int kSilenceFuelMapBox = 1015;
constexpr int kSilenceRevBox = 1019;

TEST_F(TransmitTest, ASelectionStopsAtAUnitThatFallsSilentWithOneMessage) {
    Unit().AddResponder(
        [](unitsim::UnitSimulator& unit,
           const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            if (frame[0] == 0x87)  // the fuel map's second block
                unit.InjectAlways(unitsim::Fault::Silence());
            return std::nullopt;
        });
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectSelection(kSilenceVariant0List, {kSilenceAxesBox, kSilenceFuelMapBox, kSilenceRevBox});
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "燃料マップ送信エラー：接続の確認をしてください。\n"
                             "ユニットからの応答がありません。接続を確認してください。");
    doc.OnCommand(cmdid::kQvTransmit);

    std::vector<int> commands;
    for (const Bytes& frame : FramesAfterTheChecks())
        commands.push_back(frame[0]);
    // Axis set A, the fuel map's first block, three attempts at its second.
    EXPECT_EQ(commands, (std::vector<int>{0x8A, 0x86, 0x87, 0x87, 0x87}));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
}

}  // namespace
}  // namespace transmittest
