#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "tests/document/logs/log_fixture.h"

namespace {

using namespace logtest;

struct Reader {
    const char* name;
    const char* file;
    std::function<int(CQVCOMDoc&)> load;
};

const Reader kReaders[] = {
    {"hl1", "x.hl1", [](CQVCOMDoc& d) { return d.LoadLogHD1(); }},
    {"hl0", "x.hl0", [](CQVCOMDoc& d) { return d.LoadLogHD0(); }},
    {"hl2", "x.hl2", [](CQVCOMDoc& d) { return d.LoadSectionLog(1); }},
    {"hl3", "x.hl3", [](CQVCOMDoc& d) { return d.LoadSectionLog(0); }},
    {"cl0", "x.cl0", [](CQVCOMDoc& d) { return d.LoadCardLog(); }},
    {"log", "x.log", [](CQVCOMDoc& d) { return d.LoadOldLog(); }},
};

// Arbitrary bytes of many lengths, half of them behind a supported engine
// code, a valid sampling code and (for the section logs) a record length of
// either kind, so that the readers get past their first checks. Whatever they make of it, they
// must stay inside the document's buffers and leave only values the rest of
// the program may index with.
using MalformedLogTest = LogFileTest;

TEST_F(MalformedLogTest, ArbitraryBytesAreReadSafely) {
    // Whatever messages the readers show are answered.
    toolkit.onUnexpected = [](const std::string&) {};
    const std::size_t kLengths[] = {0,   1,   7,   8,   9,   12,  15,   16,   17,
                                    22,  100, 104, 135, 136, 179, 180,  181,  203,
                                    204, 205, 511, 512, 513, 600, 2000, 30013};
    const std::uint16_t kSectionLengths[] = {30, 34, 36, 38, 40, 42, 44, 48};
    std::mt19937 random(20240611);
    for (const Reader& reader : kReaders) {
        for (const std::size_t length : kLengths) {
            for (int variant = 0; variant < 4; ++variant) {
                MakeDocument();
                Bytes file(length);
                for (auto& byte : file)
                    byte = static_cast<std::uint8_t>(random());
                if (variant % 2 == 1 && length >= 8) {
                    PutCode(file, kUnits[variant / 2 + 1].code);
                    // A valid sampling code where each format keeps one.
                    for (const std::size_t at : {8, 16, 20, 24}) {
                        if (at < length)
                            file[at] = 4;
                    }
                    if (length >= 14)
                        Put16(file, 12, kSectionLengths[random() % 8]);
                }
                WriteFile(reader.file, file);
                Use(reader.file);

                const int result = reader.load(*doc);

                const std::string where = std::string(reader.name) + " of " +
                                          std::to_string(length) + " bytes, variant " +
                                          std::to_string(variant);
                EXPECT_TRUE(result == 0 || result == 1) << where;
                EXPECT_GE(doc->m_nSampleCount, 0) << where;
                EXPECT_LE(doc->m_nSampleCount, 60000) << where;
                for (const int trace : doc->m_anTrace) {
                    EXPECT_GE(trace, 0) << where;
                    EXPECT_LE(trace, 40) << where;
                }
                EXPECT_LE(doc->m_nScaleCount, 40) << where;
                for (int k = 0; k < 4; ++k) {
                    EXPECT_TRUE(std::isfinite(doc->m_afAnalogMax[k])) << where;
                    EXPECT_TRUE(std::isfinite(doc->m_afAnalogMin[k])) << where;
                }
                EXPECT_EQ(toolkit.WaitCursorDepth(), 0) << where;
            }
        }
    }
}

}  // namespace
