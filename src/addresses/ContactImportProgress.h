#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace ves {

// The progress of a contacts import, over the bytes of the file, with Cancel. Shown at once for
// a file of many contacts; for a smaller one only when the reading takes more than a moment.
// Application modal; the window's events run while it is up.
class ContactImportProgress {
public:
    ContactImportProgress(QWidget& parent, const QString& title, qsizetype totalBytes, bool showAtOnce);
    ~ContactImportProgress();

    // The reading has come to `bytes`; false once the user cancelled.
    bool advance(qsizetype bytes);
    bool cancelled() const;

    static constexpr int MomentMs = 400;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceUpdate;
    bool m_firstStep = true;
    int m_scale = 1; // bytes per step, so that the range fits an int
};

} // namespace ves
