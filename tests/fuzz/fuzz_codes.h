#pragma once

// The engine-code table of the fuzz targets' program directory: the codes the
// test fixtures write into their files (the settings-file tests' "Tmm-v", the
// log tests' "LOGMmm"), so that every seed built by a fixture names a unit,
// and every unit model and variant with codes has one.
namespace fuzz {

struct CodeRow {
    const char* code;
    int model;
    int variant;
};

inline constexpr CodeRow kCodeRows[] = {
    {"T00-0", 0, 0},  {"T00-1", 0, 1},  {"T01-0", 1, 0},  {"T01-1", 1, 1},   {"T02-0", 2, 0},
    {"T02-1", 2, 1},  {"T03-0", 3, 0},  {"T04-0", 4, 0},  {"T05-0", 5, 0},   {"T06-0", 6, 0},
    {"T07-0", 7, 0},  {"T08-0", 8, 0},  {"T08-1", 8, 1},  {"T09-0", 9, 0},   {"T09-1", 9, 1},
    {"T10-0", 10, 0}, {"LOGM00", 0, 0}, {"LOGM03", 3, 0}, {"LOGM10", 10, 0},
};

}  // namespace fuzz
