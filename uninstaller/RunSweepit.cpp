/*
 * Turns the command line into a run of the uninstaller on a machine kept in a directory. The root,
 * its files and its registry are opened in that order, each needing the one before, and are then
 * joined into the machine that the start and the form work on. The start must deliver a setup
 * before the form can open. Each way out has its exit code, and failures before the form are shown
 * in a message box.
 */
#include "uninstaller/RunSweepit.h"

#include <iostream>

#include "platform/machine_root.h"
#include "platform/message_box.h"
#include "platform/registry_file.h"
#include "platform/resources.h"
#include "platform/rooted_files.h"
#include "platform/rooted_system.h"
#include "platform/text.h"
#include "resources/SweepitResources.h"
#include "resources/SweepitTexts.h"
#include "uninstaller/LinkReport.h"
#include "uninstaller/SweepitStart.h"
#include "uninstaller/UninstallForm.h"

namespace {

constexpr const char* kUsage = "usage: sweepit [--root] <machine root directory>";
constexpr const char* kHelp =
    "Removes the driver of the USB-serial adapter from the Windows machine kept in the\n"
    "directory (machine.ini, registry.txt, attributes.txt, one folder per drive),\n"
    "as its list file Unins.dat says. Nothing outside that directory is touched:\n"
    "a symbolic link in it is never followed.\n";

std::optional<std::string> RootArgument(const std::vector<std::string>& arguments) {
    // A lone "--root" is not taken as a directory name, so it ends in the usage message like a
    // missing argument.
    if (arguments.size() == 1 && arguments[0] != "--root")
        return arguments[0];
    if (arguments.size() == 2 && arguments[0] == "--root")
        return arguments[1];
    return std::nullopt;
}

}  // namespace

bool AsksForHelp(const std::vector<std::string>& arguments) {
    // Help counts only as the sole argument; together with others it is not recognised.
    return arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h");
}

void PrintHelp() {
    std::cout << kUsage << "\n\n" << kHelp;
}

int RunSweepit(const std::vector<std::string>& arguments) {
    if (AsksForHelp(arguments)) {
        PrintHelp();
        return 0;
    }
    const std::optional<std::string> root = RootArgument(arguments);
    // No root is also the result for three or more arguments, or for two whose first is not
    // "--root".
    if (!root) {
        // Started from a desktop, the error stream is seen by no one.
        std::cerr << kUsage << "\n";
        platform::MessageBox(
            nullptr, platform::Format(InCurrentLanguage(sweepittext::kNoRoot), kUsage),
            InCurrentLanguage(sweepittext::kCaption), platform::mb::kOk | platform::mb::kIconStop);
        return 2;
    }
    // The three openings share this text. A failed one leaves the later pointers null, so the
    // single test of the registry below catches a failure at any stage and the text comes from the
    // stage that failed.
    std::string error;
    std::optional<platform::MachineRoot> machineRoot = platform::MachineRoot::Open(*root, error);
    std::unique_ptr<platform::RootedFiles> files;
    std::unique_ptr<platform::RegistryFile> registry;
    if (machineRoot)
        files = platform::RootedFiles::Open(*machineRoot, error);
    // The registry is opened last, so a machine whose files are unusable never has its registry
    // file read.
    if (files)
        registry =
            platform::RegistryFile::Open((machineRoot->Root() / "registry.txt").string(), error);
    if (!registry) {
        std::cerr << "sweepit: " << error << "\n";
        platform::MessageBox(
            nullptr,
            platform::Format(InCurrentLanguage(sweepittext::kMachineUnusable), error.c_str()),
            InCurrentLanguage(sweepittext::kCaption), platform::mb::kOk | platform::mb::kIconStop);
        return 2;
    }
    // The machine refers to the registry, the files and the system, so these must stay alive until
    // the form has closed.
    platform::RootedSystem system(*machineRoot);
    const sweepit::Machine machine{*registry, *files, system};

    platform::SetResources(&SweepitResources());
    sweepit::StartResult start = sweepit::StartSweepit(machine);
    // Comes before the test of the setup, so refused links are reported even when the start fails,
    // as they may be what made it fail.
    sweepit::ReportRefusedLinks(*files, nullptr);
    if (!start.setup) {
        platform::MessageBox(nullptr, sweepit::StartFailureText(start),
                             InCurrentLanguage(sweepittext::kErrorTitle),
                             platform::mb::kOk | platform::mb::kIconStop);
        return 1;
    }
    // The setup is moved into the form; the start result must not be used for it afterwards.
    sweepit::UninstallForm form(machine, std::move(*start.setup));
    form.DoModal();
    // The user's own choices do not alter the code: a cancelled or completed removal gives 0, and
    // only a change that was not kept gives 2.
    return form.ChangeNotKept() ? 2 : 0;
}
