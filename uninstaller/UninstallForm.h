#pragma once

#include "platform/dialog.h"
#include "uninstaller/RemovalWalk.h"
#include "uninstaller/SweepitStart.h"

namespace sweepit {

// Sweepit's window, the form Uninstall: the list's texts, the device's check
// box, the logo with its web link, the driver disk's label, "Uninstall" and
// "Exit". Closing it or "Exit" ends the program, also during the removal.
class UninstallForm : public platform::Dialog, private WalkWindow {
public:
    UninstallForm(const Machine& machine, SweepitSetup setup);

    bool OnInitDialog() override;
    void OnControl(int id, int code) override;
    void OnOK() override {}  // Enter presses "Uninstall", the default button
    void OnCancel() override { EndProgram(); }

    bool ProgramEnded() const { return m_ended; }
    // Whether the removal ended on a change the machine could not keep.
    bool ChangeNotKept() const { return m_changeNotKept; }

private:
    void Label1_Click();
    void Picture1_Click();
    void Command1_Click();
    // The confirmation, the walk and what follows it.
    void readcheckbox1();
    void AskRestart(int RegistryLayout);
    void EndProgram();

    // WalkWindow
    void ShowProgressBox(int box) override;
    bool Ended() const override { return m_ended; }

    Machine m_machine;
    SweepitSetup m_setup;
    bool m_walking = false;
    bool m_ended = false;
    bool m_changeNotKept = false;
};

}  // namespace sweepit
