#include "contacts/CsvContacts.h"

#include "contacts/Csv.h"

#include <QRegularExpression>
#include <QSet>

#include <map>
#include <optional>

namespace ves::contacts {

namespace {

enum class Field { FullName, GivenName, MiddleName, FamilyName, Organisation, Phone, PhoneType,
                   Street, StreetMore, Locality, Region, PostalCode, Country, AddressType };

struct Column {
    Field field;
    Kind kind = Kind::Other;
    QString group;       // "phone 1", "address 2", or the kind's name for "Home City" and the like
    bool voice = true;
};

QStringList wordsOf(const QString& header)
{
    static const QRegularExpression nonWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return header.toLower().split(nonWord, Qt::SkipEmptyParts);
}

bool hasAny(const QStringList& words, std::initializer_list<const char*> wanted)
{
    for (const char* w : wanted) {
        if (words.contains(QLatin1String(w)))
            return true;
    }
    return false;
}

Kind kindOfWords(const QStringList& words)
{
    if (hasAny(words, {"home", "private", "personal"}))
        return Kind::Home;
    if (hasAny(words, {"mobile", "cell", "cellular", "handy"}))
        return Kind::Cell;
    if (hasAny(words, {"work", "business", "office", "company"}))
        return Kind::Work;
    return Kind::Other;
}

bool notVoice(const QStringList& words)
{
    return hasAny(words, {"fax", "pager", "telex", "modem"});
}

std::optional<Column> classify(const QString& header)
{
    QStringList words = wordsOf(header);
    if (words.isEmpty())
        return std::nullopt;
    const QString joined = words.join(u' ');
    static const std::map<QString, Field> names{
        {QStringLiteral("name"), Field::FullName}, {QStringLiteral("full name"), Field::FullName},
        {QStringLiteral("display name"), Field::FullName}, {QStringLiteral("formatted name"), Field::FullName},
        {QStringLiteral("contact name"), Field::FullName},
        {QStringLiteral("given name"), Field::GivenName}, {QStringLiteral("first name"), Field::GivenName},
        {QStringLiteral("firstname"), Field::GivenName}, {QStringLiteral("forename"), Field::GivenName},
        {QStringLiteral("middle name"), Field::MiddleName}, {QStringLiteral("additional name"), Field::MiddleName},
        {QStringLiteral("family name"), Field::FamilyName}, {QStringLiteral("last name"), Field::FamilyName},
        {QStringLiteral("lastname"), Field::FamilyName}, {QStringLiteral("surname"), Field::FamilyName},
        {QStringLiteral("company"), Field::Organisation}, {QStringLiteral("organization"), Field::Organisation},
        {QStringLiteral("organisation"), Field::Organisation},
        {QStringLiteral("organization name"), Field::Organisation},
    };
    if (const auto found = names.find(joined); found != names.end())
        return Column{found->second, Kind::Other, {}};

    // "Phone 1 - Value", "Address 2 - City": a numbered group whose type column names its kind.
    QString group;
    if (words.size() >= 3 && (words[0] == u"phone" || words[0] == u"address") && words[1].toInt() > 0) {
        group = words[0] + u' ' + words[1];
        const bool phoneGroup = words[0] == u"phone";
        words = words.mid(2);
        if (hasAny(words, {"type", "label"}))
            return Column{phoneGroup ? Field::PhoneType : Field::AddressType, Kind::Other, group};
        if (phoneGroup)
            return words == QStringList{QStringLiteral("value")} ? std::optional(Column{Field::Phone, Kind::Other, group})
                                                                   : std::nullopt;
    }
    const Kind kind = kindOfWords(words);
    if (group.isEmpty())
        group = QString::number(static_cast<int>(kind));
    if (hasAny(words, {"type", "label", "formatted", "extension", "ext"}))
        return std::nullopt;
    if (hasAny(words, {"phone", "telephone", "tel", "mobile", "cell", "cellular", "handy", "fax", "pager"})
        || (words.contains(QStringLiteral("number")) && kind != Kind::Other))
        return Column{Field::Phone, kind, group, !notVoice(words)};
    if (hasAny(words, {"city", "locality", "town"}))
        return Column{Field::Locality, kind, group};
    if (hasAny(words, {"state", "region", "province", "county"}) && !words.contains(QStringLiteral("country")))
        return Column{Field::Region, kind, group};
    if (hasAny(words, {"zip", "zipcode", "postcode", "postal"}) || joined.contains(QStringLiteral("post code")))
        return Column{Field::PostalCode, kind, group};
    if (words.contains(QStringLiteral("country")))
        return Column{Field::Country, kind, group};
    if (hasAny(words, {"street", "address"})) {
        if (hasAny(words, {"po", "box", "extended", "email", "mail", "web", "ip"}))
            return std::nullopt;
        const bool more = words.back().toInt() >= 2;  // "Home Street 2", "Address Line 2"
        return Column{more ? Field::StreetMore : Field::Street, kind, group};
    }
    return std::nullopt;
}

// What a type column's value says: "Mobile", "* Home", "Work Fax".
std::pair<Kind, bool> kindAndVoiceOf(const QString& value)
{
    const QStringList words = wordsOf(value);
    return {kindOfWords(words), !notVoice(words)};
}

Contact contactOfRow(const std::vector<std::optional<Column>>& columns, const QStringList& row)
{
    Contact contact;
    std::map<QString, std::pair<Kind, bool>> groupTypes;  // from the type columns of this row
    for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(row.size()); ++i) {
        if (columns[i] && (columns[i]->field == Field::PhoneType || columns[i]->field == Field::AddressType))
            groupTypes[columns[i]->group] = kindAndVoiceOf(row[i]);
    }
    std::map<QString, std::size_t> addressOfGroup;  // group -> index in contact.addresses
    auto addressFor = [&](const Column& column) -> ContactAddress& {
        auto found = addressOfGroup.find(column.group);
        if (found == addressOfGroup.end()) {
            Kind kind = column.kind;
            if (auto type = groupTypes.find(column.group); type != groupTypes.end())
                kind = type->second.first;
            contact.addresses.push_back(ContactAddress{{}, {}, {}, {}, {}, kind});
            found = addressOfGroup.emplace(column.group, contact.addresses.size() - 1).first;
        }
        return contact.addresses[found->second];
    };
    for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(row.size()); ++i) {
        if (!columns[i])
            continue;
        const Column& column = *columns[i];
        const QString value = row[i].trimmed();
        if (value.isEmpty())
            continue;
        switch (column.field) {
        case Field::FullName: contact.formattedName = value; break;
        case Field::GivenName: contact.givenName = value; break;
        case Field::MiddleName: contact.middleName = value; break;
        case Field::FamilyName: contact.familyName = value; break;
        case Field::Organisation: contact.organisation = value; break;
        case Field::Phone: {
            Kind kind = column.kind;
            bool voice = column.voice;
            if (auto type = groupTypes.find(column.group); type != groupTypes.end() && column.group.startsWith(u'p'))
                std::tie(kind, voice) = type->second;
            // Some programs put several numbers in one cell: "555-0100 ::: 555-0199".
            for (const QString& number : value.split(QStringLiteral(":::"), Qt::SkipEmptyParts))
                contact.phones.push_back({number.trimmed(), kind, voice});
            break;
        }
        case Field::Street: {
            ContactAddress& address = addressFor(column);
            address.street = address.street.isEmpty() ? value : value + QStringLiteral(", ") + address.street;
            break;
        }
        case Field::StreetMore: {
            ContactAddress& address = addressFor(column);
            address.street = address.street.isEmpty() ? value : address.street + QStringLiteral(", ") + value;
            break;
        }
        case Field::Locality: addressFor(column).locality = value; break;
        case Field::Region: addressFor(column).region = value; break;
        case Field::PostalCode: addressFor(column).postalCode = value; break;
        case Field::Country: addressFor(column).country = value; break;
        case Field::PhoneType:
        case Field::AddressType: break;
        }
    }
    std::erase_if(contact.addresses, [](const ContactAddress& address) { return address.isEmpty(); });
    for (ContactAddress& address : contact.addresses)
        address.street.replace(u'\n', QStringLiteral(", ")).remove(u'\r');
    return contact;
}

} // namespace

