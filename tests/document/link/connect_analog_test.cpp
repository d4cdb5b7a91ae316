// The external analog inputs at connect time: the sensor types kept in the
// option file (offset 850) and the filter levels sent to the unit (F8 frame).

#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

// Checks LoadAnalogChannelTypes and SendAnalogFilterLevels against an option file on disk and a
// simulated unit. Loading moves the four sensor types from the file into m_anAnalogSensor, or from
// there into the file where it is too short to hold them. Sending takes each type as an index into
// the 20 level bytes of the file and puts the four levels found into one F8 frame. A test writes
// the file first, then calls the document, then compares the file read back, the member or the
// frames received.
constexpr std::size_t kTypesOffset = 850;
constexpr std::size_t kLevelsOffset = 316;

// Stores the lowest byte first on any host; -1 becomes four FF bytes. at() throws when the value
// would pass the end of the file's bytes.
void Put32(Bytes& bytes, std::size_t offset, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(u >> (8 * i));
}
// The reverse of Put32. Each byte is widened to unsigned before the shift, so a top byte of 80 or
// more cannot overflow an int.
std::int32_t Get32(const Bytes& bytes, std::size_t offset) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// An option file from before the analog inputs, cut at size.
Bytes ShortOptionFile(std::size_t size) {
    Bytes bytes(size, 0);
    // Needs a size of at least 104, as nothing bounds this copy to bytes 100 to 103.
    std::copy_n("COM1", 4, bytes.begin() + 100);
    for (std::size_t i = 0; i < 20 && kLevelsOffset + i < size; ++i)
        bytes[kLevelsOffset + i] = static_cast<std::uint8_t>(100 + i);
    return bytes;
}

TEST_F(ConnectTest, ShortOptionFileIsExtendedWithTheCurrentTypes) {
    // The types end at 850 + 4 * 4 = 866: one file stops well before them, one exactly where they
    // begin, and one a single byte short.
    for (std::size_t size : {400u, 850u, 865u}) {
        SCOPED_TRACE(size);
        const Bytes before = ShortOptionFile(size);
        WriteOptionFile(before);
        doc.reset();
        Doc().m_anAnalogSensor = {4, 3, 2, 1};
        EXPECT_EQ(Doc().LoadAnalogChannelTypes(), 1);
        const Bytes after = ReadOptionFile();
        ASSERT_EQ(after.size(), 866u);
        // At size 865 the 15 bytes of the incomplete types are replaced too, so only the first 850
        // are compared.
        const auto kept = static_cast<std::ptrdiff_t>(std::min<std::size_t>(size, kTypesOffset));
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + kept, after.begin()))
            << "nothing else changes";
        EXPECT_EQ(Get32(after, 850), 4);
        EXPECT_EQ(Get32(after, 854), 3);
        EXPECT_EQ(Get32(after, 858), 2);
        EXPECT_EQ(Get32(after, 862), 1);
        EXPECT_EQ(Doc().m_anAnalogSensor, (std::array<int, 4>{4, 3, 2, 1}));
    }
}

struct TypesCase {
    const char* name;
    std::array<std::int32_t, 4> stored;
    std::array<int, 4> taken;
    bool rewritten;
};

// The accepted range is 0 to 15. One value outside it resets all four inputs to 0, 1, 2, 3, not
// just its own.
const TypesCase kTypes[] = {
    {"InRange", {15, 0, 14, 7}, {15, 0, 14, 7}, false},
    {"Sixteen", {0, 16, 2, 3}, {0, 1, 2, 3}, true},
    {"Negative", {5, 6, -1, 7}, {0, 1, 2, 3}, true},
    {"Huge", {5, 6, 7, 0x7FFFFFFF}, {0, 1, 2, 3}, true},
};

class AnalogTypesTest : public ConnectTest, public ::testing::WithParamInterface<TypesCase> {};

TEST_P(AnalogTypesTest, TypesAreReadBackOrReset) {
    const TypesCase& c = GetParam();
    Bytes option = ReadOptionFile();
    for (int i = 0; i < 4; ++i)
        Put32(option, kTypesOffset + 4 * i, c.stored[i]);
    WriteOptionFile(option);
    EXPECT_EQ(Doc().LoadAnalogChannelTypes(), 1);
    EXPECT_EQ(Doc().m_anAnalogSensor, c.taken);
    const Bytes after = ReadOptionFile();
    EXPECT_EQ(after.size(), option.size());
    // After a reset the file must hold the defaults as well, so input i reads back as i.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Get32(after, kTypesOffset + 4 * i), c.rewritten ? i : c.stored[i]);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalogTypesTest, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, NoOptionFileNoTypes) {
    std::filesystem::remove(dir / "qv.ini");
    Doc().m_anAnalogSensor = {4, 3, 2, 1};
    EXPECT_EQ(Doc().LoadAnalogChannelTypes(), 0);
    EXPECT_EQ(Doc().SendAnalogFilterLevels(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "qv.ini")) << "never created";
    EXPECT_EQ(Doc().m_anAnalogSensor, (std::array<int, 4>{4, 3, 2, 1}));
}

// The frame carries the level of each input's sensor type.
TEST_F(ConnectTest, FilterFrameCarriesTheLevelsOfTheInputsTypes) {
    Bytes option = ReadOptionFile();
    for (std::size_t i = 0; i < 20; ++i)
        option[kLevelsOffset + i] = static_cast<std::uint8_t>(10 * i + 1);
    WriteOptionFile(option);
    CQVCOMDoc& doc = OpenDoc();
    // Type 19 picks 10 * 19 + 1 = 191. Sending is bounded by the 20 levels, not by the 0 to 15
    // that loading accepts.
    doc.m_anAnalogSensor = {19, 0, 14, 2};
    EXPECT_EQ(doc.SendAnalogFilterLevels(), 1);
    const Bytes levels = {191, 1, 141, 21};
    ASSERT_EQ(Unit().FramesReceived().size(), 1u);
    EXPECT_EQ(Unit().FramesReceived()[0].bytes, unitsim::MakeFrame(0xF8, levels));
    EXPECT_EQ(unitPort.Opener().LastPort()->PendingBytes(), 0u) << "the answer is read and dropped";
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(ConnectTest, FilterFrameIsSentThreeTimesToASilentUnitWithoutAMessage) {
    Replies().answersFilter = false;
    CQVCOMDoc& doc = OpenDoc();
    EXPECT_EQ(doc.SendAnalogFilterLevels(), 0);
    EXPECT_EQ(Commands(), (std::vector<int>{0xF8, 0xF8, 0xF8}));
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(ConnectTest, ATypeOutsideTheLevelTableSendsNothing) {
    // The nearest values on either side of the valid indices 0 to 19.
    for (int bad : {20, -1}) {
        SCOPED_TRACE(bad);
        CQVCOMDoc& doc = OpenDoc();
        doc.m_anAnalogSensor = {0, 1, bad, 3};
        EXPECT_EQ(doc.SendAnalogFilterLevels(), 0);
        EXPECT_TRUE(Commands().empty());
    }
}

TEST_F(ConnectTest, OptionFileWithoutTheLevelTableSendsNothing) {
    // The table needs bytes 316 to 335; this file holds just its first four levels.
    WriteOptionFile(ShortOptionFile(320));
    CQVCOMDoc& doc = OpenDoc();
    EXPECT_EQ(doc.SendAnalogFilterLevels(), 0);
    EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace connecttest
