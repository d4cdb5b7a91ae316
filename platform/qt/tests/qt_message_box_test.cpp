// Message boxes as Qt shows them: Qt's own button texts in the language of
// the run, and a path kept on one line however the text wraps.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_translations.h"
#include "qt_modal_script.h"
#include "qt_test_environment.h"

namespace {

// The script is queued before the call that blocks: WhenModalShows posts a zero timer, which fires
// in the box's own event loop and collects the texts by reference. They come in the order
// buttons() gives, so a comparison checks order as well as wording.
std::vector<std::string> ButtonTexts(unsigned style) {
    std::vector<std::string> texts;
    WhenModalShows<QMessageBox>([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            texts.push_back(button->text().toStdString());
        // Closing the box ends its event loop; without this RunMessageBox would not return.
        box.done(0);
    });
    platform::qt::RunMessageBox(nullptr, "保存しますか？", "QV-ORX", style);
    return texts;
}

TEST(QtMessageBoxTest, QtsOwnButtonsSpeakTheLanguageOfTheRun) {
    TestToolkit();
    platform::qt::UseQtTranslations(platform::Language::Japanese);
    const std::vector<std::string> japanese = ButtonTexts(platform::mb::kYesNo);
    // The Japanese texts are already copied out here, so changing the language cannot touch them.
    platform::qt::UseQtTranslations(platform::Language::English);
    const std::vector<std::string> english = ButtonTexts(platform::mb::kYesNo);
    EXPECT_EQ(japanese, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
    EXPECT_EQ(english, (std::vector<std::string>{"&Yes", "&No"}));
}

// The lines the box's label shows, as its text is laid out in the width.
std::vector<std::string> ShownLines(const QLabel& label, int width) {
    std::vector<std::string> lines;
    // A QTextLayout lays out a single paragraph, so the explicit line breaks are split off first.
    for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font());
        layout.beginLayout();
        // The width has to be set before the next createLine(), since it decides how much text
        // this line takes; an invalid line means the text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int k = 0; k < layout.lineCount(); ++k) {
            const QTextLine line = layout.lineAt(k);
            QString text = paragraph.mid(line.textStart(), line.textLength());
            // U+2060, the word joiner, is invisible and forbids a break; it is taken out so that a
            // search for the plain path can match.
            text.remove(QChar(0x2060));
            lines.push_back(text.trimmed().toStdString());
        }
    }
    return lines;
}

TEST(QtMessageBoxTest, APathStaysOnOneLine) {
    TestToolkit();
    const std::string path = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART-if00-port0";
    for (const std::string& reason :
         {std::string("/dev/ttyUSB0: Permission denied (the user needs the group dialout)"),
          "シリアルポート " + path + " が使用できません。ケーブルを確かめてください。"}) {
        const std::string whole =
            reason.find("ttyUSB0") != std::string::npos ? "/dev/ttyUSB0" : path;
        // At every width that holds the path, it stands on one line.
        std::vector<int> broken;
        WhenModalShows<QMessageBox>([&](QMessageBox& box) {
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            // The path's own advance is the narrowest width at which one line can hold it.
            const int least =
                QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(whole));
            // Steps of 7 pixels from least to least + 294 try 43 widths.
            for (int width = least; width < least + 300; width += 7) {
                bool oneLine = false;
                for (const std::string& line : ShownLines(*label, width))
                    oneLine = oneLine || line.find(whole) != std::string::npos;
                if (!oneLine)
                    broken.push_back(width);
            }
            box.done(0);
        });
        platform::qt::RunMessageBox(nullptr, "シリアルポートが使用できません\n" + reason, "QV-ORX",
                                    platform::mb::kOk);
        // The script has filled the list by now, because the box had to close before RunMessageBox
        // returned.
        EXPECT_TRUE(broken.empty()) << reason << ": broken at " << broken.size() << " widths";
    }
}

}  // namespace
