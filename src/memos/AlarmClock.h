#pragma once

#include "memos/AlarmSchedule.h"
#include "store/StoreResult.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class QTimer;

namespace ves {

class Clock;
class MemoPrompts;

// The memo window's alarm clock: the alarm table of Memos.dat, the timer ("alarmTimer", every
// AlarmTickMs) and, at each tick, the scan that finds the alarms due. It tells the window which
// memo to show; the window shows it and answers how that went.
//
// While one of the window's boxes or its alarm dialog waits for the user a tick is held back,
// and the scan runs once they are closed; a tick during a scan starts none (the running scan
// looks at the clock again after every alarm it shows). Either way a later scan looks back to
// the moment of the first tick that waited, so no minute goes unscanned.
class AlarmClock : public QObject {
    Q_OBJECT
public:
    enum class Shown {
        Done,    // shown, or announced and not shown: the scan goes on
        Failed,  // could not be read: the clock names the memo and the scan stops
        Stopped, // the window stopped it and told the user why: the scan stops
    };
    // Shows the alarm memo of record n; a Failed read leaves its error in `failure` when there is one.
    using ShowAlarm = std::function<Shown(int recordNumber, std::optional<StoreError>& failure)>;

    AlarmClock(const Clock& clock, MemoPrompts& prompts, ShowAlarm showAlarm, QObject* parent = nullptr);

    // Entry n: the alarm key of record n of Memos.dat. The window keeps it as the file changes.
    AlarmTable& alarms() { return m_alarms; }
    const AlarmTable& alarms() const { return m_alarms; }

    // Starts the timer unless it runs.
    void start();
    // Stops the timer and forgets a held tick.
    void stop();
    // A tick of the timer: the alarm scan, or a tick held or dropped as above.
    void tick();

private:
    // Shows the alarms the scan finds due; false when it had to stop.
    bool runScan(AlarmScan& scan);

    const Clock& m_clock;
    MemoPrompts& m_prompts;
    ShowAlarm m_showAlarm;
    QTimer* m_timer = nullptr;
    AlarmTable m_alarms;

    // A tick while a box waits is held: the scan runs once the boxes close, from the moment the
    // held tick came. A tick during a scan is dropped: once the scan ends, the records it had
    // passed are scanned again from the moment the dropped tick came.
    struct DroppedTick {
        QDateTime at;
        int passedRecords;
    };
    AlarmScan* m_runningScan = nullptr;
    bool m_tickHeld = false;
    std::optional<QDateTime> m_heldSince;
    std::optional<DroppedTick> m_droppedTick;
};

} // namespace ves
