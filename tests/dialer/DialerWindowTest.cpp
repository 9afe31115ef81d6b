// The dialer window: its grid for the chosen user, the choice of a row, sort, the clipboard,
// the printout, help and the windows it shows.
#include "DialerWindowTest.h"
#include "ScreenReading.h"

#include "shell/lists/FileCounts.h"
#include "store/RecordFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <cerrno>

namespace ves::test {
namespace {

// Heading text that the printout puts before the trimmed user name, for example "All", "Mary" or
// "Nobody"; the five leading blanks belong to the expected line.
const QString AllRecordsTitle = QStringLiteral("     All Phone Records for ");

// Fixture for the grid tests: a household of users and records, and helpers that read the boxes
// and click cells by grid row.
class DialerGridTest : public DialerWindowTest {
protected:
    // Users Mary (with a password) and Bob; records of Mary, of all users, of "mary" and of Bob.
    void writeHousehold()
    {
        // Mary has a password and Bob has none, so choosing Mary is answered through the
        // hidden-input prompt that each test sets up first.
        writeUsers({user("Mary", "secret"), user("Bob")});
        // Baker and Dent are shared: Dent's owner " All " still counts as "All" despite its
        // blanks. Clark's owner "mary" differs from "Mary" in case only. Periods "0" and "1" show
        // as Minute and Hour.
        writePhones({
            phone("Adams", "555-0001", "Mary"),
            phone("Baker", "(555) 123-4567", "All", "0", "0.10"),
            phone("Clark", "555-0003", "mary"),
            phone("Dent", "555-0004", " All ", "1", "6.00"),
            phone("Evans", "555-0005", "Bob"),
        });
    }

    // Reads a named child's text whether it is a line edit or a label, such as rateLabel.
    QString boxText(const char* name) { return textOf(window.get(), QString::fromLatin1(name)); }
    // True when the record's period is "1" (Hour); period "0" leaves the per-minute option
    // checked.
    bool hourChosen() { return child<QRadioButton>(window.get(), QStringLiteral("perHourOption"))->isChecked(); }

