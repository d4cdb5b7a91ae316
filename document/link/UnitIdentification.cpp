// Who the unit is: its engine code, looked up in the engine-code table, gives
// the unit model and variant, and with them the capability codes and the
// monitor channels the document works with. The identification runs within
// the transfer run of the connect or of the command: its failure is the run's
// one message.

#include <algorithm>
#include <array>

#include "document/AppMessage.h"
#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "document/files/EngineCodeTable.h"
#include "document/link/EngineCodeText.h"
#include "document/link/EngineRecords.h"
#include "document/link/TransferRun.h"
#include "platform/text.h"
#include "resources/ChannelTable.h"
#include "resources/ConnectTexts.h"

namespace {

constexpr char kEngineCodeFileName[] = "engine_codes.txt";

constexpr std::uint8_t kEngineCodeRequest[3] = {0xF3, 0x02, 0x0A};
constexpr std::uint8_t kUnitInfoRequest[3] = {0xF4, 0x02, 0x09};
constexpr std::uint8_t kUnitIdRequest[3] = {0xF5, 0x02, 0x08};
constexpr int kEngineCodeLength = 8;
constexpr int kUnitIdLength = 5;

constexpr int kIgnitionButtonsVariant = 29;

using EngineCodeBytes = std::array<std::uint8_t, kEngineCodeLength>;

// Places the request and runs it; the reply data are in m_abFrame.
int RequestOf(CQVCOMDoc& doc, const std::uint8_t (&request)[3], int dataBytes) {
    std::copy(std::begin(request), std::end(request), doc.m_abRequest);
    return doc.Request(dataBytes + 1, dataBytes + 2);
}

bool RequestEngineCode(CQVCOMDoc& doc, EngineCodeBytes& code) {
    if (RequestOf(doc, kEngineCodeRequest, kEngineCodeLength) != 1)
        return false;
    std::copy_n(doc.m_abFrame, kEngineCodeLength, code.begin());
    return true;
}

// Both are asked for; either one failing fails the identification.
bool RequestUnitDetails(CQVCOMDoc& doc, std::uint8_t& info, char (&unitId)[kUnitIdLength + 1]) {
    const bool infoRead = RequestOf(doc, kUnitInfoRequest, 1) == 1;
    if (infoRead)
        info = doc.m_abFrame[0];
    const bool idRead = RequestOf(doc, kUnitIdRequest, kUnitIdLength) == 1;
    if (idRead) {
        std::copy_n(doc.m_abFrame, kUnitIdLength, unitId);
        unitId[kUnitIdLength] = '\0';
    }
    return infoRead && idRead;
}

// The rows the table skipped, said once each time the table is read.
void ShowSkippedRows(const EngineCodeTable& table, const std::string& path) {
    if (table.Errors().empty())
        return;
    std::string lines;
    for (const EngineCodeError& error : table.Errors())
        lines += (lines.empty() ? "" : ", ") + std::to_string(error.m_nLine);
    ShowAppMessage(platform::Format(InCurrentLanguage(connecttext::kCodeTableRowsSkipped),
                                    path.c_str(), lines.c_str()));
}

}  // namespace

std::string CQVCOMDoc::EngineCodeFilePath() const {
    return m_strProgramDir + "/" + kEngineCodeFileName;
}

std::string CQVCOMDoc::CodeNotFoundText() {
    if (EngineCodes() == nullptr) {
        return platform::Format(InCurrentLanguage(connecttext::kNoCodeTable),
                                EngineCodeFilePath().c_str());
    }
    return InCurrentLanguage(connecttext::kUnsupportedCode);
}

const EngineCodeTable* CQVCOMDoc::EngineCodes() {
    // Without a known program directory the path would point at the root.
    if (!m_pEngineCodes && !m_strProgramDir.empty()) {
        auto table = std::make_shared<EngineCodeTable>();
        // A file that cannot be read is tried again next time: the user may
        // put it in place and connect again without restarting.
        if (table->Load(EngineCodeFilePath())) {
            ShowSkippedRows(*table, EngineCodeFilePath());
            m_pEngineCodes = std::move(table);
        }
    }
    return m_pEngineCodes.get();
}

int CQVCOMDoc::IdentifyUnit() {
    if (OperatingMode() != ModeOnline)
        return 1;
    EngineCodeBytes code{};
    if (!RequestEngineCode(*this, code)) {
        EndRunWithMessage(*this, InCurrentLanguage(connecttext::kNoEcu));
        m_bIdentified = 1;
        return 0;
    }
    if (CheckEngineCode(code.data()) != 1) {
        EndRunWithMessage(*this, CodeNotFoundText());
        return 0;
    }
    if (!RequestUnitDetails(*this, m_byUnitInfo, m_szUnitId)) {
        EndRunWithMessage(*this, InCurrentLanguage(connecttext::kCheckConnection));
        return 0;
    }
    if (m_hPort)
        m_hPort->Purge();
    m_bIdentified = 0;
    return 1;
}

const EngineCodeEntry* CQVCOMDoc::IdentifyConnectedUnit() {
    EngineCodeBytes code{};
    if (!RequestEngineCode(*this, code)) {
        EndRunWithMessage(*this, InCurrentLanguage(connecttext::kNoEcu));
        return nullptr;
    }
    const EngineCodeTable* table = EngineCodes();
    const EngineCodeEntry* entry =
        table ? table->Find(EngineCodeLookupText(EngineCodeShownText(code))) : nullptr;
    if (entry == nullptr) {
        EndRunWithMessage(*this, CodeNotFoundText());
        return nullptr;
    }
    std::uint8_t info = 0;
    char unitId[kUnitIdLength + 1] = {};
    if (!RequestUnitDetails(*this, info, unitId)) {
        EndRunWithMessage(*this, InCurrentLanguage(connecttext::kCheckConnection));
        return nullptr;
    }
    if (m_hPort)
        m_hPort->Purge();
    return entry;
}

int CQVCOMDoc::CheckEngineCode(const std::uint8_t* code) {
    m_strEngineCode.clear();
    m_nUnitModel = -1;
    m_nModelVariant = -1;
    if (code == nullptr)
        return 0;
    m_strEngineCode = EngineCodeShownText(
        std::span<const std::uint8_t, kEngineCodeLength>(code, kEngineCodeLength));
    SetTitle({});

    const EngineCodeTable* table = EngineCodes();
    const EngineCodeEntry* entry =
        table ? table->Find(EngineCodeLookupText(m_strEngineCode)) : nullptr;
    const EngineRecord* record =
        entry ? FindEngineRecord(entry->m_nUnitModel, entry->m_nVariant) : nullptr;
    if (record == nullptr)
        return 0;

    m_nUnitModel = entry->m_nUnitModel;
    m_nModelVariant = entry->m_nVariant;
    CopyModelChannels(m_nUnitModel, m_aChannel);
    if (AppState* app = App())
        CopyModelChannels(m_nUnitModel, app->m_aChannel);
    std::copy(record->begin(), record->end(), m_aVariant.begin());
    UpdateIgnitionMapButtons();
    return 1;
}

void CQVCOMDoc::UpdateIgnitionMapButtons() {
    AppState* app = App();
    if (app == nullptr)
        return;
    const bool knownModel = m_nUnitModel >= 0 && m_nUnitModel <= 11;
    app->ShowIgnitionMapButtons(knownModel ? m_aVariant[kIgnitionButtonsVariant] : 0);
}
