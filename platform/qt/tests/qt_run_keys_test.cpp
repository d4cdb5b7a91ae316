// Keys pressed on the map view while its sends run, with the Qt backend's
// real event loop, against the simulated unit on a pseudo-terminal that
// acknowledges late. The keys are sent to the window that has the focus at
// the times a user presses them, while the program pumps events inside its
// run, as the window system's keys arrive.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/qt/qt_view.h"
#include "platform/resources.h"
#include "platform/serial_port.h"
#include "qt_test_environment.h"
#include "tests/support/pty_serving_thread.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace {

constexpr std::uint8_t kFuelCell = 0x85;  // a fuel map cell's write: [85][05][cell][0][value][chk]
constexpr int kCell = 4 * 20 + 3;         // column 4, row 3

void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A key as the window system hands it to the window that has the focus. A
// key let go once the program's windows have lost the focus goes elsewhere.
void SendKey(QEvent::Type type, int key, bool autoRepeat = false) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target && type == QEvent::KeyRelease)
        return;
    ASSERT_NE(target, nullptr) << "no window has the keys";
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

void Tap(int key) {
    SendKey(QEvent::KeyPress, key);
    SendKey(QEvent::KeyRelease, key);
}

QProgressDialog* ShownProgress() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(window);
            progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// Closes each modal dialog that comes up, as a user who cancels it, and counts them.
class ModalDialogWatch {
public:
    ModalDialogWatch() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++m_dialogs;
                dialog->reject();
            }
        });
        m_timer.start(10);
    }
    int Dialogs() const { return m_dialogs; }

private:
    QTimer m_timer;
    int m_dialogs = 0;
};

class QtRunKeysTest : public ::testing::Test {
protected:
    QtRunKeysTest() {
        TestToolkit();
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetAppClock(&platform::SystemClock());
        TestToolkit().SetMessageBoxScript([this](const std::string& text, unsigned) {
            m_messages.push_back(text);
            return platform::kIdOk;
        });
        m_blocks = unitsim::CatalogueUnit::ForModel(0, 0, false);
        m_blocks->Attach(m_unit);
        std::string error;
        EXPECT_TRUE(m_server.Open(error)) << error;
        m_server.onFrame = [this](const unitsim::ReceivedFrame& frame) {
            const std::lock_guard lock(m_framesMutex);
            if (frame.bytes[0] == kFuelCell)
                m_cellFrames.push_back(frame.bytes);
        };
        m_app.m_nOperatingMode = ModeOnline;
        m_doc.m_nFontSize = 120;
        m_doc.m_hPort = platform::OpenSerialPort(m_server.DevicePath(), error);
        EXPECT_NE(m_doc.m_hPort, nullptr) << error;
        m_doc.m_nUnitModel = 0;
        m_doc.m_nModelVariant = 0;
        m_doc.m_aVariant = *FindEngineRecord(0, 0);

        // The maps are read at once; the unit's late acknowledgements start afterwards.
        m_serving.emplace(m_server);
        EXPECT_TRUE(m_view.Create(&m_doc, m_frame));
        m_widget = dynamic_cast<platform::qt::QtViewPeer&>(*m_view.GetViewPeer()).Widget();
        m_widget->resize(1000, 760);
        m_widget->show();
        GiveViewTheKeys();
        m_view.OnInitialUpdate();
        Settle(300);
        m_serving.reset();
        m_view.m_nMapKind = MapKindFuelTable;
        m_view.m_nCellCol = 4;
        m_view.m_nCellRow = 3;
    }

    ~QtRunKeysTest() override {
        m_serving.reset();
        TestToolkit().SetMessageBoxScript(nullptr);
        platform::SetAppClock(nullptr);
    }

    // The view's window is active and the view has the keys, as after a
    // click on it (no window manager gives them back here when a dialog goes).
    void GiveViewTheKeys() {
        m_widget->activateWindow();
        m_widget->setFocus();
        Settle(50);
        EXPECT_EQ(QApplication::focusWidget(), m_widget);
    }

    // From here on the unit acknowledges every frame this late.
    void AcknowledgeAfter(std::uint32_t ms) {
        m_unit.InjectAlways(unitsim::Fault::Slow(ms));
        m_serving.emplace(m_server);
    }

    std::vector<std::vector<std::uint8_t>> CellFrames() {
        const std::lock_guard lock(m_framesMutex);
        return m_cellFrames;
    }

    // Every write a step above the one before, and the unit left holding
    // what the view shows.
    void ExpectStepsUpTo(const std::vector<std::vector<std::uint8_t>>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i][2], kCell);
            if (i > 0) {
                EXPECT_GT(frames[i][4], frames[i - 1][4]) << "write " << i;
            }
        }
        if (!frames.empty()) {
            EXPECT_EQ(frames.back()[4], m_doc.m_mapFuel[kCell]);
        }
    }

    std::vector<std::string> m_messages;
    unitsim::UnitSimulator m_unit;
    std::unique_ptr<unitsim::CatalogueUnit> m_blocks;
    unitsim::PtyUnitServer m_server{m_unit};
    std::optional<unitsim::PtyServingThread> m_serving;
    std::mutex m_framesMutex;
    std::vector<std::vector<std::uint8_t>> m_cellFrames;
    CQVCOMApp m_app;
    CQVCOMDoc m_doc;
    platform::FrameWindow m_frame;
    CFmapView m_view;
    QWidget* m_widget = nullptr;
};