    // Grid rows count from 1 because row 0 is the heading, while the model has no heading row; so
    // grid row r is model row r - 1. For example, clickCell(1, 2) clicks model row 0, column 2:
    // the first listed record's number.
    void clickCell(int row, int column)
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport at the cell's
        // centre.
        const QRect cell = grid().visualRect(grid().model()->index(row - 1, column));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(DialerGridTest, ListsTheSharedRecordsForAllAndAUsersOwnBesideThemExactly)
{
    writeHousehold();
    openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Phone Dialer"));
    EXPECT_EQ(userBox().currentText(), QStringLiteral("All"));
    // "All" and the two stored users, in that order.
    ASSERT_EQ(userBox().count(), 3);
    // Names come from Book.dat as stored, padded to 25 columns.
    EXPECT_EQ(userBox().itemText(1), padded("Mary", 25)); // names as stored, blanks kept

    // Row 0 of the grid is the heading row.
    EXPECT_EQ(grid().rowCells(0), (QStringList{"Index", "Name", "Phone Number", "Cost($)", "Period", "User Name"}));
    EXPECT_EQ(listedNames(), (QStringList{"Baker", "Dent"}));
    // Index 2 is the position in the listed rows. Period "1" reads "Hour". The owner keeps its
    // leading blank and is padded to 25 columns.
    EXPECT_EQ(
        grid().rowCells(2),
        (QStringList{"2", padded("Dent", 25), padded("555-0004", 25), padded("6.00", 9), "Hour", padded(" All", 25)}));

    // The answer " secret " has blanks around it and is still accepted.
    prompter.expectHiddenInput(QStringLiteral("Enter Password"), ApplicationTitle, QStringLiteral(" secret "));
    chooseUser("Mary");
    // Hers and the shared ones in file order; "mary" is somebody else.
    EXPECT_EQ(listedNames(), (QStringList{"Adams", "Baker", "Dent"}));
    // Indexes count the listed rows from 1, not the positions in the file.
    EXPECT_EQ(grid().cellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid().cellText(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid().cellText(1, 4), QStringLiteral("Minute"));

    // The last listed row is chosen and in the boxes, as the cells hold it.
    EXPECT_EQ(grid().selectedRow(), 3);
    EXPECT_EQ(grid().selectionStartRow(), 3);
    EXPECT_EQ(grid().currentRow(), 3);
    EXPECT_EQ(boxText("nameEdit"), padded("Dent", 25));
    EXPECT_EQ(boxText("numberEdit"), padded("555-0004", 25));
    EXPECT_EQ(boxText("rateLabel"), padded("6.00", 9));
    EXPECT_TRUE(hourChosen());

    // "SECRET" is refused: the password is compared with case kept, and the box falls back to
    // "All".
    prompter.expectHiddenInput(QStringLiteral("Enter Password"), ApplicationTitle, QStringLiteral("SECRET"))
        .expectMessage(QStringLiteral("Invalid Password"));
    // Moves back to "All" first, so that choosing Mary again really changes the current index.
    userBox().setCurrentIndex(0);
    chooseUser("Mary");
    EXPECT_EQ(userBox().currentText(), QStringLiteral("All"));
    EXPECT_EQ(listedNames(), (QStringList{"Baker", "Dent"}));
}

// 10916 records make an index of five digits, which the first column must show without clipping.
TEST_F(DialerGridTest, TheIndexOfTheLastRowOfALongListIsShownWhole)
{
    // The grid opens on its last row, far below the first ones.
    const int count = 10916;
    // Identical records are encoded straight into the file, with no helper list of 10916 entries.
    QByteArray records;
    for (int i = 0; i < count; ++i)
        records += encodeRecord(phone("Adams", "555-0101", "All"));
    writeFile(QStringLiteral("Phone.dat"), records);
    openWindow();
    // gridRows counts records only, not the trailing blank row.
    ASSERT_EQ(grid().gridRows(), count);
    EXPECT_EQ(grid().currentRow(), count);
    EXPECT_EQ(grid().cellText(count, 0), QStringLiteral("10916"));

    // A style leaves (PM_FocusFrameHMargin + 1) pixels on each side of an item's text. Column 0
    // must hold "10916" plus both margins.
    const int textMargins = 2 * (grid().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid()) + 1);
    EXPECT_GE(grid().columnWidth(0), grid().fontMetrics().horizontalAdvance(QStringLiteral("10916")) + textMargins);
}

TEST_F(DialerGridTest, EmptyPhoneFileListsNothingAndTheBoxesKeepTheirTexts)
{
    // With neither file present, the window makes both files, and Phone.dat comes out zero bytes
    // long.
    openWindow(); // no data files at all: both are made empty
    EXPECT_EQ(grid().gridRows(), 0);
    // gridRows is 0, yet the model still has one row: the blank one.
    EXPECT_EQ(grid().model()->rowCount(), 1); // the trailing blank row
    // With no records, the chosen row reads as 0.
    EXPECT_EQ(grid().selectedRow(), 0);
    EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), QByteArray());

