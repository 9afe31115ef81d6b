/*
 * Tests the alarm dialog, opened over a fake clock at 12/15/96 9:04:33 AM with a pending alarm
 * time and date. They check how it loads its fields, how the date options fill the date box, how
 * OK checks the input, and what outcome, time and date it hands back after each button. The
 * fixture holds one dialog in m_dialog, and its helpers find children by object name. Each message
 * a click should raise is queued on the prompter before that click.
 */
#include "memos/AlarmDialog.h"

#include "WindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace ves {
namespace {

// The fake clock stands at 12/15/96 9:04:33 AM unless a test moves it.
class AlarmDialogTest : public test::WindowTest {
protected:
    // Each call destroys the dialog from the previous call, so the reference it returns is valid
    // only until the next open or the end of the test.
    AlarmDialog& open(const QString& altime, const QString& aldate)
    {
        m_dialog = std::make_unique<AlarmDialog>(platform, altime, aldate);
        m_dialog->show();
        return *m_dialog;
    }

    QRadioButton* option(const char* name) { return child<QRadioButton>(m_dialog.get(), QString::fromLatin1(name)); }
    QString text(const char* name) { return textOf(m_dialog.get(), QString::fromLatin1(name)); }
    void setText(const char* name, const QString& value)
    {
        child<QLineEdit>(m_dialog.get(), QString::fromLatin1(name))->setText(value);
    }
    void clickOn(const char* name) { click(m_dialog.get(), QString::fromLatin1(name)); }

    // Checks a closed dialog: hidden, with its outcome and the time and date it hands back to the
    // caller.
    void expectClosedWith(AlarmDialog::Outcome outcome, const QString& altime, const QString& aldate)
    {
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(m_dialog->outcome(), outcome);
        EXPECT_EQ(m_dialog->altime(), altime);
        EXPECT_EQ(m_dialog->aldate(), aldate);
    }

