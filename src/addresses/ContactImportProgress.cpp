/*
 * Wraps a QProgressDialog over the bytes read, scaled so the range fits an int. advance() updates
 * the bar at most every 20 ms and runs events, so the Cancel button is heard; cancelled() reports
 * the final state.
 */
#include "addresses/ContactImportProgress.h"
#include "platform/TranslatedText.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace ves {

ContactImportProgress::ContactImportProgress(QWidget& parent, const QString& title, qsizetype totalBytes,
                                             bool showAtOnce)
    : m_dialog(std::make_unique<QProgressDialog>(QCoreApplication::translate("Vesmarin", "Importing contacts..."),
                                                 QCoreApplication::translate("Vesmarin", "Cancel"), 0, 0, &parent))
{
    // One more than the whole megabytes: 2,500,000 bytes give a scale of 3 and a range of 0 to
    // 833,334, and a file under 1 MB keeps a scale of 1.
    m_scale = static_cast<int>(totalBytes / 1'000'000 + 1);
    m_dialog->setObjectName(QStringLiteral("importProgressDialog"));
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // QProgressDialog holds itself back for the minimum duration; 0 shows it at once, otherwise it
    // waits MomentMs (400 ms).
    m_dialog->setMinimumDuration(showAtOnce ? 0 : MomentMs);
    m_dialog->setRange(0, static_cast<int>(totalBytes / m_scale) + 1);
    m_dialog->setValue(0);
    m_sinceUpdate.start();
}

ContactImportProgress::~ContactImportProgress() = default;

bool ContactImportProgress::advance(qsizetype bytes)
{
    // A step every few milliseconds is enough for the eye and the Cancel button, and keeps the
    // reading fast.
    if (m_firstStep || m_sinceUpdate.elapsed() >= 20) {
        m_firstStep = false;
        m_dialog->setValue(static_cast<int>(bytes / m_scale));
        // Runs the events so a click on Cancel reaches the dialog during the read.
        QCoreApplication::processEvents();
        m_sinceUpdate.restart();
    }
    return !m_dialog->wasCanceled();
}

bool ContactImportProgress::cancelled() const
{
    return m_dialog->wasCanceled();
}

} // namespace ves
