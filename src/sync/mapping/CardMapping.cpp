// Address records <-> vCards. Reading goes through the contacts import (the same choice of
// number and address, the same folding into the record's fields); writing changes only the
// properties of the fields the record changed.

#include "sync/mapping/CardLines.h"
#include "sync/mapping/RecordMapping.h"

#include "contacts/ContactRecords.h"
#include "contacts/VCardReader.h"
#include "shell/widgets/Entries.h"
#include "store/Blanks.h"

#include <QCoreApplication>

namespace ves::sync {

namespace {

using contacts::Contact;
using contacts::ContactAddress;
using contacts::ContactPhone;

contacts::ImportRules importRules(const QString& owner, const CardRules& rules)
{
    // When the rules carry no acceptsNumber, the entries' phone check is used instead. The owner
    // is trimmed before it reaches the import.
    return {trimBlanks(owner), rules.rate, rules.ratePeriod, rules.internationalPrefix,
            rules.acceptsNumber ? rules.acceptsNumber : std::function<bool(const QString&)>(isValidPhoneNumber)};
}

// What the import makes of one contact.
struct Imported {
    std::optional<PhoneRecord> record;
    // The import's reason for skipping the contact, set only when it made no record.
    QString whyNot;
    // True when the import shortened some field to fit the record.
    bool cut = false;
    // How many characters the import replaced.
    int replaced = 0;
};

Imported imported(const Contact& contact, const QString& owner, const CardRules& rules)
{
    // Each call uses a fresh plan that holds just this contact, so the first record or the first
    // skip reason belongs to it.
    contacts::ImportPlan plan(importRules(owner, rules), {}, 0);
    plan.add(contact);
    Imported result;
    if (!plan.records().empty())
        result.record = plan.records().front();
    else if (!plan.skipped().empty())
        result.whyNot = plan.skipped().front().reason;
    result.cut = plan.shortened() > 0;
    result.replaced = plan.replacedCharacters();
    return result;
}

// A placeholder name for asking the import about a number or an address alone.
const QString ProbeName = QStringLiteral("x");

std::optional<Contact> contactOfLines(const QByteArray& version, const std::vector<CardProperty>& properties)
{
    CardLines card = CardLines::fresh(version);
    // The probe card holds only the given lines after a VERSION line in the caller's version, so
    // the contacts reader handles them as it would inside the full card.
    card.properties.insert(card.properties.end(), properties.begin(), properties.end());
    const contacts::ContactsRead read = contacts::readVCards(card.text());
    // Anything other than exactly one readable contact means these lines give the import nothing
    // to judge.
    if (!read.ok() || read.contacts.size() != 1)
        return std::nullopt;
    return read.contacts.front();
}

// The number the record would hold from this TEL line alone ("" when none).
QString numberOfLine(const QByteArray& version, const CardProperty& tel, const CardRules& rules)
{
    std::optional<Contact> contact = contactOfLines(version, {tel});
    if (!contact)
        return {};
    // The probe gets the placeholder name and every phone is flagged as voice, so the result
    // depends on this line's number and not on its name or type.
    contact->formattedName = ProbeName;
    for (ContactPhone& phone : contact->phones)
        phone.voice = true;
    const Imported result = imported(*contact, ProbeName, rules);
    return result.record ? trimBlanks(result.record->Telephone) : QString();
}

// The address fields the record would hold from this ADR line alone.
std::optional<PhoneRecord> addressOfLine(const QByteArray& version, const CardProperty& adr, const CardRules& rules)
{
    std::optional<Contact> contact = contactOfLines(version, {adr});
    if (!contact)
        return std::nullopt;
    contact->formattedName = ProbeName;
    // A home voice number "1" is added so that the import has a number beside the address and can
    // make a record whose address fields can be read.
    contact->phones = {{QStringLiteral("1"), contacts::Kind::Home, true}};
    return imported(*contact, ProbeName, rules).record;
}

bool same(const QString& a, const QString& b)
{
    return trimBlanks(a) == trimBlanks(b);
}

bool isV4(const CardLines& card)
{
    return card.version().startsWith('4');
}

// The parameters of a line the program rewrites: its own, less what described the old value's
// encoding.
QList<QByteArray> keptParams(const CardProperty& property, bool v4)
{
    QList<QByteArray> params;
    for (const QByteArray& param : property.params) {
        // The key is the text before '='. A bare parameter such as QUOTED-PRINTABLE has no '=', so
        // the whole parameter is the key and it is dropped too.
        const QByteArray key = param.left(param.indexOf('=')).trimmed().toUpper();
        if (key == "ENCODING" || key == "CHARSET" || key == "VALUE" || key == "QUOTED-PRINTABLE")
            continue;
        params.append(param);
    }
    // A version 4 TEL rewritten by the program holds plain text, so it is marked VALUE=text.
    if (v4 && property.name == "TEL")
        params.prepend("VALUE=text");
    return params;
}

void rewrite(CardProperty& property, const QString& value, bool v4)
{
    property.params = keptParams(property, v4);
    property.value = value;
    // Clearing raw makes text() rebuild and fold the line from the new parameters and value.
    property.raw.clear();
}

void putName(CardLines& card, const PhoneRecord& record)
{
    const Contact contact = contacts::contactOfRecord(record);
    const QString fn = escapedText(contact.formattedName);
    // Example: family name Doe and given name Jane give Doe;Jane;;; which is the five components
    // of N with the last three empty.
    const QString n = joinedComponents({contact.familyName, contact.givenName, QString(), QString(), QString()});
    bool v4 = isV4(card);
    const int fnAt = card.indexOf("FN");
    if (fnAt < 0)
        card.insert(newProperty("FN", {}, fn));
    else
        rewrite(card.properties[fnAt], fn, v4);
    const int nAt = card.indexOf("N");
    if (nAt < 0)
        card.insert(newProperty("N", {}, n));
    else
        rewrite(card.properties[nAt], n, v4);
}

void putNumber(CardLines& card, const QString& oldNumber, const QString& number, const CardRules& rules)
{
    const bool v4 = isV4(card);
    auto& properties = card.properties;
    auto old = properties.end();
    if (!oldNumber.isEmpty()) {
        // The old TEL is found by what the import would read from each line, not by the line's
        // text, so formatting that the import normalises does not hide it. The first line that
        // matches is taken.
        old = std::find_if(properties.begin(), properties.end(), [&](const CardProperty& p) {
            return p.name == "TEL" && numberOfLine(card.version(), p, rules) == oldNumber;
        });
    }
    // No matching line: a TEL is added if there is a new number. Matching line and no new number:
    // that line is removed. Otherwise the matching line is rewritten in place.
    if (old == properties.end()) {
        if (!number.isEmpty())
            card.insert(newProperty(
                "TEL", v4 ? QList<QByteArray>{"VALUE=text", "TYPE=home,voice"} : QList<QByteArray>{"TYPE=HOME,VOICE"},
                escapedText(number)));
    } else if (number.isEmpty()) {
        properties.erase(old);
    } else {
        rewrite(*old, escapedText(number), v4);
    }
}

void putAddress(CardLines& card, const PhoneRecord& was, const PhoneRecord& record, const CardRules& rules)
{
    const bool v4 = isV4(card);
    auto& properties = card.properties;
    auto old = properties.end();
    // Stops at the first ADR whose imported street, city/state/zip and country all equal what the
    // server's copy gave the record.
    for (auto it = properties.begin(); it != properties.end() && old == properties.end(); ++it) {
        if (it->name != "ADR")
            continue;
        const std::optional<PhoneRecord> held = addressOfLine(card.version(), *it, rules);
        if (held && same(held->Address, was.Address) && same(held->CityStateZip, was.CityStateZip)
            && same(held->CountryOther, was.CountryOther))
            old = it;
    }
    // ADR: post office box; extended address; street; locality; region; postal code; country.
    QStringList parts = old == properties.end() ? QStringList(7, QString()) : components(old->value);
    while (parts.size() < 7)
        parts.append(QString());
    const std::vector<ContactAddress>& given = contacts::contactOfRecord(record).addresses;
    const ContactAddress address = given.empty() ? ContactAddress{} : given.front();
    // The import reads the extended address as part of the street, so the record's street holds both.
    if (old == properties.end() || !same(was.Address, record.Address)) {
        // Clearing the extended address keeps it from being read again in front of the new street.
        parts[1] = QString();
        parts[2] = address.street;
    }
    if (old == properties.end() || !same(was.CityStateZip, record.CityStateZip)) {
        parts[3] = address.locality;
        parts[4] = address.region;
        parts[5] = address.postalCode;
    }
    if (old == properties.end() || !same(was.CountryOther, record.CountryOther))
        parts[6] = address.country;

    // A line whose parts are all blank is removed, or not written at all, rather than kept as
    // ;;;;;;.
    const bool empty =
        std::all_of(parts.begin(), parts.end(), [](const QString& part) { return part.trimmed().isEmpty(); });
    if (old == properties.end()) {
        if (!empty)
            card.insert(
                newProperty("ADR", {v4 ? QByteArray("TYPE=home") : QByteArray("TYPE=HOME")}, joinedComponents(parts)));
    } else if (empty) {
        properties.erase(old);
    } else {
        rewrite(*old, joinedComponents(parts), v4);
    }
}

FromServer<PhoneRecord> refused(const QString& why)
{
    FromServer<PhoneRecord> result;
    result.whyNot = why;
    return result;
}

} // namespace

QByteArray cardOfRecord(const PhoneRecord& record, const QByteArray& uid, const QByteArray& serverCard,
                        CardVersion version, const CardRules& rules)
{
    std::optional<CardLines> parsed = CardLines::parse(serverCard);
    // Server text with no card becomes a fresh card in the requested version. A card that parses
    // keeps its own VERSION.
    CardLines card = parsed ? std::move(*parsed) : CardLines::fresh(version == CardVersion::V4 ? "4.0" : "3.0");

    // What the server's copy gives each field now; a field that did not change keeps its lines.
    const FromServer<PhoneRecord> server =
        parsed ? recordOfCard(serverCard, record.Owner, rules) : FromServer<PhoneRecord>{};
    // Without a readable server record, was is empty and known is false, so every field below is
    // written.
    const PhoneRecord was = server.record.value_or(PhoneRecord{});
    const bool known = server.record.has_value();

    // FN is also written when the card has none, even if the name did not change.
    if (!known || !same(was.Name, record.Name) || card.indexOf("FN") < 0)
        putName(card, record);
    if (!known || !same(was.Telephone, record.Telephone))
        putNumber(card, trimBlanks(was.Telephone), trimBlanks(record.Telephone), rules);
    if (!known || !same(was.Address, record.Address) || !same(was.CityStateZip, record.CityStateZip)
        || !same(was.CountryOther, record.CountryOther))
        putAddress(card, was, record, rules);
    if (card.indexOf("UID") < 0)
        card.insert(newProperty("UID", {}, QString::fromUtf8(uid)));
    return card.text();
}

FromServer<PhoneRecord> recordOfCard(const QByteArray& card, const QString& owner, const CardRules& rules)
{
    const contacts::ContactsRead read = contacts::readVCards(card);
    if (!read.ok())
        return refused(QCoreApplication::translate("Vesmarin", "the card cannot be read (%1)").arg(read.error));
    // A calendar-style file holding several cards cannot map onto one record, so it is refused.
    if (read.contacts.size() != 1)
        return refused(
            QCoreApplication::translate("Vesmarin", "it holds %1 cards instead of one").arg(read.contacts.size()));
    const Contact& contact = read.contacts.front();

    const Imported whole = imported(contact, owner, rules);
    if (!whole.record)
        return refused(whole.whyNot);

    FromServer<PhoneRecord> result;
    if (whole.cut) {
        // Which field was cut: the number and the address alone, under a short name.
        Contact unnamed = contact;
        unnamed.formattedName = ProbeName;
        unnamed.givenName = unnamed.middleName = unnamed.familyName = unnamed.organisation = QString();
        // If the card is still cut after its names are removed, the name was not the cut field.
        // Removing the addresses as well then shows whether the number or the address is too long.
        if (imported(unnamed, owner, rules).cut) {
            Contact numberOnly = unnamed;
            numberOnly.addresses.clear();
            return refused(
                imported(numberOnly, owner, rules).cut
                    ? QCoreApplication::translate("Vesmarin", "its number is longer than the 25 characters of a record")
                    : QCoreApplication::translate("Vesmarin", "its address is longer than the fields of a record"));
        }
        // Only the name was cut, so the record is kept and the cut is reported.
        result.shortened.append(QCoreApplication::translate("Vesmarin", "name"));
    }
    // Replaced characters are reported but do not refuse the card.
    if (whole.replaced > 0)
        result.shortened.append(
            QCoreApplication::translate("Vesmarin", "characters replaced by the nearest plain letter or \"?\": %1")
                .arg(whole.replaced));
    result.record = whole.record;
    return result;
}

CardVersion preferredCardVersion(const QStringList& versionsTaken)
{
    // Versions this program cannot write are skipped. Example: [2.1, 4.0, 3.0] gives V4, and [2.1]
    // gives V3.
    for (const QString& version : versionsTaken) {
        if (version.trimmed() == QLatin1String("3.0"))
            return CardVersion::V3;
        if (version.trimmed() == QLatin1String("4.0"))
            return CardVersion::V4;
    }
    return CardVersion::V3;
}

QByteArray uidOfCard(const QByteArray& card)
{
    const std::optional<CardLines> parsed = CardLines::parse(card);
    if (!parsed)
        return {};
    const int at = parsed->indexOf("UID");
    // The first UID value is unescaped and trimmed. A card that does not parse, or has no UID,
    // gives an empty result.
    return at < 0 ? QByteArray() : unescapedText(parsed->properties[at].value).trimmed().toUtf8();
}

} // namespace ves::sync
