#pragma once

#include <QWidget>

#include <string>

// Every shown label, check box, radio button, push button and group box of a
// dialog window stands whole inside the window and shows all of its text:
// a label's wrapped lines fit its height, no word runs past its width.
void ExpectNothingCut(QWidget* window, const std::string& what);
