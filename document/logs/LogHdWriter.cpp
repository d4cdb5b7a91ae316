// Writing the samples as a .hl1 or .hl0 log.

#include <algorithm>
#include <array>

#include "document/QVCOMDoc.h"
#include "document/logs/LogConventions.h"
#include "document/logs/LogHeader.h"
#include "document/logs/LogOutput.h"
#include "platform/file_replace.h"

namespace {

using namespace logfile;

// Writes the first kAxisWords words; the last element of the array has no place in the file.
void PutAxis(LogOutput& out, const std::array<std::uint16_t, kMapSide + 1>& axis) {
    std::array<std::uint8_t, 2 * kAxisWords> bytes{};
    for (std::size_t k = 0; k < kAxisWords; ++k)
        PutWord(bytes, 2 * k, axis[k]);
    out.Put(bytes);
}

// Writes the whole log through a FileReplacement and calls Commit only when every Put went well;
// any other way out returns Failed.
platform::Committed SaveHdLog(CQVCOMDoc& doc, LogKind kind) {
    const int count = std::clamp(doc.m_nSampleCount, 0, kMaxSamples);
    doc.m_nSaveSamples = count;
    doc.m_nLogWritePos = 0;
    doc.m_nFileWriteEnd = 0;
    platform::FileReplacement replacement;
    if (!replacement.Begin(doc.GetFilePath()))
        return platform::Committed::Failed;

    const LogLayout layout = LogLayoutOf(doc);
    const LogHeaderLayout& header = HeaderLayout(kind, layout);
    LogOutput out(doc, replacement.File());
    // The order of the Put calls is the file format and must match the offsets in LogHeaderLayout.
    // For .hl0 that is the code at 0, sensor types at 8, trace setup at 12 and scales at 22.
    out.Put(EncodeEngineCode(doc.m_strEngineCode));
    if (kind == LogKind::HD0) {
        std::array<std::uint8_t, kSensorTypesSize> types{};
        for (int k = 0; k < kAnalogInputs; ++k)
            types[k] = static_cast<std::uint8_t>(doc.m_anAnalogSensor[k] & 0xFF);
        out.Put(types);
    }
    out.Put(EncodeTraceSetup(doc));
    std::array<std::uint8_t, kMaxScaleBlockSize> scaleBuffer{};
    // The buffer fits the largest block, and the span cuts it to the layout in use: 82 bytes of
    // 106 for Basic. Putting the whole buffer would shift everything after it.
    const std::span scales(scaleBuffer.data(), ScaleBlockSize(layout));
    EncodeScaleBlock(layout, doc, scales);
    out.Put(scales);
    if (kind == LogKind::HD1) {
        PutAxis(out, doc.m_axisA.awLoad);
        PutAxis(out, doc.m_axisA.awRpm);
    } else {
        out.Put(EncodeAnalogRanges(doc));
    }

    std::array<std::uint8_t, kMaxRecordSize> recordBuffer{};
    const std::span record(recordBuffer.data(), header.record.size);
    // One buffer serves all records, so each is put before the next is encoded. The loop ends at
    // the first write that fails.
    for (int i = 0; i < count && out.Ok(); ++i) {
        EncodeRecord(header.record, doc, i, record);
        out.Put(record);
    }
    return out.Ok() ? replacement.Commit() : platform::Committed::Failed;
}

}  // namespace

platform::Committed CQVCOMDoc::SaveLogHD1() {
    return SaveHdLog(*this, LogKind::HD1);
}

platform::Committed CQVCOMDoc::SaveLogHD0() {
    return SaveHdLog(*this, LogKind::HD0);
}
