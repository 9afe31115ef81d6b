#pragma once

// The set-alarm dialog ("AlarmDialog", caption "Set Alarm"): sets or removes the alarm of the memo on
// show or of the memo being entered. Loaded fresh at every opening, shown blocking.
//
// Usage in the memo window:
//
//     AlarmDialog dialog(platform, m_altime, m_aldate, this);
//     dialog.exec();
//     m_altime = dialog.altime();   // as set by OK, empty after No Alarm,
//     m_aldate = dialog.aldate();   // unchanged after Exit or the close button
//     // or look at dialog.outcome(): Set, NoAlarm or Cancelled

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AlarmDialog;
}

namespace ves {

struct Platform;

class AlarmDialog : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Cancelled, Set, NoAlarm };

    // altime, aldate: the pending alarm's time and date texts (both empty for none, the date
    // empty for every day). The dialog loads from them and from the present moment.
    AlarmDialog(Platform& platform, const QString& altime, const QString& aldate, QWidget* parent = nullptr);
    ~AlarmDialog() override;

    Outcome outcome() const { return m_outcome; }
    // The alarm after the dialog closed: the time in the medium time form ("09:04 PM") and the
    // date in the short date form ("12/15/96"), however it was typed; empty for every day.
    QString altime() const { return m_altime; }
    QString aldate() const { return m_aldate; }

private:
    void load();
    void connectCommands();
    void setUpPictures();

    // The date box for "Today/Next occurrence": today, or tomorrow when the alarm time lies in
    // an earlier minute than the present one.
    void fillAlarmDate();
    void alarmTimeLeft(QWidget* old, QWidget* now);

    void acceptAlarm();
    void removeAlarm();
    void showHelp();

    QString today() const;

    std::unique_ptr<Ui::AlarmDialog> m_ui;
    Platform& m_platform;
    QString m_altime;
    QString m_aldate;
    Outcome m_outcome = Outcome::Cancelled;
    QMetaObject::Connection m_focusWatch;
};

} // namespace ves
