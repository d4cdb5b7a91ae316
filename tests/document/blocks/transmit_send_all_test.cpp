// Send-all through the QV transmission command: for every unit kind an
// engine code can stand for, with and without ExtendedSettings, the exact
// frames after the identification and password requests.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/document/blocks/transmit_fixture.h"

namespace transmittest {
namespace {

struct UnitCase {
    int model;
    int variant;
    // Whether the file has ExtendedSettings; send-all adds further blocks for some models when it
    // does.
    bool extensions;
    friend void PrintTo(const UnitCase& c, std::ostream* os) {
        *os << "model " << c.model << "/" << c.variant << (c.extensions ? " ext" : "");
    }
};

// Takes model and variant from the rows of the engine code table and doubles each row, first
// without and then with ExtendedSettings.
std::vector<UnitCase> EveryCodedUnit() {
    std::vector<UnitCase> cases;
    for (const auto& row : connecttest::kCodeRows)
        for (bool ext : {false, true})
            cases.push_back({row.model, row.variant, ext});
    return cases;
}

// Gives Model2_0 and Model2_0_Ext for the two cases of one row. Rows that share model and variant
// would produce the same name twice, which GoogleTest rejects.
std::string CaseName(const ::testing::TestParamInfo<UnitCase>& info) {
    return "Model" + std::to_string(info.param.model) + "_" + std::to_string(info.param.variant) +
           (info.param.extensions ? "_Ext" : "");
}

// Compares the first byte, the command, so every frame passed in must hold at least one byte.
int Count(const std::vector<Bytes>& frames, std::uint8_t command) {
    return static_cast<int>(std::count_if(frames.begin(), frames.end(),
                                          [command](const Bytes& f) { return f[0] == command; }));
}

class SendAllFramesTest : public TransmitTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(SendAllFramesTest, EveryBlockOfTheFileGoesOutInItsOrder) {
    const UnitCase& c = GetParam();
    CQVCOMDoc& doc = Prepare(c.model, c.variant, c.extensions);
    // Taken from the document before the command runs, so the expectation rests on the prepared
    // data alone.
    const std::vector<Bytes> expected = sendref::SendAllFrames(doc);
    ExpectSendAll();
    doc.OnCommand(cmdid::kQvTransmit);

    const std::vector<Bytes> frames = FramesAfterTheChecks();
    // A differing count ends the test here, which keeps the loop from reading past the end of
    // expected.
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(unitsim::HexLine(frames[i]), unitsim::HexLine(expected[i])) << "frame " << i;
    // The confirmation must be the only message: a block that failed would add a second one.
    EXPECT_EQ(Messages(), std::vector<std::string>{kConfirmSendAll});
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
    EXPECT_EQ(doc.m_hPort, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Units, SendAllFramesTest, ::testing::ValuesIn(EveryCodedUnit()), CaseName);

// ---- What send-all leaves out or repeats ---------------------------------------

class SendAllTest : public TransmitTest {
protected:
    // Prepares the unit, scripts the dialogs and only then runs the command, because the dialogs
    // come up inside OnCommand. The document stays with the fixture and the caller gets just the
    // frames that follow the checks.
    std::vector<Bytes> SendAllTo(int model, int variant, bool extensions) {
        CQVCOMDoc& doc = Prepare(model, variant, extensions);
        ExpectSendAll();
        doc.OnCommand(cmdid::kQvTransmit);
        return FramesAfterTheChecks();
    }
};

TEST_F(SendAllTest, RevLayout100AndKerrolSet100GetNoRevOrKerrolFrame) {
    const std::vector<Bytes> frames = SendAllTo(10, 0, false);
    // 0xB8 carries the rev block and 0xAC the kerrol block; neither may appear for this unit, even
    // though send-all leaves nothing to the user's choice.
    EXPECT_EQ(Count(frames, 0xB8), 0);
    EXPECT_EQ(Count(frames, 0xAC), 0);
}

TEST_F(SendAllTest, KerrolSet11GetsNoKerrolFrame) {
    EXPECT_EQ(Count(SendAllTo(1, 1, false), 0xAC), 0);
}

TEST_F(SendAllTest, KerrolSet10GetsNoKerrolFrame) {
    EXPECT_EQ(Count(SendAllTo(1, 0, false), 0xAC), 0);
}

TEST_F(SendAllTest, PressureTimingCode91GetsItsBlock) {
    const std::vector<Bytes> frames = SendAllTo(9, 1, false);
    // Must hold before the search below, whose result is dereferenced without a test for end().
    ASSERT_EQ(Count(frames, 0x5F), 1);
    EXPECT_EQ(
        std::find_if(frames.begin(), frames.end(), [](const Bytes& f) { return f[0] == 0x5F; })
            ->size(),
        18u);
}

TEST_F(SendAllTest, Model3WithExtendedSettingsGetsNoFanTemperatures) {
    const std::vector<Bytes> frames = SendAllTo(3, 0, true);
    EXPECT_EQ(Count(frames, 0x3F), 0);
    // The counterpart to the missing 0x3F: it shows that the extension blocks were reached, so the
    // fan temperatures were left out on their own.
    EXPECT_EQ(Count(frames, 0x32), 1) << "the other extension blocks still go";
}

TEST_F(SendAllTest, FuelExtensionFramesGoOncePerFuelPassOnlyWithExtendedSettings) {
    const std::vector<Bytes> without = SendAllTo(2, 0, false);
    EXPECT_EQ(Count(without, 0x38), 0);
    EXPECT_EQ(Count(without, 0x37), 0);
    // This count gives the number of fuel passes, on which the expected two of each extension
    // frame in the next test rest.
    EXPECT_EQ(Count(without, 0x8E), 2) << "the fuel pass runs twice";
}

TEST_F(SendAllTest, FuelExtensionFramesGoTwiceWithExtendedSettings) {
    const std::vector<Bytes> with = SendAllTo(2, 0, true);
    // One frame in each of the two fuel passes makes two, so a count of 1 would mean that a pass
    // went without its extension.
    EXPECT_EQ(Count(with, 0x38), 2);
    EXPECT_EQ(Count(with, 0x37), 2);
    EXPECT_EQ(Count(with, 0x35), 0) << "the ignition extension is not part of send-all";
    EXPECT_EQ(Count(with, 0x39), 0) << "nor is the PrimaryInjMinTime word";
}

// A block the unit does not take reports itself; the blocks after it still go.
// A block the unit answers wrongly ends the send as a silent one does.
TEST_F(SendAllTest, AWronglyAnsweredBlockEndsTheSendWithOneMessage) {
    // The fuel map's second block (asked before the unit's blocks) is
    // answered with no acknowledge, every attempt.
    Unit().AddResponder(
        [](unitsim::UnitSimulator&,
           const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            // The responder stays in place, so the repeated attempts get the same wrong answer as
            // the first and the link cannot recover.
            if (frame[0] == 0x87)
                return std::vector<std::uint8_t>{0xF2, 0x02, 0x0C};
            // No answer from here leaves the frame to the simulator, so the blocks before 0x87 are
            // acknowledged as usual.
            return std::nullopt;
        });
    CQVCOMDoc& doc = Prepare(0, 0, false);
    const std::vector<Bytes> expected = sendref::SendAllFrames(doc);
    // The message boxes are scripted in the order they appear, the confirmation first and the
    // error after it. The second line of the error speaks of an incorrect answer, where the silent
    // unit's message speaks of none.
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, kConfirmSendAll);
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "燃料マップ送信エラー：接続の確認をしてください。\n"
                             "ユニットからの応答が正しくありません。接続を確認してください。");
    doc.OnCommand(cmdid::kQvTransmit);

