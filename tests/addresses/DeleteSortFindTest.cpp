/*
 * Tests of the address window's delete, sort and find commands, each driven through its button or
 * menu action. Every test seeds Phone.dat (and Book.dat when users are needed), opens the window,
 * usually starts viewing, and queues on the fixture's prompter each question or message in the
 * order it must appear, with the answer to give. Results are checked byte for byte against records
 * built by stored(), and through the shown name, status line and scroll range. A test that loops
 * over cases resets the window at the end of each pass so the next one opens fresh on a newly
 * seeded file.
 */
#include "AddressRecordsTest.h"

#include <QDir>

#include <cerrno>

namespace ves::test {

namespace {

using DeleteSortFind = AddressRecordsTest;

// Every delete that reaches a record asks this first; the strings below must match the window's
// text exactly, since the prompter compares them.
const QString SureQuestion = QStringLiteral("Are you sure you wish to delete this address record?");
const QString Deleted = QStringLiteral("Address/Phone Record deleted");

// Asked only after a Yes to SureQuestion, when a named user deletes a record owned by 'All'.
QString notYoursQuestion(const QString& user)
{
    return QStringLiteral("This record was entered for 'All' users, not '") + user
        + QStringLiteral("', delete it anyway?");
}
const QString NotYoursTitle = QStringLiteral("Not Your Address/Phone Record, Delete Anyway?");

// The count is given a leading space, so 1 becomes " 1" and the text reads "Number  1", with two
// spaces. The text is quoted as typed, trailing blanks included.
QString findNextQuestion(int hits, const QString& text)
{
    return QStringLiteral("Displayed is Address Record Number ") + QString::number(hits).prepend(u' ')
        + QStringLiteral(" containing the Text '") + text
        + QStringLiteral("'\n\rWould you like to find the next address containing this Text?");
}
const QString FindNextTitle = QStringLiteral("Address found,  Find next?");

} // namespace

// ---------------------------------------------------------------------------------------------
// Delete

TEST_F(DeleteSortFind, DeleteShowsTheEntryBeforeTheDeletedOneOrTheNewFirst)
{
    // One deletion from the list A, B, C seen by 'All'.
    struct Case {
        int position;          // of the deleted entry, in a list of A, B, C
        const char* remaining; // names left in Phone.dat
        const char* shown;
        const char* status;
    };
    // Deleting the first entry shows the new first; any other shows the entry before it, at its
    // new position.
    const Case cases[] = {
        {1, "B C", "B", "Record No.  1 0f  2 For All"},
        {2, "A C", "A", "Record No.  1 0f  2 For All"},
        {3, "A B", "B", "Record No.  2 0f  2 For All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Carol's record is not in the list of 'All', so list positions 1, 2 and 3 are file
        // records 0, 2 and 3.
        seed({{"A", "1"}, {"Carols", "9", "", "Carol"}, {"B", "2"}, {"C", "3"}});
        openWindow();
        view();
        moveTo(c.position);
        prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
        prompter.expectMessage(Deleted);
        click(w(), "deleteButton");

        QByteArray expected = stored({{"A", "1"}, {"Carols", "9", "", "Carol"}, {"B", "2"}, {"C", "3"}});
        // Maps the list position to its file record: position 1 is record 0 (byte 0), position 2
        // is record 2 (byte 320), position 3 is record 3 (byte 480).
        expected.remove(160 * (c.position == 1 ? 0 : c.position), 160);
        EXPECT_EQ(phoneBytes(), expected);
        EXPECT_EQ(shownName(), QString::fromUtf8(c.shown));
        EXPECT_EQ(status(), QString::fromUtf8(c.status));
        // The rewrite goes through phone.tem, which must be gone once it succeeds.
        EXPECT_FALSE(QDir::current().exists(QStringLiteral("phone.tem")));
        window.reset();
    }
}

TEST_F(DeleteSortFind, DeletingTheOnlyEntryLeavesAnEmptyListAndFile)
{
    seed({{"Ann", "1"}});
    openWindow();
    view();
    prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(Deleted);
    // The menu action asks the same questions as the button.
    triggerMenu(w(), "deleteAction");
    EXPECT_EQ(phoneBytes(), QByteArray());
    EXPECT_EQ(phoneLabel(), NoRecordsText);
    EXPECT_EQ(status(), QStringLiteral("No Records for All !"));
    // With no entries left, the scroll bar collapses to a single position 0.
    EXPECT_EQ(scrollRange(), QStringLiteral("0..0 at 0"));
}

// Bob's list holds the shared records and his own, so Shared is position 1 and Bobs position 2.
TEST_F(DeleteSortFind, SharedRecordShownToANamedUserNeedsASecondYes)
{
    seedUsers({{"Bob"}});
    seed({{"Shared", "1"}, {"Bobs", "2", "", "Bob"}});
    openWindow();
    view();
    pick("Bob");
    moveTo(1);

    // A No to the first question ends the delete without the second.
    prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::No);
    click(w(), "deleteButton");
    prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
    // Cancel on the second question also keeps both records, and Shared stays shown.
    prompter.expectMessage(notYoursQuestion("Bob"), NotYoursTitle, Buttons::OkCancel, Icon::None, Answer::Cancel);
    click(w(), "deleteButton");
    EXPECT_EQ(phoneBytes(), stored({{"Shared", "1"}, {"Bobs", "2", "", "Bob"}}));
    EXPECT_EQ(shownName(), QStringLiteral("Shared"));

    prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(notYoursQuestion("Bob"), NotYoursTitle, Buttons::OkCancel, Icon::None, Answer::Ok);
    prompter.expectMessage(Deleted);
    click(w(), "deleteButton");
    EXPECT_EQ(phoneBytes(), stored({{"Bobs", "2", "", "Bob"}}));
    EXPECT_EQ(status(), QStringLiteral("Record No.  1 0f  1 For Bob"));

    // His own record needs no second question.
    prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(Deleted);
    click(w(), "deleteButton");
    EXPECT_EQ(phoneBytes(), QByteArray());
    EXPECT_EQ(status(), QStringLiteral("No Records for Bob !"));
}

// While idle, delete is refused outright; Carol's record does not count as one of Bob's.
TEST_F(DeleteSortFind, DeleteRefusesWithoutARecordAndDropsAnAdd)
{
    seedUsers({{"Bob"}});
    seed({{"Carols", "9", "", "Carol"}});
    openWindow();
    prompter.expectMessage(QStringLiteral("Not viewing a record or adding so delete is cancelled"));
    click(w(), "deleteButton");

    view();
    pick("Bob");
    prompter.expectMessage(QStringLiteral("No Address/Phone Records yet, so no Delete!"),
                           QStringLiteral("No Address/Phone Records"));
    click(w(), "deleteButton");

    startAdd(QStringLiteral("Ann"), QString(), QStringLiteral("1"));
    // During an add, delete silently drops the unsaved record: the captions go back to idle but
    // the status keeps the add-mode text.
    click(w(), "deleteButton"); // no question
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(status(), QStringLiteral("Add Address/Phone Number Mode"));
    EXPECT_EQ(phoneBytes(), stored({{"Carols", "9", "", "Carol"}}));
}

TEST_F(DeleteSortFind, FailedRewriteKeepsEveryRecordAndTheWindowGoesOn)
{
    seed({{"A", "1"}, {"B", "2"}});
    openWindow();
    view();
    // A folder of that name makes opening the temporary file fail with EISDIR, whose system text
    // ends the message.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("phone.tem"))); // stands in the temporary file's way

    prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(QStringLiteral("The address record was not deleted; Phone.dat keeps all its records.\r\n"
                                          "phone.tem: ")
                           + qt_error_string(EISDIR));
    click(w(), "deleteButton");
    EXPECT_EQ(phoneBytes(), stored({{"A", "1"}, {"B", "2"}}));
    // The window stays on the record it showed and keeps working.
    EXPECT_EQ(shownName(), QStringLiteral("B"));
    EXPECT_EQ(status(), QStringLiteral("Record No.  2 0f  2 For All"));

    moveTo(1); // still usable
    EXPECT_EQ(shownName(), QStringLiteral("A"));
}

// A file bigger than one piece of a read, with records another window added after the list was
// made: the list after a delete is the rewritten file's, all of it.
TEST_F(DeleteSortFind, ListAfterDeleteHoldsTheWholeRewrittenFile)
{
    // Record n is Bob's when n is a multiple of 3, shared when it leaves 1, Eve's otherwise:
    // Bob's list holds two of every three, and list position 2k is record 3k.
    const int records = 1500;
    // Positions in Bob's list run R1, R3, R4, R6, ..., so position 546 is R819 and position 1000
    // is R1500.
    QByteArray file;
    for (int n = 1; n <= records; ++n) {
        const char* owner = n % 3 == 0 ? "Bob" : n % 3 == 1 ? "All" : "Eve";
        file += stored({QStringLiteral("R%1").arg(n), QString::number(n), QString(), QString::fromLatin1(owner)});
    }
    seedUsers({{"Bob"}, {"Eve"}});
    writeFile(QStringLiteral("Phone.dat"), file);
    openWindow();
    view();
    pick("Bob");
    // Viewing starts at the last entry of the list.
    ASSERT_EQ(scrollRange(), QStringLiteral("1..1000 at 1000"));

    {
        // Another window of the program adds two records.
        RecordFile otherWindow(QStringLiteral("Phone.dat"), 160);
        ASSERT_TRUE(otherWindow.open());
        ASSERT_TRUE(otherWindow.append(stored({"Gus", "7", "", "Bob"})));
        ASSERT_TRUE(otherWindow.append(stored({"Ivy", "8", "", "Eve"})));
    }
    struct Case {
        int position;
        const char* deleted;
        const char* range; // of the list after the delete
        const char* shown; // the entry before the deleted one
    };
    // After R819 goes, the rebuilt list is 999 old entries plus Gus, still 1000, so R1500 has
    // moved to 999; deleting it leaves 999 with Gus last.
    const Case cases[] = {
        {546, "R819", "1..1000 at 545", "R817"},  // the last record of the first piece; Gus is listed
        {999, "R1500", "1..999 at 998", "R1498"}, // the last record the list held before Gus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        moveTo(c.position);
        ASSERT_EQ(shownName(), QString::fromLatin1(c.deleted));
        prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
        prompter.expectMessage(Deleted);
        click(w(), "deleteButton");
        EXPECT_EQ(scrollRange(), QString::fromLatin1(c.range));
        EXPECT_EQ(shownName(), QString::fromLatin1(c.shown));
    }
    // 1500 seeded, plus Gus and Ivy, minus the two deleted.
    EXPECT_EQ(phoneBytes().size(), 1500 * 160);
    // R820 (n % 3 == 1, shared) moved up into R819's old place.
    moveTo(546); // the entry after the first deleted one
    EXPECT_EQ(shownName(), QStringLiteral("R820"));
    moveTo(999);
    EXPECT_EQ(shownName(), QStringLiteral("Gus"));
}

// ---------------------------------------------------------------------------------------------
// Sort

TEST_F(DeleteSortFind, SortOrdersTheWholeFileByCharacterCodeKeepingEqualKeysInOrder)
{
    // The sort key is name, address, telephone, rate and period. Owner, city and country are not
    // in it, so the two Same records keep their file order.
    seedUsers({{"Bob"}});
    seed({{"bob", "1"},
          {"Same", "5", "1 Elm", "Carol", "First"},
          {"Alan", "1"},
          {"Zed", "1", "", "Bob"},
          {"Same", "5", "1 Elm", "All", "Second"},
          {"Al", "1"},
          {"Al", "1", "Zoo"},
          {"Al", "0", "Zoo"}});
    openWindow();
    view();
    pick("Bob");
    prompter.expectMessage(QStringLiteral("Sort completed"));
    click(w(), "sortButton");

    // Blank address pads with spaces, which sort below 'Z', so Al with no address precedes Al at
    // Zoo whatever the phone. The address comes before the phone in the key, so Al 0 Zoo precedes
    // Al 1 Zoo. Lowercase bob sorts after every capital.
    EXPECT_EQ(phoneBytes(),
              stored({{"Al", "1"},
                      {"Al", "0", "Zoo"},
                      {"Al", "1", "Zoo"},
                      {"Alan", "1"},
                      {"Same", "5", "1 Elm", "Carol", "First"},
                      {"Same", "5", "1 Elm", "All", "Second"},
                      {"Zed", "1", "", "Bob"},
                      {"bob", "1"}}));
    // Bob sees seven records, all but Carol's, and is left on the last of them.
    EXPECT_EQ(shownName(), QStringLiteral("bob")); // the last of Bob's list
    EXPECT_EQ(status(), QStringLiteral("Record No.  7 0f  7 For All"));
}

// Sort works only while viewing and says nothing when there is less than two records to order.
TEST_F(DeleteSortFind, SortRefusesOutsideViewingAndIsSilentBelowTwoRecords)
{
    seed({{"Zed", "1"}});
    openWindow();
    prompter.expectMessage(QStringLiteral("Only sort while viewing records"));
    triggerMenu(w(), "sortAction");

    view();
    click(w(), "sortButton"); // one record: nothing to say
    EXPECT_EQ(phoneBytes(), stored({{"Zed", "1"}}));

    // An add is saved first; the window is then idle and refuses.
    startAdd(QStringLiteral("Al"), QString(), QStringLiteral("2"));
    prompter.expectMessage(QStringLiteral("Only sort while viewing records"));
    click(w(), "sortButton");
    EXPECT_EQ(phoneBytes(), stored({{"Zed", "1"}, {"Al", "2"}}));
}

// ---------------------------------------------------------------------------------------------
// Find

TEST_F(DeleteSortFind, FindWalksTheUsersListFromTheFirstEntry)
{
    // Matching ignores case and includes padding, so "SMITH " finds "John Smith" padded to 25 and
    // "12 Smith Road". Carol's record lies outside the list of 'All' and is skipped.
    seed({{"John Smith", "1"}, {"Ann", "2"}, {"Carols smith", "3", "", "Carol"}, {"Bea", "4", "12 Smith Road"}});
    openWindow();
    view();
    prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                         QString(), QStringLiteral("SMITH "));
    // The callback runs while the question is showing, checking the record on screen at that hit.
    prompter.expectMessage(findNextQuestion(1, "SMITH "), FindNextTitle, Buttons::YesNo, Icon::None, Answer::Yes,
                           [this] { EXPECT_EQ(shownName(), QStringLiteral("John Smith")); });
    prompter.expectMessage(findNextQuestion(2, "SMITH "), FindNextTitle, Buttons::YesNo, Icon::None, Answer::Yes,
                           [this] { EXPECT_EQ(status(), QStringLiteral("Record No.  3 0f  3 For All")); });
    // The closing message quotes the text without its trailing blank.
    prompter.expectMessage(QStringLiteral("No further addresses found containing the Text 'SMITH'"),
                           QStringLiteral("No Further Addresses Found."));
    click(w(), "findButton");
    EXPECT_EQ(shownName(), QStringLiteral("Bea"));
}

