#pragma once

#include "shell/widgets/Entries.h"

#include <QString>

class QAbstractButton;
class QLabel;

namespace ves {

struct PhoneRecord;

// The call rate label and its per-minute and per-hour options, as the address window shows
// them: a click on the label runs the rate entry, a record fills them and is filled from them.
class RateFields {
public:
    RateFields(QLabel& rate, QAbstractButton& perMinute, QAbstractButton& perHour, RateEntry rateEntry);

    // What a new record starts with: "0.10" per minute.
    static const QString NewRate;
    static const QString NewRatePeriod;

    // The new record's rate and period.
    void reset();
    // The record's Rate trimmed; a RatePeriod of "0" chooses per minute, "1" per hour, any
    // other leaves the options as they are.
    void show(const PhoneRecord& record);
    // Puts the rate shown, trimmed, and the chosen period into the record.
    void fill(PhoneRecord& record) const;

private:
    void enterRate();

    QLabel& m_rate;
    QAbstractButton& m_perMinute;
    QAbstractButton& m_perHour;
    RateEntry m_rateEntry;
};

} // namespace ves
