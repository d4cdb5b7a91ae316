// Every face the program's and Sweepit's resources name is drawn in the
// installed family meant for it, whatever other fonts the machine holds: a
// desktop with the URW, DejaVu and Noto fonts would otherwise substitute
// similar faces of other sizes for the ones the layouts were made with.

#include <gtest/gtest.h>

#include <QFontInfo>

#include <map>
#include <set>
#include <string>

#include "document/DisplayFont.h"
#include "platform/gdi.h"
#include "platform/qt/qt_fonts.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"
#include "resources/SweepitResources.h"

namespace {

// The stand-ins: IPA's fonts for the Japanese faces and the bold "System",
// Liberation's for the Latin faces, made to their widths.
const std::map<std::string, std::string> kStandIns = {
    {"ＭＳ Ｐゴシック", "IPAGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"System", "IPAGothic"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

void AddFacesOf(const platform::DialogTemplate& dialog, std::set<std::string>& faces) {
    faces.insert(dialog.fontFace);
    for (const platform::ControlTemplate& control : dialog.controls) {
        if (!control.font.face.empty())
            faces.insert(control.font.face);
    }
}

// The faces of every dialog template, their controls' own fonts, and the
// faces the program's code draws with by default.
std::set<std::string> FacesInUse() {
    std::set<std::string> faces = {platform::Font{}.face, kFallbackFontFace};
    for (const platform::Language language :
         {platform::Language::Japanese, platform::Language::English}) {
        platform::SetLanguage(language);
        if (const platform::DialogTemplate* dialog = SweepitResources().Dialog(kSweepitDialog))
            AddFacesOf(*dialog, faces);
        for (const int id : ProgramDialogIds()) {
            if (const platform::DialogTemplate* dialog = ProgramResources().Dialog(id))
                AddFacesOf(*dialog, faces);
        }
    }
    platform::SetLanguage(platform::Language::Japanese);
    return faces;
}

TEST(QtFontMappingTest, EveryFaceInUseIsDrawnInItsStandIn) {
    const std::set<std::string> faces = FacesInUse();
    ASSERT_TRUE(faces.contains("Times New Roman")) << "Sweepit's header";
    for (const std::string& face : faces) {
        const auto standIn = kStandIns.find(face);
        ASSERT_NE(standIn, kStandIns.end()) << face << " has no stand-in";
        const QString expected = QString::fromStdString(standIn->second);
        EXPECT_EQ(QFontInfo(platform::qt::QtDialogFont(face, 9)).family(), expected) << face;
        EXPECT_EQ(QFontInfo(platform::qt::QtControlFont({face, 120, true})).family(), expected)
            << face;
        EXPECT_EQ(QFontInfo(platform::qt::QtFont({face, -14})).family(), expected) << face;
    }
}

}  // namespace
