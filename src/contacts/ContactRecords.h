#pragma once

#include "contacts/Contact.h"
#include "store/Records.h"

#include <QString>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

namespace ves::contacts {

// "Springfield, IL 62701" from its parts, and back where a text has that form.
QString cityStateZip(const QString& locality, const QString& region, const QString& postalCode);

// An address record as a contact for export: the name (split into given and family name for N),
// the number, the street, the city/state/zip (split where it reads "City, State Zip") and the
// country.
Contact contactOfRecord(const PhoneRecord& record);

// How imported contacts become records of one user.
struct ImportRules {
    QString owner;                    // the user in the user box, trimmed
    QString rate;                     // what a new record gets
    QString ratePeriod;
    QString internationalPrefix;      // for a number that starts with "+"
    std::function<bool(const QString&)> acceptsNumber;  // the phone number check of the entries
};

// Decides, contact by contact, which become records: a contact needs a name or an address and a
// number the phone check accepts (first voice number, home before cell before work before the
// rest); a name and number this user already has (or that the file gave before) is skipped;
// texts are folded into Windows-1252 and cut to their fields, both counted; nothing is taken past
// the file's record limit.
class ImportPlan {
public:
    struct Skipped {
        QString name;    // the contact's name, or "contact 7" when it has none
        QString reason;
    };

    // `held`: the records the user already sees; `recordsInFile`: all records of Phone.dat.
    ImportPlan(ImportRules rules, const std::vector<PhoneRecord>& held, int recordsInFile);

    void add(const Contact& contact);

    const std::vector<PhoneRecord>& records() const { return m_records; }
    const std::vector<Skipped>& skipped() const { return m_skipped; }
    int shortened() const { return m_shortened; }
    int replacedCharacters() const { return m_replacedCharacters; }
    int pastLimit() const { return m_pastLimit; }

    // The summary for the user: how many were imported, shortened, skipped (with the names and
    // why, the first `listed` of them), and left out at the record limit. CR LF between lines.
    QString summary(int listed = 40) const;

private:
    QString storedForm(const QString& text, int width, bool& cut, int& replaced) const;

    ImportRules m_rules;
    QSet<QString> m_heldKeys; // name + TAB + number of the records the user has, as stored
    int m_recordsInFile;
    int m_seen = 0;
    std::vector<PhoneRecord> m_records;
    std::vector<Skipped> m_skipped;
    int m_shortened = 0;
    int m_replacedCharacters = 0;
    int m_pastLimit = 0;
};

} // namespace ves::contacts