// Page Up held down for two seconds, the window system repeating it every
// 40 ms once it has been down half a second, the unit acknowledging 300 ms
// late: the value steps while the key is down, and nothing is sent once the
// send under way at the release has ended.
TEST_F(QtRunKeysTest, AHeldKeyStepsWhileDownAndStopsWithinOneSendOfItsRelease) {
    AcknowledgeAfter(300);
    QTimer::singleShot(0, [] { SendKey(QEvent::KeyPress, Qt::Key_PageUp); });
    for (int at = 500; at < 2000; at += 40) {
        QTimer::singleShot(at, [] {
            SendKey(QEvent::KeyRelease, Qt::Key_PageUp, true);
            SendKey(QEvent::KeyPress, Qt::Key_PageUp, true);
        });
    }
    QTimer::singleShot(2000, [] { SendKey(QEvent::KeyRelease, Qt::Key_PageUp); });
    Settle(2000 + 300 + 200);
    const std::size_t afterOneSend = CellFrames().size();
    Settle(2500);

    const std::vector<std::vector<std::uint8_t>> frames = CellFrames();
    EXPECT_EQ(frames.size(), afterOneSend) << "sent after the key went up";
    EXPECT_GE(frames.size(), 3u) << "the value steps while the key is down";
    EXPECT_LE(frames.size(), 8u) << "more steps than sends fit in two seconds";
    ExpectStepsUpTo(frames);
    EXPECT_TRUE(m_messages.empty());
}

// Five separate presses 0.15 s apart, each send outlasting the delay after
// which the progress dialog shows: five steps.
TEST_F(QtRunKeysTest, FivePressesDuringSlowSendsGiveFiveSteps) {
    AcknowledgeAfter(500);
    for (int press = 0; press < 5; ++press)
        QTimer::singleShot(150 * press, [] { Tap(Qt::Key_PageUp); });
    Settle(5 * 700 + 500);

    const std::vector<std::vector<std::uint8_t>> frames = CellFrames();
    EXPECT_EQ(frames.size(), 5u);
    ExpectStepsUpTo(frames);
    EXPECT_TRUE(m_messages.empty());
}

// Space or Return on the progress dialog, once the user has given its Cancel
// the keys, cancels the run; the key is the dialog's and reaches no view
// (Space there would open the cell's entry dialog). While the dialog shows,
// Space cancels the run from the view too, and Escape does. The Page Up
// pressed during the cancelled send is not sent after it.
TEST_F(QtRunKeysTest, TheKeysThatCancelADialogCancelTheRunAndReachNoView) {
    struct Case {
        int key;
        bool onProgress;
    };
    const Case cases[] = {{Qt::Key_Space, true},
                          {Qt::Key_Return, true},
                          {Qt::Key_Space, false},
                          {Qt::Key_Escape, false}};
    AcknowledgeAfter(900);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const ModalDialogWatch modal;
        const std::size_t before = CellFrames().size();
        bool cancelled = false;
        QTimer::singleShot(0, [] { Tap(Qt::Key_PageUp); });
        QTimer::singleShot(300, [] { Tap(Qt::Key_PageUp); });
        // The progress shows; the user gives its Cancel the keys, or clicks
        // on the main window, which then has them.
        QTimer::singleShot(700, [this, &cancelled, c] {
            QProgressDialog* progress = ShownProgress();
            ASSERT_NE(progress, nullptr) << "no progress after 0.7 s";
            QObject::connect(progress, &QProgressDialog::canceled,
                             [&cancelled] { cancelled = true; });
            QWidget* keys = m_widget;
            if (c.onProgress) {
                keys = progress->findChild<QPushButton*>();
                ASSERT_NE(keys, nullptr);
            }
            keys->activateWindow();
            keys->setFocus();
        });
        QTimer::singleShot(800, [c] {
            EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr,
                      c.onProgress);
            Tap(c.key);
        });
        Settle(1600);
        EXPECT_EQ(cancelled, c.onProgress) << "a key on the view cancels the run, not the dialog";
        EXPECT_EQ(modal.Dialogs(), 0) << "the key reached the view";
        EXPECT_EQ(CellFrames().size(), before + 1);
        GiveViewTheKeys();
    }
}

// Space, Page Up, Page Up pressed while a send runs: after it, Space opens
// the cell's entry dialog, and the Page Ups, pressed before the user saw it,
// neither reach the map under it nor follow it.
TEST_F(QtRunKeysTest, KeysBehindOneThatOpensADialogReachNoWindowUnderIt) {
    AcknowledgeAfter(300);
    const ModalDialogWatch modal;
    QTimer::singleShot(0, [] { Tap(Qt::Key_PageUp); });
    QTimer::singleShot(100, [] { Tap(Qt::Key_Space); });
    QTimer::singleShot(150, [] { Tap(Qt::Key_PageUp); });
    QTimer::singleShot(200, [] { Tap(Qt::Key_PageUp); });
    Settle(1500);

    EXPECT_EQ(modal.Dialogs(), 1);
    EXPECT_EQ(CellFrames().size(), 1u);
    ExpectStepsUpTo(CellFrames());
}

}  // namespace
