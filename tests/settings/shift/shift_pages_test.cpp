// The pages of the shift map view: which bytes of which block each page
// shows and edits, which history record it keeps and which whole block it
// sends; the graph's copy of the lines; titles and tab captions.

#include <numeric>

#include "shift_fixture.h"

namespace shifttest {
namespace {

using platform::key::kPrior;

// The pages as the screen's table gives them.
struct PageCase {
    const char* name;
    int page;
    Image image;
    int first;   // first byte of the line in the image
    int points;  // four on a shift line, three on a lock-up line
    int record;  // the document's history record
    std::uint8_t command;
    std::uint8_t length;  // the frame's length byte
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

const PageCase kPageCases[] = {
    {"Up12", 0, Image::Up, 0, 4, 0, 0x40, 0x1A},
    {"Up23", 1, Image::Up, 8, 4, 1, 0x40, 0x1A},
    {"Up34", 2, Image::Up, 16, 4, 2, 0x40, 0x1A},
    {"Down43", 3, Image::Down, 16, 4, 5, 0x41, 0x1A},
    {"Down32", 4, Image::Down, 8, 4, 4, 0x41, 0x1A},
    {"Down21", 5, Image::Down, 0, 4, 3, 0x41, 0x1A},
    {"FlexHi", 6, Image::Flex, 0, 3, 8, 0x43, 0x0E},
    {"FlexLo", 7, Image::Flex, 6, 3, 9, 0x43, 0x0E},
    {"FullHi", 8, Image::Full, 0, 3, 6, 0x42, 0x0E},
    {"FullLo", 9, Image::Full, 6, 3, 7, 0x42, 0x0E},
};

// [command][length][data][checksum], checksum = 0xFF - (sum of the bytes before it mod 256).
std::vector<std::uint8_t> ReferenceFrame(std::uint8_t command, std::uint8_t length,
                                         std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> frame = {command, length};
    frame.insert(frame.end(), data.begin(), data.end());
    const int sum = std::accumulate(frame.begin(), frame.end(), 0);
    frame.push_back(static_cast<std::uint8_t>(0xFF - sum % 256));
    return frame;
}

class ShiftPageTest : public ShiftViewTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ShiftPageTest, TheTableShowsTheLinesBytesAndTheGraphCopiesThem) {
    const PageCase& c = GetParam();
    UseUnit();
    FillDistinct();
    Open();
    ShowPage(c.page);
    const std::span<std::uint8_t> image = Bytes(c.image);
    for (int r = 0; r < c.points; ++r) {
        const int throttle = image[static_cast<std::size_t>(c.first + 2 * r)];
        const int speed = image[static_cast<std::size_t>(c.first + 2 * r + 1)];
        EXPECT_EQ(TextsAt({Q(104), Q(43 + 6 * r)}), std::vector<std::string>{std::to_string(speed)})
            << "speed of point " << r;
        EXPECT_EQ(TextsAt({Q(124), Q(43 + 6 * r)}),
                  std::vector<std::string>{std::to_string(throttle)})
            << "throttle of point " << r;
    }
    // No fourth row on a lock-up page.
    EXPECT_EQ(TextsAt({Q(104), Q(43 + 6 * c.points)}), std::vector<std::string>{});
    const auto& copy = view->m_abLines[static_cast<std::size_t>(c.page)];
    EXPECT_TRUE(std::equal(copy.begin(), copy.begin() + 2 * c.points, image.begin() + c.first));
}

TEST_P(ShiftPageTest, AStepEditsTheLinesByteAndSendsItsWholeBlockToTheUnit) {
    const PageCase& c = GetParam();
    UseUnit(ModeOnline);
    FillDistinct();
    Open();
    ShowPage(c.page);
    view->m_nCursor = 0;  // the first point's throttle
    std::vector<std::uint8_t> expected(Bytes(c.image).begin(), Bytes(c.image).end());
    ++expected[static_cast<std::size_t>(c.first)];

    Key(kPrior);
    const std::span<std::uint8_t> image = Bytes(c.image);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.end()), expected);
    ASSERT_FALSE(SentFrames().empty());
    EXPECT_EQ(SentFrames().back(), ReferenceFrame(c.command, c.length, expected));
    EXPECT_EQ(SentFrames().back().size(), c.length == 0x1A ? 27u : 15u);
    EXPECT_EQ(SentFrames().size(), 1u);
    // The unit now holds the block as the document does.
    const std::uint8_t* held = nullptr;
    switch (c.command) {
        case 0x40:
            held = blocks->Data(UnitBlock::ShiftMapUp).data();
            break;
        case 0x41:
            held = blocks->Data(UnitBlock::ShiftMapDown).data();
            break;
        case 0x42:
            held = blocks->Data(UnitBlock::LockUpFull).data();
            break;
        default:
            held = blocks->Data(UnitBlock::LockUpFlex).data();
            break;
    }
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), held));
    EXPECT_TRUE(Messages().empty());
    // The change is recorded in the page's own history record.
    EXPECT_EQ(doc->m_shiftHistory[static_cast<std::size_t>(c.record)].Position(), 2);
    // The graph follows the change.
    EXPECT_EQ(view->m_abLines[static_cast<std::size_t>(c.page)][0], expected[c.first]);
}

INSTANTIATE_TEST_SUITE_P(Pages, ShiftPageTest, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShiftViewTest, OfflineAStepChangesTheDocumentAndSendsNothing) {
    UseUnit(ModeSettingFile);
    Open();
    Key(kPrior);
    EXPECT_EQ(doc->m_abShiftMapUp[1], 1);
    EXPECT_TRUE(SentFrames().empty());
}