    // An activation with no record to take leaves the typed number in its box.
    typeInto(window.get(), QStringLiteral("numberEdit"), QStringLiteral("555-9999"));
    window->activationStep();
    EXPECT_EQ(boxText("numberEdit"), QStringLiteral("555-9999"));
}

TEST_F(DialerGridTest, AChosenRowFillsTheBoxesAndTheTrailingRowFallsBackToTheLastRecord)
{
    writeHousehold();
    openWindow();

    // Baker's number cell; its period "0" leaves the per-minute option checked.
    clickCell(1, 2); // Baker, per minute
    EXPECT_EQ(grid().selectedRow(), 1);
    EXPECT_EQ(boxText("nameEdit"), padded("Baker", 25));
    EXPECT_EQ(boxText("numberEdit"), padded("(555) 123-4567", 25));
    EXPECT_EQ(boxText("rateLabel"), padded("0.10", 9));
    EXPECT_FALSE(hourChosen());

    // Down onto the blank row with two rows listed: the last record is chosen instead.
    QTest::keyClick(&grid(), Qt::Key_Down); // Dent
    // Grid row 3 is the blank row. With two records listed, the choice falls back to row 2, Dent.
    QTest::keyClick(&grid(), Qt::Key_Down); // the blank row
    EXPECT_EQ(grid().selectedRow(), 2);
    EXPECT_EQ(grid().selectionStartRow(), 2);
    EXPECT_EQ(boxText("nameEdit"), padded("Dent", 25));
    EXPECT_TRUE(hourChosen());

    // With one row listed the blank row itself is chosen: empty boxes, "Hour".
    writePhones({phone("Baker", "555-0002", "All")});
    window->activationStep();
    ASSERT_EQ(grid().gridRows(), 1);
    // After the reread the one record, period "0", is in the boxes, so the hour option is off.
    EXPECT_FALSE(hourChosen());
    // With one record the blank row is grid row 2. It stays chosen, empties the boxes and checks
    // the hour option.
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(grid().selectedRow(), 2);
    EXPECT_EQ(boxText("nameEdit"), QString());
    EXPECT_EQ(boxText("numberEdit"), QString());
    EXPECT_EQ(boxText("rateLabel"), QString());
    EXPECT_TRUE(hourChosen());
}

TEST_F(DialerGridTest, LeavingTheGridForAnotherControlTakesItsChosenRowAgain)
{
    writeHousehold();
    openWindow();
    // Dent's name cell; Dent's period "1" checks the hour option.
    clickCell(2, 1); // Dent, per hour
    // Pasted from the menu while the grid keeps the focus; a menu taking the focus for a
    // while is no leaving of the grid.
    clipboard.setText(QStringLiteral("(555) 000-1111"));
    triggerMenu(window.get(), QStringLiteral("pasteNumberAction"));
    // Changes the period by hand, so the later refill must undo it.
    child<QRadioButton>(window.get(), QStringLiteral("perMinuteOption"))->setChecked(true);
    // A focus-out caused by a popup leaves the pasted number and the minute choice in place.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&grid(), &toMenu);
    EXPECT_EQ(boxText("numberEdit"), QStringLiteral("(555) 000-1111"));

    // A Tab focus-out refills every box from row 2, which overwrites the paste and checks hour
    // again.
    QFocusEvent toNextControl(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&grid(), &toNextControl);
    EXPECT_EQ(grid().selectedRow(), 2);
    EXPECT_EQ(boxText("nameEdit"), padded("Dent", 25));
    EXPECT_EQ(boxText("numberEdit"), padded("555-0004", 25));
    EXPECT_TRUE(hourChosen());
}

TEST_F(DialerGridTest, SortOrdersEveryRecordByNameNumberRateAndPeriodStably)
{
    // Only Mary is a user, yet Bob's "Smith" is sorted too: the sort takes in the whole file,
    // whoever owns a record.
    writeUsers({user("Mary")});
    const PhoneRecord sharedBaker = phone("Baker", "555-1", "All");
    // Name, number, rate and period all equal sharedBaker's, so only file order separates the two,
    // and a stable sort keeps marysBaker behind.
    const PhoneRecord marysBaker = phone("Baker", "555-1", "Mary"); // the same key: stays behind
    // The expected order has upper case before lower case ("Zeller" before "adams") and "Smith"
    // before "Smithson". The two "555-0" Bakers, stored with period "1" first, come out with
    // period "0" first.
    writePhones({phone("Smithson", "555-3", "All"), phone("adams", "555-4", "All"), phone("Smith", "555-5", "Bob"),
                 sharedBaker, phone("Zeller", "555-6", "All"), phone("Baker", "555-0", "All", "1"), marysBaker,
                 phone("Baker", "555-0", "All", "0")});
    openWindow();

    prompter.expectMessage(QStringLiteral("Sort completed"), QStringLiteral("Sort Successful"));
    click(window.get(), QStringLiteral("sortButton"));

    EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")),
              bytesOf({phone("Baker", "555-0", "All", "0"), phone("Baker", "555-0", "All", "1"), sharedBaker,
                       marysBaker, phone("Smith", "555-5", "Bob"), phone("Smithson", "555-3", "All"),
                       phone("Zeller", "555-6", "All"), phone("adams", "555-4", "All")}));
    // The temporary file used by the sort is gone afterwards.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("phone.tem"))));
    // The grid shows the new order.
    EXPECT_EQ(listedNames(), (QStringList{"Baker", "Baker", "Baker", "Smithson", "Zeller", "adams"}));

    // One record: nothing to sort, nothing said.
    writePhones({phone("Zeller", "555-6", "All")});
    window->activationStep();
    // No message is expected for this sort, and the file keeps its single record.
    triggerMenu(window.get(), QStringLiteral("sortAction"));
    EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), bytesOf({phone("Zeller", "555-6", "All")}));
}

