// The memo window's printing: the text page, copies and the picture of the window.
#include "MemoWindowTest.h"

namespace ves::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Printing

TEST_F(MemoWindowTest, TheTextPageShowsTheWindowAsItStandsInEveryState)
{
    // Tom is a user, and one shared memo carries a From/About and a date. So the printed page can
    // be checked idle, viewing, and adding.
    seedUsers({{QStringLiteral("Tom")}});
    seed({{QStringLiteral("All"), QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("12/14/96 8:00:00 AM")},
          {QStringLiteral("Tom"), QStringLiteral("b")}});
    openWindow();
    // The last two lines of a job are always the status line and the closing line, whatever number
    // of text lines comes before them.
    const auto lastLinesOfJob = [this](int job) {
        const QStringList& lines = printer.jobs.at(job);
        return lines.mid(lines.size() - 2);
    };
    const QString closing = CrLf + QStringLiteral("Printed with Vesmarin v1.5");

    // While idle the page shows the user box's "All" and the idle status.
    triggerMenu(w(), "printTextAction"); // idle
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].first(), CrLf + CrLf + QStringLiteral("Message to: All") + CrLf);
    EXPECT_EQ(lastLinesOfJob(0), (QStringList{CrLf + QStringLiteral("Add Memo Mode"), closing}));

    view();
    typeUser(QStringLiteral("Tom"));
    // For Tom the shared memo comes first, so the page shows its date padded to the stored 30
    // characters and its status tagged "(To All)".
    moveTo(1);
    triggerMenu(w(), "printTextAction");
    EXPECT_EQ(
        printer.jobs[1].mid(0, 3),
        (QStringList{CrLf + CrLf + QStringLiteral("Message to: Tom") + CrLf,
                     QStringLiteral("Date/Time:  ") + QStringLiteral("12/14/96 8:00:00 AM").leftJustified(30) + CrLf,
                     QStringLiteral("From/About: x") + CrLf}));
    EXPECT_EQ(lastLinesOfJob(1), (QStringList{CrLf + QStringLiteral("Memo No.  1 0f  2 For Tom (To All)"), closing}));

    // While adding, the typed text is printed as the fourth line, after the three header lines,
    // and the status names the new memo.
    newMemo();
    setMemoText(QStringLiteral("draft"));
    triggerMenu(w(), "printTextAction");
    EXPECT_EQ(printer.jobs[2].at(3), QStringLiteral("draft"));
    EXPECT_EQ(lastLinesOfJob(2), (QStringList{CrLf + QStringLiteral("Adding New Memo Number 1!"), closing}));
    // Printing neither saves the draft nor leaves adding mode: still two memos on disk and the
    // text kept.
    EXPECT_EQ(captions(), Adding); // printed, not saved
    EXPECT_EQ(memoCount(), 2);
    EXPECT_EQ(memoText(), QStringLiteral("draft"));
}