    // Finds the first 0x87 frame; the send must end there even if the same block would come again
    // later in the list.
    const auto failedAt = std::find_if(expected.begin(), expected.end(),
                                       [](const Bytes& frame) { return frame[0] == 0x87; });
    // Forming failedAt + 1 from end() would be undefined, so a missing block has to end the test.
    ASSERT_NE(failedAt, expected.end());
    // Copies up to and including the failing frame, then adds it twice more for the repeats. With
    // that frame at index n, n + 3 frames are expected.
    std::vector<Bytes> sent(expected.begin(), failedAt + 1);
    sent.push_back(*failedAt);
    sent.push_back(*failedAt);
    EXPECT_EQ(FramesAfterTheChecks(), sent) << "the link's three attempts, and nothing after them";
}

// The link lost midway: the block the unit fell silent at has its three
// attempts, nothing is sent after it, and one message says why.
TEST_F(SendAllTest, AUnitThatFallsSilentMidwayGetsNothingMoreAndOneMessage) {
    Unit().AddResponder(
        [](unitsim::UnitSimulator& unit,
           const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            // The fault is set while the frame is being handled and then persists, so this attempt
            // and both repeats go unanswered, while everything before was answered normally.
            if (frame[0] == 0x87)  // the fuel map's second block
                unit.InjectAlways(unitsim::Fault::Silence());
            return std::nullopt;
        });
    CQVCOMDoc& doc = Prepare(0, 0, false);
    const std::vector<Bytes> expected = sendref::SendAllFrames(doc);
    const auto silentAt = std::find_if(expected.begin(), expected.end(),
                                       [](const Bytes& frame) { return frame[0] == 0x87; });
    ASSERT_NE(silentAt, expected.end());
    std::vector<Bytes> sent(expected.begin(), silentAt + 1);
    sent.push_back(*silentAt);
    sent.push_back(*silentAt);
    ExpectSendAll();
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "燃料マップ送信エラー：接続の確認をしてください。\n"
                             "ユニットからの応答がありません。接続を確認してください。");
    doc.OnCommand(cmdid::kQvTransmit);

    EXPECT_EQ(FramesAfterTheChecks(), sent);
    EXPECT_EQ(Messages().size(), 2u) << "the confirmation and the one message";
    // The failed send has to close the port as a complete one does.
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
}

}  // namespace
}  // namespace transmittest
