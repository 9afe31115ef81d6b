#pragma once

#include "platform/Printer.h"

#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;

namespace ves {

// Printing on QPrinter. Lines are collected until endDocument(), then laid out in one
// QPainter session, which is one print job: the printer's default font (or the system's
// fixed-pitch font at its size), CR LF starts a new line, a TAB moves to the next tab stop
// (every 8 average character widths), no wrapping, and a new page when the next line would not
// fit.
class QtPrinter : public Printer {
public:
    // Prints on the system's default printer.
    QtPrinter();
    // Prints every job into this PDF file instead, replacing what an earlier job wrote.
    static std::unique_ptr<QtPrinter> intoPdfFile(const QString& fileName);

    void useFont(Font font) override { m_font = font; }
    bool printLine(const QString& text) override;
    bool endDocument() override;
    bool printWindowImage(QWidget& window) override;
    QString lastError() const override { return m_error; }

private:
    explicit QtPrinter(const QString& pdfFileName);

    // A printer ready for a new job, or none (with the reason in m_error).
    std::unique_ptr<QPrinter> startJob();
    bool beginPainting(QPainter& painter, QPrinter& printer);
    bool finishPainting(QPainter& painter);
    static void layOutLines(QPainter& painter, QPrinter& printer, const QStringList& lines);

    QString m_pdfFileName;
    QStringList m_pendingLines;
    Font m_font = Font::Default;
    QString m_error;
};

} // namespace ves
