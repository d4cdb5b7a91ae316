#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include <utility>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// Qt's form of a filter: the description, then the patterns in parentheses,
// separated by blanks. "*.*" matches every name, also one without a dot.
QString QtNameFilter(const FileFilter& filter) {
    QStringList patterns;
    for (const QString& pattern : ToQString(filter.patterns).split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        patterns.append(trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
    }
    return ToQString(filter.description) + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// A file dialog whose confirmation first asks the program's accept hook.
class ProgramFileDialog : public QFileDialog {
public:
    ProgramFileDialog(QWidget* parent, std::function<bool(const std::string&)> accept)
        : QFileDialog(parent), m_accept(std::move(accept)) {}

    const std::string& ChosenPath() const { return m_path; }

protected:
    // Qt has checked the name and added the default suffix by now.
    void done(int result) override {
        if (result == Accepted) {
            const QStringList files = selectedFiles();
            if (files.isEmpty())
                return;
            const std::string path = ToUtf8(files.first());
            if (m_accept && !m_accept(path))
                return;
            m_path = path;
        }
        QFileDialog::done(result);
    }

private:
    std::function<bool(const std::string&)> m_accept;
    std::string m_path;
};

// Qt reports the chosen filter in full or, with its details hidden, by the
// description alone, depending on its version.
int ChosenFilterIndex(const QFileDialog& dialog, const QStringList& nameFilters,
                      const FileDialogRequest& request) {
    const QString chosen = dialog.selectedNameFilter();
    for (qsizetype i = 0; i < nameFilters.size(); ++i) {
        if (chosen == nameFilters.at(i) ||
            chosen == ToQString(request.filters[i].description).simplified())
            return static_cast<int>(i) + 1;
    }
    return EffectiveFilterIndex(request);
}

}  // namespace

bool RunQtFileDialog(QWidget* parent, FileDialogRequest& request) {
    ProgramFileDialog dialog(parent, request.accept);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.title.empty())
        dialog.setWindowTitle(ToQString(request.title));

    QStringList nameFilters;
    for (const FileFilter& filter : request.filters)
        nameFilters.append(QtNameFilter(filter));
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.at(EffectiveFilterIndex(request) - 1));
    }
    dialog.setDefaultSuffix(ToQString(BareExtension(request.defaultExtension)));
    if (!request.initialDirectory.empty())
        dialog.setDirectory(ToQString(request.initialDirectory));
    if (!request.initialName.empty())
        dialog.selectFile(ToQString(request.initialName));

    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.path = dialog.ChosenPath();
    request.filterIndex = ChosenFilterIndex(dialog, nameFilters, request);
    return true;
}

}  // namespace platform::qt
