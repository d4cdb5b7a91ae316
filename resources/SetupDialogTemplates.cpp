// The templates of the setup-item dialogs, built from their field tables: an
// edit gets its label on the left and its unit on the right, a check box
// carries its label, and OK and Cancel stand where the table puts them.

#include <string_view>

#include "platform/message_box.h"
#include "resources/ResourceData.h"
#include "resources/SetupDialogTable.h"

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::Language;
using platform::Rect;

// What a template needs in each language beyond the table's texts. The cancel caption is here
// because a table gives only that button's place.
struct Wording {
    Language language;
    const char* fontFace;
    const char* cancel;
};

constexpr Wording kJapanese{Language::Japanese, "ＭＳ Ｐゴシック", "ｷｬﾝｾﾙ"};
constexpr Wording kEnglish{Language::English, "Arial", "CANCEL"};

std::string Pick(const LocalText& text, const Wording& wording) {
    return wording.language == Language::English && text.en ? text.en : text.ja;
}

// A label of two lines is centred on its edit as one of one line is.
Rect LabelRect(const setupdlg::Field& field, const std::string& text) {
    // One line is 9 units high and starts 2 below the edit's top; two lines are 18 high and start
    // 3 above it. For the idle timing edit, 12 high at top 26 and left 92, one line spans 28 to 37
    // and two span 23 to 41, both around the edit's middle at 32. The label ends at 88, 4 short of
    // the edit.
    const bool twoLines = std::string_view(text).find('\n') != std::string_view::npos;
    const int top = twoLines ? field.rect.top - 3 : field.rect.top + 2;
    return {field.labelLeft, top, field.rect.left - 4, top + (twoLines ? 18 : 9)};
}

void AddField(std::vector<ControlTemplate>& controls, const setupdlg::Field& field,
              const Wording& wording) {
    const std::string label = Pick(field.label, wording);
    switch (field.control) {
        case setupdlg::Control::Check:
            controls.push_back({ControlKind::CheckBox, field.id, label, field.rect});
            return;
        case setupdlg::Control::Radio:
            return;  // its buttons are decorations
        case setupdlg::Control::Edit:
            break;
    }
    // A field without a label adds no static: the pressure sensor's edits rely on column heads
    // among the decorations.
    if (!label.empty())
        controls.push_back({ControlKind::Static, field.labelId, label, LabelRect(field, label)});
    // The last true is the group-start flag. Each edit opens a group of its own and so ends a run
    // of radio buttons before it, such as the pressure sensor's five.
    ControlTemplate edit{ControlKind::Edit, field.id, "", field.rect, false, false, true};
    edit.textLimit = field.textLimit;
    controls.push_back(edit);
    const std::string unit = Pick(field.unit, wording);
    if (!unit.empty()) {
        const Rect& r = field.rect;
        controls.push_back(
            {ControlKind::Static, -1, unit, {r.right + 3, r.top + 2, r.right + 43, r.top + 11}});
    }
}

platform::DialogTemplate Build(const setupdlg::Dialog& dialog, const Wording& wording) {
    platform::DialogTemplate built{dialog.templateId,
                                   Pick(dialog.title, wording),
                                   {0, 0, dialog.size.cx, dialog.size.cy},
                                   wording.fontFace,
                                   9,
                                   {}};
    for (const setupdlg::Decoration& decoration : dialog.decorations) {
        built.controls.push_back({decoration.kind, decoration.id, Pick(decoration.text, wording),
                                  decoration.rect, false, false, decoration.groupStart});
    }
    // Fields go in after the decorations and in table order; Field.order, which sets the reading
    // order, plays no part here.
    for (const setupdlg::Field& field : dialog.fields)
        AddField(built.controls, field, wording);
    built.controls.push_back(
        {ControlKind::DefPushButton, platform::kIdOk, "OK", dialog.ok, false, false, true});
    built.controls.push_back(
        {ControlKind::PushButton, platform::kIdCancel, wording.cancel, dialog.cancel});
    return built;
}

}  // namespace

std::vector<LocalDialog> SetupDialogs() {
    std::vector<LocalDialog> dialogs;
    for (const setupdlg::Dialog& dialog : setupdlg::SetupDialogTables()) {
        LocalDialog local{Build(dialog, kJapanese), {}};
        // For a dialog without an English template, local.english keeps its empty initial value.
        if (dialog.english)
            local.english = Build(dialog, kEnglish);
        dialogs.push_back(std::move(local));
    }
    return dialogs;
}
