// A settings file of an earlier version sent to the unit, or one given the
// engine code of another unit model: the blocks the file does not hold are
// never written, by send-all or by the selection, and the send-all question
// says so.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/document/blocks/transmit_fixture.h"
#include "tests/document/blocks/transmit_selection_reference.h"
#include "tests/document/files/settings_reference.h"

namespace transmittest {
namespace {

// The send-all question naming what is left out.
std::string ConfirmWithout(const std::string& names) {
    return "設定項目を全て送信します\nこのファイルにない項目は送信しません。\n"
           "送信しない項目（一部を含む）：" +
           names;
}

struct OldFileCase {
    const char* name;
    int model;
    std::size_t length;
    bool extensions;  // the file's extension flag is set (it holds the flag)
    // The commands of the blocks the file ends before, as far as send-all
    // or the selection would send them.
    std::set<int> missing;
    const char* names;  // of the groups of the missing blocks, as the question names them
    friend void PrintTo(const OldFileCase& c, std::ostream* os) { *os << c.name; }
};

// Model 3 keeps IgnitionMap2 (sent on the first ignition wire) and nine
// setting blocks from 2851, model 5 VvtExMap at 4000, model 10 the rev words
// at 2881, the transmission blocks and the further Kerrol flags at 2968.
const OldFileCase kOldFiles[] = {
    {"Model3BeforeTheMemos",
     3,
     2731,
     false,
     {0x81, 0x82, 0x83, 0x84, 0x9F, 0x7B, 0x7C, 0x7E, 0x9E, 0x9D, 0x7F, 0x7D},
     "点火マップ(2)、燃料系、点火系、シーケンシャル、ファン"},
    {"Model5BeforeTheMemos", 5, 2731, false, {0x6C, 0x6D, 0x6E, 0x6F}, "バルブタイミングマップ(2)"},
    {"Model10BeforeTheRevWords",
     10,
     2881,
     false,
     {0xB8, 0xAC, 0x4E, 0x4F, 0x44, 0x40, 0x41, 0x42, 0x43},
     "回転系、ケロル、シフトマップ＆ロックアップ、ＳＬＴ、ロックアップ"},
    // The flag, the first extension fields and none from the water temperature rev offsets on.
    {"Model0InsideTheExtensionBlock",
     0,
     2881 + 19,
     true,
     {0x3F, 0x31, 0x32},
     "負荷系、ＩＤＬＥ－Ｄ、回転系、ファン"},
};

const settingsref::UnitCase& UnitOf(int model) {
    for (const settingsref::UnitCase& unit : settingsref::kUnits) {
        if (unit.model == model)
            return unit;
    }
    throw std::logic_error("no such unit");
}

const selref::Variant& VariantOf(int model) {
    for (const selref::Variant& v : selref::Variants()) {
        if (v.model == model && v.modelVariant == 0)
            return v;
    }
    throw std::logic_error("no such variant");
}

sendref::Frames Without(const sendref::Frames& frames, const std::set<int>& commands) {
    sendref::Frames kept;
    std::copy_if(frames.begin(), frames.end(), std::back_inserter(kept),
                 [&commands](const Bytes& frame) { return !commands.contains(frame[0]); });
    return kept;
}

void ExpectFrames(const std::vector<Bytes>& frames, const sendref::Frames& expected) {
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(unitsim::HexLine(frames[i]), unitsim::HexLine(expected[i])) << "frame " << i;
}

class OldFileTransmitTest : public TransmitTest {
protected:
    // The unit's file cut to length, opened as the Open command opens it.
    CQVCOMDoc& OpenFile(int model, std::size_t length) {
        const settingsref::UnitCase& unit = UnitOf(model);
        settingsref::FileMap map = settingsref::FixedPart(unit);
        settingsref::AddExtensionBlock(map, unit.extBase);
        Bytes file = settingsref::BuildFile(unit, map);
        file.resize(std::min(length, file.size()));
        const std::string path = (dir / "unit.hd1").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
        Doc().m_strOpenPath = path;
        Doc().OpenSettingFile();
        EXPECT_EQ(Doc().m_nOpenCancelled, 0);
        return Doc();
    }
    std::vector<int> Boxes(const selref::Variant& variant, bool full) const {
        std::vector<int> ids;
        for (const selref::Box& box : full ? selref::FullBoxes(variant) : variant.boxes)
            ids.push_back(box.id);
        return ids;
    }
    sendref::Frames SelectionFrames(const CQVCOMDoc& doc, const selref::Variant& variant,
                                    bool full) const {
        sendref::Frames frames;
        for (const selref::Box& box : full ? selref::FullBoxes(variant) : variant.boxes)
            sendref::Append(frames, selref::GroupFrames(doc, box.group, variant.code, full));
        return frames;
    }
};

class OldFileSendTest : public OldFileTransmitTest,
                        public ::testing::WithParamInterface<OldFileCase> {};

TEST_P(OldFileSendTest, SendAllWritesNoneOfTheBlocksTheFileLacks) {
    const OldFileCase& c = GetParam();
    UseUnit(c.model, 0, true);
    CQVCOMDoc& doc = OpenFile(c.model, c.length);
    ASSERT_EQ(doc.m_byExtSettings, c.extensions ? 1 : 0);
    const sendref::Frames expected = Without(sendref::SendAllFrames(doc), c.missing);
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, ConfirmWithout(c.names));

    doc.OnCommand(cmdid::kQvTransmit);

