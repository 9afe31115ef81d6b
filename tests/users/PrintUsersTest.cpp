// Printing the users book.
#include "UsersBookTest.h"

#include "store/RecordFile.h"

namespace ves::test {

using PrintUsersTest = UsersBookTest;

// Ann's "secret" appears in no expected line, and printing leaves the window idle even though
// record 2 was on show.
TEST_F(PrintUsersTest, PrintsEveryUserAsStoredWithoutPasswordsThenGoesIdle)
{
    seed({{.name = "Ann", .phone = "555", .address = "Road", .city = "Town", .country = "UK", .password = "secret"},
          {.name = "Bob"}});
    openBook();
    view(2);
    triggerMenu(w(), "printUsersAction");

    // Indents the city and country lines to line up under the 11-character labels such as
    // "Address:   ".
    const QString blank11(11, u' ');
    // Each user prints five lines with fields padded to 25, 30 or 20 characters; the phone line
    // ends with a blank line.
    const auto userLines = [&](const StoredUser& u) {
        return QStringList{"User Name: " + u.name.leftJustified(25), "Address:   " + u.address.leftJustified(25),
                           blank11 + u.city.leftJustified(30), blank11 + u.country.leftJustified(20),
                           "Telephone: " + u.phone.leftJustified(25) + "\r\n\r\n"};
    };
    QStringList expected{"\r\n\r\nUser Records/Vesmarin v1.5", "\r\nUser Records\r\n\r\n"};
    expected << userLines({.name = "Ann", .phone = "555", .address = "Road", .city = "Town", .country = "UK"})
             << userLines({.name = "Bob"}) << "\r\nPrinted with Vesmarin v1.5";
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0], expected);

    EXPECT_EQ(modeCaptions(), QStringLiteral("Make New User|View User Records"));
    EXPECT_EQ(status(), QStringLiteral("Add User Mode"));
    // Book.bak cannot be copied from Book.dat because Book.dat must be open again.
    EXPECT_FALSE(copyFile("Book.dat", "Book.bak").ok()) << "Book.dat should be open again";
}

TEST_F(PrintUsersTest, UserBeingAddedIsSavedAndPrinted)
{
    openBook();
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Ann");
    expectNumberEntry("555");
    triggerMenu(w(), "printUsersAction");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .phone = "555"}}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    // Two header lines plus five for Ann plus one footer make eight, so the user being added was
    // saved before printing.
    EXPECT_EQ(printer.jobs[0].size(), 2 + 5 + 1);
}

TEST_F(PrintUsersTest, FailingPrinterIsReportedAndTheWindowGoesOn)
{
    seed({{.name = "Ann"}});
    openBook();
    view(1);
    printer.failing = true;
    prompter.expectMessage("The users could not be printed.\r\nNo printer is installed.");
    triggerMenu(w(), "printUsersAction");
    EXPECT_TRUE(printer.jobs.empty());
    // After a failed print, the user on show stays on show.
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
}

} // namespace ves::test
