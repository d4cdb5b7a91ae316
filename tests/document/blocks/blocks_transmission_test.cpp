/*
 * Tests how the document reads, stores, builds and sends the shift map, lock-up, SLT duty and
 * pressure read timing blocks. The table kBlocks pairs a read and a send method with the image
 * they fill and the messages they show, and the parameterised tests run the same checks over it:
 * good reads, round trips, silent or faulty units, inhibited sending and units without the block.
 * Further tests pin exact frame bytes, the order in which blocks go out together, and that nothing
 * is asked in log file mode. Data passes from the simulated unit into a document image, then
 * through the shared frame buffer back to the unit.
 */
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "tests/document/blocks/blocks_fixture.h"

namespace {

using B = UnitBlock;
using Bytes = std::vector<std::uint8_t>;

// Unit model 10 has the shift maps, lock-up, lock-up display and mode and
// SLT duty (V30, V31, V32 100); model 9 variant 1 the pressure read timing (V12 91).
constexpr int kAtModel = 10;

// The document images as the blocks' data fill them.
Bytes InOrder(const Bytes& data) {
    // For blocks whose image keeps the order of the data on the line.
    return data;
}

// Byte 0, word 0, byte 1, word 1, (ignored), word 2 into 3 bytes then 3 words;
// the third byte is always 0.
Bytes SltImage(const Bytes& d) {
    // The data has its single bytes at 0, 3 and 6 and its words at 1, 4 and 7. Byte 6 is the
    // ignored one, so it appears nowhere in the image and position 2 is a fixed 0.
    return {d[0], d[3], 0, d[1], d[2], d[4], d[5], d[7], d[8]};
}

// Five (byte, word) groups into 5 bytes then 5 words.
Bytes PressureTimingImage(const Bytes& d) {
    // Data byte 3 * i goes to position i, and the two bytes after it to 5 + 2 * i and the next.
    // For the last group, i = 4, data bytes 12, 13 and 14 land at 4, 13 and 14.
    Bytes image(15);
    for (int i = 0; i < 5; ++i) {
        image[i] = d[3 * i];
        image[5 + 2 * i] = d[3 * i + 1];
        image[6 + 2 * i] = d[3 * i + 2];
    }
    return image;
}

// One block's methods, image and messages. The model and variant must name a unit that has the
// block, since the read and round-trip tests need it to answer.
struct BlockCase {
    const char* name;
    int model;
    int variant;
    B block;
    void (CQVCOMDoc::*read)();
    void (CQVCOMDoc::*send)();
    // Fetches the image from the document as plain bytes, so that arrays of different sizes and
    // single-byte members can be compared by the same tests.
    Bytes (*image)(CQVCOMDoc&);
    // Works out the image from the unit's data independently of the document's own code.
    Bytes (*expectedImage)(const Bytes& data);
    const char* readFailure;
    const char* sendFailure;
    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
};

template <std::size_t N>
Bytes Of(const std::array<std::uint8_t, N>& image) {
    return Bytes(image.begin(), image.end());
}

// The messages are compared in full, so a changed character in the program's text, even a
// full-width one, fails the test. The upper and lower case wording differs between some read and
// send messages and has to be kept.
const BlockCase kBlocks[] = {
    {"ShiftMapUp", kAtModel, 0, B::ShiftMapUp, &CQVCOMDoc::ReadShiftMapUp,
     &CQVCOMDoc::SendShiftMapUp, [](CQVCOMDoc& d) { return Of(d.m_abShiftMapUp); }, InOrder,
     "失敗。シフトマップ(Up)読込(0001)", "シフトマップ(UP)送信エラー：接続の確認をしてください。"},
    {"ShiftMapDown", kAtModel, 0, B::ShiftMapDown, &CQVCOMDoc::ReadShiftMapDown,
     &CQVCOMDoc::SendShiftMapDown, [](CQVCOMDoc& d) { return Of(d.m_abShiftMapDown); }, InOrder,
     "失敗。シフトマップ(Dn)読込(0001)",
     "シフトマップ(DOWN)送信エラー：接続の確認をしてください。"},
    {"LockUpFull", kAtModel, 0, B::LockUpFull, &CQVCOMDoc::ReadLockUpFull,
     &CQVCOMDoc::SendLockUpFull, [](CQVCOMDoc& d) { return Of(d.m_abLockUpFull); }, InOrder,
     "失敗。ロックアップ(FULL)読込(0001)",
     "ロックアップ(FULL)送信エラー：接続の確認をしてください。"},
    {"LockUpFlex", kAtModel, 0, B::LockUpFlex, &CQVCOMDoc::ReadLockUpFlex,
     &CQVCOMDoc::SendLockUpFlex, [](CQVCOMDoc& d) { return Of(d.m_abLockUpFlex); }, InOrder,
     "失敗。ロックアップ(FLEX)読込(0001)",
     "ロックアップ(FLEX)送信エラー：接続の確認をしてください。"},
    {"SltDuty", kAtModel, 0, B::SltDuty, &CQVCOMDoc::ReadSltDuty, &CQVCOMDoc::SendSltDuty,
     [](CQVCOMDoc& d) { return Of(d.m_abSltDuty); }, SltImage, "失敗。ＳＬＴ開度読込(0001)",
     "ＳＬＴ開度送信エラー：接続の確認をしてください。"},
    {"LockUpDisplay", kAtModel, 0, B::LockUpDisplay, &CQVCOMDoc::ReadLockUpDisplay,
     &CQVCOMDoc::SendLockUpDisplay, [](CQVCOMDoc& d) { return Bytes{d.m_byLockUpDisplay}; },
     InOrder, "失敗。ロックアップ表示設定読込(0001)",
     "ロックアップ表示設定送信エラー：接続の確認をしてください。"},
    {"FullLockUpMode", kAtModel, 0, B::FullLockUpMode, &CQVCOMDoc::ReadFullLockUpMode,
     &CQVCOMDoc::SendFullLockUpMode, [](CQVCOMDoc& d) { return Bytes{d.m_byFullLockUpMode}; },
     InOrder, "失敗。ロックアップモード読込(0001)",
     "フルロックアップモード設定送信エラー：接続の確認をしてください。"},
    {"PressureReadTiming", 9, 1, B::PressureReadTiming, &CQVCOMDoc::ReadPressureReadTiming,
     &CQVCOMDoc::SendPressureReadTiming, [](CQVCOMDoc& d) { return Of(d.m_abPressureReadTiming); },
     PressureTimingImage, "失敗。圧力読み込みタイミング読込(0001)",
     "圧力読み込みタイミング送信エラー：接続の確認をしてください。"},
};

// Sets up the unit named by the case and reaches its read, send and image through member pointers,
// so the tests below hold no block-specific code except for the SLT byte.
class TransmissionBlockTest : public BlocksTest, public ::testing::WithParamInterface<BlockCase> {
protected:
    void SetUp() override { UseUnit(GetParam().model, GetParam().variant); }
    Bytes Image() { return GetParam().image(doc); }
    std::uint8_t Command() const { return CommandDef(GetParam().block).command; }
    // The image after a good read; the unit then holds other values.
    Bytes ReadOnceThenChangeTheUnit() {
        (doc.*GetParam().read)();
        // The unit now differs from the image, so a later read that wrongly stored anything would
        // show up as 0x77 bytes.
        blocks->SetData(GetParam().block, Bytes(Held(GetParam().block).size(), 0x77));
        return Image();
    }
};

TEST_P(TransmissionBlockTest, AReadFillsTheImagesPositions) {
    // Held before the read, so the expected image rests on what the unit had when it was asked.
    const Bytes data = Held(GetParam().block);
    (doc.*GetParam().read)();
    EXPECT_EQ(Image(), GetParam().expectedImage(data));
    EXPECT_TRUE(Messages().empty());
}

// Read and sent back, the unit holds what it had (but the SLT byte that is
// always sent as 0).
TEST_P(TransmissionBlockTest, ReadAndSentBackTheUnitHoldsWhatItHad) {
    Bytes expected = Held(GetParam().block);
    // Byte 6 is the third single byte, which the document drops on reading and replaces with 0 on
    // sending.
    if (GetParam().block == B::SltDuty)
        expected[6] = 0;
    (doc.*GetParam().read)();
    // Overwrites the unit so that the final match can come only from the frame sent, not from data
    // left in place.
    blocks->SetData(GetParam().block, Bytes(expected.size(), 0xCC));
    (doc.*GetParam().send)();
    EXPECT_EQ(Held(GetParam().block), expected);
    const auto frames = WrittenFrames();
    ASSERT_EQ(frames.size(), 1u);
    // The frame is the data plus command, length and checksum, and the block goes out in a single
    // frame.
    EXPECT_EQ(frames[0].size(), expected.size() + 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_P(TransmissionBlockTest, AFailedReadShowsItsMessageAndLeavesTheImage) {
    const Bytes before = ReadOnceThenChangeTheUnit();
    // The unit stays silent for this command only. The image must stay as the good read left it,
    // and the user sees one message in spite of the repeated attempts.
    deaf.insert(Command());
    (doc.*GetParam().read)();
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().readFailure});
}

// Every failed read is reported, a reply of the wrong length (result 2) too.
TEST_P(TransmissionBlockTest, AReplyOfTheWrongLengthIsReportedToo) {
    const Bytes before = ReadOnceThenChangeTheUnit();
    // The fault applies to each reply, so repeating the request cannot bring a good one.
    unit.InjectAlways(unitsim::Fault::WrongLength());
    (doc.*GetParam().read)();
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().readFailure});
}