    std::unique_ptr<AlarmDialog> m_dialog;
};

TEST_F(AlarmDialogTest, FormAndLoadFromThePendingAlarm)
{
    struct Case {
        QString altime;
        QString aldate;
        QString text1;
        const char* chosen;
        QString text2;
    };
    // An empty pending alarm loads the current minute (09:04 AM) under next occurrence with
    // today's date. A time alone loads Everyday with an empty box, and today's date loads next
    // occurrence. Any other date loads Other with the date exactly as given, while the time is
    // always shown in the form 07:30 PM, even when given as "7:30 pm".
    const Case cases[] = {
        {{}, {}, QStringLiteral("09:04 AM"), "nextOccurrenceOption", QStringLiteral("12/15/96")},
        {QStringLiteral("07:30 PM"), {}, QStringLiteral("07:30 PM"), "everyDayOption", QString()},
        {QStringLiteral("07:30 PM"), QStringLiteral("12/15/96"), QStringLiteral("07:30 PM"), "nextOccurrenceOption",
         QStringLiteral("12/15/96")},
        {QStringLiteral("07:30 PM"), QStringLiteral("1/2/97"), QStringLiteral("07:30 PM"), "otherDateOption",
         QStringLiteral("1/2/97")},
        {QStringLiteral("7:30 pm"), QStringLiteral("Jan 2, 1997"), QStringLiteral("07:30 PM"), "otherDateOption",
         QStringLiteral("Jan 2, 1997")},
    };
    for (const Case& c : cases) {
        AlarmDialog& dialog = open(c.altime, c.aldate);
        // Labels each failure with the pending pair, for example "07:30 PM|1/2/97".
        const std::string which = (c.altime + u'|' + c.aldate).toStdString();
        EXPECT_EQ(dialog.objectName(), QStringLiteral("AlarmDialog"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Alarm"));
        EXPECT_EQ(text("nowLabel"), QStringLiteral(" Now: 12/15/96 9:04:33 AM")) << which;
        EXPECT_EQ(text("alarmTimeEdit"), c.text1) << which;
        EXPECT_TRUE(option(c.chosen)->isChecked()) << which;
        EXPECT_EQ(text("alarmDateEdit"), c.text2) << which;
    }
    // The fixed captions are read once, from the last dialog the loop opened.
    EXPECT_EQ(text("pictureRowCaption"), QStringLiteral("       OK   No Alarm   Help       Exit"));
    EXPECT_EQ(text("alarmTimeCaption"), QStringLiteral("Alarm Time"));
    EXPECT_EQ(text("nextOccurrenceOption"), QStringLiteral("Today/Next occurrence"));
    EXPECT_EQ(text("everyDayOption"), QStringLiteral("Everyday"));
    EXPECT_EQ(text("otherDateOption"), QStringLiteral("Other (Specify Below)"));
    EXPECT_EQ(child<QWidget>(m_dialog.get(), QStringLiteral("alarmDateFrame"))->property("title").toString(),
              QStringLiteral("Alarm Date"));
}

TEST_F(AlarmDialogTest, ScreenReadersReadThePresentMomentAndTabbingFollowsTheScreen)
{
    open({}, {});
    auto* now = child<QLabel>(m_dialog.get(), QStringLiteral("nowLabel"));
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(now);
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->text(QAccessible::Name), now->text());
    EXPECT_FALSE(readout->text(QAccessible::Description).isEmpty());

    QStringList order;
    QWidget* first = child<QWidget>(m_dialog.get(), QStringLiteral("okButton"));
    QWidget* at = first;
    // Walks the focus chain from OK and keeps the named widgets that take tab focus, skipping
    // names that start with q. It stops when the chain comes back to OK, or after 30 names so that
    // a chain which never returns cannot loop forever.
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && !at->objectName().isEmpty() && !at->objectName().startsWith(u'q'))
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first && order.size() < 30);
    EXPECT_EQ(order,
              (QStringList{"okButton", "noAlarmButton", "helpButton", "exitButton", "alarmTimeEdit",
                           "nextOccurrenceOption", "everyDayOption", "otherDateOption", "alarmDateEdit"}));
    // The whole form must fit in a 1000 by 700 area.
    EXPECT_LE(m_dialog->minimumSizeHint().width(), 1000);
    EXPECT_LE(m_dialog->minimumSizeHint().height(), 700);
}

TEST_F(AlarmDialogTest, OptionsFillTheDateBox)
{
    // The pending date 1/2/97 loads Other. Everyday empties the box, and choosing Other again
    // fills it with today's short date, 12/15/96, not the earlier 1/2/97.
    open(QStringLiteral("07:30 PM"), QStringLiteral("1/2/97"));
    clickOn("everyDayOption");
    EXPECT_EQ(text("alarmDateEdit"), QString());
    clickOn("otherDateOption");
    EXPECT_EQ(text("alarmDateEdit"), QStringLiteral("12/15/96"));
}

TEST_F(AlarmDialogTest, TodayOrNextOccurrenceByTheMinute)
{
    struct Case {
        QString time;
        QString date;
    };
    // The clock reads 9:04:33, and only the minute counts. Times before 9:04, such as 9:03 AM and
    // midnight, go to tomorrow, 12/16/96. 09:04 itself, 9:05 and 11:59 PM stay today.
    const Case cases[] = {
        {QStringLiteral("9:03 am"), QStringLiteral("12/16/96")},
        {QStringLiteral("12:00 AM"), QStringLiteral("12/16/96")},
        {QStringLiteral("09:04 AM"), QStringLiteral("12/15/96")},
        {QStringLiteral("9:05"), QStringLiteral("12/15/96")},
        {QStringLiteral("11:59 PM"), QStringLiteral("12/15/96")},
    };
    for (const Case& c : cases) {
        // Each case opens on Other with 1/2/97, so clicking next occurrence really switches the
        // option and must rewrite the box.
        open({}, QStringLiteral("1/2/97"));
        setText("alarmTimeEdit", c.time);
        clickOn("nextOccurrenceOption");
        EXPECT_EQ(text("alarmDateEdit"), c.date) << c.time.toStdString();
    }
}

