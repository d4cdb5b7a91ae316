// The compiled EngineRecord table against its reference copy
// (data/engine_record_reference.md).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/link/EngineRecords.h"

namespace {

// Rows of the reference keyed by (model, variant), each the 34 codes.
std::map<std::pair<int, int>, std::vector<int>> ReadReference() {
    const auto path = std::filesystem::path(QV_SOURCE_DIR "/tests/document") / "data" /
                      "engine_record_reference.md";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::map<std::pair<int, int>, std::vector<int>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Data rows start with a bar and a space; the heading row does too, so it is dropped by
        // its first word.
        if (line.rfind("| ", 0) != 0 || line.rfind("| model", 0) == 0)
            continue;
        std::istringstream cells(line);
        std::vector<int> values;
        std::string bar;
        int value = 0;
        // Each turn takes a bar and the number after it. The closing bar has no number behind it,
        // which ends the loop without a push; so does a cell that isn't a number, leaving the row
        // short.
        while (cells >> bar >> value)
            values.push_back(value);
        EXPECT_EQ(values.size(), 36u) << line;
        // 36 is model, variant and 34 codes. A row of another length is reported above and left
        // out, since the key and the slice below rely on its size.
        if (values.size() != 36)
            continue;
        const std::pair<int, int> key{values[0], values[1]};
        EXPECT_EQ(rows.count(key), 0u) << line;
        rows[key] = std::vector<int>(values.begin() + 2, values.end());
    }
    return rows;
}

TEST(EngineRecords, EveryRowMatchesTheReference) {
    const auto reference = ReadReference();
    // 11 models times 2 variants. With each pair looked up below, this count also rules out extra
    // rows in the reference.
    ASSERT_EQ(reference.size(), 22u);
    for (int model = 0; model <= 10; ++model) {
        for (int variant = 0; variant <= 1; ++variant) {
            SCOPED_TRACE(std::to_string(model) + "/" + std::to_string(variant));
            const auto expected = reference.find({model, variant});
            ASSERT_NE(expected, reference.end());
            const EngineRecord* row = FindEngineRecord(model, variant);
            ASSERT_NE(row, nullptr);
            for (int i = 0; i < kEngineRecordLength; ++i) {
                EXPECT_EQ((*row)[i], expected->second[i]) << "index " << i;
            }
        }
    }
}

TEST(EngineRecords, PairsOutsideTheTableHaveNoRow) {
    // Just past each edge, one index at a time: {0, 2} has a valid model, {11, 0} a valid variant.
    const std::pair<int, int> outside[] = {{-1, 0}, {11, 0}, {11, 1}, {0, -1}, {0, 2}, {10, 2}};
    for (const auto& [model, variant] : outside) {
        EXPECT_EQ(FindEngineRecord(model, variant), nullptr) << model << "/" << variant;
    }
}

}  // namespace
