#include "settings/kit/UnreadSends.h"

#include <utility>

#include "document/QVCOMDoc.h"
#include "document/blocks/WholeSend.h"
#include "document/link/TransferRun.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr platform::Color kUnreadMark = platform::Rgb(255, 0, 0);

}  // namespace

bool SendsUnread(CQVCOMDoc& doc, const ViewSends& sends) {
    return !HoldSends(doc, sends).refusals.empty();
}

bool MayEdit(CQVCOMDoc& doc, const ViewSends& sends) {
    // The dry run's refusal ends this run; the run's one message adds how
    // to read the blocks again.
    TransferRun run(doc);
    run.SetClosingNote(InCurrentLanguage(mapviewtext::kHowToReadAgain));
    return CheckWholeSend(doc, sends);
}

void SendAsRun(CQVCOMDoc& doc, const ViewSends& sends) {
    const TransferRun run(doc);
    SendWhole(doc, sends);
}

std::string UnreadValueText() {
    return InCurrentLanguage(mapviewtext::kUnreadCell);
}

std::string ValueOrUnread(bool unread, std::string text) {
    return unread ? UnreadValueText() : std::move(text);
}

void DrawUnreadMark(platform::Canvas& dc, int x, int y, const std::string& name) {
    const platform::Color previous = dc.SetTextColor(kUnreadMark);
    settingpage::DrawTextRight(
        dc, x, y, platform::Format(InCurrentLanguage(mapviewtext::kUnreadMapMark), name.c_str()));
    dc.SetTextColor(previous);
}
