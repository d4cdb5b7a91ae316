// The templates of the card and analog dialogs: caption, size, the controls
// the dialog classes address, and every control inside the dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"

namespace {

// Width and height are compared with the template's own rectangle units, and the controls are the
// full set of ids other than -1.
struct TemplateCase {
    int id;
    const char* caption;
    int width;
    int height;
    std::vector<int> controls;
};

// Yields consecutive ids: Range(1002, 6) is 1002 to 1007. A count of zero gives an empty list.
std::vector<int> Range(int first, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

// Works on its own copy of the first list, so the result can be used directly inside an
// initializer.
std::vector<int> With(std::vector<int> ids, std::vector<int> more) {
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// The table is built on the first call and then kept for the rest of the run.
const std::vector<TemplateCase>& Cases() {
    static const std::vector<TemplateCase> cases = {
        {259, "ﾀﾞｲｱﾛｸﾞ", 187, 93, {1032, 1033, platform::kIdOk, platform::kIdCancel}},
        {252, "カードドライブの設定", 187, 49, {1002, platform::kIdOk, platform::kIdCancel}},
        {219, "カードコンフィギュレーション", 198, 217,
         With(Range(1002, 6), {platform::kIdOk, platform::kIdCancel})},
        {337, "アナログ設定", 199, 159,
         With(Range(1004, 4), {platform::kIdOk, platform::kIdCancel})},
        {265, "アナログフィルタ係数", 187, 209,
         With(Range(1002, 10), {platform::kIdOk, platform::kIdCancel})},
        {349, "アナログフィルタ係数", 187, 288,
         With(Range(1002, 15), {platform::kIdOk, platform::kIdCancel})},
    };
    return cases;
}

TEST(AnalogCardTemplates, CaptionSizeAndControls) {
    platform::SetResources(&ProgramResources());
    for (const TemplateCase& c : Cases()) {
        const platform::DialogTemplate* dialog = platform::Resources().Dialog(c.id);
        // Fatal, because the checks below dereference the pointer.
        ASSERT_NE(dialog, nullptr) << c.id;
        EXPECT_EQ(dialog->caption, c.caption) << c.id;
        EXPECT_EQ(dialog->rect.right - dialog->rect.left, c.width) << c.id;
        EXPECT_EQ(dialog->rect.bottom - dialog->rect.top, c.height) << c.id;
        EXPECT_EQ(dialog->fontFace, "ＭＳ Ｐゴシック");
        EXPECT_EQ(dialog->fontPointSize, 9);
        std::vector<int> ids;
        for (const platform::ControlTemplate& control : dialog->controls) {
            // Several controls may share the id -1, the usual one for labels that no code
            // addresses, so they are left out of the id comparison. Their rectangles are still
            // checked below.
            if (control.id != -1)
                ids.push_back(control.id);
            // A combo's rectangle includes its list, which may hang below the dialog.
            const bool combo = control.kind == platform::ControlKind::ComboBox;
            // Control rectangles are relative to the dialog, so the limits are 0 and the expected
            // width and height rather than the dialog's own left and top.
            EXPECT_GE(control.rect.left, 0) << c.id << " " << control.text;
            EXPECT_GE(control.rect.top, 0) << c.id << " " << control.text;
            EXPECT_LE(control.rect.right, c.width) << c.id << " " << control.text;
            if (!combo) {
                EXPECT_LE(control.rect.bottom, c.height) << c.id << " " << control.text;
            }
        }
        // Both lists are sorted because the order of controls in the template does not matter.
        // Comparing vectors rather than sets also reports an extra control or an id used twice.
        std::sort(ids.begin(), ids.end());
        std::vector<int> expected = c.controls;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ids, expected) << c.id;
    }
}

}  // namespace
