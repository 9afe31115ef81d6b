#pragma once

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QString>
#include <QTextBrowser>

namespace ves {

// The program's own HTML manual, compiled in under :/help, in a modeless help window.
// Whatever help file name the windows set, the manual is the one the program carries; the
// name is kept for whoever asks. The help window is not a program window.
class QtHelpViewer : public HelpViewer {
public:
    QtHelpViewer();
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    void setHelpFile(const QString& fileName) override { m_fileName = fileName; }
    QString helpFile() const override { return m_fileName; }
    // Opens the help window on the contents page and brings it to the front; returns at once.
    void showContents() override;

    // The help window, once it has been opened.
    QTextBrowser* window() const { return m_window; }

private:
    QString m_fileName;
    QPointer<QTextBrowser> m_window;
};

} // namespace ves