// Find starts from the first entry even when another is shown.
TEST_F(DeleteSortFind, FindAnsweredNoKeepsTheHitAndNoHitKeepsTheRecord)
{
    seed({{"Smith", "1"}, {"Ann", "2"}, {"Smithers", "3"}});
    openWindow();
    view();
    moveTo(2);
    prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                         QString(), QStringLiteral("smith"));
    prompter.expectMessage(findNextQuestion(1, "smith"), FindNextTitle, Buttons::YesNo, Icon::None, Answer::No);
    triggerMenu(w(), "findAction");
    EXPECT_EQ(shownName(), QStringLiteral("Smith"));

    // The widest searched field holds 30 characters, so 31 can match nothing.
    const QString longer(31, u'x'); // longer than every searched field
    prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                         QString(), longer);
    prompter.expectMessage(QStringLiteral("No addresses found containing the Text '") + longer + u'\'',
                           QStringLiteral("No Address Records Found."));
    click(w(), "findButton");
    EXPECT_EQ(shownName(), QStringLiteral("Smith"));

    // An empty answer ends the find with no message.
    prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                         QString(), QString());
    click(w(), "findButton"); // cancelled: nothing more
}

// Another program cut the file short after the list was made: the records it lost hold no text,
// the one left is still found.
TEST_F(DeleteSortFind, FindSkipsRecordsTheFileLostSinceTheList)
{
    // After the file is cut to one record, Bob and Cy can no longer be read and hold no text to
    // match.
    seed({{"Ann Smith", "1"}, {"Bob Smith", "2"}, {"Cy Smith", "3"}});
    openWindow();
    view();
    writeFile(QStringLiteral("Phone.dat"), stored({{"Ann Smith", "1"}}));
    prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                         QString(), QStringLiteral("smith"));
    prompter.expectMessage(findNextQuestion(1, "smith"), FindNextTitle, Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(QStringLiteral("No further addresses found containing the Text 'smith'"),
                           QStringLiteral("No Further Addresses Found."));
    click(w(), "findButton");
    EXPECT_EQ(shownName(), QStringLiteral("Ann Smith"));
}

// On an empty file, find while viewing asks nothing at all.
TEST_F(DeleteSortFind, FindRefusesOutsideViewingAndIsSilentOnAnEmptyFile)
{
    openWindow();
    prompter.expectMessage(QStringLiteral("Only Find while viewing records"));
    click(w(), "findButton");
    view();
    click(w(), "findButton"); // no records: no question
}

} // namespace ves::test
