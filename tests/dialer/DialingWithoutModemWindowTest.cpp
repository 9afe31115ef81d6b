// The dialer and the phone log without a modem: the phone program chosen in the Configure menu,
// the dialing rules on the bytes a pseudo-terminal modem receives, and the phone log's export.
#include "DialerWindowTest.h"

#include "NoPhoneProgramText.h"
#include "dialer/PhoneLogWindow.h"
#include "shell/settings/DialingSettings.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace ves::test {
namespace {

// Fixture for the window tests that adds lookups for the number box and menu actions by object
// name, a builder for raw phone log records, and a helper that answers the dialing rules dialog.
class DialingWithoutModemTest : public DialerWindowTest {
protected:
    QLineEdit& numberBox() { return *child<QLineEdit>(window.get(), QStringLiteral("numberEdit")); }
    QAction& menuItem(const char* name) { return *child<QAction>(window.get(), QString::fromLatin1(name)); }

    // A Log.dat record is four fields laid side by side through padded, at widths 25, 25, 25 and
    // 30, in Latin-1; the tests compare whole files against these bytes.
    static QByteArray logRecord(const char* from, const char* to, const char* number, const char* when)
    {
        return (padded(from, 25) + padded(to, 25) + padded(number, 25) + padded(when, 30)).toLatin1();
    }

    // Fills in the dialing rules dialog when it comes up and presses OK.
    static void answerRulesDialog(const QString& outsideLine, const QString& areaCode)
    {
        // A zero-delay timer fires only once the event loop runs again, which is the dialog's own
        // loop after the menu opens it; ASSERT_NE here leaves only this lambda.
        QTimer::singleShot(0, [=] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            child<QLineEdit>(dialog, QStringLiteral("outsideLineEdit"))->setText(outsideLine);
            child<QLineEdit>(dialog, QStringLiteral("areaCodeEdit"))->setText(areaCode);
            child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
    }
};

TEST_F(DialingWithoutModemTest, ThePhoneProgramTakesTheCallWhichIsTimedAndLoggedAsAModemCall)
{
    writeUsers({user("Mary")});
    writePhones({phone("Adams", "(555) 123-4567", "Mary")});
    openWindow();
    // Configure > How to Dial > Modem or Phone Program, and Configure > Dialing Rules...
    const auto captions = [this](const char* menu) {
        QStringList texts;
        for (const QAction* action : child<QMenu>(window.get(), QString::fromLatin1(menu))->actions())
            texts << action->text();
        return texts;
    };
    EXPECT_EQ(captions("configureMenu"),
              QStringList({QStringLiteral("Change Comm &Port Setting"), QStringLiteral("Tone/Pulse Phone Line"),
                           QStringLiteral("&How to Dial"), QStringLiteral("Dialing &Rules...")}));
    EXPECT_EQ(captions("dialingWayMenu"), QStringList({QStringLiteral("Modem"), QStringLiteral("Phone Program")}));
    EXPECT_TRUE(menuItem("modemAction").isChecked());
    EXPECT_FALSE(menuItem("phoneProgramAction").isChecked());

    // Picking Phone Program stores the choice in settings and moves the check mark off Modem, so
    // the two items behave as one exclusive choice.
    triggerMenu(window.get(), QStringLiteral("phoneProgramAction"));
    EXPECT_EQ(dialingWay(settings), DialingWay::PhoneProgram);
    EXPECT_TRUE(menuItem("phoneProgramAction").isChecked());
    EXPECT_FALSE(menuItem("modemAction").isChecked());

    chooseUser("Mary");
    click(window.get(), QStringLiteral("dialButton"));
    // The number (555) 123-4567 is handed over as a tel: link of its digits with +1 in front, and
    // the call is logged at the fake clock's time, as a modem call would be.
    ASSERT_EQ(phoneHandover.links.size(), 1u);
    EXPECT_EQ(phoneHandover.links[0].toString(), QStringLiteral("tel:+15551234567"));
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")),
              logRecord("Mary", "Adams", "(555) 123-4567", "12/15/96 9:04:33 AM"));
    EXPECT_EQ(modem.received(0), QByteArray()); // the modem is left alone
    // After 90 fake seconds the title shows the running timer as 0:01:30 and a cost of $0.15.
    clock.advanceSeconds(90);
    tick();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Timer:0:01:30, Cost:$0.15, Phone Dialer"));

    // No program for tel: links: told, nothing logged, the dialer as it was.
    phoneHandover.takes = false;
    const QByteArray logBefore = fileBytes(QStringLiteral("Log.dat"));
    const QString boxBefore = numberBox().text();
    prompter.expectMessage(NoPhoneProgramText, NoPhoneProgramTitle);
    triggerMenu(window.get(), QStringLiteral("dialAction"));
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")), logBefore);
    EXPECT_EQ(numberBox().text(), boxBefore);