TEST_P(TransmissionBlockTest, AnUnacknowledgedFrameShowsItsMessage) {
    deaf.insert(Command());
    (doc.*GetParam().send)();
    // A frame without an acknowledgement goes out three times in all before the one message is
    // shown.
    EXPECT_EQ(unit.CountReceived(Command()), 3);
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().sendFailure});
}

TEST_P(TransmissionBlockTest, NothingGoesOutWhileSendingIsInhibited) {
    // The unit would answer here, so an empty record of frames is due to the flag and not to a
    // failed connection.
    doc.m_bSendInhibit = 1;
    (doc.*GetParam().send)();
    EXPECT_TRUE(unit.FramesReceived().empty());
}

INSTANTIATE_TEST_SUITE_P(Blocks, TransmissionBlockTest, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

// A unit without the block gets no frame and the user no error for it.
class TransmissionBlockAbsentTest : public BlocksTest,
                                    public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TransmissionBlockAbsentTest, SendsNothingAndShowsNothing) {
    // The model and variant of the case are ignored in favour of a unit without these blocks.
    // Command 0x5F exists there with another meaning, so a send that did not look at the unit's
    // codes would write pressure timing into a different setting.
    UseUnit(8, 0);  // V12, V30, V31, V32 all -1; 0x5F is this unit's regular-fuel judgement
    (doc.*GetParam().send)();
    EXPECT_TRUE(unit.FramesReceived().empty());
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Blocks, TransmissionBlockAbsentTest, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected command, length byte and full size of a built frame. The length byte leaves out the
// command, so the total is one more: 0x1A is 26 and the frame has 27 bytes.
struct FrameCase {
    const char* name;
    int (CQVCOMDoc::*build)();
    std::uint8_t command;
    std::uint8_t length;
    int total;
};

TEST_F(BlocksTest, EachBuilderReturnsItsFramesLength) {
    const FrameCase cases[] = {
        {"ShiftMapUp", &CQVCOMDoc::BuildShiftMapUpFrame, 0x40, 0x1A, 27},
        {"ShiftMapDown", &CQVCOMDoc::BuildShiftMapDownFrame, 0x41, 0x1A, 27},
        {"LockUpFull", &CQVCOMDoc::BuildLockUpFullFrame, 0x42, 0x0E, 15},
        {"LockUpFlex", &CQVCOMDoc::BuildLockUpFlexFrame, 0x43, 0x0E, 15},
        {"SltDuty", &CQVCOMDoc::BuildSltDutyFrame, 0x44, 0x0B, 12},
        {"PressureReadTiming", &CQVCOMDoc::BuildPressureReadTimingFrame, 0x5F, 0x11, 18},
    };
    for (const FrameCase& c : cases) {
        // The builders share m_abFrame, so a frame has to be checked before the next one is built
        // over it.
        EXPECT_EQ((doc.*c.build)(), c.total) << c.name;
        EXPECT_EQ(doc.m_abFrame[0], c.command) << c.name;
        EXPECT_EQ(doc.m_abFrame[1], c.length) << c.name;
        EXPECT_TRUE(unitsim::ChecksumMatches(Bytes(doc.m_abFrame, doc.m_abFrame + c.total)))
            << c.name;
    }
}

TEST_F(BlocksTest, TheSltFrameSendsZeroInPlaceOfTheThirdByte) {
    // Distinct values show where a byte ends up. The 0x33 at position 2 must not appear in the
    // frame, where 0x00 stands at data byte 6.
    doc.m_abSltDuty = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99};
    ASSERT_EQ(doc.BuildSltDutyFrame(), 12);
    // 44+0B+11+44+55+22+66+77+00+88+99 = 0x319: checksum 0xE6
    EXPECT_EQ(Bytes(doc.m_abFrame, doc.m_abFrame + 12),
              (Bytes{0x44, 0x0B, 0x11, 0x44, 0x55, 0x22, 0x66, 0x77, 0x00, 0x88, 0x99, 0xE6}));
}

