/*
 * Swaps the installed Qt translator for the one the language needs, removing the previous one
 * first so that repeated calls do not pile up.
 */
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace platform::qt {

void UseQtTranslations(Language language) {
    // The translator is a child of the application and dies with it; the QPointer then turns null,
    // so a later call does not delete it twice.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (language != Language::Japanese)
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator)) {
        installed = translator;
    } else {
        delete translator;  // without the translations Qt's texts stay English
    }
}

}  // namespace platform::qt
