/*
 * Shows information boxes with a single Ok button and the given title; the about box is one such
 * box with fixed title and text.
 */
#include "shell/HelpBoxes.h"

namespace ves {

void showHelpBox(Prompter& prompter, const QString& title, const QString& text)
{
    prompter.message(text, title, Buttons::Ok, Icon::Information);
}

void showAboutBox(Prompter& prompter)
{
    showHelpBox(prompter, QStringLiteral("About the Vesmarin Program"),
                QStringLiteral("Vesmarin v1.5\r\n"
                               "This program is an easy to use phone dialer, address and note database."));
}

} // namespace ves
