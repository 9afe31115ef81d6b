#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace ves {

// The languages the program's texts come in besides English, as language codes.
QStringList translatedLanguages();

// The language to show the program in: the first of the user's languages (most wanted first, as
// QLocale::uiLanguages() lists them, e.g. "de-DE") that the program speaks, English included.
// An empty text means English: the source texts as they stand.
QString chooseLanguage(const QStringList& userLanguages);

// Puts the program's texts and Qt's own (the buttons of message boxes and dialogs) in `language`
// into the application; English, or a language without texts, installs nothing. Returns whether
// the program's texts were installed.
bool installTranslations(QCoreApplication& application, const QString& language);

} // namespace ves