TEST_F(MemoWindowTest, ThePrintButtonAsksForCopiesAndPrintsEachAsAJobOfItsOwn)
{
    openWindow();
    struct Case {
        QString answer;
        std::size_t jobs;
    };
    // Only an answer read as a count of at least one prints. "2.5" still gives two jobs. Zero,
    // negative, non-numeric, empty and too large answers print nothing.
    const std::vector<Case> cases{
        {QStringLiteral("2"), 2},     {QStringLiteral("2.5"), 2}, {QStringLiteral("0"), 0},
        {QStringLiteral("-3"), 0},    {QStringLiteral("two"), 0}, {QString(), 0},
        {QStringLiteral("40000"), 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the count is only that case's jobs.
        printer.jobs.clear();
        prompter.expectInput(QStringLiteral("How many copies do you want to print?"), QStringLiteral("Print"),
                             QStringLiteral("1"), c.answer);
        click(w(), "printButton");
        EXPECT_EQ(printer.jobs.size(), c.jobs) << c.answer.toStdString();
        if (c.jobs == 2) {
            // Each copy is a separate job with the same lines.
            EXPECT_EQ(printer.jobs[0], printer.jobs[1]);
        }
    }

    // Without a printer the copies are passed over without a word.
    printer.jobs.clear();
    // With a failing printer no message is expected, unlike the menu print below.
    printer.failing = true;
    prompter.expectInput(QStringLiteral("How many copies do you want to print?"), QStringLiteral("Print"),
                         QStringLiteral("1"), QStringLiteral("3"));
    click(w(), "printButton");
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(MemoWindowTest, TheMenuPrintTellsOfAFailingPrinter)
{
    openWindow();
    // Both menu prints report the same message when the printer fails. The window stays open
    // afterward.
    printer.failing = true;
    const QString notPrinted = QStringLiteral("The memo was not printed.\r\nNo printer is installed.");
    prompter.expectMessage(notPrinted);
    triggerMenu(w(), "printTextAction");
    prompter.expectMessage(notPrinted);
    triggerMenu(w(), "printPictureAction");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MemoWindowTest, ThePicturePrintLeavesTheFocusWhereItWas)
{
    openWindow();
    // The window must be active for QApplication::focusWidget to report the control.
    w()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w()->isActiveWindow());
    for (const char* focused : {"viewOrStopButton", "memoTextEdit"}) {
        SCOPED_TRACE(focused);
        auto* control = child<QWidget>(w(), focused);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        triggerMenu(w(), "printPictureAction");
        EXPECT_EQ(QApplication::focusWidget(), control);
        // After the print the user box's text must not be left selected.
        EXPECT_FALSE(child<QComboBox>(w(), "userBox")->lineEdit()->hasSelectedText());
    }
}

TEST_F(MemoWindowTest, ThePicturePrintMovesTheMemoUpAndPutsEverythingBack)
{
    // SnapshotPrinter takes the place of the printer in the platform. It records the window images
    // taken, each control's place and whether it was shown.
    SnapshotPrinter snapshot;
    Platform withSnapshot{prompter,   clipboard, snapshot,      serialPort,  settings,
                          helpViewer, clock,     phoneHandover, fileChooser, notifier};
    openWindow(withSnapshot);
    // A fixed size gives geometries that the restore check below can compare.
    window->resize(420, 520);
    QCoreApplication::processEvents();

    // Every widget of the window, the controls' inner parts included.
    QHash<QWidget*, QRect> before;
    QHash<QWidget*, bool> visibleBefore;
    // Every child widget is recorded, including the inner parts of the controls, so the later
    // check covers widgets not named in the window.
    for (QWidget* control : w()->findChildren<QWidget*>()) {
        before[control] = control->geometry();
        visibleBefore[control] = control->isVisible();
    }
    const QHash<QString, QRect> comboBefore{{QStringLiteral("userBox"), child<QWidget>(w(), "userBox")->geometry()}};

    triggerMenu(w(), "printPictureAction");
    ASSERT_EQ(snapshot.windowImages, 1);
    // Converts twips (1440 per inch) to pixels at the window's logical DPI. At 96 DPI, 360 twips
    // are 360 * 96 / 1440 = 24 pixels, and 1335 twips are 89 pixels.
    const auto pixels = [this](int left, int top, int width, int height) {
        const int dpiX = w()->logicalDpiX();
        const int dpiY = w()->logicalDpiY();
        return QRect(left * dpiX / 1440, top * dpiY / 1440, width * dpiX / 1440, height * dpiY / 1440);
    };
    EXPECT_EQ(snapshot.places[QStringLiteral("memoToCaption")], pixels(360, 480, 1335, 375));
    EXPECT_EQ(snapshot.places[QStringLiteral("fromAboutEdit")], pixels(1680, 840, 2535, 375));
    EXPECT_EQ(snapshot.places[QStringLiteral("timeAndDateLabel")], pixels(360, 1200, 3855, 255));
    EXPECT_EQ(snapshot.places[QStringLiteral("memoTextEdit")], pixels(360, 1440, 4095, 3870));
    // The combo box is moved and widened, but its height stays as it was before the print.
    const QRect combo = snapshot.places[QStringLiteral("userBox")];
    EXPECT_EQ(combo.topLeft(), pixels(1680, 480, 0, 0).topLeft());
    EXPECT_EQ(combo.width(), pixels(0, 0, 2535, 0).width());
    EXPECT_EQ(combo.height(), comboBefore[QStringLiteral("userBox")].height());
    // The buttons, status, alarm label, picture row and scroll bar are hidden in the picture,
    // while the memo's caption and text stay shown.
    for (const char* hidden :
         {"deleteButton", "updateButton", "exitButton", "helpButton", "printButton", "findButton", "alarmButton",
          "statusLabel", "pictureRowCaption", "alarmLabel", "makeOrSaveButton", "viewOrStopButton", "recordScrollBar"})
        EXPECT_FALSE(snapshot.shown[QString::fromLatin1(hidden)]) << hidden;
    EXPECT_TRUE(snapshot.shown[QStringLiteral("memoToCaption")]);
    EXPECT_TRUE(snapshot.shown[QStringLiteral("memoTextEdit")]);

    QCoreApplication::processEvents(); // any layout pass the print may have asked for
    // Once the print is done, every widget has its earlier geometry and visibility again.
    for (QWidget* control : w()->findChildren<QWidget*>()) {
        ASSERT_TRUE(before.contains(control));
        EXPECT_EQ(control->geometry(), before[control]) << control->objectName().toStdString();
        EXPECT_EQ(control->isVisible(), visibleBefore[control]) << control->objectName().toStdString();
    }
}

} // namespace
} // namespace ves::test
