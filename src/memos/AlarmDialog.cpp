/*
 * The set-alarm dialog fills its boxes from the pending alarm texts and the clock, keeps the date
 * box in step with the chosen date option, and on OK checks both boxes before it stores the time
 * in medium form and the date in short form (or none for every day) for the caller to read. No
 * Alarm empties both, and Exit or the close button leaves them as they came in. The constructor
 * must connect the option handlers before load(), because load() picks an option by setChecked and
 * relies on that option's handler to run.
 */
#include "memos/AlarmDialog.h"
#include "platform/TranslatedText.h"

#include "ui_AlarmDialog.h"

#include "platform/DateText.h"
#include "platform/Platform.h"
#include "shell/frame/HelpBoxes.h"
#include "shell/widgets/PictureButtons.h"

#include <QApplication>

namespace ves {

namespace {

// InvalidTimeTitle heads only the message from filling the date; an OK that fails uses
// NotSetYetTitle with either text.
const TranslatedText InvalidTime = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid time setting, try again!"));
const TranslatedText InvalidDate = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid date setting, try again!"));
const TranslatedText InvalidTimeTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid time!"));
const TranslatedText NotSetYetTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Alarm not set yet!"));

const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Set Alarm Help"));
const TranslatedText HelpText = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
                      "Use this form to set an alarm for a memo.\r\n"
                      "\r\n"
                      "OK: Accepts the displayed alarm time and date settings.\r\n"
                      "No Alarm: Remove or set no alarm for the current memo.\r\n"
                      "Exit: Leaves the Set Alarm form,  no changes will be made.\r\n"
                      "Now: Displays the current date & time for the computer.\r\n"
                      "Alarm Time: Shows the time for the alarm.\r\n"
                      "Alarm Date: Date options for the alarm.\r\n"
                      "Today/Next Occurrence: The alarm memo will appear the next time the 'Alarm Time' happens.\r\n"
                      "Everyday: The alarm memo will display every day at the 'Alarm Time'.\r\n"
                      "Other: Enter the desired date in the box on the bottom, the present "
                      "date will be displayed as the default.  Use the same format."));

} // namespace

AlarmDialog::AlarmDialog(Platform& platform, const QString& altime, const QString& aldate, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AlarmDialog>())
    , m_platform(platform)
    , m_altime(altime)
    , m_aldate(aldate)
{
    // The widgets must exist before the pictures and connections, and load() comes last so that
    // the toggled handlers are in place when it checks an option.
    m_ui->setupUi(this);
    setUpPictures();
    connectCommands();
    load();
}

// The dialog's controls lose the focus while they are taken down: by then it must no longer
// hear of it.
AlarmDialog::~AlarmDialog()
{
    disconnect(m_focusWatch);
}

void AlarmDialog::setUpPictures()
{
    setUpPictureButton(*m_ui->okButton, QT_TRANSLATE_NOOP("Vesmarin", "OK"));
    setUpPictureButton(*m_ui->noAlarmButton, QT_TRANSLATE_NOOP("Vesmarin", "No Alarm"));
    setUpPictureButton(*m_ui->helpButton, QT_TRANSLATE_NOOP("Vesmarin", "Help"));
    setUpPictureButton(*m_ui->exitButton, QT_TRANSLATE_NOOP("Vesmarin", "Exit"));
}

void AlarmDialog::connectCommands()
{
    connect(m_ui->okButton, &QAbstractButton::clicked, this, &AlarmDialog::acceptAlarm);
    connect(m_ui->noAlarmButton, &QAbstractButton::clicked, this, &AlarmDialog::removeAlarm);
    connect(m_ui->helpButton, &QAbstractButton::clicked, this, &AlarmDialog::showHelp);
    connect(m_ui->exitButton, &QAbstractButton::clicked, this, &QDialog::reject);

    // An option runs its step when it becomes the chosen one, by a click or from the load.
    connect(m_ui->nextOccurrenceOption, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen)
            fillAlarmDate();
    });
    connect(m_ui->everyDayOption, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen)
            m_ui->alarmDateEdit->clear();
    });
    connect(m_ui->otherDateOption, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen)
            m_ui->alarmDateEdit->setText(today());
    });
    // Focus changes are reported by the application, not the dialog, so the handle is kept for the
    // destructor's disconnect.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &AlarmDialog::alarmTimeLeft);
}