ContactsRead readCsvContacts(const QByteArray& file)
{
    ContactsRead read;
    if (file.trimmed().isEmpty() || file == "\xEF\xBB\xBF") {
        read.error = QStringLiteral("The file is empty: it holds no contacts.");
        return read;
    }
    CsvRead csv = readCsv(file);
    if (!csv.ok()) {
        read.error = csv.error;
        return read;
    }
    if (csv.rows.empty()) {
        read.error = QStringLiteral("The file is empty: it holds no contacts.");
        return read;
    }
    std::vector<std::optional<Column>> columns;
    bool named = false;
    for (const QString& header : csv.rows.front()) {
        columns.push_back(classify(header));
        named = named || (columns.back() && columns.back()->field != Field::PhoneType
                          && columns.back()->field != Field::AddressType);
    }
    if (!named) {
        read.error = QStringLiteral("The file has no header row: its first line must name the columns, "
                                    "such as Name, Phone, Address, City, State, Postal Code and Country.");
        return read;
    }
    for (std::size_t r = 1; r < csv.rows.size(); ++r)
        read.contacts.push_back(contactOfRow(columns, csv.rows[r]));
    return read;
}

QByteArray writeCsvContacts(const std::vector<Contact>& contacts)
{
    QByteArray out("\xEF\xBB\xBF");
    out += csvLine({QStringLiteral("Name"), QStringLiteral("Phone"), QStringLiteral("Street"), QStringLiteral("City"),
                    QStringLiteral("State"), QStringLiteral("Postal Code"), QStringLiteral("Country")});
    for (const Contact& contact : contacts) {
        const QString phone = contact.phones.empty() ? QString() : contact.phones.front().number;
        const ContactAddress address = contact.addresses.empty() ? ContactAddress() : contact.addresses.front();
        out += csvLine({contact.formattedName, phone, address.street, address.locality, address.region,
                        address.postalCode, address.country});
    }
    return out;
}

} // namespace ves::contacts
