// The address window's listing of a user's records, and the envelope window.
#include "AddressRecordsTest.h"

#include "addresses/Envelope.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace ves::test {

namespace {

using PrintRecords = AddressRecordsTest;
using EnvelopeCommand = AddressRecordsTest;

// Eleven blanks is the width of the captions "Name:      ", "Address:   " and "Telephone: ". The
// city and country lines, which have no caption, start in the same column as the values above
// them.
const QString Blank11(11, u' ');

// Eight lines: two blanks, the title, two blanks, the "Records for:" line and two blanks. Callers
// pass a named user padded to 25 characters, as the user box holds it, and "All" unpadded.
QStringList heading(const QString& user)
{
    return {"", "", "Address/Phone Records/Vesmarin v1.5", "", "", "Records for: " + user, "", ""};
}

// Seven lines per record. Name, address and telephone are padded to 25, city to 30 and country to
// 20, followed by two blank lines. For example, "Ann" prints as "Name:      " plus "Ann" plus 22
// blanks.
QStringList listed(const StoredPhone& r)
{
    return {"Name:      " + r.name.leftJustified(25),
            "Address:   " + r.address.leftJustified(25),
            Blank11 + r.city.leftJustified(30),
            Blank11 + r.country.leftJustified(20),
            "Telephone: " + r.phone.leftJustified(25),
            "",
            ""};
}

// The %1 is the chosen envelope count, and "\r\n" splits the question into two lines, e.g.
// "Printing 3 envelope/s." on the first.
QString printQuestion(int envelopes)
{
    return QStringLiteral("Printing %1 envelope/s.\r\nMake sure envelopes are inserted in printer and then push "
                          "'OK' or push 'Cancel' to quit.")
        .arg(envelopes);
}

} // namespace

// Bob's listing holds the shared record and his own in stored order, but not Carol's. A listing
// always ends with one blank line, and afterwards the window reloads idle with "All" chosen.
TEST_F(PrintRecords, ListsTheUsersAndTheSharedRecordsAsStoredThenReloadsIdle)
{
    seedUsers({{"Bob"}});
    // Fields in order: name, phone, address, owner, city, country, rate and the rate-period flag.
    // Bert and Dora leave the later fields at their defaults.
    const StoredPhone ann{"Ann", "111", "1 Elm", "All", "Springfield", "USA", "0.25", "1"};
    const StoredPhone bert{"Bert", "222", "2 Oak", "Bob"};
    const StoredPhone dora{"Dora", "444", "", "Carol"};
    seed({ann, bert, dora});
    openWindow();
    view();
    pick("Bob");

    triggerMenu(w(), "printUsersRecordsAction");
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0],
              heading(QStringLiteral("Bob").leftJustified(25)) + listed(ann) + listed(bert) + QStringList{""});

    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
    // The reload rebuilds the user box from the users book, so no name is added twice.
    EXPECT_EQ(child<QComboBox>(w(), "userBox")->count(), 2); // "All" and Bob, each once

    // Now for "All": the shared record only. With none visible, the heading and the closing line.
    triggerMenu(w(), "printUsersRecordsAction");
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1], heading("All") + listed(ann) + QStringList{""});
    // The file is replaced with Bob's record alone, and the activation step re-reads it. "All"
    // then has nothing visible, so the job holds only the heading and the closing blank line.
    seed({bert});
    window->activationStep();
    triggerMenu(w(), "printUsersRecordsAction");
    ASSERT_EQ(printer.jobs.size(), 3u);
    EXPECT_EQ(printer.jobs[2], heading("All") + QStringList{""});
    // The captions and the blanks under them line the values up only in a fixed-pitch font.
    EXPECT_EQ(printer.jobFonts, std::vector<Printer::Font>(3, Printer::Font::FixedPitch));
}

TEST_F(PrintRecords, ProtectedUserChosenWhileIdleIsAskedForHisPasswordFirst)
{
    // Bob's entry carries the password "secret".
    seedUsers({{"Bob", "secret"}});
    const StoredPhone bert{"Bert", "222", "2 Oak", "Bob"};
    seed({bert});
    openWindow();
    const QString question = QStringLiteral("Input Password for 'Bob'");

    pick("Bob"); // idle: the box takes the name without a question
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("guess"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    // Printing for a user picked while idle asks the password at print time. The wrong guess gets
    // "Invalid Password", prints nothing and resets the user to "All".
    triggerMenu(w(), "printUsersRecordsAction");
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(user(), QStringLiteral("All"));

    // After the refusal the box shows "All", so Bob must be picked again before the right password
    // is given.
    pick("Bob");
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("secret"));
    triggerMenu(w(), "printUsersRecordsAction");
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0], heading(QStringLiteral("Bob").leftJustified(25)) + listed(bert) + QStringList{""});
}

