#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

// Acts on a modal dialog of the kind as a user would, once it is up (the
// action runs from the dialog's own event loop).
template <class ModalDialog>
void WhenModalShows(std::function<void(ModalDialog&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* dialog = qobject_cast<ModalDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the expected dialog is not up";
            return;
        }
        action(*dialog);
    });
}
