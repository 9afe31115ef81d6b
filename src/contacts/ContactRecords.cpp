#include "contacts/ContactRecords.h"

#include "contacts/Cp1252Folding.h"
#include "contacts/NumberForm.h"
#include "store/Blanks.h"
#include "store/RecordFile.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace ves::contacts {

namespace {

int widthOf(QString PhoneRecord::*member)
{
    for (const auto& field : RecordTraits<PhoneRecord>::Fields) {
        if (field.member == member)
            return field.width;
    }
    return 0;
}

QString keyOf(const QString& name, const QString& number)
{
    return trimBlanks(name) + u'\t' + trimBlanks(number);
}

// Line breaks, TABs and other control characters of a file's text would break a field: blanks.
QString singleLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return line.trimmed();
}

QString joinedWithBlanks(const QStringList& parts)
{
    QStringList given;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            given.append(part.trimmed());
    }
    return given.join(u' ');
}

int rankOf(Kind kind)
{
    switch (kind) {
    case Kind::Home:
        return 0;
    case Kind::Cell:
        return 1;
    case Kind::Work:
        return 2;
    case Kind::Other:
        break;
    }
    return 3;
}

// The voice numbers, home before cell before work before the rest; file order within each.
std::vector<ContactPhone> voiceNumbersInPreference(const Contact& contact)
{
    std::vector<ContactPhone> voice;
    std::copy_if(contact.phones.begin(), contact.phones.end(), std::back_inserter(voice),
                 [](const ContactPhone& phone) { return phone.voice && !phone.number.trimmed().isEmpty(); });
    std::stable_sort(voice.begin(), voice.end(),
                     [](const ContactPhone& a, const ContactPhone& b) { return rankOf(a.kind) < rankOf(b.kind); });
    return voice;
}

std::optional<ContactAddress> chosenAddress(const Contact& contact)
{
    if (contact.addresses.empty())
        return std::nullopt;
    const auto home = std::find_if(contact.addresses.begin(), contact.addresses.end(),
                                   [](const ContactAddress& address) { return address.kind == Kind::Home; });
    return home != contact.addresses.end() ? *home : contact.addresses.front();
}

} // namespace

QString contactName(const Contact& contact)
{
    if (!contact.formattedName.trimmed().isEmpty())
        return contact.formattedName;
    const QString parts = joinedWithBlanks({contact.givenName, contact.middleName, contact.familyName});
    return parts.isEmpty() ? contact.organisation : parts;
}

QString cityStateZip(const QString& locality, const QString& region, const QString& postalCode)
{
    const QString regionAndCode = joinedWithBlanks({region, postalCode});
    if (locality.trimmed().isEmpty())
        return regionAndCode;
    if (regionAndCode.isEmpty())
        return locality.trimmed();
    return locality.trimmed() + QStringLiteral(", ") + regionAndCode;
}

Contact contactOfRecord(const PhoneRecord& record)
{
    Contact contact;
    contact.formattedName = trimBlanks(record.Name);
    // "Doe, John" names the family first; otherwise the last word is the family name.
    if (const qsizetype comma = contact.formattedName.indexOf(u','); comma > 0) {
        contact.familyName = contact.formattedName.left(comma).trimmed();
        contact.givenName = contact.formattedName.mid(comma + 1).trimmed();
    } else if (const qsizetype blank = contact.formattedName.lastIndexOf(u' '); blank > 0) {
        contact.givenName = contact.formattedName.left(blank).trimmed();
        contact.familyName = contact.formattedName.mid(blank + 1);
    } else {
        contact.familyName = contact.formattedName;
    }
    // A record's number is marked as a home number: some programs (abook) pass over a TEL that
    // names no place.
    if (const QString number = trimBlanks(record.Telephone); !number.isEmpty())
        contact.phones.push_back({number, Kind::Home, true});

    ContactAddress address;
    address.street = trimBlanks(record.Address);
    address.country = trimBlanks(record.CountryOther);
    const QString city = trimBlanks(record.CityStateZip);
    // Only where the text reads back the same through cityStateZip(). A postal code may hold a
    // blank (Canada "H2X 1Y4", the UK "SW1A 1AA", the Netherlands "1012 AB", "120 00"); the state
    // may be missing ("London, SW1A 1AA").
    static const QRegularExpression form(
        QStringLiteral("^([^,]+), (?:(\\S+(?: \\S+)*?) )?" // split: "??(" would read as a trigraph
                       "?("
                       "[A-Za-z]\\d[A-Za-z] \\d[A-Za-z]\\d|[A-Za-z]{1,2}\\d[A-Za-z\\d]? \\d[A-Za-z]{2}|\\d{4} "
                       "[A-Za-z]{2}|\\d{3} \\d{2}"
                       "|\\S*\\d\\S*)$"));
    const auto match = form.match(city);
    if (match.hasMatch() && cityStateZip(match.captured(1), match.captured(2), match.captured(3)) == city) {
        address.locality = match.captured(1);
        address.region = match.captured(2);
        address.postalCode = match.captured(3);
    } else {
        address.locality = city;
    }
    if (!address.isEmpty())
        contact.addresses.push_back(address);
    return contact;
}

