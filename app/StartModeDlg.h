#pragma once

#include "platform/dialog.h"

// The start dialog: one bitmap button per operating mode; a click ends the
// dialog with the button's id.
class CStartModeDlg : public platform::Dialog {
public:
    CStartModeDlg();

    bool OnInitDialog() override;
    void OnControl(int id, int code) override;
};