TEST_F(BlocksTest, TheSltReadLeavesTheThirdByteZeroWhateverTheUnitSends) {
    UseUnit(kAtModel, 0);
    Bytes data = Held(B::SltDuty);
    // Both sides start out non-zero, the unit's byte here and the image's byte below, so the 0 can
    // come only from the read clearing it.
    data[6] = 0xAB;
    blocks->SetData(B::SltDuty, data);
    doc.m_abSltDuty[2] = 0x5A;
    doc.ReadSltDuty();
    EXPECT_EQ(doc.m_abSltDuty[2], 0);
}

TEST_F(BlocksTest, ThePressureTimingFrameInterleavesBytesAndWords) {
    // Positions 0 to 4 hold the single bytes and 5 to 14 the words, so the first group on the line
    // is 1, 0x10, 0x11. Fifteen data bytes give length 0x11 and a total of 18.
    doc.m_abPressureReadTiming = {1,    2,    3,    4,    5,    0x10, 0x11, 0x12,
                                  0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19};
    ASSERT_EQ(doc.BuildPressureReadTimingFrame(), 18);
    // Sum 0x14C: checksum 0xB3
    EXPECT_EQ(Bytes(doc.m_abFrame, doc.m_abFrame + 18),
              (Bytes{0x5F, 0x11, 1, 0x10, 0x11, 2, 0x12, 0x13, 3, 0x14, 0x15, 4, 0x16, 0x17, 5,
                     0x18, 0x19, 0xB3}));
}

