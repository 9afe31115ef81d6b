#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <vector>

namespace ves {

// The four record types. Every field holds its text as stored: padded with blanks to the
// field's width after a read; callers trim where they show or compare. On write each field
// is cut or padded to its width.

struct UserRecord {       // Book.dat, 135 bytes
    QString Name;         // 25
    QString Telephone;    // 25
    QString Address;      // 25
    QString CityStateZip; // 30
    QString CountryOther; // 20
    QString Password;     // 10, all blanks = no password; never shown, printed or searched
};

struct PhoneRecord {      // Phone.dat, 160 bytes
    QString Name;         // 25
    QString Telephone;    // 25
    QString Rate;         // 9, as typed, e.g. "0.10"
    QString RatePeriod;   // 1, "0" per minute, "1" per hour
    QString Address;      // 25
    QString CityStateZip; // 30
    QString CountryOther; // 20
    QString Owner;        // 25, a user's name or "All"
};

struct MemoRecord {    // Memos.dat, 1080 bytes
    QString MemoTo;    // 25, a user's name or "All"
    QString FromAbout; // 25
    QString MemoDate;  // 30, general date form, the moment the memo was begun
    QString MemoText;  // 940, CR LF line breaks
    QString AlarmTime; // 30, "hh:mm AP" or blank
    QString AlarmDate; // 30, short date or blank (every day)
};

struct LogRecord {       // Log.dat, 105 bytes
    QString CallFrom;    // 25
    QString CallTo;      // 25
    QString PhoneNumber; // 25
    QString CallDate;    // 30, general date form
};

template <class R>
struct FieldOf {
    const char* name;
    QString R::*member;
    int width;
};

template <class R>
struct RecordTraits;

template <>
struct RecordTraits<UserRecord> {
    static constexpr int Length = 135;
    static constexpr const char* DataFile = "Book.dat";
    static constexpr const char* TempFile = "book.tem";
    static constexpr const char* BackupFile = "Book.bak";
    static constexpr std::array<FieldOf<UserRecord>, 6> Fields{{
        {"Name", &UserRecord::Name, 25},
        {"Telephone", &UserRecord::Telephone, 25},
        {"Address", &UserRecord::Address, 25},
        {"CityStateZip", &UserRecord::CityStateZip, 30},
        {"CountryOther", &UserRecord::CountryOther, 20},
        {"Password", &UserRecord::Password, 10},
    }};
};

template <>
struct RecordTraits<PhoneRecord> {
    static constexpr int Length = 160;
    static constexpr const char* DataFile = "Phone.dat";
    static constexpr const char* TempFile = "phone.tem";
    static constexpr const char* BackupFile = "Phone.bak";
    static constexpr std::array<FieldOf<PhoneRecord>, 8> Fields{{
        {"Name", &PhoneRecord::Name, 25},
        {"Telephone", &PhoneRecord::Telephone, 25},
        {"Rate", &PhoneRecord::Rate, 9},
        {"RatePeriod", &PhoneRecord::RatePeriod, 1},
        {"Address", &PhoneRecord::Address, 25},
        {"CityStateZip", &PhoneRecord::CityStateZip, 30},
        {"CountryOther", &PhoneRecord::CountryOther, 20},
        {"Owner", &PhoneRecord::Owner, 25},
    }};
};

template <>
struct RecordTraits<MemoRecord> {
    static constexpr int Length = 1080;
    static constexpr const char* DataFile = "Memos.dat";
    static constexpr const char* TempFile = "memo.tem";
    static constexpr const char* BackupFile = "Memos.bak";
    static constexpr std::array<FieldOf<MemoRecord>, 6> Fields{{
        {"MemoTo", &MemoRecord::MemoTo, 25},
        {"FromAbout", &MemoRecord::FromAbout, 25},
        {"MemoDate", &MemoRecord::MemoDate, 30},
        {"MemoText", &MemoRecord::MemoText, 940},
        {"AlarmTime", &MemoRecord::AlarmTime, 30},
        {"AlarmDate", &MemoRecord::AlarmDate, 30},
    }};
};

template <>
struct RecordTraits<LogRecord> {
    static constexpr int Length = 105;
    static constexpr const char* DataFile = "Log.dat";
    static constexpr const char* TempFile = "Log.new";
    static constexpr const char* BackupFile = "Log.bak";
    static constexpr std::array<FieldOf<LogRecord>, 4> Fields{{
        {"CallFrom", &LogRecord::CallFrom, 25},
        {"CallTo", &LogRecord::CallTo, 25},
        {"PhoneNumber", &LogRecord::PhoneNumber, 25},
        {"CallDate", &LogRecord::CallDate, 30},
    }};
};

// Bytes of one record <-> its fields. encode() gives exactly Length bytes; decode() takes
// exactly Length bytes and keeps each field's padding.
template <class R>
QByteArray encodeRecord(const R& record);
template <class R>
R decodeRecord(QByteArrayView bytes);

// Decodes, in order, the whole records stored back to back in `records` (a partial one at the
// end never) for which keep(record bytes) is true, and appends them to `into`.
template <class R, class Keep>
void decodeRecordsInto(std::vector<R>& into, QByteArrayView records, Keep keep)
{
    constexpr qsizetype Length = RecordTraits<R>::Length;
    for (qsizetype at = 0; at + Length <= records.size(); at += Length) {
        const QByteArrayView record = records.sliced(at, Length);
        if (keep(record))
            into.push_back(decodeRecord<R>(record));
    }
}

} // namespace ves
