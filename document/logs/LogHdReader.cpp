// Reading a .hl1 or .hl0 log into the document.

#include <array>
#include <vector>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/logs/LogConventions.h"
#include "document/logs/LogHeader.h"
#include "document/logs/LogInput.h"
#include "document/logs/LogMessages.h"
#include "platform/toolkit.h"

namespace {

using namespace logfile;

// Both kinds clear channels 0-17 whatever the layout; only .hl0 logs also fill the analog rows.
constexpr FilledRows kHdRows = {18, false};
constexpr FilledRows kHdAnalogRows = {18, true};

void ApplyAxis(std::span<const std::uint8_t> bytes, std::array<std::uint16_t, kMapSide + 1>& axis) {
    // The spare 21st word keeps its value.
    for (std::size_t k = 0; k < kAxisWords; ++k)
        axis[k] = GetWord(bytes, 2 * k);
}

// The header after the engine code; false when its sampling time is invalid.
bool ApplyHeader(CQVCOMDoc& doc, LogKind kind, LogLayout layout,
                 std::span<const std::uint8_t> bytes) {
    const LogHeaderLayout& header = HeaderLayout(kind, layout);
    // The sensor types are set before ApplyAnalogRanges runs, because its fallback limits depend
    // on them.
    if (kind == LogKind::HD0) {
        for (int k = 0; k < kAnalogInputs; ++k)
            doc.m_anAnalogSensor[k] = bytes[header.sensorTypes + k];
    }
    // A bad sampling code ends the work here, before the scales, axes or analog ranges of the
    // document are touched.
    if (!ApplyTraceSetup(doc, bytes.subspan(header.traceSetup, kTraceSetupSize)))
        return false;
    DecodeScaleBlock(layout, bytes.subspan(header.scales, ScaleBlockSize(layout)), doc);
    if (kind == LogKind::HD1) {
        // The load axis comes first, then the rpm axis: in the Basic layout they are bytes 100-139
        // and 140-179.
        ApplyAxis(bytes.subspan(header.axes, 2 * kAxisWords), doc.m_axisA.awLoad);
        ApplyAxis(bytes.subspan(header.axes + 2 * kAxisWords, 2 * kAxisWords), doc.m_axisA.awRpm);
    } else {
        ApplyAnalogRanges(doc, bytes.subspan(header.analogRanges, kAnalogRangesSize));
    }
    return true;
}

int LoadHdLog(CQVCOMDoc& doc, LogKind kind) {
    platform::WaitCursor wait;
    doc.m_strDataFile = doc.GetFilePath();
    // Only .hl0 logs need these tables, and without them the load ends before the log is opened.
    if (kind == LogKind::HD0 && doc.LoadPhyTables() == 1) {
        ShowLogMessage(LogMessage::PhyFileMissing);
        return 0;
    }
    LogInput input(doc);
    if (!input.Open(doc.m_strDataFile)) {
        ShowCannotOpenFile(doc.m_strDataFile);
        return 0;
    }
    doc.m_nFileReadEnd = 0;

    EngineCodeField code{};
    // The result of this read is left aside: only a read failure ends the load here, and whether
    // the header is whole is settled by the larger read below.
    input.Read(0, code);
    if (input.Failed()) {
        ShowCannotOpenFile(doc.m_strDataFile);
        return 0;
    }
    if (doc.CheckEngineCode(code.data()) == 0) {
        ShowAppMessage(doc.CodeNotFoundText());
        return 0;
    }
    // The file does not state its layout. It follows from the unit model and variant held by the
    // document, and every offset and the record size depend on it.
    const LogLayout layout = LogLayoutOf(doc);
    const LogHeaderLayout& header = HeaderLayout(kind, layout);
    doc.m_wRecordLen = header.monitorLength;

    // A file that ends inside its header is a log without samples; what it
    // holds of the header is not trusted, so the graph settings come from
    // the option file.
    std::vector<std::uint8_t> headerBytes(header.records);
    // Reads again from the start of the file, engine code included, so the offsets in
    // LogHeaderLayout index this buffer directly.
    const bool wholeHeader = input.Read(0, headerBytes);
    if (!wholeHeader) {
        doc.m_bLogHasSettings = 0;
        SetDefaultSampling(doc);
    } else if (!ApplyHeader(doc, kind, layout, headerBytes)) {
        // The data file name, record length and traces already have their new values at this
        // point; returning 0 does not restore the old ones.
        ShowLogMessage(LogMessage::BadSamplingTime);
        return 0;
    }

    const int count = wholeHeader ? ReadSamples(doc, input, header.records, header.record) : 0;
    if (input.Failed()) {
        ShowCannotOpenFile(doc.m_strDataFile);
        return 0;
    }
    // Has to precede ClearEndOfData, which takes the count from the document. A log with an
    // incomplete header has count 0, and its rows are cleared entirely.
    doc.m_nSampleCount = count;
    ClearEndOfData(doc, kind == LogKind::HD0 ? kHdAnalogRows : kHdRows, true);
    doc.UpdateAllViews(nullptr);
    return 1;
}

}  // namespace

int CQVCOMDoc::LoadLogHD1() {
    return LoadHdLog(*this, LogKind::HD1);
}

int CQVCOMDoc::LoadLogHD0() {
    return LoadHdLog(*this, LogKind::HD0);
}