// Takes the command byte of the frames in the order they were written, so the comparisons below
// check order as well as content.
std::vector<std::uint8_t> CommandsOf(const std::vector<std::vector<std::uint8_t>>& frames) {
    std::vector<std::uint8_t> commands;
    for (const auto& frame : frames)
        commands.push_back(frame[0]);
    return commands;
}

TEST_F(BlocksTest, SendAllSendsTheFlexTableBeforeTheFullTable) {
    UseUnit(kAtModel, 0);
    // The expected list depends on the order of these three calls; within it, flex (0x43) must
    // come before full (0x42).
    doc.SelectShiftMapVariant();
    doc.SelectLockUpSettingVariant();
    doc.SelectSltDutyVariant();
    EXPECT_EQ(CommandsOf(WrittenFrames()), (Bytes{0x40, 0x41, 0x43, 0x42, 0x4E, 0x4F, 0x44}));
}

TEST_F(BlocksTest, LockUpDisplayAndModeGoWithoutTheShiftMaps) {
    // A copy of the record is changed, so the shared table stays intact for other tests.
    BlockVariants variants = *FindEngineRecord(kAtModel, 0);
    // With codes 30 and 32 at -1 and the rest of the record kept, five of the seven commands in
    // the test above drop out and just 0x4E and 0x4F remain.
    variants[30] = -1;
    variants[32] = -1;
    UseCodes(variants, ExtVariantTable[0], kAtModel);
    doc.SelectShiftMapVariant();
    doc.SelectLockUpSettingVariant();
    doc.SelectSltDutyVariant();
    EXPECT_EQ(CommandsOf(WrittenFrames()), (Bytes{0x4E, 0x4F}));
}

TEST(TransmissionReadOfflineTest, AsksTheUnitNothing) {
    // Declared first and so destroyed last, after the document and its port, which was made with
    // the toolkit's clock.
    platform::headless::HeadlessToolkit toolkit;
    unitsim::UnitSimulator unit;
    CQVCOMApp app;
    // The mode has to be set before the reads, as it is what should keep them silent.
    app.m_nOperatingMode = ModeLogFile;
    CQVCOMDoc doc;
    auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
    // The unit is attached while the fake port is still at hand; moving the pointer into the
    // document does not move the port itself, so the link stays good. With a live unit on the
    // line, silence comes from the mode and not from a missing connection.
    unitsim::AttachUnit(*fake, unit);
    doc.m_hPort = std::move(fake);
    doc.ReadShiftMapUp();
    doc.ReadPressureReadTiming();
    EXPECT_TRUE(unit.FramesReceived().empty());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

}  // namespace