TEST_F(DialerGridTest, CopiesTheCurrentCellWithItsBlanksAndPastesIntoTheNumberBox)
{
    writeHousehold();
    openWindow();

    clickCell(1, 2);
    triggerMenu(window.get(), QStringLiteral("copyFromGridAction"));
    // The clipboard is cleared once before the copied text is set.
    EXPECT_EQ(clipboard.clears, 1);
    // The copied text is the current cell, blanks included.
    EXPECT_EQ(clipboard.text(), padded("(555) 123-4567", 25));

    clipboard.setText(QStringLiteral("(555) 000-1111"));
    triggerMenu(window.get(), QStringLiteral("pasteNumberAction"));
    EXPECT_EQ(boxText("numberEdit"), QStringLiteral("(555) 000-1111"));
}

TEST_F(DialerGridTest, PrintsTheListedRecordsForTheUserAsOneDocument)
{
    writeUsers({user("Mary")});
    // Evans belongs to Bob and is left out. Clark's period "?" is neither "0" nor "1", so his line
    // ends with no period word.
    writePhones({phone("Adams", "555-0001", "Mary", "0", "0.10"), phone("Evans", "555-0005", "Bob"),
                 phone("Baker", "(555) 123-4567", "All", "1", "6.00"), phone("Clark", "555-0003", "All", "?")});
    openWindow();
    // Mary has no password, so no prompt is set up.
    chooseUser("Mary");

    triggerMenu(window.get(), QStringLiteral("printRecordsAction"));
    ASSERT_EQ(printer.jobs.size(), 1u);
    // Each string is one piece of the single print job: three heading pieces, the column line, one
    // piece per listed record, and the closing line.
    EXPECT_EQ(printer.jobs[0],
              (QStringList{
                  "\r\n\r\n\t\tPhone Records/Vesmarin v1.5",
                  "\r\n\r\n\r\n",
                  "\t\t\t" + AllRecordsTitle + "Mary\r\n\r\n",
                  "Index Name\t\t       Phone Number\t\t Rate      /Period\r\n",
                  "  1   " + padded("Adams", 25) + padded("555-0001", 25) + " $0.10     /Minute",
                  "  2   " + padded("Baker", 25) + padded("(555) 123-4567", 25) + " $6.00     /Hour",
                  "  3   " + padded("Clark", 25) + padded("555-0003", 25) + " $0.10     ",
                  "\r\n\r\nPrinted with Vesmarin v1.5\r\n",
              }));
    // Printing leaves the chosen user and the listed rows as they were.
    EXPECT_EQ(userBox().currentText(), padded("Mary", 25)); // printing changes nothing
    EXPECT_EQ(grid().gridRows(), 3);
}

TEST_F(DialerGridTest, PrintKeepsTheNamesInOneColumnPastNineAndHasNoRecordsForAStranger)
{
    // Ten shared records, so the index reaches two digits. Bob's record is not listed for "All".
    writePhones({phone("R1", "1", "All"), phone("R2", "2", "All"), phone("R3", "3", "All"), phone("R4", "4", "All"),
                 phone("R5", "5", "All"), phone("R6", "6", "All"), phone("R7", "7", "All"), phone("R8", "8", "All"),
                 phone("R9", "9", "All"), phone("R10", "10", "All"), phone("Other", "11", "Bob")});
    openWindow();
    triggerMenu(window.get(), QStringLiteral("printRecordsAction"));
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QStringList& lines = printer.jobs[0];
    // 15 = 4 heading pieces + 10 records + 1 closing line.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[2], "\t\t\t" + AllRecordsTitle + "All\r\n\r\n");
    // "  9   " and "  10  " are both six characters, so names start in the same column.
    EXPECT_TRUE(lines[12].startsWith("  9   R9 ")) << lines[12].toStdString();
    EXPECT_TRUE(lines[13].startsWith("  10  R10 ")) << lines[13].toStdString();

    // A typed name that is nobody's sees the shared records only, here none: the heading lines
    // and the closing line.
    writePhones({phone("Other", "11", "Bob")});
    window->activationStep();
    // The name typed in the box is trimmed in the title line.
    userBox().setEditText(QStringLiteral(" Nobody "));
    triggerMenu(window.get(), QStringLiteral("printRecordsAction"));
    ASSERT_EQ(printer.jobs.size(), 2u);
    // No record lines: the 4 heading pieces and the closing line.
    EXPECT_EQ(printer.jobs[1].size(), 5);
    EXPECT_EQ(printer.jobs[1][2], "\t\t\t" + AllRecordsTitle + "Nobody\r\n\r\n");
    EXPECT_EQ(printer.jobs[1][4], QStringLiteral("\r\n\r\nPrinted with Vesmarin v1.5\r\n"));
}

