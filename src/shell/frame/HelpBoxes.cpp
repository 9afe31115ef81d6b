/*
 * Shows the program's simple boxes through the given Prompter: any help text as an information box
 * with an OK button, and the about box that carries the build's version.
 */
#include "shell/frame/HelpBoxes.h"
#include "platform/TranslatedText.h"

#ifndef VESMARIN_VERSION
#error "the build must define VESMARIN_VERSION (src/shell/CMakeLists.txt)"
#endif

namespace ves {

QString programVersion()
{
    // The version is fixed at compile time from the VESMARIN_VERSION macro; the #error above stops
    // any build that does not define it.
    return QStringLiteral(VESMARIN_VERSION);
}

void showHelpBox(Prompter& prompter, const QString& title, const QString& text)
{
    prompter.message(text, title, Buttons::Ok, Icon::Information);
}

void showAboutBox(Prompter& prompter)
{
    // The version is put in through %1 after translation, so each translation must keep that
    // placeholder.
    showHelpBox(prompter, QCoreApplication::translate("Vesmarin", "About the Vesmarin Program"),
                QCoreApplication::translate("Vesmarin",
                                            "Vesmarin v%1\r\n"
                                            "This program is an easy to use phone dialer, address and note database.")
                    .arg(programVersion()));
}

} // namespace ves
