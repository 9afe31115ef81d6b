/*
 * Keeps the address window's rate label and its per-minute and per-hour options in step with a
 * record's Rate and RatePeriod, both stored as text. The constructor makes a click on the label
 * run the rate entry; reset, show and fill then move values between the widgets and a record. The
 * period is stored as "0" or "1", and the defaults reuse the public new-record constants.
 */
#include "addresses/RateFields.h"

#include "shell/widgets/LabelClicks.h"
#include "store/Blanks.h"
#include "store/Records.h"

#include <QAbstractButton>
#include <QLabel>

#include <utility>

namespace ves {

namespace {

const QString& DefaultRate = RateFields::NewRate;
const QString& PerMinute = RateFields::NewRatePeriod;
const QString PerHour = QStringLiteral("1");

} // namespace

const QString RateFields::NewRate = QStringLiteral("0.10");
const QString RateFields::NewRatePeriod = QStringLiteral("0");

RateFields::RateFields(QLabel& rate, QAbstractButton& perMinute, QAbstractButton& perHour, RateEntry rateEntry)
    : m_rate(rate)
    , m_perMinute(perMinute)
    , m_perHour(perHour)
    , m_rateEntry(std::move(rateEntry))
{
    new LabelClicks(m_rate, [this] { enterRate(); });
}

void RateFields::reset()
{
    m_rate.setText(DefaultRate);
    m_perMinute.setChecked(true);
}

void RateFields::show(const PhoneRecord& record)
{
    const QString period = trimBlanks(record.RatePeriod);
    if (period == PerMinute)
        m_perMinute.setChecked(true);
    else if (period == PerHour)
        m_perHour.setChecked(true);
    m_rate.setText(trimBlanks(record.Rate));
}

void RateFields::fill(PhoneRecord& record) const
{
    record.Rate = trimBlanks(m_rate.text());
    // Any state other than per hour checked is stored as per minute.
    record.RatePeriod = m_perHour.isChecked() ? PerHour : PerMinute;
}

void RateFields::enterRate()
{
    // The entry is told whether per hour is chosen; when it gives no value, the label keeps its
    // text.
    if (const std::optional<QString> rate = m_rateEntry.run(m_perHour.isChecked()))
        m_rate.setText(*rate);
}

} // namespace ves
