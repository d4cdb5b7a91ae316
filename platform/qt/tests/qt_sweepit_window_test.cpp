// Sweepit's window realised by the Qt backend: clickable labels and
// pictures, images loaded at run time, filled boxes, the controls of the
// lower half inside the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "qt_test_environment.h"
#include "resources/ControlIds.h"
#include "resources/ProgramResources.h"
#include "resources/SweepitResources.h"

namespace {

namespace id = ctlid::sweepit;

// The window's template with a dialog that records the clicks it is told of.
class ClickRecorder : public platform::Dialog {
public:
    ClickRecorder() : platform::Dialog(kSweepitDialog) {}
    // Codes other than a click are ignored. Clicks are kept in order and with repeats, so a click
    // reported twice would show.
    void OnControl(int control, int code) override {
        if (code == platform::notify::kClicked)
            clicks.push_back(control);
    }
    std::vector<int> clicks;
};

// Finds the widget by position, one pixel inside the control's rectangle. childAt sees visible
// children only, so a hidden control has to be shown first, and the result is null where nothing
// stands. The dialog must have its Qt window, so the tests call this from a dialog script.
QWidget* WidgetAt(platform::Dialog& dialog, int control) {
    auto* peer = dynamic_cast<platform::qt::QtDialogPeer*>(dialog.Peer());
    const platform::Rect rect = dialog.GetItemRect(control);
    return peer->Widget()->childAt(rect.left + 1, rect.top + 1);
}

// Delivers the press and the release straight to the widget, without the event queue, so its
// handlers have run when this returns.
void Click(QWidget& widget) {
    const QPointF inside(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, widget.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The left button is the one that changed, but no button is still down, hence NoButton for the
    // held state.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, widget.mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

class QtSweepitWindowTest : public testing::Test {
protected:
    QtSweepitWindowTest() {
        TestToolkit();  // the Qt application, before the resources are switched
        platform::SetResources(&SweepitResources());
        // Tests run in parallel processes: each has files of its own.
        const std::string prefix = "qt-sweepit-" + std::to_string(::getpid()) + "-";
        m_image = std::filesystem::temp_directory_path() / (prefix + "brand.bmp");
        m_notImage = std::filesystem::temp_directory_path() / (prefix + "not-an-image.bmp");
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(QString::fromStdString(m_image.string()), "BMP");
        // Has the name of a bitmap but the content of a text file, so loading has to fail on the
        // content.
        std::ofstream(m_notImage) << "text";
    }
    // Clears the script for all the tests here, since they leave it installed and it refers to
    // their locals. As a destructor it also runs after a failed assertion, so the program's own
    // resources come back in any case.
    ~QtSweepitWindowTest() override {
        TestToolkit().SetDialogScript(kSweepitDialog, nullptr);
        platform::SetResources(&ProgramResources());
        std::filesystem::remove(m_image);
        std::filesystem::remove(m_notImage);
    }

    std::filesystem::path m_image;
    std::filesystem::path m_notImage;
};

TEST_F(QtSweepitWindowTest, LabelsAndThePictureReportClicksOnlyWhenEnabled) {
    std::vector<int> clicked;
    TestToolkit().SetDialogScript(kSweepitDialog, [&](platform::Dialog& dialog) {
        // Holds because each test that sets a script for this template opens it as a
        // ClickRecorder.
        auto& recorder = static_cast<ClickRecorder&>(dialog);
        Click(*WidgetAt(dialog, id::kLabel1));
        Click(*WidgetAt(dialog, id::kPicture1));
        Click(*WidgetAt(dialog, id::kLabel1 + 1));  // an ordinary label
        dialog.EnableItem(id::kPicture1, false);
        // A disabled picture must stay silent. Of the four clicks just the first two may be
        // recorded, the label's and then the picture's.
        Click(*WidgetAt(dialog, id::kPicture1));
        // Copied out because the script ends with the dialog, and the comparison is made after
        // DoModal.
        clicked = recorder.clicks;
        return platform::kIdCancel;
    });
    ClickRecorder window;
    window.DoModal();
    EXPECT_EQ(clicked, (std::vector<int>{id::kLabel1, id::kPicture1}));
}

TEST_F(QtSweepitWindowTest, ThePictureTakesTheSizeOfItsImage) {
    // Starts false so that the test fails if the script never runs; refused alone would not tell,
    // as it starts true.
    bool loaded = false;
    bool refused = true;
    platform::Rect picture;
    TestToolkit().SetDialogScript(kSweepitDialog, [&](platform::Dialog& dialog) {
        // The bad file is tried first, so a refused image must not keep the next one from loading.
        refused = !dialog.SetItemImage(id::kPicture1, m_notImage.string());
        loaded = dialog.SetItemImage(id::kPicture1, m_image.string());
        picture = dialog.GetItemRect(id::kPicture1);
        return platform::kIdCancel;
    });
    ClickRecorder window;
    window.DoModal();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(picture.Width(), 120);
    EXPECT_EQ(picture.Height(), 80);
}

TEST_F(QtSweepitWindowTest, ProgressBoxesAreDarkBlueAndEveryControlIsInside) {
    // A default QColor is invalid and equals no real colour, so the comparison below also fails if
    // the script did not run.
    QColor box;
    bool filled = false;
    std::vector<int> outside;
    TestToolkit().SetDialogScript(kSweepitDialog, [&](platform::Dialog& dialog) {
        // The box has to be visible before WidgetAt can find it.
        dialog.ShowItem(id::kFirstProgressBox, true);
        QWidget* first = WidgetAt(dialog, id::kFirstProgressBox);
        box = first->palette().color(QPalette::Window);
        filled = first->autoFillBackground();
        const platform::Rect client = dialog.GetClientRect();
        // The boxes have consecutive numbers, so first + count - 1 is the last one: with ten
        // boxes, first + 9.
        for (int control : {id::kCheck1, id::kProgressBar, id::kCommand1, id::kCommand2,
                            id::kFirstProgressBox + id::kProgressBoxes - 1}) {
            const platform::Rect rect = dialog.GetItemRect(control);
            // A control may touch the right or bottom edge of the client area, but not pass it.
            if (rect.left < 0 || rect.top < 0 || rect.right > client.right ||
                rect.bottom > client.bottom)
                outside.push_back(control);
        }
        return platform::kIdCancel;
    });
    ClickRecorder window;
    window.DoModal();
    EXPECT_EQ(box, QColor(0, 0, 128));
    EXPECT_TRUE(filled);
    EXPECT_TRUE(outside.empty());
}

}  // namespace
