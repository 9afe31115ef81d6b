#pragma once

#include <QString>

namespace ves {

// Shows the program's help. The main window names the help file and the command at start.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void setHelpFile(const QString& fileName) = 0;
    virtual QString helpFile() const = 0;
    // Opens the help on its contents page without waiting for it to close.
    virtual void showContents() = 0;
};

} // namespace ves
