/*
 * Opens one help browser on the compiled-in contents page, builds it on first use and reuses it
 * after that.
 */
#include "platform/QtHelpViewer.h"

#include <QCoreApplication>
#include <QTextBrowser>
#include <QUrl>

namespace ves {

namespace {
const QUrl ContentsPage(QStringLiteral("qrc:/help/index.html"));
}

QtHelpViewer::QtHelpViewer() = default;

QtHelpViewer::~QtHelpViewer()
{
    // The browser has no parent, so it is deleted here; the QPointer is null if it was already
    // destroyed.
    delete m_window.data();
}

void QtHelpViewer::showContents()
{
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setObjectName(QStringLiteral("helpViewer"));
        m_window->setWindowTitle(QCoreApplication::translate("Vesmarin", "Vesmarin Help"));
        m_window->setOpenExternalLinks(true);
        m_window->resize(640, 560);
    }
    // The contents page is loaded on every call, even if the reader had moved to another page.
    m_window->setSource(ContentsPage);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace ves