void AlarmDialog::load()
{
    const QDateTime now = m_platform.clock.now();
    m_ui->nowLabel->setText(QCoreApplication::translate("Vesmarin", " Now: ") + datetext::general(now));
    // An empty time shows the present time. A stored time is shown in medium form, or as stored
    // when toMediumTime() cannot read it.
    m_ui->alarmTimeEdit->setText(m_altime.isEmpty() ? datetext::mediumTime(now.time())
                                                    : datetext::toMediumTime(m_altime).value_or(m_altime));
    // Checking "Other" sets the date box to today first, and the next step overwrites that with
    // the stored date. A stored date equal to today checks no option here and only fills the box.
    if (!m_aldate.isEmpty()) {
        if (m_aldate != today())
            m_ui->otherDateOption->setChecked(true);
        m_ui->alarmDateEdit->setText(m_aldate);
    } else if (!m_altime.isEmpty()) {
        // The handler for "Every day" clears the date box.
        m_ui->everyDayOption->setChecked(true);
    } else {
        m_ui->alarmDateEdit->setText(today());
    }
}

void AlarmDialog::fillAlarmDate()
{
    const std::optional<QTime> alarmTime = datetext::readTime(m_ui->alarmTimeEdit->text());
    if (!alarmTime) {
        // The date box is left as it was.
        m_platform.prompter.message(InvalidTime, InvalidTimeTitle);
        return;
    }
    const QDateTime now = m_platform.clock.now();
    // Example: at 10:30 PM on 12/15/96, an alarm time of 09:04 PM lies in an earlier minute, so
    // the box shows 12/16/96.
    const bool passedToday = datetext::minuteBoundaries(now.time(), *alarmTime) < 0;
    m_ui->alarmDateEdit->setText(datetext::shortDate(datetext::addDays(now.date(), passedToday ? 1 : 0)));
}

void AlarmDialog::alarmTimeLeft(QWidget* old, QWidget* now)
{
    // Only a move from the time box to another widget of this dialog counts, and only while "Next
    // occurrence" is chosen. Focus going to another window or to nothing refreshes nothing.
    if (old == m_ui->alarmTimeEdit && now && isAncestorOf(now) && m_ui->nextOccurrenceOption->isChecked())
        fillAlarmDate();
}

void AlarmDialog::acceptAlarm()
{
    // For every day the date box is not read, so a blank or bad date passes.
    const bool everyDay = m_ui->everyDayOption->isChecked();
    const std::optional<QDate> alarmDate = datetext::readDate(m_ui->alarmDateEdit->text());
    if (!everyDay && !alarmDate) {
        m_platform.prompter.message(InvalidDate, NotSetYetTitle);
        return;
    }
    // The date is checked before the time, so when both are bad only the date message appears.
    const std::optional<QString> alarmTime = datetext::toMediumTime(m_ui->alarmTimeEdit->text());
    if (!alarmTime) {
        m_platform.prompter.message(InvalidTime, NotSetYetTitle);
        return;
    }
    // The scan compares dates in the short form only: a date typed another way is kept in it.
    m_aldate = everyDay ? QString() : datetext::shortDate(*alarmDate);
    // The fields and the outcome change only here, after both checks pass.
    m_altime = *alarmTime;
    m_outcome = Outcome::Set;
    accept();
}

void AlarmDialog::removeAlarm()
{
    // The caller's alarmLine() turns these two empties into "Alarm Not Set".
    m_altime.clear();
    m_aldate.clear();
    // No Alarm also closes through accept(), so only outcome() tells it apart from Set.
    m_outcome = Outcome::NoAlarm;
    accept();
}

void AlarmDialog::showHelp()
{
    showHelpBox(m_platform.prompter, HelpTitle, HelpText);
}

QString AlarmDialog::today() const
{
    // The clock is read again at each call, so a dialog left open past midnight gives the new day.
    return datetext::shortDate(m_platform.clock.now().date());
}

} // namespace ves