TEST_F(AlarmDialogTest, TodayOrNextOccurrenceWithAnInvalidTimeKeepsTheDate)
{
    // 25:00 fails to parse: the message appears and the date box keeps 1/2/97.
    open({}, QStringLiteral("1/2/97"));
    setText("alarmTimeEdit", QStringLiteral("25:00"));
    prompter.expectMessage(QStringLiteral("Invalid time setting, try again!"), QStringLiteral("Invalid time!"));
    clickOn("nextOccurrenceOption");
    EXPECT_EQ(text("alarmDateEdit"), QStringLiteral("1/2/97"));
}

TEST_F(AlarmDialogTest, LeavingTheTimeBoxFillsTheDateOnlyForTodayOrNext)
{
    AlarmDialog& dialog = open({}, {});
    // The dialog is made active first so that the setFocus calls below move focus and the time box
    // sees itself left.
    QApplication::setActiveWindow(&dialog);
    auto* timeBox = child<QLineEdit>(&dialog, QStringLiteral("alarmTimeEdit"));
    auto* dateBox = child<QLineEdit>(&dialog, QStringLiteral("alarmDateEdit"));

    timeBox->setFocus();
    timeBox->setText(QStringLiteral("8:00 AM"));
    // Leaving the box with 8:00 AM, earlier than 9:04, under next occurrence gives tomorrow's
    // date, 12/16/96.
    dateBox->setFocus();
    EXPECT_EQ(dateBox->text(), QStringLiteral("12/16/96"));

    // Under Other, leaving the time box must not touch the typed date.
    option("otherDateOption")->setChecked(true);
    dateBox->setText(QStringLiteral("1/2/97"));
    timeBox->setFocus();
    timeBox->setText(QStringLiteral("10:00 AM"));
    dateBox->setFocus();
    EXPECT_EQ(dateBox->text(), QStringLiteral("1/2/97"));
}

TEST_F(AlarmDialogTest, OkStoresTheMediumTimeAndTheShortDate)
{
    struct Case {
        const char* chosen;
        QString time;
        QString date;
        QString altime;
        QString aldate;
    };
    // "9:4 pm" is stored as 09:04 PM, and Everyday stores an empty date even with junk in the box.
    // 21:04 is read as 09:04 PM. Long date spellings are stored in the short M/d/yy form, for
    // example 12/20/96.
    const Case cases[] = {
        {"everyDayOption", QStringLiteral("9:4 pm"), QStringLiteral("not a date"), QStringLiteral("09:04 PM"),
         QString()},
        // Another spelling of a date is kept in the form the alarm scan compares.
        {"otherDateOption", QStringLiteral("21:04"), QStringLiteral("December 20, 1996"), QStringLiteral("09:04 PM"),
         QStringLiteral("12/20/96")},
        {"otherDateOption", QStringLiteral("9:30 am"), QStringLiteral("12/15/1996"), QStringLiteral("09:30 AM"),
         QStringLiteral("12/15/96")},
        // Typed and accepted without leaving the time box: the date stays as the box held it.
        {"nextOccurrenceOption", QStringLiteral("9:03 AM"), QStringLiteral("12/15/96"), QStringLiteral("09:03 AM"),
         QStringLiteral("12/15/96")},
    };
    for (const Case& c : cases) {
        open({}, {});
        // The texts are set without moving focus, so OK sees the date box exactly as set here.
        option(c.chosen)->setChecked(true);
        setText("alarmDateEdit", c.date);
        setText("alarmTimeEdit", c.time);
        clickOn("okButton");
        expectClosedWith(AlarmDialog::Outcome::Set, c.altime, c.aldate);
    }
}

