// IDLE-D: four pressure/value points travel as word pairs; the document keeps
// the pressures in mmHg and a fifth point that means none.

#include "document/QVCOMDoc.h"
#include "document/blocks/IdleDPressure.h"
#include "document/blocks/UnitTransfer.h"
#include "document/link/TransferRun.h"
#include "resources/BlockTexts.h"

namespace {
constexpr int kIdleDExt = 1;
constexpr int kSentPoints = 4;
constexpr float kNoPressure = -760.0f;
}  // namespace

void CQVCOMDoc::ReadIdleD() {
    if (OperatingMode() != ModeOnline)
        return;
    // A failed read keeps the points: the buffer holds no reply of this block.
    if (RequestBlockData(*this, UnitBlock::IdleD) == 1) {
        ParseIdleD();
    } else {
        ShowBlockFailure(*this, InCurrentLanguage(blocktext::kIdleDReadFailed));
    }
}

void CQVCOMDoc::ParseIdleD() {
    for (int i = 0; i < kSentPoints; ++i) {
        const std::uint8_t* point = m_abFrame + 4 * i;
        m_IdleD.afPressure[i] = IdleDPressureFromWord(WordAt(point));
        m_IdleD.awValue[i] = WordAt(point + 2);
    }
    m_IdleD.afPressure[kSentPoints] = kNoPressure;
    m_IdleD.awValue[kSentPoints] = 0;
}

int CQVCOMDoc::BuildIdleDFrame() {
    std::uint8_t* data = m_abFrame + kFrameDataOffset;
    for (int i = 0; i < kSentPoints; ++i) {
        PutWord(data + 4 * i, IdleDWordFromPressure(m_IdleD.afPressure[i]));
        PutWord(data + 4 * i + 2, m_IdleD.awValue[i]);
    }
    return SealFrame(*this, UnitBlock::IdleD);
}

void CQVCOMDoc::SendIdleD() {
    if (m_aExtVariant[kIdleDExt] == -1 || m_bSendInhibit != 0 || BlockNotLoaded(UnitBlock::IdleD))
        return;
    SendBuiltFrame(*this, BuildIdleDFrame(), InCurrentLanguage(blocktext::kIdleDSendFailed));
}
