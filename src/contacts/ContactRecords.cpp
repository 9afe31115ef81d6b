#include "contacts/ContactRecords.h"

#include "contacts/Cp1252Folding.h"
#include "contacts/NumberForm.h"
#include "store/Blanks.h"
#include "store/RecordFile.h"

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

QString nameOf(const Contact& contact)
{
    if (!contact.formattedName.trimmed().isEmpty())
        return contact.formattedName;
    const QString parts = joinedWithBlanks({contact.givenName, contact.middleName, contact.familyName});
    return parts.isEmpty() ? contact.organisation : parts;
}

int rankOf(Kind kind)
{
    switch (kind) {
    case Kind::Home: return 0;
    case Kind::Cell: return 1;
    case Kind::Work: return 2;
    case Kind::Other: break;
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
    // Only where the text reads back the same through cityStateZip().
    static const QRegularExpression form(QStringLiteral("^([^,]+), (\\S+(?: \\S+)*) (\\S*\\d\\S*)$"));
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

ImportPlan::ImportPlan(ImportRules rules, const std::vector<PhoneRecord>& held, int recordsInFile)
    : m_rules(std::move(rules))
    , m_recordsInFile(recordsInFile)
{
    for (const PhoneRecord& record : held)
        m_heldKeys.insert(keyOf(record.Name, record.Telephone));
}

QString ImportPlan::storedForm(const QString& text, int width, bool& cut, int& replaced) const
{
    const FoldedText folded = foldToCp1252(singleLine(text));
    replaced += folded.replaced;
    if (folded.text.size() > width) {
        cut = true;
        return trimBlanks(folded.text.left(width));
    }
    return folded.text;
}

void ImportPlan::add(const Contact& contact)
{
    ++m_seen;
    const QString name = singleLine(nameOf(contact));
    const QString shownName = name.isEmpty() ? QStringLiteral("contact %1").arg(m_seen) : name;
    const std::optional<ContactAddress> address = chosenAddress(contact);

    if (name.isEmpty() && (!address || address->street.trimmed().isEmpty())) {
        m_skipped.push_back({shownName, QStringLiteral("no name and no street")});
        return;
    }
    std::optional<QString> number;
    const std::vector<ContactPhone> voice = voiceNumbersInPreference(contact);
    for (const ContactPhone& phone : voice) {
        if ((number = dialableNumber(singleLine(phone.number), m_rules.internationalPrefix, m_rules.acceptsNumber)))
            break;
    }
    if (!number) {
        m_skipped.push_back({shownName, voice.empty() ? QStringLiteral("no phone number")
                                                      : QStringLiteral("no phone number that can be dialed")});
        return;
    }

    bool cut = false;
    int replaced = 0;
    PhoneRecord record;
    record.Name = storedForm(name, widthOf(&PhoneRecord::Name), cut, replaced);
    record.Telephone = storedForm(*number, widthOf(&PhoneRecord::Telephone), cut, replaced);
    if (address) {
        record.Address = storedForm(address->street, widthOf(&PhoneRecord::Address), cut, replaced);
        record.CityStateZip = storedForm(cityStateZip(address->locality, address->region, address->postalCode),
                                         widthOf(&PhoneRecord::CityStateZip), cut, replaced);
        record.CountryOther = storedForm(address->country, widthOf(&PhoneRecord::CountryOther), cut, replaced);
    }
    record.Rate = m_rules.rate;
    record.RatePeriod = m_rules.ratePeriod;
    record.Owner = m_rules.owner;

    const QString key = keyOf(record.Name, record.Telephone);
    if (m_heldKeys.contains(key)) {
        m_skipped.push_back({shownName, QStringLiteral("%1 already has this name and number").arg(m_rules.owner)});
        return;
    }
    if (m_recordsInFile + static_cast<int>(m_records.size()) >= MaxRecords) {
        ++m_pastLimit;
        return;
    }
    m_heldKeys.insert(key);
    m_records.push_back(record);
    m_shortened += cut ? 1 : 0;
    m_replacedCharacters += replaced;
}

QString ImportPlan::summary(int listed) const
{
    QStringList lines;
    lines.append(QStringLiteral("Imported for %1: %2").arg(m_rules.owner).arg(m_records.size()));
    if (m_shortened > 0)
        lines.append(QStringLiteral("Shortened to fit their fields: %1").arg(m_shortened));
    if (m_replacedCharacters > 0)
        lines.append(QStringLiteral("Characters replaced by the nearest plain letter or \"?\": %1")
                         .arg(m_replacedCharacters));
    if (m_pastLimit > 0)
        lines.append(QStringLiteral("Not imported, as Phone.dat holds at most %1 records: %2")
                         .arg(MaxRecords).arg(m_pastLimit));
    if (!m_skipped.empty()) {
        lines.append(QStringLiteral("Skipped: %1").arg(m_skipped.size()));
        const auto shown = std::min<std::size_t>(m_skipped.size(), static_cast<std::size_t>(std::max(listed, 0)));
        for (std::size_t i = 0; i < shown; ++i)
            lines.append(QStringLiteral("    %1: %2").arg(m_skipped[i].name, m_skipped[i].reason));
        if (shown < m_skipped.size())
            lines.append(QStringLiteral("    and %1 more").arg(m_skipped.size() - shown));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace ves::contacts
