// IDLE-D: pressure words of 0.076 mmHg from -760 mmHg become floats in the
// document and go back as the same words.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/document/blocks/blocks_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Units here are set up as model 1, variant 0, with row 1 of ExtVariantTable, so the tests below
// start from the same codes and need no setup of their own.
class IdleDTest : public BlocksTest {
protected:
    void SetUp() override { UseUnit(1, 0, true); }

    // The pressure words of the frame BuildIdleDFrame left in m_abFrame.
    std::vector<int> FramePressureWords() const {
        // Index 2 skips the command and length bytes. Each point takes four bytes, a pressure word
        // then a value word, so the step of 4 passes over the values: point 1 has its pressure at
        // 6 and 7.
        std::vector<int> words;
        for (int i = 0; i < 4; ++i)
            words.push_back(doc.m_abFrame[2 + 4 * i] | doc.m_abFrame[3 + 4 * i] << 8);
        return words;
    }
};

// Takes all 65536 words through ParseIdleD and BuildIdleDFrame, four at a time. The float kept for
// a word can lie slightly below its exact pressure, and a plain truncation would then give the
// word below.
TEST_F(IdleDTest, EveryPressureWordComesBackUnchanged) {
    std::vector<int> changed;
    for (int first = 0; first < 65536; first += 4) {
        for (int i = 0; i < 4; ++i) {
            // ParseIdleD finds the data from index 0 of the buffer, while the built frame has two
            // header bytes before it. Both use m_abFrame, so the input must be written anew on
            // each pass.
            doc.m_abFrame[4 * i] = static_cast<std::uint8_t>((first + i) & 0xFF);
            doc.m_abFrame[4 * i + 1] = static_cast<std::uint8_t>((first + i) >> 8);
        }
        doc.ParseIdleD();
        ASSERT_EQ(doc.BuildIdleDFrame(), 19);
        const std::vector<int> words = FramePressureWords();
        for (int i = 0; i < 4; ++i)
            if (words[static_cast<std::size_t>(i)] != first + i)
                changed.push_back(first + i);
    }
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(changed.empty()) << changed.size() << " words changed, the first "
                                 << changed.front();
}

TEST_F(IdleDTest, TypedPressuresGoOutAsTheirTruncatedWords) {
    doc.m_IdleD.afPressure = {-1.0f, -500.0f, 0.0f, -760.0f, 123.0f};
    ASSERT_EQ(doc.BuildIdleDFrame(), 19);
    // (-1 + 760) / 0.076 is 9986.8 and goes out as 9986; (-500 + 760) / 0.076 is 3421.05 and goes
    // out as 3421. The fifth pressure, 123, has no word.
    EXPECT_EQ(FramePressureWords(), (std::vector<int>{9986, 3421, 10000, 0}));
}

TEST_F(IdleDTest, PressuresBeyondTheWordGoOutAsItsEnds) {
    doc.m_IdleD.afPressure = {-800.0f, 5000.0f, std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), 0.0f};
    doc.BuildIdleDFrame();
    // -800 lies below word 0, and 5000 would need about 75789, more than 16 bits hold. Infinity
    // takes the upper end and NaN takes 0.
    EXPECT_EQ(FramePressureWords(), (std::vector<int>{0, 65535, 65535, 0}));
}

TEST_F(IdleDTest, TheFrameCarriesFourPointsAndNeverTheFifth) {
    doc.m_IdleD.afPressure = {-760.0f, 0.0f, -1.0f, -500.0f, 100.0f};
    doc.m_IdleD.awValue = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A};
    doc.SendIdleD();
    const Bytes data = {0x00, 0x00, 0x02, 0x01,   // 0, 0x0102
                        0x10, 0x27, 0x04, 0x03,   // 10000, 0x0304
                        0x02, 0x27, 0x06, 0x05,   // 9986, 0x0506
                        0x5D, 0x0D, 0x08, 0x07};  // 3421, 0x0708
    EXPECT_EQ(WrittenFrames(), std::vector<Bytes>{unitsim::MakeFrame(0x32, data)});
    EXPECT_TRUE(Messages().empty());
}

TEST_F(IdleDTest, AReadGivesFourPointsAndAFifthThatIsNone) {
    const Bytes data = {0x00, 0x00, 0x11, 0x00,   // raw 0, value 0x11
                        0x01, 0x00, 0x22, 0x00,   // raw 1
                        0x10, 0x27, 0x33, 0x00,   // raw 10000
                        0xFF, 0xFF, 0x44, 0x55};  // raw 65535
    blocks->SetData(UnitBlock::IdleD, data);
    // Set beforehand so that the -760 and 0 expected below can only come from the read, as the
    // reply has no fifth point.
    doc.m_IdleD.afPressure[4] = 55.0f;
    doc.m_IdleD.awValue[4] = 55;
    doc.ReadIdleD();

    // raw × 0.076 − 760, worked in double and kept as a float.
    const std::vector<float> pressures(doc.m_IdleD.afPressure.begin(),
                                       doc.m_IdleD.afPressure.end());
    // The floats are compared exactly, so the scaling must be done in double and rounded once at
    // the end.
    EXPECT_EQ(pressures, (std::vector<float>{-760.0f, static_cast<float>(1 * 0.076 - 760.0), 0.0f,
                                             static_cast<float>(65535 * 0.076 - 760.0), -760.0f}));
    const std::vector<int> values(doc.m_IdleD.awValue.begin(), doc.m_IdleD.awValue.end());
    EXPECT_EQ(values, (std::vector<int>{0x11, 0x22, 0x33, 0x5544, 0}));
    EXPECT_TRUE(Messages().empty());
}

// Covers two ways to fail, no answer and a reply of the wrong length. Each must show one message
// and leave the points alone, even though the buffer still holds another block's bytes.
TEST_F(IdleDTest, AFailedReadKeepsThePointsWhateverTheBufferHolds) {
    IdleD before;
    before.afPressure = {-100.0f, -200.0f, -300.0f, -400.0f, -760.0f};
    before.awValue = {1, 2, 3, 4, 0};
    doc.m_IdleD = before;
    doc.ReadLowRevLoadLimit();  // leaves a reply of its own in the buffer
    deaf.insert(0x32);
    doc.ReadIdleD();
    unit.InjectAlways(unitsim::Fault::WrongLength());
    deaf.clear();
    doc.ReadIdleD();

    EXPECT_EQ(doc.m_IdleD.afPressure, before.afPressure);
    EXPECT_EQ(doc.m_IdleD.awValue, before.awValue);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"失敗。IDLE-D設定読込(0001)",
                                                    "失敗。IDLE-D設定読込(0001)"}));
}

}  // namespace