    // The choice is kept for the next time the window loads.
    window.reset();
    openWindow();
    EXPECT_TRUE(menuItem("phoneProgramAction").isChecked());
}

// While the handover runs, the dial button is disabled, and a nested click or Dial menu trigger
// must not start a second handover or a second log record.
TEST_F(DialingWithoutModemTest, ClicksOnDialWhileTheDesktopAnswersPlaceNoSecondCall)
{
    writeUsers({user("Mary")});
    writePhones({phone("Adams", "(555) 123-4567", "Mary")});
    setDialingWay(settings, DialingWay::PhoneProgram);
    openWindow();
    chooseUser("Mary");
    QWidget* dial = child<QWidget>(window.get(), QStringLiteral("dialButton"));
    bool enabledMeanwhile = true;
    // whileHandingOver runs inside the handover, so these events arrive re-entrantly, as a desktop
    // that pumps events would deliver them.
    phoneHandover.whileHandingOver = [&] {
        enabledMeanwhile = dial->isEnabled();
        QTest::mouseClick(dial, Qt::LeftButton);
        triggerMenu(window.get(), QStringLiteral("dialAction"));
    };
    click(window.get(), QStringLiteral("dialButton"));
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(dial->isEnabled());
    EXPECT_EQ(phoneHandover.links.size(), 1u);
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")),
              logRecord("Mary", "Adams", "(555) 123-4567", "12/15/96 9:04:33 AM"));
}

// With rules "9," and area code 555, the local area code is dropped and the outside-line prefix
// added: (555) 123-4567 becomes ATDT9,123-4567;. The log and box keep the number as written.
TEST_F(DialingWithoutModemTest, TheModemReceivesTheNumberAsTheRulesSayAndTheLogKeepsItAsWritten)
{
    // The phone belongs to "All" and no users are written, so the log record's From field is
    // "All".
    writePhones({phone("Adams", "(555) 123-4567", "All")});
    openWindow();
    answerRulesDialog(QStringLiteral("9,"), QStringLiteral("555"));
    triggerMenu(window.get(), QStringLiteral("dialingRulesAction"));

    QTimer::singleShot(30, [this] { modem.answer("OK\r\n"); });
    prompter.expectMessage(QStringLiteral("Please pick up the phone and Click OK"));
    click(window.get(), QStringLiteral("dialButton"));
    const QByteArray sent = QByteArray("ATDT9,123-4567;\r") + "ATH0\r";
    EXPECT_EQ(modem.received(sent.size()), sent);
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")), logRecord("All", "Adams", "(555) 123-4567", "12/15/96 9:04:33 AM"));
    EXPECT_EQ(numberBox().text(), padded("(555) 123-4567", 25));
}

// Export writes only the chosen user's calls: the "All" record is left out. The CSV starts with a
// UTF-8 byte order mark, ends lines with CRLF, drops the field padding and adds an ISO 8601 date,
// so 12/16/96 2:03:11 PM becomes 1996-12-16T14:03:11.
TEST_F(DialingWithoutModemTest, ThePhoneLogExportsTheCallsListedForTheUser)
{
    writeUsers({user("Mary")});
    writeFile(QStringLiteral("Log.dat"),
              logRecord("Mary", "Adams", "(555) 123-4567", "12/15/96 9:04:33 AM")
                  + logRecord("All", "Office", "555 0100", "12/15/96 9:06:03 AM")
                  + logRecord("Mary", "Bob", "555-0199", "12/16/96 2:03:11 PM"));
    PhoneLogWindow log(platform);
    log.loadForShowing();
    log.activationStep();
    auto* box = child<QComboBox>(&log, QStringLiteral("userBox"));
    // User box entries are padded to 25 like the log's fields, so the lookup text must be padded
    // too.
    box->setCurrentIndex(box->findText(padded("Mary", 25)));

    fileChooser.answers = {path(QStringLiteral("mary.csv"))};
    triggerMenu(&log, QStringLiteral("exportCallsAction"));
    EXPECT_EQ(fileBytes(QStringLiteral("mary.csv")),
              QByteArray("\xEF\xBB\xBF"
                         "From,To,Number,Date,Date (ISO 8601)\r\n"
                         "Mary,Adams,(555) 123-4567,12/15/96 9:04:33 AM,1996-12-15T09:04:33\r\n"
                         "Mary,Bob,555-0199,12/16/96 2:03:11 PM,1996-12-16T14:03:11\r\n"));
}

} // namespace
} // namespace ves::test
