#pragma once

#include <QString>

namespace ves {

// The desktop's file dialogs, for the commands that read or write a file the user names
// (import and export). A filter reads as QFileDialog's: "Contacts (*.vcf *.csv)".
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to read, or an empty text when the user cancelled.
    virtual QString fileToOpen(const QString& title, const QString& filter) = 0;
    // The file to write, or an empty text when the user cancelled. Never asks whether to replace
    // a file that exists: the command asks that itself.
    virtual QString fileToSave(const QString& title, const QString& suggestedName, const QString& filter) = 0;
};

} // namespace ves