TEST_F(DialerGridTest, AFailingPrinterIsToldAndTheWindowGoesOn)
{
    writeHousehold();
    openWindow();
    // The failing print is told with its reason, and no job is kept.
    printer.failing = true;
    prompter.expectMessage(QStringLiteral("The phone records could not be printed.\r\nNo printer is installed."));
    triggerMenu(window.get(), QStringLiteral("printRecordsAction"));
    EXPECT_TRUE(printer.jobs.empty());

    // After the failure the window can print again.
    printer.failing = false;
    triggerMenu(window.get(), QStringLiteral("printRecordsAction"));
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST_F(DialerGridTest, AGridReadThatFailsAgainAfterReopeningIsToldOnceAndTheWindowGoesOn)
{
    writeHousehold();
    openWindow();
    // Another window closed every file, and Phone.dat is no longer a file.
    closeAllFiles();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Phone.dat"))));
    ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Phone.dat")));

    // The message is the read failure plus the file name and the system's text for EISDIR.
    prompter.expectMessage(QStringLiteral("The phone records could not be read.\r\nPhone.dat: ")
                           + qt_error_string(EISDIR));
    // Editing the user text reads the grid again, which fails once and leaves it empty.
    userBox().setEditText(QStringLiteral("Bob"));
    EXPECT_EQ(grid().gridRows(), 0);

    // Once a real file is back, the next activation reads it again.
    ASSERT_TRUE(QDir(path(QString())).rmdir(QStringLiteral("Phone.dat")));
    writePhones({phone("Baker", "555-0002", "All")});
    window->activationStep();
    EXPECT_EQ(listedNames(), QStringList{"Baker"});
}

TEST_F(DialerGridTest, OpeningOnFilesThatCannotBeOpenedTellsEachFailureOnce)
{
    // Neither data file can be opened or made, as in a folder the user may not write to.
    ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Book.dat")));
    ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Phone.dat")));
    // Book.dat is told first, then Phone.dat, each once.
    prompter.expectMessage(UsersNotRead + QStringLiteral("\r\nBook.dat: ") + qt_error_string(EISDIR))
        .expectMessage(QStringLiteral("The phone records could not be read.\r\nPhone.dat: ") + qt_error_string(EISDIR));
    openWindow();
    prompter.verifyDone();
    EXPECT_EQ(grid().gridRows(), 0);

    // A later command tells what failed it, once.
    prompter.expectMessage(
        QStringLiteral("The phone records were not sorted; Phone.dat keeps its order.\r\nPhone.dat: ")
        + qt_error_string(EISDIR));
    click(window.get(), QStringLiteral("sortButton"));
}

TEST_F(DialerGridTest, AUserRefusedForAnUnreadableBookTellsEachFailureOnce)
{
    // Mary has a password, so choosing her needs Book.dat to be readable.
    writeUsers({user("Mary", "Secret")});
    writePhones({phone("Adams", "555-0001", "All")});
    openWindow();
    // Another window closed every file, and neither data file is a file any more.
    closeAllFiles();
    // Both names become directories, so both reopens fail.
    for (const QString& name : {QStringLiteral("Book.dat"), QStringLiteral("Phone.dat")}) {
        ASSERT_TRUE(QFile::remove(path(name)));
        ASSERT_TRUE(QDir(path(QString())).mkdir(name));
    }

    // The gate lets nobody in and falls back to "All", whose grid cannot be read either.
    prompter.expectMessage(QStringLiteral("Book.dat: ") + qt_error_string(EISDIR))
        .expectMessage(QStringLiteral("The phone records could not be read.\r\nPhone.dat: ") + qt_error_string(EISDIR));
    chooseUser("Mary");
    prompter.verifyDone();
    EXPECT_EQ(userBox().currentText(), QStringLiteral("All"));
    EXPECT_EQ(grid().gridRows(), 0);
}

TEST_F(DialerGridTest, ScreenReadersReadEveryValueAndTabFollowsTheScreen)
{
    writeHousehold();
    openWindow();
    window->show();

    // A value label's name is the value it shows; what it is for is its description.
    QLabel* rate = child<QLabel>(window.get(), QStringLiteral("rateLabel"));
    // Gives the rate label a value, so that all three labels are checked with text in them.
    rate->setText(QStringLiteral("6.00"));
    for (const char* name : {"durationLabel", "expenseLabel", "rateLabel"}) {
        QLabel* label = child<QLabel>(window.get(), QString::fromLatin1(name));
        // Each value label must read out the text it shows now.
        expectValueLabelReadsItsValue(label, label->text());
    }

    // Every control Tab reaches has a name, and Tab walks them as they stand on the screen.
    QStringList names;
    for (QWidget* control : tabSequence(window.get()))
        names << control->objectName();
    EXPECT_EQ(unnamedTabStops(window.get()), QStringList());
    EXPECT_EQ(names,
              (QStringList{"dialButton", "hangUpButton", "startTimerButton", "stopTimerButton", "sortButton",
                           "showMemosButton", "showAddressesButton", "showPhoneLogButton", "helpButton", "exitButton",
                           "userBox", "userInfoButton", "addressesButton", "phoneGrid", "numberEdit", "nameEdit",
                           "perMinuteOption", "perHourOption", "rateLabel"}));
    // An empty string means Tab meets no control out of its screen order.
    EXPECT_EQ(screenOrderFault(window.get()), QString());
    // The user box reads its text, labelled by its caption.
    EXPECT_EQ(labelledBy(&userBox()), QStringList{"User:"});

    // The window fits a screen of 1024 by 768 with room for its frame.
    EXPECT_LE(window->minimumSizeHint().width(), 1000);
    EXPECT_LE(window->minimumSizeHint().height(), 700);
}

TEST_F(DialerGridTest, HelpAboutAndTheOtherWindows)
{
    openWindow();
    const QString help = QStringLiteral(
        "The big grid here lists all stored names and phone numbers. Click on a record to select it. The current "
        "record is darkened.\r\n"
        "Dial: Select a number from the grid or enter it in the 'Number to Dial' box, push 'Dial', and pick up your "
        "phone.\r\n"
        "Hang Up: Cancels the dialing by hanging up the modem. This will only hang up the modem, not your phone. You "
        "need only do this to cancel the 'Dial'.\r\n"
        "Start: Starts/restarts the timer and rate calculator.These automatically start on dialing.\r\n"
        "Stop: Stops the timer and rate calculator.\r\n"
        "Sort: Alphabetize all records by name & if necessary number.\r\n"
        "The boxes at the bottom can be filled with independent info, or they will fill with an item selected in "
        "the grid.\r\n"
        "These boxes are used for the phone log info.");
    // The same help message is expected twice: once for the button and once for the menu entry.
    for (int i = 0; i < 2; ++i)
        prompter.expectMessage(help, QStringLiteral("Phone Dialer Help"), Buttons::Ok, Icon::Information);
    click(window.get(), QStringLiteral("helpButton"));
    triggerMenu(window.get(), QStringLiteral("basicHelpAction"));

    prompter.expectMessage(
        QStringLiteral("Vesmarin v1.5\r\nThis program is an easy to use phone dialer, address and note database."),
        QStringLiteral("About the Vesmarin Program"), Buttons::Ok, Icon::Information);
    triggerMenu(window.get(), QStringLiteral("aboutAction"));
    // The help entry opens the help viewer rather than a message.
    triggerMenu(window.get(), QStringLiteral("helpAction"));
    EXPECT_EQ(helpViewer.shown, 1);

    // Each click and menu entry asks for one window by id, in order: UsersBook, Addresses twice,
    // Memos and PhoneLog from the buttons, then Addresses and PhoneLog from the menu.
    for (const char* name :
         {"userInfoButton", "addressesButton", "showAddressesButton", "showMemosButton", "showPhoneLogButton"})
        click(window.get(), QString::fromLatin1(name));
    for (const char* name : {"editAddressesAction", "viewPhoneLogAction"})
        triggerMenu(window.get(), QString::fromLatin1(name));
    EXPECT_EQ(shownWindows,
              (std::vector<WindowId>{WindowId::UsersBook, WindowId::Addresses, WindowId::Addresses, WindowId::Memos,
                                     WindowId::PhoneLog, WindowId::Addresses, WindowId::PhoneLog}));

    // The window is shown first, so that Exit has a shown window to hide.
    window->show();
    click(window.get(), QStringLiteral("exitButton"));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace ves::test
