/*
 * Prepares everything the uninstall window needs, or names the first reason why it cannot. The
 * list file is measured, read, parsed and checked in that order, so each step can rely on the one
 * before, and detection runs only on a list that passed. A missing brand image or an unusable link
 * address does not fail the start; they are left empty. The failure text is built separately from
 * the result.
 */
#include "uninstaller/SweepitStart.h"

#include <array>
#include <regex>

#include "platform/number.h"
#include "platform/text.h"
#include "platform/win_names.h"
#include "resources/SweepitTexts.h"
#include "uninstaller/ListFile.h"

namespace sweepit {

namespace {

// Header field 10 is a number as a whole ("1", "0", "-2", "1.5"), else nothing.
std::optional<float> LinkSwitch(const std::string& field) {
    // The whole field must match: "1." and ".5" are numbers, while an empty field, "1e3" and "1 "
    // are not. The expression is static so that it is built once.
    static const std::regex kNumber(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+))");
    if (!std::regex_match(field, kNumber))
        return std::nullopt;
    return platform::ParseTypedNumber(field);
}

StartResult Failed(StartFailure failure, ListFault fault = {}) {
    StartResult result;
    result.failure = failure;
    result.fault = fault;
    return result;
}

const LocalText& RuleText(ListRule rule) {
    // Indexed by the rule's value, so the texts must stand in the order of ListRule.
    static constexpr std::array<const LocalText*, 5> kRules{
        &sweepittext::kRuleNoPath, &sweepittext::kRuleNotOnlyWildcards,
        &sweepittext::kRuleNamedStem, &sweepittext::kRuleIdentifier, &sweepittext::kRuleSeparator};
    return *kRules[static_cast<std::size_t>(rule)];
}

}  // namespace

std::string LinkAddress(std::string_view field) {
    std::string address(field);
    // The prefix of an internet shortcut line is dropped in any case of letters. A field shorter
    // than four characters is compared whole and stays as it is.
    if (platform::EqualsNoCase(address.substr(0, 4), "URL="))
        address.erase(0, 4);
    const std::string folded = platform::FoldCase(address);
    // Only the folded copy is tested; the address returned keeps its own letters, since the path
    // part may depend on case. Any other scheme gives an empty address.
    if (!folded.starts_with("http://") && !folded.starts_with("https://"))
        return {};
    return address;
}

StartResult StartSweepit(const Machine& machine) {
    const std::optional<std::string> windowsDir = machine.system.WindowsDirectory();
    if (!windowsDir)
        return Failed(StartFailure::NoWindowsFolder);
    const std::string listPath = ListFilePath(machine.system.ProgramDirectory());
    // Measured before reading, so an oversized file is never loaded. An unknown size counts as 0
    // and passes, which leaves a missing file to be reported as unreadable below.
    if (machine.files.FileSize(listPath).value_or(0) > kMaxListFileBytes)
        return Failed(StartFailure::ListTooLarge);
    const std::optional<std::string> text = machine.files.ReadText(listPath);
    if (!text)
        return Failed(StartFailure::CannotReadList);
    std::optional<ListFile> list = ParseListFile(*text);
    if (!list)
        return Failed(StartFailure::TooFewEntries);
    // Field 10 has index 9, and the link address in field 9 has index 8.
    const std::optional<float> linkSwitch = LinkSwitch(list->header[9]);
    if (!linkSwitch)
        return Failed(StartFailure::LinkSwitchInvalid);
    // Must come before detection, which uses these entries. The fault carries the entry and the
    // broken rule into the message.
    if (const auto fault = CheckList(list->ListLines))
        return Failed(StartFailure::ListEntryInvalid, *fault);

    SweepitSetup setup;
    setup.WindowsDir = *windowsDir;
    // Any number but zero enables the link: "1", "-2" and "1.5" do, "0" and "0.0" do not.
    setup.linkEnabled = *linkSwitch != 0;
    setup.linkAddress = LinkAddress(list->header[8]);
    const std::string current = machine.system.CurrentDirectory();
    // The name found is used for the path, not the one searched for, as its letters may differ in
    // case.
    if (const auto brand = machine.files.FindFirst(current, "Brand.bmp")) {
        std::string path = current;
        if (path.empty() || path.back() != '\\')
            path += '\\';
        // The window system reads the image from the host, so the machine's path is translated;
        // without a host path the image stays empty.
        setup.brandImage = machine.files.HostPath(path + *brand).value_or("");
    }
    // Detection needs the list entries, so it must run before the list is moved into the setup on
    // the next step.
    setup.detection = check_one(machine, list->ListLines, setup.WindowsDir);
    setup.list = std::move(*list);
    StartResult result;
    result.setup = std::move(setup);
    return result;
}

// Meaningful only for a result without a setup, as a successful start does not set the failure.
std::string StartFailureText(const StartResult& result) {
    switch (result.failure) {
        case StartFailure::NoWindowsFolder:
            return InCurrentLanguage(sweepittext::kNoWindowsFolder);
        case StartFailure::CannotReadList:
            return InCurrentLanguage(sweepittext::kCannotReadList);
        case StartFailure::ListTooLarge:
            return InCurrentLanguage(sweepittext::kListTooLarge);
        case StartFailure::TooFewEntries:
            return InCurrentLanguage(sweepittext::kTooFewEntries);
        case StartFailure::LinkSwitchInvalid:
            return InCurrentLanguage(sweepittext::kLinkSwitchInvalid);
        case StartFailure::ListEntryInvalid:
            // Only this failure fills in the fault, so the entry number and the rule are used in
            // no other case.
            return platform::Format(InCurrentLanguage(sweepittext::kListEntryInvalid),
                                    result.fault.entry,
                                    InCurrentLanguage(RuleText(result.fault.rule)));
    }
    return {};
}

}  // namespace sweepit