TEST_F(PrintRecords, RecordBeingAddedIsSavedFirstAndListed)
{
    openWindow();
    // The arguments are name, address and number, in that order. Together they make the record
    // complete enough to save.
    startAdd(QStringLiteral("Zed"), QStringLiteral("9 Oak"), QStringLiteral("999"));
    triggerMenu(w(), "printUsersRecordsAction");

    // The add is written to Phone.dat before the listing is built, so the new record appears in
    // it.
    EXPECT_EQ(phoneBytes(), stored({{"Zed", "999", "9 Oak"}}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0], heading("All") + listed({"Zed", "999", "9 Oak"}) + QStringList{""});
    EXPECT_EQ(modeCaptions(), Idle);
}

TEST_F(PrintRecords, FailingPrinterIsToldAndTheWindowGoesOn)
{
    seed({{"Ann", "111"}});
    openWindow();
    view();
    // With the printer failing, the message gives the reason after a line break. No job is
    // recorded.
    printer.failing = true;
    prompter.expectMessage(QStringLiteral("The address records could not be printed.\r\nNo printer is installed."));
    triggerMenu(w(), "printUsersRecordsAction");
    EXPECT_TRUE(printer.jobs.empty());
    // A failed print does not reload the window: it stays Viewing on the same record.
    EXPECT_EQ(modeCaptions(), Viewing);
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
}

// ---------------------------------------------------------------------------------------------
// The envelope window on its own

class EnvelopeWindow : public WindowTest {
protected:
    // Each call replaces the previous Envelope, which the fixture owns, so every case starts from
    // a freshly loaded window.
    void open(const EnvelopeAddresses& addresses)
    {
        envelope = std::make_unique<Envelope>(platform, addresses);
        envelope->show();
    }
    QWidget* e() { return envelope.get(); }
    // The scroll bar chooses how many envelopes to print. The label beside it shows the current
    // count.
    QScrollBar* number() { return child<QScrollBar>(e(), "numberToPrintScrollBar"); }

    std::unique_ptr<Envelope> envelope;
};

// Blanks around msr1 and msr2 check that the window trims what it is given. msr1 to msr4 fill the
// return-address boxes and msm1 to msm4 fill the mailing boxes.
const EnvelopeAddresses Addresses{.msr1 = "Bob                      ",
                                  .msr2 = " 2 Oak",
                                  .msr3 = "Leeds",
                                  .msr4 = "UK",
                                  .msm1 = "Ann",
                                  .msm2 = "1 Elm",
                                  .msm3 = "Springfield",
                                  .msm4 = "USA"};

