#pragma once

// Where the words of a live monitor record (MonitorLength bytes, words low
// byte first) go in the sample store.
struct MonitorRecordLayout {
    int channelWords = 0;   // words stored into channels 0 .. channelWords - 1
    int analogOffset = -1;  // byte offset of AN1-AN4, -1 when the record has none
};

// Without external inputs the record is all channel words; with them four
// analog words follow the channel words. Never more than the store's 20
// channel words, whatever the length says.
MonitorRecordLayout LayoutOfRecord(int length, bool externalInputs);