namespace {

// The compact forms of an address line, shortest last: blanks run together, the usual
// abbreviations of street words, no blank after a comma.
QStringList compactAddressLines(const QString& line)
{
    static const std::vector<std::pair<QRegularExpression, QString>> abbreviations = [] {
        std::vector<std::pair<QRegularExpression, QString>> table;
        const std::pair<const char*, const char*> words[] = {
            {"Street", "St"}, {"Avenue", "Ave"}, {"Road", "Rd"},       {"Boulevard", "Blvd"}, {"Drive", "Dr"},
            {"Lane", "Ln"},   {"Court", "Ct"},   {"Place", "Pl"},      {"Parkway", "Pkwy"},   {"Highway", "Hwy"},
            {"Square", "Sq"}, {"Suite", "Ste"},  {"Apartment", "Apt"}, {"Building", "Bldg"},  {"Floor", "Fl"},
        };
        for (const auto& [word, shortWord] : words)
            table.emplace_back(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)),
                                                  QRegularExpression::CaseInsensitiveOption),
                               QLatin1String(shortWord));
        table.emplace_back(QRegularExpression(QStringLiteral("\\bStra(ss|ß)e\\b")), QStringLiteral("Str."));
        table.emplace_back(QRegularExpression(QStringLiteral("stra(ss|ß)e\\b")), QStringLiteral("str."));
        return table;
    }();
    QStringList forms;
    QString text = line.simplified();
    forms.append(text);
    for (const auto& [word, shortWord] : abbreviations)
        text.replace(word, shortWord);
    forms.append(text);
    forms.append(QString(text).replace(QStringLiteral(", "), QStringLiteral(",")));
    return forms;
}

// A field's name as the user reads it.
QString shownField(const QString& field)
{
    return QCoreApplication::translate("Vesmarin", field.toLatin1().constData());
}

} // namespace

// The record's fields by the names of their boxes, in English; shownField() puts a name in the
// user's language.
const QString ImportPlan::NameField = QString::fromLatin1(QT_TRANSLATE_NOOP("Vesmarin", "Name"));
const QString ImportPlan::TelephoneField = QString::fromLatin1(QT_TRANSLATE_NOOP("Vesmarin", "Telephone"));
const QString ImportPlan::AddressField = QString::fromLatin1(QT_TRANSLATE_NOOP("Vesmarin", "Address"));
const QString ImportPlan::CityStateZipField = QString::fromLatin1(QT_TRANSLATE_NOOP("Vesmarin", "City/State/Zip"));
const QString ImportPlan::CountryField = QString::fromLatin1(QT_TRANSLATE_NOOP("Vesmarin", "Country/Other"));

ImportPlan::ImportPlan(ImportRules rules, const std::vector<PhoneRecord>& held, int recordsInFile)
    : m_rules(std::move(rules))
    , m_recordsInFile(recordsInFile)
{
    for (const PhoneRecord& record : held)
        m_heldKeys.insert(keyOf(record.Name, record.Telephone));
}

