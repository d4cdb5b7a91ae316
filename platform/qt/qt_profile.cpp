#include "platform/qt/qt_profile.h"

#include <QStandardPaths>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// QSettings reads a backslash in a key back as a slash, so the backslashes
// of the program's section names are written as slashes from the start.
QString SettingsKey(const std::string& section, const std::string& entry) {
    QString key = ToQString(section) + QLatin1Char('/') + ToQString(entry);
    return key.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

IniProfile::IniProfile(const std::string& key)
    : m_settings(FilePathForKey(key), QSettings::IniFormat) {}

QString IniProfile::FilePathForKey(const std::string& key) {
    const QString directory =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString file = ToQString(key);
    return directory + QLatin1Char('/') + file.replace(QLatin1Char('\\'), QLatin1Char('/')) +
           QStringLiteral(".ini");
}

std::string IniProfile::GetString(const std::string& section, const std::string& entry,
                                  const std::string& fallback) const {
    const QVariant value = m_settings.value(SettingsKey(section, entry));
    if (!value.isValid())
        return fallback;
    // An unquoted value with commas (a file edited by hand) reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return ToUtf8(value.toStringList().join(QLatin1Char(',')));
    return ToUtf8(value.toString());
}

void IniProfile::WriteString(const std::string& section, const std::string& entry,
                             const std::string& value) {
    m_settings.setValue(SettingsKey(section, entry), ToQString(value));
}

}  // namespace platform::qt