TEST_F(AlarmDialogTest, OkRefusesAnInvalidDateThenAnInvalidTime)
{
    const QString invalidDate = QStringLiteral("Invalid date setting, try again!");
    const QString invalidTime = QStringLiteral("Invalid time setting, try again!");
    const QString title = QStringLiteral("Alarm not set yet!");
    struct Case {
        const char* chosen;
        QString time;
        QString date;
        QString message;
    };
    // The date is checked before the time: the first case has both wrong and expects the date
    // message. Next occurrence still refuses 2/30/97, and Other refuses an empty date. Everyday
    // skips the date, so an empty time there yields the time message.
    const Case cases[] = {
        {"nextOccurrenceOption", QStringLiteral("nine"), QStringLiteral("2/30/97"), invalidDate},
        {"otherDateOption", QStringLiteral("09:04 AM"), QString(), invalidDate},
        {"otherDateOption", QStringLiteral("13:00 PM"), QStringLiteral("12/15/96"), invalidTime},
        {"everyDayOption", QString(), QString(), invalidTime},
    };
    for (const Case& c : cases) {
        open(QStringLiteral("07:30 PM"), QStringLiteral("1/2/97"));
        option(c.chosen)->setChecked(true);
        setText("alarmTimeEdit", c.time);
        setText("alarmDateEdit", c.date);
        prompter.expectMessage(c.message, title);
        clickOn("okButton");
        // A refused OK keeps the dialog open. The outcome stays Cancelled and the pending 07:30 PM
        // and 1/2/97 are handed back unchanged.
        EXPECT_TRUE(m_dialog->isVisible()) << c.chosen;
        EXPECT_EQ(m_dialog->outcome(), AlarmDialog::Outcome::Cancelled);
        EXPECT_EQ(m_dialog->altime(), QStringLiteral("07:30 PM"));
        EXPECT_EQ(m_dialog->aldate(), QStringLiteral("1/2/97"));
    }
}

TEST_F(AlarmDialogTest, NoAlarmClearsBoth)
{
    open(QStringLiteral("07:30 PM"), QStringLiteral("1/2/97"));
    // No Alarm closes the dialog and empties both the time and the date.
    clickOn("noAlarmButton");
    expectClosedWith(AlarmDialog::Outcome::NoAlarm, QString(), QString());
}

TEST_F(AlarmDialogTest, ExitAndTheCloseButtonChangeNothing)
{
    // Exit throws away the edited time and the changed option.
    open(QStringLiteral("07:30 PM"), QStringLiteral("1/2/97"));
    setText("alarmTimeEdit", QStringLiteral("8:00 AM"));
    clickOn("everyDayOption");
    clickOn("exitButton");
    expectClosedWith(AlarmDialog::Outcome::Cancelled, QStringLiteral("07:30 PM"), QStringLiteral("1/2/97"));

    open(QStringLiteral("07:30 PM"), {});
    // The window's own close works like Exit, and a pending time without a date comes back with
    // the date still empty.
    m_dialog->close();
    expectClosedWith(AlarmDialog::Outcome::Cancelled, QStringLiteral("07:30 PM"), QString());
}

TEST_F(AlarmDialogTest, HelpPicture)
{
    open({}, {});
    prompter.expectMessage(
        QStringLiteral("Use this form to set an alarm for a memo.\r\n"
                       "\r\n"
                       "OK: Accepts the displayed alarm time and date settings.\r\n"
                       "No Alarm: Remove or set no alarm for the current memo.\r\n"
                       "Exit: Leaves the Set Alarm form,  no changes will be made.\r\n"
                       "Now: Displays the current date & time for the computer.\r\n"
                       "Alarm Time: Shows the time for the alarm.\r\n"
                       "Alarm Date: Date options for the alarm.\r\n"
                       "Today/Next Occurrence: The alarm memo will appear the next time the 'Alarm Time' happens.\r\n"
                       "Everyday: The alarm memo will display every day at the 'Alarm Time'.\r\n"
                       "Other: Enter the desired date in the box on the bottom, the present date will be "
                       "displayed as the default.  Use the same format."),
        QStringLiteral("Set Alarm Help"), Buttons::Ok, Icon::Information);
    // Help only shows its text; the dialog stays open.
    clickOn("helpButton");
    EXPECT_TRUE(m_dialog->isVisible());
}

} // namespace
} // namespace ves
