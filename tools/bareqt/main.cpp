// qv-bare-qt: the floor beside the program's figures, a Qt 6 Widgets
// program of its own that does nothing of the program's. Runs until ended.
//   qv-bare-qt dialog    one 300×200 dialog shown
//   qv-bare-qt repaint   one 780×560 window (the size of the monitor view and
//                        the channel list side by side) drawn afresh every
//                        100 ms, the least a live display at that rate does

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class Counter : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QString::number(++m_frames));
    }

private:
    int m_frames = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const bool repaint = argc == 2 && std::strcmp(argv[1], "repaint") == 0;
    if (argc != 2 || (!repaint && std::strcmp(argv[1], "dialog") != 0)) {
        std::fprintf(stderr, "usage: qv-bare-qt dialog|repaint\n");
        return 2;
    }
    QApplication application(argc, argv);
    if (!repaint) {
        QDialog dialog;
        dialog.resize(300, 200);
        dialog.show();
        return QApplication::exec();
    }
    Counter window;
    window.resize(780, 560);
    window.show();
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    frames.start(100);
    return QApplication::exec();
}
