/*
 * Shows the standard open and save file dialogs over the active window and returns the chosen
 * path, or an empty path when cancelled.
 */
#include "platform/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>

namespace ves {

QString QtFileChooser::fileToOpen(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
}

QString QtFileChooser::fileToSave(const QString& title, const QString& suggestedName, const QString& filter)
{
    // With DontConfirmOverwrite the dialog does not ask before an existing file is chosen for
    // saving.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace ves
