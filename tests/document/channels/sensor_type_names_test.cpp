// The sensor-type lookups the analog and card dialogs use: names and units
// by type and by analog input, and the type of a name.

#include <gtest/gtest.h>

#include <string>

#include "document/QVCOMDoc.h"

namespace {

struct NameCase {
    int type;
    const char* name;
};

// The sensor type table: types 0-9, then 10-14 after the empty row.
const NameCase kNames[] = {
    {0, "A/F(堀場)"},  {1, "A/F(NGK)"},     {2, "ブースト"},      {3, "排気温度"},
    {4, "油圧"},       {5, "燃圧"},         {6, "電圧１(0～5v)"}, {7, "電圧２(0～5v)"},
    {8, "油温"},       {9, "水温"},         {10, "A/F(BLITZ)"},   {11, "A/F(INTEGRAL)"},
    {12, "A/F(NEKO)"}, {13, "A/F(RAMUDA)"}, {14, "A/F(SARD)"},    {15, ""},
    {-1, ""},
};

TEST(SensorTypeNames, EachTypeHasItsNameAndNoOtherTypeHasOne) {
    CQVCOMDoc doc;
    for (const NameCase& c : kNames) {
        EXPECT_EQ(doc.SensorName(c.type), c.name) << c.type;
        // Types 15 and -1 share the empty name, so it has no single type to come back to. The
        // reverse lookup is left out for it here, and the next test pins its answer to 0.
        if (*c.name != '\0') {
            EXPECT_EQ(doc.FindSensorByName(c.name), c.type) << c.name;
        }
    }
}

TEST(SensorTypeNames, ATextNoTypeCarriesIsTypeZero) {
    CQVCOMDoc doc;
    // Near misses of real names: the empty text, a bare prefix, half-width kana, lower case and a
    // trailing blank. The lookup compares whole texts exactly. Its 0 is also the type of the first
    // name in the table, so a caller can't tell a miss from that type.
    for (const char* text : {"", "A/F", "ﾌﾞｰｽﾄ", "a/f(ngk)", "ブースト "})
        EXPECT_EQ(doc.FindSensorByName(text), 0) << text;
}

struct InputCase {
    int type;
    const char* name;
    const char* unit;
    float low;
    float high;
};

TEST(SensorTypeNames, AnInputShowsTheNameUnitAndScaleOfItsType) {
    const InputCase cases[] = {
        {2, "ブースト", "kg/c㎡", -760, 2.5f},
        {3, "排気温度", "℃", 300, 1200},
        {7, "電圧２(0～5v)", "Ｖ", 0, 5},
        {12, "A/F(NEKO)", "", 8, 20},
        {15, "", "", 0, 0},
    };
    CQVCOMDoc doc;
    for (const InputCase& c : cases) {
        // The type sits at inputs 0 and 3, the two ends, while 1 and 2 hold type 0. A lookup that
        // mixed up the inputs would show type 0's name.
        doc.m_anAnalogSensor = {c.type, 0, 0, c.type};
        for (int input : {0, 3}) {
            EXPECT_EQ(doc.ChannelSensorName(input), c.name) << c.type;
            EXPECT_EQ(doc.ChannelSensorUnit(input), c.unit) << c.type;
            EXPECT_EQ(doc.ChannelSensorLow(input), c.low) << c.type;
            EXPECT_EQ(doc.ChannelSensorHigh(input), c.high) << c.type;
        }
    }
    // One step outside the inputs 0-3 on either side.
    for (int input : {-1, 4}) {
        EXPECT_EQ(doc.ChannelSensorName(input), "");
        EXPECT_EQ(doc.ChannelSensorUnit(input), "");
    }
}

}  // namespace
