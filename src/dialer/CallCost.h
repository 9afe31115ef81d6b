#pragma once

#include "platform/TranslatedText.h"
#include <QDateTime>
#include <QString>

#include <optional>

namespace ves {

class Prompter;

// The call's rate period: the "Minute" or the "Hour" option of the dialer.
enum class RatePeriod { Minute, Hour };

namespace callcost {

// What the dialer shows while no call is timed, and after a reset.
inline const TranslatedText IdleCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Phone Dialer"));
inline const QString IdleDuration = QStringLiteral("  0:00:00");
inline const QString IdleExpense = QStringLiteral("  0.00");

// Whole seconds of a call: the second boundaries passed from its start to now (never below 0,
// should the clock be set back during a call).
qint64 elapsedSeconds(const QDateTime& start, const QDateTime& now);

// "h:mm:ss": 90 -> "0:01:30", 36000 -> "10:00:00".
QString durationText(qint64 seconds);

// The cost of a call at the rate (the rate text, blanks around it allowed, read as currency):
// seconds times rate exactly, then divided by 60 or 3600, kept in single precision; pro rata
// to the second. A rate text that does not read as currency costs nothing.
float cost(qint64 seconds, const QString& rateText, RatePeriod period);

// The cost as "#,###,##0.00".
QString costText(float cost);

// The three displays of a timed call.
struct CallDisplay {
    QString duration; // the duration label: two blanks and the duration
    QString expense;  // the expense label: " $ " and the cost
    QString caption;  // the window caption: "Timer:0:01:30, Cost:$0.15, Phone Dialer"
};
CallDisplay callDisplay(qint64 seconds, const QString& rateText, RatePeriod period);

} // namespace callcost

// The call timer: when it started and whether it runs. The window's one-second tick asks it for the
// displays; while it is stopped they keep what they show.
class CallTimer {
public:
    void start(const QDateTime& now);
    void stop() { m_running = false; }
    bool running() const { return m_running; }

    // The displays for this moment, or nothing while the timer is stopped.
    std::optional<callcost::CallDisplay> tick(const QDateTime& now, const QString& rateText, RatePeriod period) const;

    // The Start command's message.
    static void announceStart(Prompter& prompter);
    // The Stop command's question: true when the user wants the displays reset.
    static bool askReset(Prompter& prompter);

private:
    QDateTime m_start;
    bool m_running = false;
};

} // namespace ves
