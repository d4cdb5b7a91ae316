#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/qt_tool_icons.h"
#include "qt_test_environment.h"
#include "resources/ResourceData.h"

namespace {

using platform::qt::kToolIconSize;
using platform::qt::PictogramImage;
using platform::qt::ToolButtonIcon;

// Pixels something was drawn on.
bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

// The darkest grey level of a picture's pixels that are at least half opaque.
int DarkestInk(const QImage& image) {
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) >= 128)
                darkest = std::min(darkest, qGray(pixel));
        }
    }
    return darkest;
}

std::vector<platform::ToolIcon> ButtonIcons() {
    std::vector<platform::ToolIcon> icons;
    for (const platform::ToolbarResource& bar : ShellToolbars())
        icons.insert(icons.end(), bar.icons.begin(), bar.icons.end());
    return icons;
}

TEST(QtToolIconsTest, EveryButtonOfEveryBarHasOnePicture) {
    for (const platform::ToolbarResource& bar : ShellToolbars()) {
        for (int command : bar.commands) {
            if (command == 0)
                continue;
            const auto count =
                std::count_if(bar.icons.begin(), bar.icons.end(),
                              [command](const auto& i) { return i.command == command; });
            EXPECT_EQ(count, 1) << "bar " << bar.id << " button " << command;
        }
    }
}

// A theme icon falls back to the pictogram, so every button has one, and
// its caption is short enough to read at this size.
TEST(QtToolIconsTest, EveryPictogramIsDrawnAtSixteenPixels) {
    TestToolkit();
    for (const platform::ToolIcon& icon : ButtonIcons()) {
        EXPECT_FALSE(icon.shapes.empty()) << icon.command;
        EXPECT_LE(icon.caption.size(), 3u) << icon.command;
        EXPECT_TRUE(std::all_of(icon.caption.begin(), icon.caption.end(),
                                [](char c) { return c > ' ' && c < 0x7F; }))
            << icon.command << " caption must be printable ASCII";
        const QImage image = PictogramImage(icon).toImage();
        EXPECT_EQ(image.size(), QSize(kToolIconSize, kToolIconSize)) << icon.command;
        EXPECT_TRUE(HasInk(image)) << icon.command;
    }
}

TEST(QtToolIconsTest, NoTwoButtonsLookAlike) {
    TestToolkit();
    const std::vector<platform::ToolIcon> icons = ButtonIcons();
    std::vector<QImage> images;
    for (const platform::ToolIcon& icon : icons)
        images.push_back(PictogramImage(icon).toImage());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_NE(images[i], images[j])
                << "buttons " << icons[i].command << " and " << icons[j].command;
        }
    }
}

// The theme set up by scripts/setup has every standard action the table
// names, and the button shows it at sixteen pixels.
TEST(QtToolIconsTest, StandardActionsComeFromTheTheme) {
    TestToolkit();
    EXPECT_EQ(QIcon::themeName().toStdString(), platform::qt::kToolIconTheme);
    for (const platform::ToolIcon& icon : ButtonIcons()) {
        const QImage image = ToolButtonIcon(icon).pixmap(kToolIconSize, kToolIconSize).toImage();
        EXPECT_EQ(image.size(), QSize(kToolIconSize, kToolIconSize)) << icon.command;
        EXPECT_TRUE(HasInk(image)) << icon.command;
        if (icon.themeName.empty())
            continue;
        EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromStdString(icon.themeName))) << icon.themeName;
        EXPECT_NE(image, PictogramImage(icon).toImage())
            << icon.themeName << " shows the theme's picture, not the drawn one";
    }
}

// A disabled button must not pass for an enabled one: every bar button,
// disabled, draws its darkest ink in the light grey of the buttons that
// looked disabled (160-176), not at 117 as the theme's nearly black Stop
// and Pause once did, and lighter than it draws enabled (Stop: 37).
TEST(QtToolIconsTest, EveryDisabledButtonIsDrawnInLightGreys) {
    TestToolkit();
    constexpr int kDarkest = 160;
    constexpr int kLightest = 176;
    for (const platform::ToolIcon& icon : ButtonIcons()) {
        QToolButton button;
        button.setAutoRaise(true);
        button.setIconSize(QSize(kToolIconSize, kToolIconSize));
        button.setIcon(ToolButtonIcon(icon));
        button.resize(kToolIconSize + 8, kToolIconSize + 8);
        const int enabled = DarkestInk(button.grab().toImage());
        button.setEnabled(false);
        const QImage shot = button.grab().toImage();
        const int disabled = DarkestInk(shot);
        EXPECT_GE(disabled, kDarkest) << icon.command;
        EXPECT_LE(disabled, kLightest) << icon.command;
        EXPECT_LT(enabled, disabled) << icon.command;
        bool grey = true;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                grey = grey && std::abs(qRed(pixel) - qGreen(pixel)) <= 2 &&
                       std::abs(qGreen(pixel) - qBlue(pixel)) <= 2;
            }
        }
        EXPECT_TRUE(grey) << icon.command << " disabled pictures carry no colour";
    }
}

}  // namespace
