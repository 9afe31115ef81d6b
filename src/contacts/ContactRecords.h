#pragma once

#include "contacts/Contact.h"
#include "store/Records.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ves::contacts {

// "Springfield, IL 62701" from its parts, and back where a text has that form.
QString cityStateZip(const QString& locality, const QString& region, const QString& postalCode);

// The name a contact is stored under: its formatted name, else its name parts, else its
// organisation.
QString contactName(const Contact& contact);

// An address record as a contact for export: the name (split into given and family name for N),
// the number, the street, the city/state/zip (split where it reads "City, State Zip") and the
// country.
Contact contactOfRecord(const PhoneRecord& record);

// How imported contacts become records of one user.
struct ImportRules {
    QString owner; // the user in the user box, trimmed
    QString rate;  // what a new record gets
    QString ratePeriod;
    QString internationalPrefix;                       // for a number that starts with "+"
    std::function<bool(const QString&)> acceptsNumber; // the phone number check of the entries
};

// Decides, contact by contact, which become records: a contact needs a name or an address and a
// number the phone check accepts (first voice number, home before cell before work before the
// rest); a name and number this user already has (or that the file gave before) is skipped;
// texts are folded into Windows-1252 (other scripts written in Latin letters). A name or a
// country too long for its field is cut; a number, an address line or a city/state/zip too long
// is written more compactly (a number without its separators, an address line with the usual
// abbreviations, a city/state/zip without its state), and where that does not fit either the
// contact is skipped, never stored wrong. All of it is counted, by field. Nothing is taken past
// the file's record limit.
class ImportPlan {
public:
    struct Skipped {
        QString name; // the contact's name, or "contact 7" when it has none
        QString reason;
    };

    // `held`: the records the user already sees; `recordsInFile`: all records of Phone.dat.
    ImportPlan(ImportRules rules, const std::vector<PhoneRecord>& held, int recordsInFile);

    void add(const Contact& contact);

    const std::vector<PhoneRecord>& records() const { return m_records; }
    // The first MaxSkippedListed of the contacts skipped; skippedCount() counts them all.
    const std::vector<Skipped>& skipped() const { return m_skipped; }
    int skippedCount() const { return m_skippedCount; }
    int shortened() const { return m_shortened; } // records with a field cut
    int latinisedNames() const { return m_latinisedNames; }
    int replacedCharacters() const { return m_replacedCharacters; }
    int pastLimit() const { return m_pastLimit; }

    // The summary for the user: how many were imported, shortened and compacted (by field),
    // written in Latin letters, skipped (with the names and why, the first `listed` of them), and
    // left out at the record limit. CR LF between lines.
    QString summary(int listed = 40) const;

    static constexpr std::size_t MaxSkippedListed = 1000;
    // The fields as the summary names them.
    static const QString NameField;         // "Name"
    static const QString TelephoneField;    // "Telephone"
    static const QString AddressField;      // "Address"
    static const QString CityStateZipField; // "City/State/Zip"
    static const QString CountryField;      // "Country/Other"

private:
    // What fitting one contact's texts to their fields did.
    struct Fitting {
        QStringList cut;       // fields cut
        QStringList compacted; // fields written more compactly
        QString tooLong;       // why the contact cannot be stored, when it cannot
        int replaced = 0;
        bool latinised = false;
    };
    QString folded(const QString& text, Fitting& fitting) const;
    QString cutToFit(const QString& text, const QString& field, Fitting& fitting) const;
    // The first of the forms (the text as it is first) that fits the field.
    std::optional<QString> compactToFit(const QStringList& forms, const QString& field, Fitting& fitting) const;
    static QString PhoneRecord::*fieldMember(const QString& field);
    static QString fieldCounts(const std::map<QString, int>& counts);
    void skip(const QString& name, const QString& reason);

    ImportRules m_rules;
    QSet<QString> m_heldKeys; // name + TAB + number of the records the user has, as stored
    int m_recordsInFile;
    int m_seen = 0;
    std::vector<PhoneRecord> m_records;
    std::vector<Skipped> m_skipped;
    int m_skippedCount = 0;
    std::map<QString, int> m_cut;       // field -> records
    std::map<QString, int> m_compacted; // field -> records
    int m_latinisedNames = 0;
    int m_shortened = 0;
    int m_replacedCharacters = 0;
    int m_pastLimit = 0;
};

} // namespace ves::contacts
