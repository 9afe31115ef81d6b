#pragma once

#include "platform/FileChooser.h"

namespace ves {

// QFileDialog, on the active window.
class QtFileChooser : public FileChooser {
public:
    QString fileToOpen(const QString& title, const QString& filter) override;
    QString fileToSave(const QString& title, const QString& suggestedName, const QString& filter) override;
};

} // namespace ves
