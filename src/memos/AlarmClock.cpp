#include "memos/AlarmClock.h"

#include "memos/MemoPrompts.h"
#include "platform/Clock.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace ves {

AlarmClock::AlarmClock(const Clock& clock, MemoPrompts& prompts, ShowAlarm showAlarm, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_prompts(prompts)
    , m_showAlarm(std::move(showAlarm))
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("alarmTimer"));
    m_timer->setInterval(AlarmTickMs);
    connect(m_timer, &QTimer::timeout, this, &AlarmClock::tick);

    // A tick held back while a box waited for the user runs once the window is free again.
    m_prompts.setAllClosed([this] {
        if (m_tickHeld && !m_runningScan)
            QTimer::singleShot(0, this, [this] {
                if (m_tickHeld)
                    tick();
            });
    });
}

void AlarmClock::start()
{
    if (!m_timer->isActive())
        m_timer->start();
}

void AlarmClock::stop()
{
    m_timer->stop();
    m_tickHeld = false;
    m_heldSince.reset();
}

void AlarmClock::tick()
{
    const QDateTime now = m_clock.now();
    if (m_runningScan) {
        // The running scan reads the clock again after every alarm it shows, but only for the
        // records after the one in hand: those before it are looked at again once it ends.
        if (!m_droppedTick)
            m_droppedTick = DroppedTick{now, m_runningScan->recordInHand() - 1};
        return;
    }
    if (m_prompts.waitingForUser()) {
        if (!m_tickHeld)
            m_heldSince = now;
        m_tickHeld = true;
        return;
    }
    m_tickHeld = false;
    AlarmScan scan(m_alarms, m_clock, std::exchange(m_heldSince, std::nullopt));
    bool finished = runScan(scan);
    while (finished && m_droppedTick) {
        const DroppedTick dropped = *std::exchange(m_droppedTick, std::nullopt);
        AlarmScan again(m_alarms, m_clock, dropped.at, dropped.passedRecords);
        finished = runScan(again);
    }
    // A scan that stopped leaves the dropped tick's moment to the next one.
    if (m_droppedTick)
        m_heldSince = std::exchange(m_droppedTick, std::nullopt)->at;
}

bool AlarmClock::runScan(AlarmScan& scan)
{
    const QScopedValueRollback running(m_runningScan, &scan);
    while (const std::optional<int> due = scan.nextDue()) {
        std::optional<StoreError> failure;
        switch (m_showAlarm(*due, failure)) {
        case Shown::Done:
            continue;
        case Shown::Stopped:
            return false;
        case Shown::Failed: {
            QString message = alarmtexts::invalidAlarm(scan.recordInHand());
            if (failure)
                message += QStringLiteral("\r\n") + failure->message();
            m_prompts.message(message, alarmtexts::InvalidAlarmTitle);
            return false;
        }
        }
    }
    return true;
}

} // namespace ves
