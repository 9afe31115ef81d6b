/*
 * Works out how long a call has lasted and what it costs from a rate text, and formats both for
 * display. CallTimer keeps the start time and a running flag that start() sets; tick() gives
 * display texts only after that. announceStart and askReset show their messages through a
 * Prompter.
 */
#include "dialer/CallCost.h"
#include "platform/TranslatedText.h"

#include "platform/DateText.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "store/Blanks.h"

#include <algorithm>

namespace ves {

namespace callcost {

namespace {

constexpr double SecondsPerMinute = 60.0;
constexpr double SecondsPerHour = 3600.0;

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

qint64 elapsedSeconds(const QDateTime& start, const QDateTime& now)
{
    // A `now` before `start` gives 0 instead of a negative duration.
    return std::max<qint64>(0, datetext::secondBoundaries(start, now));
}

QString durationText(qint64 seconds)
{
    // 3725 seconds gives hours 1, minutes 62 - 60 = 2, rest 5, so "1:02:05"; hours are not padded
    // and have no cap.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - 60 * hours;
    const qint64 rest = seconds - 3600 * hours - 60 * minutes;
    return QString::number(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(rest);
}

float cost(qint64 seconds, const QString& rateText, RatePeriod period)
{
    // A rate text that cannot be read makes the cost 0.
    const std::optional<numbers::Currency> rate = numbers::readCurrency(trimBlanks(rateText));
    if (!rate)
        return 0.0f;
    // Exact in ten-thousandths; 128 bits hold any rate times any duration.
    const __int128 product = static_cast<__int128>(seconds) * *rate;
    // The product is scaled back to currency units before dividing by the period: 90 seconds at
    // 2.00 per minute gives an amount of 180.0, then 180 / 60 = 3.0.
    const double amount = static_cast<double>(product) / static_cast<double>(numbers::CurrencyScale);
    const double divisor = period == RatePeriod::Minute ? SecondsPerMinute : SecondsPerHour;
    return static_cast<float>(amount / divisor);
}

QString costText(float cost)
{
    return numbers::moneyTextOfSingle(cost);
}

CallDisplay callDisplay(qint64 seconds, const QString& rateText, RatePeriod period)
{
    const QString duration = durationText(seconds);
    const QString costShown = costText(cost(seconds, rateText, period));
    // A short duration text, a short cost text, and one line that joins both.
    return {
        QStringLiteral("  ") + duration,
        QStringLiteral(" $ ") + costShown,
        QCoreApplication::translate("Vesmarin", "Timer:") + duration
            + QCoreApplication::translate("Vesmarin", ", Cost:$") + costShown
            + QCoreApplication::translate("Vesmarin", ", Phone Dialer"),
    };
}

} // namespace callcost

void CallTimer::start(const QDateTime& now)
{
    m_start = now;
    m_running = true;
}

std::optional<callcost::CallDisplay> CallTimer::tick(const QDateTime& now, const QString& rateText,
                                                     RatePeriod period) const
{
    // Before start() there is nothing to show.
    if (!m_running)
        return std::nullopt;
    return callcost::callDisplay(callcost::elapsedSeconds(m_start, now), rateText, period);
}

void CallTimer::announceStart(Prompter& prompter)
{
    prompter.message(QCoreApplication::translate("Vesmarin", "Timer Started"),
                     QCoreApplication::translate("Vesmarin", "Timer started"));
}

bool CallTimer::askReset(Prompter& prompter)
{
    const Answer answer = prompter.message(
        QCoreApplication::translate("Vesmarin", "Would like like to reset the Call Duration & Expense back to 0?"),
        QCoreApplication::translate("Vesmarin", "Reset values"), Buttons::YesNo);
    // Only Yes resets; any other answer counts as no.
    return answer == Answer::Yes;
}

} // namespace ves
