/*
 * Prints the memo on show in three ways: as text once, as text in a chosen number of copies, or as
 * a picture of the memo's part of the window. Every page is built from what the widgets show at
 * that moment, not from the stored record, so unsaved typing is printed too. printOnce and
 * printPicture report a printer failure through reportNotPrinted.
 */
#include "memos/MemoWindow.h"
#include "platform/TranslatedText.h"

#include "ui_MemoWindow.h"

#include "memos/MemoPicturePrint.h"
#include "memos/MemoTextBox.h"
#include "platform/Numbers.h"
#include "shell/lists/FailureReports.h"

// Printing the memo on show: as text, in copies, and as a picture of the window.

namespace ves {

// The stamp and status are the texts on screen, so a placeholder caption is printed when nothing
// is stamped.
MemoPage MemoWindow::pageOnShow() const
{
    return {userText(), m_ui->timeAndDateLabel->text(), m_ui->fromAboutEdit->text(), m_textBox->text(),
            m_ui->statusLabel->text()};
}

void MemoWindow::printCopies()
{
    const QString answer =
        m_prompts.input(QCoreApplication::translate("Vesmarin", "How many copies do you want to print?"),
                        QCoreApplication::translate("Vesmarin", "Print"), QStringLiteral("1"));
    // An empty answer prints nothing.
    if (answer.isEmpty())
        return;
    // An answer that is not a whole number is passed on as 0 copies.
    const int copies = numbers::readWhole16(answer).value_or(0);
    printMemoCopies(platform().printer, pageOnShow(), copies);
}

void MemoWindow::printOnce()
{
    if (!printMemoPage(platform().printer, pageOnShow()))
        reportNotPrinted();
}

// Worked place: memoTextEdit at QRect(360, 1440, 4095, 3870) starts a quarter inch from the left
// and one inch down, and is about 2.8 by 2.7 inches.
void MemoWindow::printPicture()
{
    // The memo's part of the window, moved up and with a larger text box; places in 1/1440 inch.
    const std::vector<QWidget*> hidden{m_ui->deleteButton,   m_ui->updateButton,     m_ui->exitButton,
                                       m_ui->helpButton,     m_ui->printButton,      m_ui->findButton,
                                       m_ui->alarmButton,    m_ui->statusLabel,      m_ui->pictureRowCaption,
                                       m_ui->alarmLabel,     m_ui->makeOrSaveButton, m_ui->viewOrStopButton,
                                       m_ui->recordScrollBar};
    const std::vector<PicturePlace> moved{
        {m_ui->memoToCaption, QRect(360, 480, 1335, 375)},     {m_ui->userBox, QRect(1680, 480, 2535, 0)},
        {m_ui->fromAboutCaption, QRect(360, 840, 1335, 375)},  {m_ui->fromAboutEdit, QRect(1680, 840, 2535, 375)},
        {m_ui->timeAndDateLabel, QRect(360, 1200, 3855, 255)}, {m_ui->memoTextEdit, QRect(360, 1440, 4095, 3870)},
    };
    if (!printWindowPicture(platform().printer, *this, *m_ui->centralwidget->layout(), hidden, moved))
        reportNotPrinted();
}

// Used by printOnce and printPicture. printCopies reports no failure itself.
void MemoWindow::reportNotPrinted()
{
    reportPrinterFailure(m_prompts, QCoreApplication::translate("Vesmarin", "The memo was not printed."),
                         platform().printer);
}

} // namespace ves
