#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Command ids the platform layer knows (files, printing, recent files, windows,
// help, bars, status indicators), by the numbers the program's resources use.
namespace cmd {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMru1 = 57616;  // 57616..57631: the recent-file entries
inline constexpr int kFileMruLast = 57631;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTileHorz = 57651;
inline constexpr int kWindowArrange = 57649;
// The Window menu's list of child windows: one command per child, in order.
inline constexpr int kFirstMdiChild = 0xFF00;
inline constexpr int kMaxMdiChildEntries = 9;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpIndex = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kDefaultHelp = 57671;
inline constexpr int kPrevPane = 57681;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
// Status bar indicators.
inline constexpr int kIndicatorCaps = 59137;
inline constexpr int kIndicatorNum = 59138;
inline constexpr int kIndicatorScroll = 59139;
inline constexpr int kIndicatorKana = 59142;
// The print preview window: its title and its buttons' texts (string table).
inline constexpr int kPreviewTitle = 58111;
inline constexpr int kPreviewClose = 58112;
inline constexpr int kPreviewNext = 58114;
inline constexpr int kPreviewPrev = 58115;
inline constexpr int kPreviewPrint = 58116;
inline constexpr int kPreviewZoomIn = 58117;
inline constexpr int kPreviewZoomOut = 58118;
// The message "ｺﾏﾝﾄﾞの実行に失敗しました。" shown when a command cannot be
// carried out (string table).
inline constexpr int kCommandFailedString = 61705;
}  // namespace cmd

// The state a command's update handler decides: filled by the first target in
// the routing chain that handles the update.
class CommandUi {
public:
    explicit CommandUi(int id) : m_id(id) {}
    int Id() const { return m_id; }
    void Enable(bool enable = true) {
        m_enabled = enable;
        m_handled = true;
    }
    void SetCheck(int check = 1) {
        m_checked = check;
        m_handled = true;
    }
    void SetText(std::string text) {
        m_text = std::move(text);
        m_handled = true;
    }

    bool Handled() const { return m_handled; }
    bool Enabled() const { return m_enabled; }
    int Checked() const { return m_checked; }
    const std::optional<std::string>& Text() const { return m_text; }
    // A command nobody updates is enabled exactly when somebody handles it: an
    // entry without a handler is greyed out, one with a handler needs no update.
    void SetDefault(bool hasHandler) {
        if (!m_handled)
            m_enabled = hasHandler;
    }

private:
    int m_id;
    bool m_handled = false;
    bool m_enabled = true;
    int m_checked = 0;
    std::optional<std::string> m_text;
};

// Something commands can be routed to. Routing (active view → its document →
// its frame → main frame → application) is the frames' work; each target
// only answers for itself.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Returns true when this target handled the command.
    virtual bool OnCommand(int /*id*/) { return false; }
    // Returns true when this target has an update handler for ui.Id().
    virtual bool OnUpdateCommand(CommandUi& /*ui*/) { return false; }
    // Whether this target has a handler for the id (decides the default enable).
    virtual bool HasCommandHandler(int /*id*/) const { return false; }
};

// A table row that binds a command range to a handler and an optional update
// handler, so targets write their message maps as data. The handlers are
// members of T, or functions taking T first where the row comes from code
// that is not T's own (Handler, Update).
template <class T, class Handler = void (T::*)(int id), class Update = void (T::*)(CommandUi& ui)>
struct CommandEntry {
    int first;
    int last;
    Handler handler;
    Update update;
};

// The dispatchers take any range of rows: an array, a span, a vector.
template <class T, class Table>
bool DispatchCommand(T& target, const Table& table, int id) {
    for (const auto& e : table) {
        if (id >= e.first && id <= e.last && e.handler) {
            std::invoke(e.handler, target, id);
            return true;
        }
    }
    return false;
}

template <class T, class Table>
bool DispatchUpdate(T& target, const Table& table, CommandUi& ui) {
    for (const auto& e : table) {
        if (ui.Id() >= e.first && ui.Id() <= e.last && e.update) {
            std::invoke(e.update, target, ui);
            return true;
        }
    }
    return false;
}

template <class Table>
bool TableHasHandler(const Table& table, int id) {
    for (const auto& e : table) {
        if (id >= e.first && id <= e.last && e.handler)
            return true;
    }
    return false;
}

}  // namespace platform