QString ImportPlan::folded(const QString& text, Fitting& fitting) const
{
    const FoldedText result = foldToCp1252(singleLine(text));
    fitting.replaced += result.replaced;
    fitting.latinised = fitting.latinised || result.latinised;
    return result.text.trimmed(); // a space character outside the code page becomes a blank
}

QString ImportPlan::cutToFit(const QString& text, const QString& field, Fitting& fitting) const
{
    const int width = widthOf(fieldMember(field));
    if (text.size() <= width)
        return text;
    fitting.cut.append(field);
    return trimBlanks(text.left(width));
}

std::optional<QString> ImportPlan::compactToFit(const QStringList& forms, const QString& field, Fitting& fitting) const
{
    const int width = widthOf(fieldMember(field));
    for (qsizetype i = 0; i < forms.size(); ++i) {
        if (forms[i].size() <= width) {
            if (i > 0)
                fitting.compacted.append(field);
            return forms[i];
        }
    }
    fitting.tooLong = (field == TelephoneField ? QCoreApplication::translate(
                           "Vesmarin", "the phone number is longer than the %1 characters of the %2 field")
                           : field == AddressField
                           ? QCoreApplication::translate(
                               "Vesmarin", "the address line is longer than the %1 characters of the %2 field")
                           : QCoreApplication::translate("Vesmarin",
                                                         "the city, state and postal code is longer than the %1 "
                                                         "characters of the %2 field"))
                          .arg(QString::number(width), shownField(field));
    return std::nullopt;
}

QString PhoneRecord::*ImportPlan::fieldMember(const QString& field)
{
    if (field == NameField)
        return &PhoneRecord::Name;
    if (field == TelephoneField)
        return &PhoneRecord::Telephone;
    if (field == AddressField)
        return &PhoneRecord::Address;
    if (field == CityStateZipField)
        return &PhoneRecord::CityStateZip;
    return &PhoneRecord::CountryOther;
}

void ImportPlan::skip(const QString& name, const QString& reason)
{
    ++m_skippedCount;
    if (m_skipped.size() < MaxSkippedListed)
        m_skipped.push_back({name, reason});
}

void ImportPlan::add(const Contact& contact)
{
    ++m_seen;
    const QString name = singleLine(contactName(contact));
    const QString shownName = name.isEmpty() ? QCoreApplication::translate("Vesmarin", "contact %1").arg(m_seen) : name;
    const std::optional<ContactAddress> address = chosenAddress(contact);

    if (name.isEmpty() && (!address || address->street.trimmed().isEmpty())) {
        skip(shownName, QCoreApplication::translate("Vesmarin", "no name and no street"));
        return;
    }
    std::optional<QString> number;
    const std::vector<ContactPhone> voice = voiceNumbersInPreference(contact);
    for (const ContactPhone& phone : voice) {
        if ((number = dialableNumber(singleLine(phone.number), m_rules.internationalPrefix, m_rules.acceptsNumber)))
            break;
    }
    if (!number) {
        skip(shownName,
             voice.empty() ? QCoreApplication::translate("Vesmarin", "no phone number")
                           : QCoreApplication::translate("Vesmarin", "no phone number that can be dialed"));
        return;
    }

    // A name or a country cut to its field is still the same contact; a number, an address line
    // or a postal code cut would be a wrong one: written more compactly, or the contact skipped.
    Fitting fitting;
    PhoneRecord record;
    record.Name = cutToFit(folded(name, fitting), NameField, fitting);
    const bool nameLatinised = fitting.latinised;
    const QString dialable = folded(*number, fitting);
    std::optional<QString> telephone = compactToFit({dialable, compactNumber(dialable)}, TelephoneField, fitting);
    if (address && telephone) {
        const QString street = folded(address->street, fitting);
        if (const auto fitted = compactToFit(
                street.size() <= widthOf(&PhoneRecord::Address) ? QStringList{street} : compactAddressLines(street),
                AddressField, fitting))
            record.Address = *fitted;
        const QString locality = folded(address->locality, fitting);
        const QString region = folded(address->region, fitting);
        const QString code = folded(address->postalCode, fitting);
        if (const auto city = compactToFit(
                {cityStateZip(locality, region, code).simplified(), cityStateZip(locality, {}, code).simplified()},
                CityStateZipField, fitting))
            record.CityStateZip = *city;
        record.CountryOther = cutToFit(folded(address->country, fitting), CountryField, fitting);
    }
    if (!fitting.tooLong.isEmpty() || !telephone) {
        skip(shownName, fitting.tooLong);
        return;
    }
    record.Telephone = *telephone;
    record.Rate = m_rules.rate;
    record.RatePeriod = m_rules.ratePeriod;
    record.Owner = m_rules.owner;

    const QString key = keyOf(record.Name, record.Telephone);
    if (m_heldKeys.contains(key)) {
        skip(shownName,
             QCoreApplication::translate("Vesmarin", "%1 already has this name and number").arg(m_rules.owner));
        return;
    }
    if (m_recordsInFile + static_cast<int>(m_records.size()) >= MaxRecords) {
        ++m_pastLimit;
        return;
    }
    m_heldKeys.insert(key);
    m_records.push_back(record);
    for (const QString& field : fitting.cut)
        ++m_cut[field];
    for (const QString& field : fitting.compacted)
        ++m_compacted[field];
    m_shortened += fitting.cut.isEmpty() ? 0 : 1;
    m_replacedCharacters += fitting.replaced;
    m_latinisedNames += nameLatinised ? 1 : 0;
}