TEST_F(EnvelopeWindow, LoadsTheAddressesTrimmedAndShowsItsControls)
{
    open(Addresses);
    EXPECT_EQ(e()->objectName(), QStringLiteral("Envelope"));
    EXPECT_EQ(e()->windowTitle(), QStringLiteral("Print Envelope"));
    const std::pair<const char*, const char*> texts[] = {
        {"returnNameEdit", "Bob"},
        {"returnAddressEdit", "2 Oak"},
        {"returnCityStateZipEdit", "Leeds"},
        {"returnCountryOtherEdit", "UK"},
        {"mailingNameEdit", "Ann"},
        {"mailingAddressEdit", "1 Elm"},
        {"mailingCityStateZipEdit", "Springfield"},
        {"mailingCountryOtherEdit", "USA"},
        {"businessOption", "Business/Big  (9-12)"},
        {"personalOption", "Personal/Small (Under 9)"},
        {"returnAddressCaption", "Return Address"},
        {"mailingAddressCaption", "Mailing Address"},
        {"numberToPrintCaption", "Number to Print"},
        {"numberToPrintLabel", "1"},
        {"printButton", "&Print"},
        {"cancelButton", "&Cancel"},
        {"helpButton", "&Help"},
    };
    // Each control is found by object name and its text compared, so any renamed control or
    // caption fails with its name in the output.
    for (const auto& [name, text] : texts)
        EXPECT_EQ(textOf(e(), name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(child<QWidget>(e(), "envelopeTypeFrame")->property("title").toString(), QStringLiteral("Envelope Type"));
    // The business envelope type is chosen when the window opens.
    EXPECT_TRUE(child<QAbstractButton>(e(), "businessOption")->isChecked());
}

TEST_F(EnvelopeWindow, NumberToPrintStaysBetweenOneAndTwoHundred)
{
    open({});
    // Values outside 1..200 are clamped: 0 and -5 show "1", and 250 shows "200". A value in range,
    // such as 3, is shown as it stands.
    const std::pair<int, const char*> cases[] = {{3, "3"}, {0, "1"}, {250, "200"}, {-5, "1"}};
    for (const auto& [asked, shown] : cases) {
        number()->setValue(asked);
        EXPECT_EQ(textOf(e(), "numberToPrintLabel"), QString::fromLatin1(shown)) << asked;
    }
    number()->setValue(1);
    // One step from 1 raises the count to 2.
    number()->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the lower arrow
    EXPECT_EQ(textOf(e(), "numberToPrintLabel"), QStringLiteral("2"));
}

TEST_F(EnvelopeWindow, EachEnvelopeIsAJobOfItsOwnWithTheLinesOfItsType)
{
    // Nine lines: two blanks, the four trimmed return fields, then three blanks.
    const QStringList returnLines{"", "", "Bob", "2 Oak", "Leeds", "UK", "", "", ""};
    struct Case {
        const char* type;
        QStringList lines;
    };
    // Business envelopes add two more blank lines and indent the mailing lines by five tabs,
    // making 15 lines. Personal ones indent by three tabs with no extra blanks, making 13.
    const Case cases[] = {
        {"businessOption",
         returnLines
             + QStringList{"", "", "\t\t\t\t\tAnn", "\t\t\t\t\t1 Elm", "\t\t\t\t\tSpringfield", "\t\t\t\t\tUSA"}},
        {"personalOption", returnLines + QStringList{"\t\t\tAnn", "\t\t\t1 Elm", "\t\t\tSpringfield", "\t\t\tUSA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Jobs from the previous case are cleared, and a new window is opened so the type choice
        // starts over.
        printer.jobs.clear();
        open(Addresses);
        click(e(), c.type);
        number()->setValue(3);
        // The question must show the chosen count, 3. Answering OK lets printing go ahead.
        prompter.expectMessage(printQuestion(3), QStringLiteral("Print?"), Buttons::OkCancel, Icon::None, Answer::Ok);
        click(e(), "printButton");
        // Three envelopes give three separate jobs, each with the same lines.
        ASSERT_EQ(printer.jobs.size(), 3u);
        for (const QStringList& job : printer.jobs)
            EXPECT_EQ(job, c.lines);
        EXPECT_EQ(printer.jobFonts.back(), Printer::Font::Default); // placed by tab stops
        EXPECT_TRUE(e()->isVisible());                              // the window stays open after printing
    }
}

TEST_F(EnvelopeWindow, ChangedBoxesArePrintedAndALineBreakStartsAFurtherLine)
{
    open(Addresses);
    auto* name = child<QPlainTextEdit>(e(), "returnNameEdit");
    name->setFocus();
    name->moveCursor(QTextCursor::End);
    // Return inside the plain-text box starts a new line. The printed field keeps it as "\r\n"
    // within one job line.
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClicks(name, "c/o Ann");
    typeInto(e(), "mailingCountryOtherEdit", " of America");
    prompter.expectMessage(printQuestion(1), QStringLiteral("Print?"), Buttons::OkCancel, Icon::None, Answer::Ok);
    click(e(), "printButton");
    ASSERT_EQ(printer.jobs.size(), 1u);
    // Index 2 is the first return line, after the two leading blanks. Index 14 is the last
    // business mailing line: 9 return lines plus 2 blanks give indices 11 to 14 for the four
    // mailing lines.
    EXPECT_EQ(printer.jobs[0].at(2), QStringLiteral("Bob\r\nc/o Ann"));
    EXPECT_EQ(printer.jobs[0].at(14), QStringLiteral("\t\t\t\t\tUSA of America"));
}

TEST_F(EnvelopeWindow, CancelledQuestionOrFailingPrinterPrintsNothing)
{
    open(Addresses);
    number()->setValue(2);
    // Answering Cancel prints nothing and leaves the printer untouched.
    prompter.expectMessage(printQuestion(2), QStringLiteral("Print?"), Buttons::OkCancel, Icon::None, Answer::Cancel);
    click(e(), "printButton");
    EXPECT_TRUE(printer.jobs.empty());

    // After OK, a failing printer is reported with its reason. No jobs are recorded and the window
    // stays open.
    printer.failing = true;
    prompter.expectMessage(printQuestion(2), QStringLiteral("Print?"), Buttons::OkCancel, Icon::None, Answer::Ok);
    prompter.expectMessage(QStringLiteral("The envelopes could not be printed.\r\nNo printer is installed."));
    click(e(), "printButton");
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(e()->isVisible());
}

TEST_F(EnvelopeWindow, HelpAndCancel)
{
    open({});
    // The help text is shown as an information message titled "Print Envelope Help" with only an
    // OK button.
    prompter.expectMessage(
        QStringLiteral("Return Address: The return address for the envelope/s. Supplied by the 'User' displayed in "
                       "the Addresses/Phone Records form.\r\n"
                       "Mailing Address: The Mailing address for the envelope/s. Supplied by the record shown in the "
                       "Addresses/Phone Records form.\r\n"
                       "This information can be changed by clicking the appropriate boxes and entering the desired "
                       "information.\r\n"
                       "\r\n"
                       "Envelope Type: Select whether the envelope/s to be printed are Business (Sizes 9-12), or "
                       "Personal (Sizes smaller than 9).\r\n"
                       "Number to Print: Use the arrow to increase or decrease the number of envelopes.\r\n"
                       "Print: Prints the envelope/s.\r\n"
                       "Cancel: Exits.\r\n"),
        QStringLiteral("Print Envelope Help"), Buttons::Ok, Icon::Information);
    // Help leaves the window open; only Cancel hides it.
    click(e(), "helpButton");
    EXPECT_TRUE(e()->isVisible());
    click(e(), "cancelButton");
    EXPECT_FALSE(e()->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Opening it from the address window

namespace {

// Runs `step` on the envelope window while the address window waits for it to close, then
// closes it (Cancel) if the step left it open. Tells whether the window was opened. A window
// left open by a fault is closed after a few seconds: the run never hangs.
class WhileEnvelopeOpen {
public:
    // The watch is armed before the click that opens the envelope window. The zero-delay timer
    // runs only once the event loop turns, which happens inside the address window's wait for the
    // envelope window.
    WhileEnvelopeOpen(QWidget* records, std::function<void(QWidget*)> step)
    {
        // A QPointer is captured, so if the address window is destroyed the lookup returns null
        // instead of using a dangling pointer. A hidden envelope also counts as not open.
        const auto envelopeOf = [window = QPointer<QWidget>(records)]() -> Envelope* {
            auto* envelope = window ? window->findChild<Envelope*>(QStringLiteral("Envelope")) : nullptr;
            return envelope && envelope->isVisible() ? envelope : nullptr;
        };
        // The flag is shared with the timer, so it stays valid even when the timer fires after
        // this object is gone.
        QTimer::singleShot(0, [envelopeOf, step, opened = m_opened] {
            if (Envelope* envelope = envelopeOf()) {
                *opened = true;
                step(envelope);
                // If the step leaves the window open, Cancel closes it. Otherwise the address
                // window's wait would not end and the click would not return.
                if (envelope->isVisible())
                    envelope->reject();
            }
        });
        // The 5000 ms timer is a backstop. If the window is still open then, it is cancelled so
        // the run cannot hang.
        QTimer::singleShot(5000, [envelopeOf] {
            if (Envelope* envelope = envelopeOf())
                envelope->reject();
        });
    }
    bool opened() const { return *m_opened; }

private:
    // The flag is shared and stays false until the zero-delay timer finds a visible envelope
    // window.
    std::shared_ptr<bool> m_opened = std::make_shared<bool>(false);
};

// The envelope window's boxes: the return address, then the mailing address.
const char* const EnvelopeBoxes[] = {"returnNameEdit",          "returnAddressEdit",      "returnCityStateZipEdit",
                                     "returnCountryOtherEdit",  "mailingNameEdit",        "mailingAddressEdit",
                                     "mailingCityStateZipEdit", "mailingCountryOtherEdit"};

} // namespace

TEST_F(EnvelopeCommand, ReturnAddressOfTheChosenUserAndMailingAddressOfTheShownRecord)
{
    // User fields in order: name, password, phone, address, city and country. Bob's address
    // supplies the return address; Carol has none.
    seedUsers({{"Carol"}, {"Bob", "", "555", "2 Oak", "Leeds", "UK"}});
    seed({{"Ann", "111", "1 Elm", "All", "Springfield", "USA"}});
    openWindow();
    view();
    pick("Bob");
    // The mailing address comes from the boxes as they stand, so the edited "1 Elm Street" is
    // sent, not the stored "1 Elm".
    typeInto(w(), "addressEdit", QStringLiteral(" Street")); // shown as it stands, not as stored

    QStringList seen;
    WhileEnvelopeOpen envelope(w(), [&](QWidget* e) {
        for (const char* box : EnvelopeBoxes)
            seen << textOf(e, box);
    });
    click(w(), "envelopeButton");
    ASSERT_TRUE(envelope.opened());
    // The return fields are Bob's and the mailing fields are Ann's, eight boxes in the order of
    // EnvelopeBoxes.
    EXPECT_EQ(seen, QStringList({"Bob", "2 Oak", "Leeds", "UK", "Ann", "1 Elm Street", "Springfield", "USA"}));

    // Closing it makes the address window active again: it reloads, idle with the user "All".
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
    // The phone label shows the idle text again, which confirms the reload after the envelope
    // window closed.
    EXPECT_EQ(phoneLabel(), IdleText);
}

TEST_F(EnvelopeCommand, ReturnAddressOfAProtectedUserChosenWhileIdleNeedsHisPassword)
{
    seedUsers({{"Bob", "secret", "555", "2 Oak", "Leeds", "UK"}});
    openWindow();
    // Arms a watch, clicks the envelope button and reports whether the envelope window appeared.
    // The step records only the return address box.
    const auto openEnvelope = [this](QStringList* seen) {
        WhileEnvelopeOpen envelope(w(), [seen](QWidget* e) { *seen << textOf(e, "returnAddressEdit"); });
        click(w(), "envelopeButton");
        // When the password is refused, no modal wait runs. The pending zero-delay timer fires
        // here, finds no window and leaves the flag false.
        QCoreApplication::processEvents(); // a watch whose window did not open ends here
        return envelope.opened();
    };
    const QString question = QStringLiteral("Input Password for 'Bob'");

    QStringList seen;
    pick("Bob");
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("guess"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    // The refused password opens no envelope window, and the user falls back to "All".
    EXPECT_FALSE(openEnvelope(&seen));
    EXPECT_EQ(user(), QStringLiteral("All"));

    pick("Bob");
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("secret"));
    EXPECT_TRUE(openEnvelope(&seen));
    // Only one return address was recorded, from the second attempt, because the first never ran
    // the step.
    EXPECT_EQ(seen, QStringList({"2 Oak"}));
}

TEST_F(EnvelopeCommand, WithAllChosenOrTheWindowIdleTheBoxesAreEmpty)
{
    seedUsers({{"Bob", "", "555", "2 Oak", "Leeds", "UK"}});
    seed({{"Ann", "111", "1 Elm"}});
    openWindow();
    // This helper opens the envelope window through the menu action instead of the picture button.
    const auto boxesSeen = [this] {
        QStringList seen;
        WhileEnvelopeOpen envelope(w(), [&](QWidget* e) {
            for (const char* box : EnvelopeBoxes)
                seen << textOf(e, box);
        });
        triggerMenu(w(), "printEnvelopeAction");
        EXPECT_TRUE(envelope.opened());
        return seen;
    };
    // While idle, no record is shown and the user is "All", so every box is empty.
    EXPECT_EQ(boxesSeen(), QStringList({"", "", "", "", "", "", "", ""})); // idle

    view();
    // With "All", nothing supplies a return address; the mailing name and address come from Ann's
    // shown record.
    EXPECT_EQ(boxesSeen(), QStringList({"", "", "", "", "Ann", "1 Elm", "", ""})); // "All"
}

TEST_F(EnvelopeCommand, AddInProgressGivesTheMailingAddressAndIsSavedForItsUserOnClosing)
{
    seedUsers({{"Bob", "", "555", "2 Oak", "Leeds", "UK"}});
    openWindow();
    startAdd(QStringLiteral("Ann"), QStringLiteral("1 Elm"), QStringLiteral("111"));
    pick("Bob");
    // The add is still only on screen; Phone.dat is untouched until the envelope window is about
    // to open.
    EXPECT_EQ(phoneBytes(), QByteArray()); // nothing is saved before the envelope window opens

    QStringList seen;
    WhileEnvelopeOpen envelope(w(), [&](QWidget* e) {
        seen << textOf(e, "returnNameEdit") << textOf(e, "mailingNameEdit") << textOf(e, "mailingAddressEdit");
        // The print question is expected inside the step because it comes only while the envelope
        // window is open.
        prompter.expectMessage(printQuestion(1), QStringLiteral("Print?"), Buttons::OkCancel, Icon::None, Answer::Ok);
        click(e, "printButton");
    });
    click(w(), "envelopeButton");
    ASSERT_TRUE(envelope.opened());
    EXPECT_EQ(seen, QStringList({"Bob", "Ann", "1 Elm"}));
    EXPECT_EQ(printer.jobs.size(), 1u);

    // When the envelope window closes, the add is saved with owner Bob, the user picked during it.
    // The window then reloads idle under "All".
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "111", "1 Elm", "Bob"}}));
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
}

} // namespace ves::test