TEST_F(ShiftViewTest, TheGraphIsDrawnFromTheViewsCopyAndTheTableFromTheDocument) {
    UseUnit();
    Open();
    // A change the view did not make: the table shows it, the graph keeps
    // its copy until the copy is marked stale (a file load does that).
    doc->m_abShiftMapUp[1] = 125;
    Draw();
    EXPECT_EQ(TextsAt({Q(104), Q(43)}), std::vector<std::string>{"125"});
    EXPECT_EQ(view->m_abLines[0][1], 0);
    doc->m_aViewBufLoaded[6] = 0;
    Draw();
    EXPECT_EQ(view->m_abLines[0][1], 125);
    EXPECT_EQ(doc->m_aViewBufLoaded[6], 1);
}

// Page titles: pages 0-5 the shift map, 6-7 flex lock-up, 8-9 lock-up, 10 all.
struct TitleCase {
    int page;
    const char* title;
    int x;  // quarter cells
};

TEST_F(ShiftViewTest, EachPageKindHasItsTitle) {
    UseUnit();
    Open();
    const TitleCase cases[] = {{0, "ＳＨＩＦＴ ＭＡＰ ＳＥＴＴＩＮＧ", 64},
                               {5, "ＳＨＩＦＴ ＭＡＰ ＳＥＴＴＩＮＧ", 64},
                               {6, "ＦＬＥＸ ＬＯＣＫ ＵＰ ＳＥＴＴＩＮＧ", 60},
                               {7, "ＦＬＥＸ ＬＯＣＫ ＵＰ ＳＥＴＴＩＮＧ", 60},
                               {8, "   ＬＯＣＫ ＵＰ ＳＥＴＴＩＮＧ", 64},
                               {9, "   ＬＯＣＫ ＵＰ ＳＥＴＴＩＮＧ", 64},
                               {10, "ＳＨＩＦＴ ＭＡＰ ＆ ＬＯＣＫ ＵＰ", 64}};
    for (const TitleCase& c : cases) {
        ShowPage(c.page);
        const DrawCall* title = FindText(c.title);
        ASSERT_NE(title, nullptr) << c.page;
        EXPECT_EQ(title->points.front(), (platform::Point{Q(c.x), Q(24)})) << c.page;
        EXPECT_EQ(title->state.font.weight, 700);
        EXPECT_EQ(title->state.font.height, -15);
    }
}

TEST_F(ShiftViewTest, TheRowOfTheCurrentPageStandsInFront) {
    UseUnit();
    Open();
    // Front row captions at 4 cells + 2 px, back row at 3 cells + 2 px.
    EXPECT_EQ(FindText("1→2")->points.front(), (platform::Point{Q(14), 50}));
    EXPECT_EQ(FindText("2→1")->points.front(), (platform::Point{Q(174), 50}));
    EXPECT_EQ(FindText("F/L Hi")->points.front(), (platform::Point{Q(16), 38}));
    EXPECT_EQ(FindText("ALL")->points.front(), (platform::Point{Q(140), 38}));
    ShowPage(7);
    EXPECT_EQ(FindText("1→2")->points.front(), (platform::Point{Q(14), 38}));
    EXPECT_EQ(FindText("F/L Lo")->points.front(), (platform::Point{Q(44), 50}));
    EXPECT_EQ(FindText("L/U Lo")->points.front(), (platform::Point{Q(112), 50}));
}

TEST_F(ShiftViewTest, TheFrameTitleAndHeadingFollowTheMode) {
    UseUnit(ModeSettingFile);
    doc->m_strOpenPath = "/data/at.hd1";
    doc->m_strDataFile = "at.hd1";
    Open();
    EXPECT_EQ(frame.GetWindowText(), "SHIFT Setting - [/data/at.hd1]");
    EXPECT_EQ(TextsAt({25 * kCell, kCell / 2}), std::vector<std::string>{"at.hd1"});
    EXPECT_NE(FindText("ＳＨＩＦＴ ＳＥＴＴＩＮＧ"), nullptr);
    EXPECT_EQ(doc->m_bDataShown, 1);
    EXPECT_EQ(app.m_bATViewOpen, 1);

    view.reset();
    EXPECT_EQ(app.m_bATViewOpen, 0);
    EXPECT_EQ(doc->m_aViewBufLoaded[6], 0);
    UseUnit(ModeOnline);
    doc->m_strEngineCode = "AT0001";
    Open();
    EXPECT_EQ(frame.GetWindowText(), "SHIFT Setting - AT0001");
    EXPECT_EQ(FindText("at.hd1"), nullptr);
}

TEST_F(ShiftViewTest, ALargerDisplayFontLaysThePageOutAgain) {
    UseUnit();
    doc->m_abShiftMapUp[3] = 99;
    Open();
    EXPECT_EQ(TextsAt({Q(104), Q(49)}), std::vector<std::string>{"99"});
    // A 16-pixel cell: the second row's speed at (26, 12.25) cells.
    doc->m_nFontSize = 160;
    doc->UpdateAllViews(nullptr, 0);
    Draw();
    EXPECT_EQ(TextsAt({26 * 16, 49 * 16 / 4}), std::vector<std::string>{"99"});
    EXPECT_EQ(view->GetTotalSize(), (platform::Size{52 * 16, 30 * 16}));
    // The document's live notice for the air-flow view changes nothing here.
    doc->m_nFontSize = 120;
    doc->UpdateAllViews(nullptr, 1);
    EXPECT_EQ(view->GetTotalSize(), (platform::Size{52 * 16, 30 * 16}));
}

}  // namespace
}  // namespace shifttest