QString ImportPlan::fieldCounts(const std::map<QString, int>& counts)
{
    QStringList parts;
    for (const QString& field : {NameField, TelephoneField, AddressField, CityStateZipField, CountryField}) {
        if (const auto found = counts.find(field); found != counts.end())
            parts.append(QStringLiteral("%1 %2").arg(shownField(field)).arg(found->second));
    }
    return parts.join(QStringLiteral(", "));
}

QString ImportPlan::summary(int listed) const
{
    QStringList lines;
    lines.append(
        QCoreApplication::translate("Vesmarin", "Imported for %1: %2").arg(m_rules.owner).arg(m_records.size()));
    if (!m_cut.empty())
        lines.append(
            QCoreApplication::translate("Vesmarin", "Shortened to fit their fields: %1").arg(fieldCounts(m_cut)));
    if (!m_compacted.empty())
        lines.append(QCoreApplication::translate("Vesmarin", "Written more compactly to fit their fields: %1")
                         .arg(fieldCounts(m_compacted)));
    if (m_latinisedNames > 0)
        lines.append(
            QCoreApplication::translate("Vesmarin", "Names written in Latin letters: %1").arg(m_latinisedNames));
    if (m_replacedCharacters > 0)
        lines.append(
            QCoreApplication::translate("Vesmarin", "Characters replaced by the nearest plain letter or \"?\": %1")
                .arg(m_replacedCharacters));
    if (m_pastLimit > 0)
        lines.append(QCoreApplication::translate("Vesmarin", "Not imported, as Phone.dat holds at most %1 records: %2")
                         .arg(MaxRecords)
                         .arg(m_pastLimit));
    if (m_skippedCount > 0) {
        lines.append(QCoreApplication::translate("Vesmarin", "Skipped: %1").arg(m_skippedCount));
        const auto shown = std::min<std::size_t>(m_skipped.size(), static_cast<std::size_t>(std::max(listed, 0)));
        for (std::size_t i = 0; i < shown; ++i)
            lines.append(QStringLiteral("    %1: %2").arg(m_skipped[i].name, m_skipped[i].reason));
        if (shown < static_cast<std::size_t>(m_skippedCount))
            lines.append(QCoreApplication::translate("Vesmarin", "    and %1 more")
                             .arg(static_cast<std::size_t>(m_skippedCount) - shown));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace ves::contacts
