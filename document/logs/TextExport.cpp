// Text Out: the open log as a text file: a heading with the engine code,
// the names of the eight traces, and per sample its elapsed time and the
// eight value texts, in CP932 with CRLF line ends.

#include <algorithm>
#include <array>

#include "document/QVCOMDoc.h"
#include "document/files/Savefile.h"
#include "document/logs/LogMessages.h"
#include "platform/file_replace.h"
#include "platform/text.h"
#include "resources/LogTexts.h"

namespace {

constexpr char kTextExtension[] = ".txt";
// The dialog appends the extension to a name typed without one.
constexpr char kDefaultExtension[] = "txt";

struct SamplingStep {
    const char* sampling;
    int hundredths;  // per sample
};
constexpr SamplingStep kSamplingSteps[] = {{"200", 20}, {"100", 10}, {"50", 5}};
constexpr int kDefaultStep = 10;

constexpr std::size_t kFlushSize = 1 << 16;

// The length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// CP932 bytes of the text; a character CP932 has not (a path may hold any)
// becomes "?".
std::string ToCp932(const std::string& utf8) {
    if (auto whole = platform::Utf8ToCp932(utf8))
        return *whole;
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const auto character = platform::Utf8ToCp932(std::string_view(utf8).substr(i, length));
        bytes += character ? *character : "?";
        i += length;
    }
    return bytes;
}

// The traces' channels, -1 for a trace without one.
std::array<int, kTraceCount> TraceChannels(const CQVCOMDoc& doc) {
    std::array<int, kTraceCount> channels{};
    for (int k = 0; k < kTraceCount; ++k) {
        const int channel = doc.m_anTrace[k];
        channels[k] = channel >= 0 && channel < kMonitorChannels ? channel : -1;
    }
    return channels;
}

// Collects the file's bytes and writes them in large blocks.
class TextOutput {
public:
    explicit TextOutput(platform::BinaryFile& file) : m_file(file) {}
    void Put(const std::string& utf8) {
        m_pending += ToCp932(utf8);
        if (m_pending.size() >= kFlushSize)
            Flush();
    }
    bool Finish() {
        Flush();
        return m_ok;
    }

private:
    void Flush() {
        if (m_ok && !m_pending.empty())
            m_ok = m_file.WriteAt(m_offset, m_pending.data(), m_pending.size());
        m_offset += m_pending.size();
        m_pending.clear();
    }

    platform::BinaryFile& m_file;
    std::string m_pending;
    std::uint64_t m_offset = 0;
    bool m_ok = true;
};

// The log's name with its final extension replaced by ".txt", so that
// accepting the proposal never names the log itself.
std::string ProposedName(const std::string& logPath) {
    const std::size_t nameStart =
        logPath.rfind('/') == std::string::npos ? 0 : logPath.rfind('/') + 1;
    const std::size_t dot = logPath.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? logPath.substr(0, dot) : logPath) + kTextExtension;
}

struct Elapsed {
    int hours;
    int minutes;
    int seconds;
    int hundredths;
};

// Sampling times other than 50, 100 and 200 ms count as 100 ms.
Elapsed ElapsedTime(int sample, const std::string& sampling) {
    int step = kDefaultStep;
    for (const SamplingStep& entry : kSamplingSteps) {
        if (sampling == entry.sampling)
            step = entry.hundredths;
    }
    int t = sample * step;
    const int hours = t / 360000;
    t -= hours * 360000;
    const int minutes = t / 6000;
    t -= minutes * 6000;
    const int seconds = t / 100;
    return {hours, minutes, seconds, t - seconds * 100};
}

// Writes the text file in place of any file at path; false leaves that file
// as it was.
platform::Committed WriteTextExport(CQVCOMDoc& doc, const std::string& path) {
    platform::FileReplacement replacement;
    if (!replacement.Begin(path))
        return platform::Committed::Failed;
    TextOutput out(replacement.File());
    out.Put(platform::Format(InCurrentLanguage(logtext::kTextOutHeading),
                             doc.m_strEngineCode.c_str(), path.c_str()));

    const std::array<int, kTraceCount> channels = TraceChannels(doc);
    std::array<std::string, kTraceCount> texts;
    for (int k = 0; k < kTraceCount; ++k)
        texts[k] = channels[k] < 0 ? "" : doc.m_aChannel[channels[k]].m_astrName[0];
    out.Put(platform::Format(InCurrentLanguage(logtext::kTextOutNames), texts[0].c_str(),
                             texts[1].c_str(), texts[2].c_str(), texts[3].c_str(), texts[4].c_str(),
                             texts[5].c_str(), texts[6].c_str(), texts[7].c_str()));

    const int count = std::clamp(doc.m_nSampleCount, 0, kMaxSamples);
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < kTraceCount; ++k)
            texts[k] = channels[k] < 0 ? "" : doc.ChannelText(channels[k], i);
        const Elapsed t = ElapsedTime(i, doc.m_strSampling);
        out.Put(platform::Format(InCurrentLanguage(logtext::kTextOutSample), t.hours, t.minutes,
                                 t.seconds, t.hundredths, texts[0].c_str(), texts[1].c_str(),
                                 texts[2].c_str(), texts[3].c_str(), texts[4].c_str(),
                                 texts[5].c_str(), texts[6].c_str(), texts[7].c_str()));
    }
    return out.Finish() ? replacement.Commit() : platform::Committed::Failed;
}

}  // namespace

void CQVCOMDoc::OnTextOut(int) {
    if (OperatingMode() != ModeLogFile)
        return;
    // The text file is not the document's file: m_strDataFile stays the log.
    CSavefile dialog(kDefaultExtension, ProposedName(GetFilePath()),
                     InCurrentLanguage(logtext::kTextFilter));
    if (!dialog.DoModal())
        return;
    ReportSave(WriteTextExport(*this, dialog.GetPathName()), dialog.GetPathName());
}
