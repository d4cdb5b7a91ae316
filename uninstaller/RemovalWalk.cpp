/*
 * Drives the removal line by line from list entry 1 to the first empty entry, keeping the current
 * section until a header changes it. Registry and file lines each get one handler call, while an
 * inf line repeats its search in an inner loop. Handler results pass through one check for lost
 * writes, and a stop or the user's exit returns at once. Only a walk that reaches the end of the
 * list asks the log for survivors.
 */
#include "uninstaller/RemovalWalk.h"

#include "uninstaller/FileRemoval.h"
#include "uninstaller/RegistryRemoval.h"
#include "uninstaller/Sections.h"

namespace sweepit {

namespace {

constexpr int kOemRunsPerLine = 50;

// After which run of the numbered inf search each of the section's boxes shows.
constexpr int OemBoxAfterRun(int box) {
    // The box counts from the section's first, 20: boxes 23 and 24 both show after run 40, boxes
    // 25 and 26 after run 50.
    constexpr int kRuns[] = {10, 20, 30, 40, 40, 50, 50};
    return kRuns[box];
}

// A change the machine could not keep ends the removal and is what the user
// is told, before whatever the handler then found: it looked again at a
// machine that was not changed as it meant.
std::optional<RemovalStop> Checked(const Machine& machine, std::optional<RemovalStop> stop) {
    // Asked also when the handler reported no stop, so a lost write ends the walk even where the
    // deletions seemed to succeed.
    if (auto failure = WriteFailure(machine))
        return RemovalStop{RemovalStop::Kind::NotWritten, std::move(*failure)};
    return stop;
}

void ShowBoxes(WalkWindow& window, const SectionRow& row) {
    for (int box = row.firstBox; box <= row.lastBox; ++box)
        window.ShowProgressBox(box);
}

}  // namespace

WalkResult RunRemovalWalk(const Machine& machine, const ListLinesArray& ListLines,
                          const std::string& WindowsDir, int RegistryLayout, WalkWindow& window) {
    WalkResult result;
    result.RegistryLayout = RegistryLayout;
    RemovalLog log;
    // Works on the shared result, so the layout decided by the last registry line is returned with
    // the stop.
    const auto stopped = [&](RemovalStop stop) {
        result.end = WalkResult::End::Stopped;
        result.stop = std::move(stop);
        return result;
    };
    Section section = Section::Registry;
    for (int ListPos = 1; !ListLines[ListPos].empty(); ++ListPos) {
        const std::string& line = ListLines[ListPos];
        // A line that is no header keeps the section of the lines before it; lines ahead of the
        // first header count as registry lines. The header line itself also goes on to its
        // section's handler.
        section = SectionOfHeader(line).value_or(section);
        const SectionRow& row = RowOf(section);
        if (section == Section::W2kinf) {
            for (int run = 1; run <= kOemRunsPerLine; ++run) {
                // A stop returns before this run's box is shown, so the boxes never run ahead of
                // the work.
                if (auto stop = Checked(machine, DeleteOemInfFiles(machine.files, WindowsDir)))
                    return stopped(std::move(*stop));
                for (int box = row.firstBox; box <= row.lastBox; ++box) {
                    if (OemBoxAfterRun(box - row.firstBox) == run)
                        window.ShowProgressBox(box);
                }
                machine.system.ProcessPendingEvents();
                // The end of the program is noticed only after the pending events have run, so it
                // takes effect between two runs and not within one.
                if (window.Ended()) {
                    result.end = WalkResult::End::Exited;
                    return result;
                }
            }
            continue;
        }
        std::optional<RemovalStop> stop;
        if (section == Section::Registry) {
            // The handler writes the new layout straight into the result, which therefore holds
            // the latest decision on every way out.
            stop = DeleteRegistryEntries(machine, ListLines, line, WindowsDir, log,
                                         result.RegistryLayout);
        } else {
            stop = DeleteListedFiles(machine.files, WindowsDir + std::string(row.folder), line);
        }
        if (auto checked = Checked(machine, std::move(stop)))
            return stopped(std::move(*checked));
        ShowBoxes(window, row);
        if (row.pauseMs > 0)
            machine.system.Sleep(static_cast<std::uint32_t>(row.pauseMs));
        machine.system.ProcessPendingEvents();
        if (window.Ended()) {
            result.end = WalkResult::End::Exited;
            return result;
        }
    }
    // Left to the end because a later line can still delete what refused earlier.
    result.survivors = log.Survivors(machine.registry);
    return result;
}

}  // namespace sweepit