    ExpectFrames(FramesAfterTheChecks(), expected);
    EXPECT_EQ(Messages(), std::vector<std::string>{ConfirmWithout(c.names)});
}

TEST_P(OldFileSendTest, TheSelectionWritesNoneOfTheBlocksTheFileLacks) {
    const OldFileCase& c = GetParam();
    UseUnit(c.model, 0, true);
    CQVCOMDoc& doc = OpenFile(c.model, c.length);
    const selref::Variant& variant = VariantOf(c.model);
    const sendref::Frames every = SelectionFrames(doc, variant, c.extensions);
    // Each missing block is one the whole list would send.
    for (int command : c.missing) {
        EXPECT_TRUE(std::any_of(every.begin(), every.end(),
                                [command](const Bytes& f) { return f[0] == command; }))
            << "command " << command;
    }
    ExpectSelection(c.extensions ? variant.fullTemplate : variant.middleTemplate,
                    Boxes(variant, c.extensions));

    doc.OnCommand(cmdid::kQvTransmit);

    ExpectFrames(FramesAfterTheChecks(), Without(every, c.missing));
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, OldFileSendTest, ::testing::ValuesIn(kOldFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole file opened after an old one is sent whole.
TEST_F(OldFileTransmitTest, AWholeFileOpenedLaterIsSentWhole) {
    UseUnit(3, 0, true);
    OpenFile(3, 2731);
    CQVCOMDoc& doc = OpenFile(3, UnitOf(3).length);
    const sendref::Frames expected = sendref::SendAllFrames(doc);
    ExpectSendAll();

    doc.OnCommand(cmdid::kQvTransmit);

    ExpectFrames(FramesAfterTheChecks(), expected);
    EXPECT_EQ(Messages(), std::vector<std::string>{kConfirmSendAll});
}

// A model 0 file given the code of a model 3 unit: what model 3 has and model
// 0 lacks (or keeps in another form) was never the user's and is not sent.
class CodeChangeTransmitTest : public OldFileTransmitTest {
protected:
    static constexpr int kEngineCodeDialog = 254;
    static constexpr int kCodeCombo = 1002;

    void ChangeCode(CQVCOMDoc& doc, const std::string& code) {
        toolkit.ExpectDialog(kEngineCodeDialog, [code](platform::Dialog& dialog) {
            dialog.SetItemText(kCodeCombo, code);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
        toolkit.ExpectMessageBox(platform::kIdYes, "エンジンコードを変更します。");
        doc.OnCommand(cmdid::kEngineCodeChange);
    }
};

// Model 3 sends the document's second ignition map on the first ignition
// wire (0x81-0x84) and the first on the second (0x76-0x79); model 0 has no
// second map, no injection map (0xB0-0xB7), pressure sensor (0xBC, 0xBD),
// IDLE-IG (0xBE), ignition throttle, coil dwell Tr and cold idle target
// (0xBB, 0x9E, 0x9D), fuel pages 5 and 6 (0xB9, 0xBA), second dead time
// (0x9F), secondary injection, temperature correction and MOP pages (0x7B,
// 0x7C, 0x7E), rev block 0xB8 (its own is 0x8B), sequential (0x7D) or fan
// (0x7F), and keeps its injector correction (0x8D) in six words after
// position 22 where model 3 sends ten.
const std::set<int> kModel0Lacks = {0x81, 0x82, 0x83, 0x84, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5,
                                    0xB6, 0xB7, 0xBC, 0xBD, 0xBE, 0xBB, 0x9E, 0x9D, 0xB9, 0xBA,
                                    0x9F, 0x7B, 0x7C, 0x7E, 0xB8, 0x7D, 0x7F, 0x8D};

TEST_F(CodeChangeTransmitTest, SendAllWritesOnlyWhatBothModelsHold) {
    UseUnit(3, 0, true);
    CQVCOMDoc& doc = OpenFile(0, UnitOf(0).length);
    ChangeCode(doc, CodeOf(3, 0));
    ASSERT_EQ(doc.m_nUnitModel, 3);
    ASSERT_EQ(doc.m_byExtSettings, 1);
    const sendref::Frames every = sendref::SendAllFrames(doc);
    for (int command : kModel0Lacks) {
        EXPECT_TRUE(std::any_of(every.begin(), every.end(),
                                [command](const Bytes& f) { return f[0] == command; }))
            << "command " << command;
    }
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    const std::string question = ConfirmWithout(
        "燃料噴射時間マップ(1)、点火マップ(2)、燃料系、点火系、回転系、"
        "シーケンシャル、ファン、圧力センサ、アイドル");
    toolkit.ExpectMessageBox(platform::kIdOk, question);

    doc.OnCommand(cmdid::kQvTransmit);

    ExpectFrames(FramesAfterTheChecks(), Without(every, kModel0Lacks));
    EXPECT_EQ(Messages().back(), question);
}

// Back to the file's own model: the file's blocks are sent again, all of them.
TEST_F(CodeChangeTransmitTest, ChangingBackToTheFilesModelSendsTheWholeFileAgain) {
    UseUnit(0, 0, true);
    CQVCOMDoc& doc = OpenFile(0, UnitOf(0).length);
    ChangeCode(doc, CodeOf(3, 0));
    ChangeCode(doc, CodeOf(0, 0));
    ASSERT_EQ(doc.m_nUnitModel, 0);
    const sendref::Frames expected = sendref::SendAllFrames(doc);
    ExpectSendAll();

    doc.OnCommand(cmdid::kQvTransmit);

    ExpectFrames(FramesAfterTheChecks(), expected);
    EXPECT_EQ(Messages().back(), kConfirmSendAll);
}

}  // namespace
}  // namespace transmittest
