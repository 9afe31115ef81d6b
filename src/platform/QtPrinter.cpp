/*
 * Prints on the default printer, or into a PDF file, through QPrinter and QPainter. printLine only
 * gathers lines, split at CR LF, and checks early for a missing printer. endDocument then starts a
 * fresh QPrinter, opens one painting session, sets the chosen font and lays the lines out page by
 * page. printWindowImage uses the same start and finish steps for a single picture. Each step that
 * fails leaves its reason in m_error for lastError().
 */
#include "platform/QtPrinter.h"
#include "platform/TranslatedText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <utility>

namespace ves {

namespace {

const TranslatedText NoDefaultPrinter =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No default printer is set up. Set up a printer and try again."));
const TranslatedText CannotStart =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The printer could not start printing (%1)."));
const TranslatedText CannotFinish =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The printer could not finish printing."));

// The tab stop width is this many average character widths of the painter's current font.
constexpr int TabStopCharacters = 8;

// One line of the page: texts separated by TABs, drawn from the left edge.
void drawLine(QPainter& painter, const QString& line, int baseline)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int tabStop = TabStopCharacters * metrics.averageCharWidth();
    int x = 0;
    const QStringList pieces = line.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // A tab always moves to the next stop, even from exactly on one: with a stop of 80, x = 95
        // goes to 160 and x = 160 goes to 240. The check for zero guards the division when a font
        // reports no width.
        if (i > 0 && tabStop > 0)
            x = (x / tabStop + 1) * tabStop;
        // Empty pieces draw nothing, but each TAB between them still moves x on one stop.
        if (!pieces[i].isEmpty()) {
            painter.drawText(QPoint(x, baseline), pieces[i]);
            x += metrics.horizontalAdvance(pieces[i]);
        }
    }
}

} // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(const QString& pdfFileName)
    : m_pdfFileName(pdfFileName)
{}

std::unique_ptr<QtPrinter> QtPrinter::intoPdfFile(const QString& fileName)
{
    return std::unique_ptr<QtPrinter>(new QtPrinter(fileName));
}

bool QtPrinter::printLine(const QString& text)
{
    // Find out about a missing printer at the first line of a job, not only at its end.
    if (m_pendingLines.isEmpty() && m_pdfFileName.isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        m_error = NoDefaultPrinter;
        return false;
    }
    // A lone LF stays inside a line; an empty text adds one blank line.
    m_pendingLines += text.split(QStringLiteral("\r\n"));
    return true;
}

bool QtPrinter::endDocument()
{
    // The job is sent or discarded whole; either way the next line starts a new one.
    const QStringList lines = std::exchange(m_pendingLines, {});
    const Font font = std::exchange(m_font, Font::Default);
    std::unique_ptr<QPrinter> printer = startJob();
    if (!printer)
        return false;
    // With nothing to print, no painting session opens, so no job is sent.
    if (lines.isEmpty())
        return true;
    QPainter painter;
    if (!beginPainting(painter, *printer))
        return false;
    if (font == Font::FixedPitch) {
        QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // The fixed-pitch font takes the point size of the printer's default font.
        fixedPitch.setPointSizeF(painter.font().pointSizeF());
        painter.setFont(fixedPitch);
    }
    layOutLines(painter, *printer, lines);
    return finishPainting(painter);
}

bool QtPrinter::printWindowImage(QWidget& window)
{
    std::unique_ptr<QPrinter> printer = startJob();
    if (!printer)
        return false;
    const QPixmap image = window.grab();
    QPainter painter;
    if (!beginPainting(painter, *printer))
        return false;
    // The window at its size on the screen, made smaller where it would not fit the page.
    const double screenToPaper = double(printer->logicalDpiX()) / window.logicalDpiX();
    const QSize onPaper = (QSizeF(window.size()) * screenToPaper).toSize();
    const QSize page(printer->width(), printer->height());
    const QSize drawn = onPaper.width() <= page.width() && onPaper.height() <= page.height()
        ? onPaper
        : onPaper.scaled(page, Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), drawn), image);
    return finishPainting(painter);
}

std::unique_ptr<QPrinter> QtPrinter::startJob()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // PDF output skips the default-printer lookup altogether.
    if (!m_pdfFileName.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_pdfFileName);
        return printer;
    }
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        m_error = NoDefaultPrinter;
        return nullptr;
    }
    printer->setPrinterName(defaultPrinter.printerName());
    return printer;
}

bool QtPrinter::beginPainting(QPainter& painter, QPrinter& printer)
{
    if (painter.begin(&printer))
        return true;
    // The message names the PDF file or the printer, whichever the job was going to.
    const QString where = m_pdfFileName.isEmpty() ? printer.printerName() : m_pdfFileName;
    m_error = CannotStart.text().arg(where);
    return false;
}

bool QtPrinter::finishPainting(QPainter& painter)
{
    if (painter.end())
        return true;
    m_error = CannotFinish;
    return false;
}

void QtPrinter::layOutLines(QPainter& painter, QPrinter& printer, const QStringList& lines)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = printer.height();
    int top = 0;
    for (const QString& line : lines) {
        // A page break comes only after something has been drawn, so a line taller than the page
        // still prints alone on its page instead of breaking pages without end.
        if (top > 0 && top + lineHeight > pageHeight) {
            printer.newPage();
            top = 0;
        }
        // The baseline sits one ascent below the top of the line's slot.
        drawLine(painter, line, top + metrics.ascent());
        top += lineHeight;
    }
}

} // namespace ves
