/*
 * Carries the removal from the user's click to the end of the program. The window is filled from
 * the prepared setup, clicks are sent to their handlers, and a confirmed "Uninstall" runs the
 * removal walk with this form as its progress window. The walk's result then decides between a
 * failure message, a list of what is left, and the restart step. Clicks can arrive while the walk
 * runs, so one flag keeps a second walk from starting and another tells both the walk and the
 * click handler that the program has ended.
 */
#include "uninstaller/UninstallForm.h"

#include <iostream>

#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/ControlIds.h"
#include "resources/SweepitResources.h"
#include "resources/SweepitTexts.h"
#include "uninstaller/LinkReport.h"

namespace sweepit {

namespace {

namespace id = ctlid::sweepit;
namespace mb = platform::mb;
using sweepittext::kCaption;

constexpr std::string_view kDriverDiskSetup = "a:\\KVXSETUP.EXE";

std::string Text(const LocalText& text) {
    return InCurrentLanguage(text);
}

}  // namespace

// The machine is copied, but it holds only references, so the registry, files and system behind it
// must outlive the form.
UninstallForm::UninstallForm(const Machine& machine, SweepitSetup setup)
    : platform::Dialog(kSweepitDialog), m_machine(machine), m_setup(std::move(setup)) {}

bool UninstallForm::OnInitDialog() {
    CenterOnScreen();
    // Control ids of the labels must be consecutive: label 3 is kLabel1 + 2 and shows header[2],
    // which is header field 3.
    for (int label = 1; label <= 7; ++label)
        SetItemText(id::kLabel1 + label - 1,
                    m_setup.list.header[static_cast<std::size_t>(label - 1)]);
    SetItemText(id::kCheck1, m_setup.list.header[10]);
    for (int box = 0; box < id::kProgressBoxes; ++box)
        ShowItem(id::kFirstProgressBox + box, false);
    if (!m_setup.brandImage.empty())
        SetItemImage(id::kPicture1, m_setup.brandImage);
    // Depends on the link switch alone, so the logo can be clickable while the address is empty;
    // Picture1_Click checks for that.
    EnableItem(id::kPicture1, m_setup.linkEnabled);
    EnableItem(id::kCheck1, m_setup.detection.deviceFound);
    return true;
}

void UninstallForm::OnControl(int control, int code) {
    if (code != platform::notify::kClicked || m_ended)
        return;
    switch (control) {
        case id::kLabel1:
            Label1_Click();
            break;
        case id::kPicture1:
            Picture1_Click();
            break;
        case id::kCommand1:
            Command1_Click();
            break;
        case id::kCommand2:
            EndProgram();
            break;
        default:
            break;
    }
}

void UninstallForm::Label1_Click() {
    const std::string setup(kDriverDiskSetup);
    // The drive is asked first, so with no disk in it the file lookup is skipped.
    if (!m_machine.files.DriveReady(setup) || !m_machine.files.Exists(setup)) {
        MessageBox(Text(sweepittext::kInsertDriverDisk), Text(sweepittext::kErrorTitle),
                   mb::kOk | mb::kIconExclamation);
        return;
    }
    if (!m_machine.system.StartProgram(setup)) {
        MessageBox(platform::Format(Text(sweepittext::kSetupNotStarted).c_str(), setup.c_str()),
                   Text(kCaption), mb::kOk | mb::kIconInformation);
    }
}

void UninstallForm::Picture1_Click() {
    if (m_setup.linkEnabled && !m_setup.linkAddress.empty())
        m_machine.system.OpenLink(m_setup.linkAddress);
}

void UninstallForm::Command1_Click() {
    // Without this a click during the walk would ask for confirmation again and start a second
    // walk inside the first.
    if (m_walking)
        return;
    if (GetCheck(id::kCheck1) == 0) {
        MessageBox(Text(sweepittext::kSelectDevice), Text(sweepittext::kErrorTitle),
                   mb::kOk | mb::kIconStop);
        return;
    }
    readcheckbox1();
}

void UninstallForm::readcheckbox1() {
    const std::string question = Text(sweepittext::kConfirmBefore) + m_setup.list.header[10] +
                                 Text(sweepittext::kConfirmAfter);
    if (MessageBox(question, Text(sweepittext::kConfirmTitle), mb::kYesNo | mb::kIconQuestion) !=
        platform::kIdYes) {
        // Answering No closes the whole program rather than returning to the window.
        SetCheck(id::kCheck1, 0);
        EndProgram();
        return;
    }
    WalkResult result;
    {
        // Set only around the walk; the block also ends the wait cursor before any message below
        // is shown.
        m_walking = true;
        platform::WaitCursor busy;
        result = RunRemovalWalk(m_machine, m_setup.list.ListLines, m_setup.WindowsDir,
                                m_setup.detection.RegistryLayout, *this);
        m_walking = false;
    }
    // Comes before the outcome is handled, because most of the branches below end the program.
    if (result.end != WalkResult::End::Exited)
        ReportRefusedLinks(m_machine.files, this);
    switch (result.end) {
        // Nothing here closes the dialog, so this result relies on EndProgram having run during
        // the walk.
        case WalkResult::End::Exited:
            return;
        case WalkResult::End::Stopped:
            // A stopped walk must come with its stop filled in, as it is read here without a
            // check.
            if (result.stop->kind == RemovalStop::Kind::NotWritten) {
                m_changeNotKept = true;
                // Started from a terminal, the error stream says it too.
                std::cerr << "sweepit: " << result.stop->text << "\n";
                MessageBox(platform::Format(Text(sweepittext::kNotWritten).c_str(),
                                            result.stop->text.c_str()),
                           Text(kCaption), mb::kOk | mb::kIconStop);
            } else if (result.stop->kind == RemovalStop::Kind::File) {
                MessageBox(Text(sweepittext::kFileFailBefore) + result.stop->text +
                               Text(sweepittext::kFileFailAfter),
                           Text(sweepittext::kFileFailTitle), mb::kOk | mb::kIconInformation);
            } else {
                MessageBox(Text(sweepittext::kAdapterFailBefore) + result.stop->text +
                               Text(sweepittext::kAdapterFailAfter),
                           Text(sweepittext::kAdapterFailTitle), mb::kOk | mb::kIconStop);
            }
            EndProgram();
            return;
        case WalkResult::End::Completed:
            break;
    }
    // One message for each survivor, then the end: a restart is offered only when nothing is left
    // over.
    if (!result.survivors.empty()) {
        for (const std::string& survivor : result.survivors) {
            MessageBox(
                platform::Format(Text(sweepittext::kCouldNotRemove).c_str(), survivor.c_str()),
                Text(sweepittext::kFileFailTitle), mb::kOk | mb::kIconExclamation);
        }
        EndProgram();
        return;
    }
    // Uses the layout the walk returned, not the one detected at the start.
    AskRestart(result.RegistryLayout);
}

void UninstallForm::AskRestart(int RegistryLayout) {
    // This layout gets a notice only; the program requests no restart itself.
    if (RegistryLayout == kWindows2000) {
        MessageBox(Text(sweepittext::kRestartNotice), Text(sweepittext::kRestartTitle),
                   mb::kOk | mb::kIconExclamation);
        EndProgram();
        return;
    }
    if (MessageBox(Text(sweepittext::kRestartAsk), Text(sweepittext::kRestartTitle),
                   mb::kYesNo | mb::kIconQuestion) != platform::kIdYes) {
        EndProgram();
        return;
    }
    // A system that restarts closes the program itself; one that only
    // records the request says so, or that it could not, and the program ends.
    switch (m_machine.system.RequestRestart()) {
        case platform::RestartRequest::Restarting:
            return;
        case platform::RestartRequest::Recorded:
            MessageBox(Text(sweepittext::kRestartRecorded), Text(kCaption),
                       mb::kOk | mb::kIconInformation);
            break;
        case platform::RestartRequest::NotRecorded:
            MessageBox(Text(sweepittext::kRestartNotRecorded), Text(kCaption),
                       mb::kOk | mb::kIconExclamation);
            break;
    }
    EndProgram();
}

void UninstallForm::EndProgram() {
    // The walk sees this flag through Ended(), and OnControl drops later clicks because of it. The
    // dialog result is the same for every ending, so a caller tells them apart by ChangeNotKept().
    m_ended = true;
    EndDialog(platform::kIdCancel);
}

void UninstallForm::ShowProgressBox(int box) {
    ShowItem(id::kFirstProgressBox + box, true);
}

}  // namespace sweepit
