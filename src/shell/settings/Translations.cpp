/*
 * Picks and loads the program's language. chooseLanguage walks the user's languages in order and
 * stops at the first that is English or one of the translated ones. installTranslations loads the
 * program's texts from resources, together with Qt's own texts for that language where the system
 * has them.
 */
#include "shell/settings/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ves {

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString chooseLanguage(const QStringList& userLanguages)
{
    const QStringList translated = translatedLanguages();
    for (const QString& wanted : userLanguages) {
        // QLocale normalizes the code and section() keeps the language part: "de-DE" becomes
        // "de_DE" and then "de".
        const QString code = QLocale(wanted).name().section(u'_', 0, 0);
        // English listed ahead of a translated language wins: "en-US", "de-DE" shows English.
        if (code == u"en")
            return {};
        if (translated.contains(code))
            return code;
    }
    return {};
}

bool installTranslations(QCoreApplication& application, const QString& language)
{
    if (language.isEmpty())
        return false;
    // Parented to the application, so it lives as long as the application does; it is deleted at
    // once when loading fails.
    auto* program = new QTranslator(&application);
    if (!program->load(QStringLiteral(":/i18n/vesmarin_") + language)) {
        delete program;
        return false;
    }
    // Qt's own texts come from the system's Qt translations, when they are installed.
    auto* qt = new QTranslator(&application);
    // Qt's texts are optional: when they are missing, the program's texts are still installed.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(program);
    return true;
}

} // namespace ves
