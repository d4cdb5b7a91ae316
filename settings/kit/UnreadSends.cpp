#include "settings/kit/UnreadSends.h"

#include <utility>

#include "document/QVCOMDoc.h"
#include "document/blocks/WholeSend.h"
#include "document/link/TransferRun.h"
#include "resources/MapViewTexts.h"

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
