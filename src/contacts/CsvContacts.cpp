/*
 * Turns a contacts CSV file into Contact values and back. Each header cell is first brought into
 * English words. It is then classified into a CsvColumn naming a field, a kind, whether a number
 * is voice, and a group that ties together the columns of one address or one numbered phone.
 * contactOfRow fills one Contact from a row by those columns. headerOf must take the header row
 * from a CsvRows before any data row, which CsvContactStream and csvStart both do; a mapping the
 * user chooses can replace the recognised one and be saved as text.
 */
#include "contacts/CsvContacts.h"

#include "contacts/Csv.h"
#include "contacts/TextDecoding.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <map>
#include <optional>

namespace ves::contacts {

namespace {

using Field = CsvColumn::Field;
using Column = CsvColumn;

QStringList plainWordsOf(const QString& text)
{
    // Runs of anything that is not a letter or digit separate words: "Phone 1 - Value" gives
    // phone, 1, value.
    static const QRegularExpression nonWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return text.toLower().split(nonWord, Qt::SkipEmptyParts);
}

// The column names of the common exports in German, French, Spanish, Italian, Portuguese and
// Dutch, in the English words the classification below reads: phrases first, then words.
QStringList wordsOf(const QString& header)
{
    static const std::vector<std::pair<QString, QString>> phrases{
        {QStringLiteral("weitere vornamen"), QStringLiteral("middle name")},
        {QStringLiteral("deuxième prénom"), QStringLiteral("middle name")},
        {QStringLiteral("second prénom"), QStringLiteral("middle name")},
        {QStringLiteral("segundo nombre"), QStringLiteral("middle name")},
        {QStringLiteral("secondo nome"), QStringLiteral("middle name")},
        {QStringLiteral("nome do meio"), QStringLiteral("middle name")},
        {QStringLiteral("segundo nome"), QStringLiteral("middle name")},
        {QStringLiteral("tweede voornaam"), QStringLiteral("middle name")},
        {QStringLiteral("middelste naam"), QStringLiteral("middle name")},
        {QStringLiteral("nom de famille"), QStringLiteral("last name")},
        {QStringLiteral("nom à afficher"), QStringLiteral("display name")},
        {QStringLiteral("nom complet"), QStringLiteral("full name")},
        {QStringLiteral("nombre completo"), QStringLiteral("full name")},
        {QStringLiteral("nome completo"), QStringLiteral("full name")},
        {QStringLiteral("volledige naam"), QStringLiteral("full name")},
        {QStringLiteral("vollständiger name"), QStringLiteral("full name")},
    };
    static const QHash<QString, QString> words{
        // German
        {QStringLiteral("vorname"), QStringLiteral("first name")},
        {QStringLiteral("nachname"), QStringLiteral("last name")},
        {QStringLiteral("familienname"), QStringLiteral("last name")},
        {QStringLiteral("anzeigename"), QStringLiteral("display name")},
        {QStringLiteral("firma"), QStringLiteral("company")},
        {QStringLiteral("unternehmen"), QStringLiteral("company")},
        {QStringLiteral("straße"), QStringLiteral("street")},
        {QStringLiteral("strasse"), QStringLiteral("street")},
        {QStringLiteral("adresse"), QStringLiteral("address")},
        {QStringLiteral("ort"), QStringLiteral("city")},
        {QStringLiteral("stadt"), QStringLiteral("city")},
        {QStringLiteral("postleitzahl"), QStringLiteral("postal")},
        {QStringLiteral("plz"), QStringLiteral("postal")},
        {QStringLiteral("land"), QStringLiteral("country")},
        {QStringLiteral("bundesland"), QStringLiteral("state")},
        {QStringLiteral("kanton"), QStringLiteral("state")},
        {QStringLiteral("telefon"), QStringLiteral("phone")},
        {QStringLiteral("mobiltelefon"), QStringLiteral("mobile phone")},
        {QStringLiteral("mobil"), QStringLiteral("mobile")},
        {QStringLiteral("privat"), QStringLiteral("home")},
        {QStringLiteral("geschäftlich"), QStringLiteral("business")},
        {QStringLiteral("dienstlich"), QStringLiteral("business")},
        {QStringLiteral("nummer"), QStringLiteral("number")},
        {QStringLiteral("postfach"), QStringLiteral("po box")},
        // French
        {QStringLiteral("prénom"), QStringLiteral("first name")},
        {QStringLiteral("nom"), QStringLiteral("last name")},
        {QStringLiteral("société"), QStringLiteral("company")},
        {QStringLiteral("entreprise"), QStringLiteral("company")},
        {QStringLiteral("rue"), QStringLiteral("street")},
        {QStringLiteral("ville"), QStringLiteral("city")},
        {QStringLiteral("postale"), QStringLiteral("postal")},
        {QStringLiteral("pays"), QStringLiteral("country")},
        {QStringLiteral("état"), QStringLiteral("state")},
        {QStringLiteral("département"), QStringLiteral("state")},
        {QStringLiteral("téléphone"), QStringLiteral("phone")},
        {QStringLiteral("tél"), QStringLiteral("phone")},
        {QStringLiteral("portable"), QStringLiteral("mobile")},
        {QStringLiteral("domicile"), QStringLiteral("home")},
        {QStringLiteral("personnel"), QStringLiteral("home")},
        {QStringLiteral("bureau"), QStringLiteral("business")},
        {QStringLiteral("professionnel"), QStringLiteral("business")},
        {QStringLiteral("travail"), QStringLiteral("business")},
        {QStringLiteral("télécopie"), QStringLiteral("fax")},
        {QStringLiteral("courriel"), QStringLiteral("email")},
        {QStringLiteral("boîte"), QStringLiteral("box")},
        {QStringLiteral("messagerie"), QStringLiteral("email")},
        {QStringLiteral("électronique"), QStringLiteral("email")},
        // Spanish
        {QStringLiteral("nombre"), QStringLiteral("first name")},
        {QStringLiteral("apellido"), QStringLiteral("last name")},
        {QStringLiteral("apellidos"), QStringLiteral("last name")},
        {QStringLiteral("empresa"), QStringLiteral("company")},
        {QStringLiteral("compañía"), QStringLiteral("company")},
        {QStringLiteral("calle"), QStringLiteral("street")},
        {QStringLiteral("dirección"), QStringLiteral("address")},
        {QStringLiteral("ciudad"), QStringLiteral("city")},
        {QStringLiteral("país"), QStringLiteral("country")},
        {QStringLiteral("estado"), QStringLiteral("state")},
        {QStringLiteral("teléfono"), QStringLiteral("phone")},
        {QStringLiteral("móvil"), QStringLiteral("mobile")},
        {QStringLiteral("celular"), QStringLiteral("mobile")},
        {QStringLiteral("particular"), QStringLiteral("home")},
        {QStringLiteral("casa"), QStringLiteral("home")},
        {QStringLiteral("trabajo"), QStringLiteral("business")},
        {QStringLiteral("oficina"), QStringLiteral("business")},
        {QStringLiteral("correo"), QStringLiteral("email")},
        {QStringLiteral("apartado"), QStringLiteral("box")},
        {QStringLiteral("organización"), QStringLiteral("company")},
        {QStringLiteral("domicilio"), QStringLiteral("home")},
        {QStringLiteral("residencia"), QStringLiteral("home")},
        {QStringLiteral("electrónico"), QStringLiteral("email")},
        // Italian
        {QStringLiteral("nome"), QStringLiteral("first name")},
        {QStringLiteral("cognome"), QStringLiteral("last name")},
        {QStringLiteral("società"), QStringLiteral("company")},
        {QStringLiteral("azienda"), QStringLiteral("company")},
        {QStringLiteral("via"), QStringLiteral("street")},
        {QStringLiteral("indirizzo"), QStringLiteral("address")},
        {QStringLiteral("città"), QStringLiteral("city")},
        {QStringLiteral("cap"), QStringLiteral("postal")},
        {QStringLiteral("paese"), QStringLiteral("country")},
        {QStringLiteral("nazione"), QStringLiteral("country")},
        {QStringLiteral("telefono"), QStringLiteral("phone")},
        {QStringLiteral("cellulare"), QStringLiteral("mobile")},
        {QStringLiteral("abitazione"), QStringLiteral("home")},
        {QStringLiteral("ufficio"), QStringLiteral("business")},
        {QStringLiteral("lavoro"), QStringLiteral("business")},
        {QStringLiteral("elettronica"), QStringLiteral("email")},
        {QStringLiteral("casella"), QStringLiteral("box")},
        // Portuguese
        {QStringLiteral("sobrenome"), QStringLiteral("last name")},
        {QStringLiteral("apelido"), QStringLiteral("last name")},
        {QStringLiteral("rua"), QStringLiteral("street")},
        {QStringLiteral("endereço"), QStringLiteral("address")},
        {QStringLiteral("morada"), QStringLiteral("address")},
        {QStringLiteral("cidade"), QStringLiteral("city")},
        {QStringLiteral("localidade"), QStringLiteral("city")},
        {QStringLiteral("cep"), QStringLiteral("postal")},
        {QStringLiteral("telefone"), QStringLiteral("phone")},
        {QStringLiteral("telemóvel"), QStringLiteral("mobile")},
        {QStringLiteral("residencial"), QStringLiteral("home")},
        {QStringLiteral("comercial"), QStringLiteral("business")},
        {QStringLiteral("eletrónico"), QStringLiteral("email")},
        {QStringLiteral("eletrônico"), QStringLiteral("email")},
        {QStringLiteral("caixa"), QStringLiteral("box")},
        // Dutch
        {QStringLiteral("voornaam"), QStringLiteral("first name")},
        {QStringLiteral("achternaam"), QStringLiteral("last name")},
        {QStringLiteral("naam"), QStringLiteral("name")},
        {QStringLiteral("bedrijf"), QStringLiteral("company")},
        {QStringLiteral("straat"), QStringLiteral("street")},
        {QStringLiteral("adres"), QStringLiteral("address")},
        {QStringLiteral("plaats"), QStringLiteral("city")},
        {QStringLiteral("woonplaats"), QStringLiteral("city")},
        {QStringLiteral("provincie"), QStringLiteral("state")},
        {QStringLiteral("telefoon"), QStringLiteral("phone")},
        {QStringLiteral("mobiel"), QStringLiteral("mobile")},
        {QStringLiteral("thuis"), QStringLiteral("home")},
        {QStringLiteral("privé"), QStringLiteral("home")},
        {QStringLiteral("werk"), QStringLiteral("business")},
        {QStringLiteral("zakelijk"), QStringLiteral("business")},
        {QStringLiteral("postbus"), QStringLiteral("po box")},
        {QStringLiteral("mobiele"), QStringLiteral("mobile")},
        {QStringLiteral("mailadres"), QStringLiteral("email")},
    };
    // Padding with spaces lets a phrase match only whole words, even at either end of the header.
    QString joined = u' ' + plainWordsOf(header).join(u' ') + u' ';
    // Phrases are replaced before single words, so "nom de famille" becomes last name as a whole.
    // Otherwise "nom" would become last name by itself and leave "de famille" behind.
    for (const auto& [phrase, inEnglish] : phrases)
        joined.replace(u' ' + phrase + u' ', u' ' + inEnglish + u' ');
    QStringList english;
    for (const QString& word : joined.split(u' ', Qt::SkipEmptyParts))
        english.append(words.value(word, word).split(u' '));
    return english;
}

bool hasAny(const QStringList& words, std::initializer_list<const char*> wanted)
{
    for (const char* w : wanted) {
        // Whole words are compared, so "phones" does not count as "phone".
        if (words.contains(QLatin1String(w)))
            return true;
    }
    return false;
}

Kind kindOfWords(const QStringList& words)
{
    // The order decides mixed headers: "Home Mobile" is Home, "Business Mobile" is Cell.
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
    // These words mark numbers that cannot take a call. Such columns are still read as phones, but
    // with voice false.
    return hasAny(words, {"fax", "pager", "telex", "modem"});
}

std::optional<Column> classify(const QString& header)
{
    QStringList words = wordsOf(header);
    // A header made only of punctuation or blanks names no column.
    if (words.isEmpty())
        return std::nullopt;
    const QString joined = words.join(u' ');
    static const std::map<QString, Field> names{
        {QStringLiteral("name"), Field::FullName},
        {QStringLiteral("full name"), Field::FullName},
        {QStringLiteral("display name"), Field::FullName},
        {QStringLiteral("formatted name"), Field::FullName},
        {QStringLiteral("contact name"), Field::FullName},
        {QStringLiteral("given name"), Field::GivenName},
        {QStringLiteral("first name"), Field::GivenName},
        {QStringLiteral("firstname"), Field::GivenName},
        {QStringLiteral("forename"), Field::GivenName},
        {QStringLiteral("middle name"), Field::MiddleName},
        {QStringLiteral("additional name"), Field::MiddleName},
        {QStringLiteral("family name"), Field::FamilyName},
        {QStringLiteral("last name"), Field::FamilyName},
        {QStringLiteral("lastname"), Field::FamilyName},
        {QStringLiteral("surname"), Field::FamilyName},
        {QStringLiteral("company"), Field::Organisation},
        {QStringLiteral("organization"), Field::Organisation},
        {QStringLiteral("organisation"), Field::Organisation},
        {QStringLiteral("organization name"), Field::Organisation},
    };
    // Whole-header names are tried first. "Company" alone is the organisation, while "Company
    // Phone" goes on to be read as a work phone.
    if (const auto found = names.find(joined); found != names.end())
        return Column{found->second, Kind::Other, {}};

    // "Phone 1 - Value", "Address 2 - City": a numbered group whose type column names its kind.
    QString group;
    // Only a positive number right after "phone" or "address" makes a group. "Phone 1 - Value"
    // gives the group "phone 1" and leaves the word value.
    if (words.size() >= 3 && (words[0] == u"phone" || words[0] == u"address") && words[1].toInt() > 0) {
        group = words[0] + u' ' + words[1];
        const bool phoneGroup = words[0] == u"phone";
        words = words.mid(2);
        // The type or label column of a group is what contactOfRow reads first to set the kind of
        // the group's values.
        if (hasAny(words, {"type", "label"}))
            return Column{phoneGroup ? Field::PhoneType : Field::AddressType, Kind::Other, group};
        // In a phone group only the value column is taken; any other column of the group names
        // nothing. An address group goes on below with its remaining words, so "Address 1 - City"
        // becomes the locality of group "address 1".
        if (phoneGroup)
            return words == QStringList{QStringLiteral("value")}
                ? std::optional(Column{Field::Phone, Kind::Other, group})
                : std::nullopt;
    }
    const Kind kind = kindOfWords(words);
    // Without a numbered group, the kind's number becomes the group. So "Home Street" and "Home
    // City" fill the same address, while "Work City" starts another one.
    if (group.isEmpty())
        group = QString::number(static_cast<int>(kind));
    // Columns that describe a value rather than hold one are left out, such as "Home Phone Type"
    // or "Phone Extension".
    if (hasAny(words, {"type", "label", "formatted", "extension", "ext"}))
        return std::nullopt;
    if (hasAny(words, {"phone", "telephone", "tel", "mobile", "cell", "cellular", "handy", "fax", "pager"})
        || (words.contains(QStringLiteral("number")) && kind != Kind::Other))
        return Column{Field::Phone, kind, group, !notVoice(words)};
    if (hasAny(words, {"city", "locality", "town"}))
        return Column{Field::Locality, kind, group};
    // "Country/Region" holds both words and is read as the country, not the region.
    if (hasAny(words, {"state", "region", "province", "county"}) && !words.contains(QStringLiteral("country")))
        return Column{Field::Region, kind, group};
    // "post code" becomes two words after splitting, so it is looked for in the joined text.
    if (hasAny(words, {"zip", "zipcode", "postcode", "postal"}) || joined.contains(QStringLiteral("post code")))
        return Column{Field::PostalCode, kind, group};
    if (words.contains(QStringLiteral("country")))
        return Column{Field::Country, kind, group};
    if (hasAny(words, {"street", "address"})) {
        // E-mail, web and PO-box addresses are not street lines, so such columns are not taken.
        if (hasAny(words, {"po", "box", "extended", "email", "mail", "web", "ip"}))
            return std::nullopt;
        const bool more = words.back().toInt() >= 2; // "Home Street 2", "Address Line 2"
        return Column{more ? Field::StreetMore : Field::Street, kind, group};
    }
    return std::nullopt;
}

// What a type column's value says: "Mobile", "* Home", "Work Fax".
std::pair<Kind, bool> kindAndVoiceOf(const QString& value)
{
    const QStringList words = wordsOf(value);
    // The same word lists as for headers apply, so "Work Fax" gives kind Work and voice false.
    return {kindOfWords(words), !notVoice(words)};
}

// Digits enough for a number: a first row with one has no header.
bool holdsNumber(const QString& cell)
{
    return std::count_if(cell.cbegin(), cell.cend(), [](QChar c) { return c.isDigit(); }) >= 3;
}

} // namespace

CsvColumns recognisedColumns(const QStringList& header)
{
    CsvColumns columns;
    // One entry per header cell, in order, with nothing for a name that is not recognised.
    // contactOfRow relies on these positions matching the row's cells.
    for (const QString& name : header)
        columns.push_back(classify(name));
    return columns;
}

bool namesAField(const CsvColumns& columns)
{
    return std::any_of(columns.begin(), columns.end(), [](const std::optional<CsvColumn>& column) {
        // Type columns carry no field of a contact, so a header made only of them counts as
        // unknown.
        return column && column->field != Field::PhoneType && column->field != Field::AddressType;
    });
}

bool looksLikeData(const QStringList& firstRow)
{
    // A first row is data when any of its cells holds three digits or more.
    return std::any_of(firstRow.begin(), firstRow.end(), holdsNumber);
}

Contact contactOfRow(const CsvColumns& columns, const QStringList& row)
{
    Contact contact;
    std::map<QString, std::pair<Kind, bool>> groupTypes; // from the type columns of this row
    // Type columns are read first, so a type applies to its value column whichever of the two
    // comes first in the row.
    for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(row.size()); ++i) {
        if (columns[i] && (columns[i]->field == Field::PhoneType || columns[i]->field == Field::AddressType))
            groupTypes[columns[i]->group] = kindAndVoiceOf(row[i]);
    }
    // Indices are kept rather than references, since push_back can move the addresses.
    std::map<QString, std::size_t> addressOfGroup; // group -> index in contact.addresses
    auto addressFor = [&](const Column& column) -> ContactAddress& {
        auto found = addressOfGroup.find(column.group);
        if (found == addressOfGroup.end()) {
            Kind kind = column.kind;
            if (auto type = groupTypes.find(column.group); type != groupTypes.end())
                kind = type->second.first;
            // A group's address is made at its first non-empty value. Its kind comes from the
            // group's type column when the row has one.
            contact.addresses.push_back(ContactAddress{{}, {}, {}, {}, {}, kind});
            found = addressOfGroup.emplace(column.group, contact.addresses.size() - 1).first;
        }
        return contact.addresses[found->second];
    };
    // Both bounds apply: a short row fills fewer fields, and cells past the header are ignored.
    for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(row.size()); ++i) {
        if (!columns[i])
            continue;
        const Column& column = *columns[i];
        // The value is trimmed, then any spreadsheet guard that csvLine may have added is taken
        // off.
        const QString value = withoutSpreadsheetGuard(row[i].trimmed());
        if (value.isEmpty())
            continue;
        switch (column.field) {
        // A later column of the same name field overwrites an earlier one.
        case Field::FullName:
            contact.formattedName = value;
            break;
        case Field::GivenName:
            contact.givenName = value;
            break;
        case Field::MiddleName:
            contact.middleName = value;
            break;
        case Field::FamilyName:
            contact.familyName = value;
            break;
        case Field::Organisation:
            contact.organisation = value;
            break;
        case Field::Phone: {
            Kind kind = column.kind;
            bool voice = column.voice;
            // Only groups starting with 'p', the numbered phone groups, take their kind and voice
            // from the row. Address groups and kind-number groups, which are digits, keep the
            // column's own kind and voice.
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
        case Field::Locality:
            addressFor(column).locality = value;
            break;
        case Field::Region:
            addressFor(column).region = value;
            break;
        case Field::PostalCode:
            addressFor(column).postalCode = value;
            break;
        case Field::Country:
            addressFor(column).country = value;
            break;
        case Field::PhoneType:
        case Field::AddressType:
            break;
        }
    }
    std::erase_if(contact.addresses, [](const ContactAddress& address) { return address.isEmpty(); });
    for (ContactAddress& address : contact.addresses)
        address.street.replace(u'\n', QStringLiteral(", ")).remove(u'\r');
    return contact;
}

namespace {

QString emptyFile()
{
    return QCoreApplication::translate("Vesmarin", "The file is empty: it holds no contacts.");
}

// The header row of the file, or the reason there is none.
std::optional<QStringList> headerOf(const QByteArray& file, CsvRows& rows, QString& error)
{
    // A file of only blanks, or of just these three bytes, is reported as empty before any row is
    // read.
    if (isBlank(file) || file == "\xEF\xBB\xBF") {
        error = emptyFile();
        return std::nullopt;
    }
    auto header = rows.next();
    if (!header)
        error = rows.error().isEmpty() ? emptyFile() : rows.error();
    else if (looksLikeData(*header))
        error = QCoreApplication::translate("Vesmarin",
                                            "The file has no header row: its first line must name the columns, "
                                            "such as Name, Phone, Address, City, State, Postal Code and Country.");
    // The header is returned only when there was no error; the caller reads error for the reason.
    return error.isEmpty() ? header : std::nullopt;
}

} // namespace

CsvStart csvStart(const QByteArray& file, const QString& charset, int rows)
{
    CsvStart start;
    CsvRows csv(file, charset);
    if (const auto header = headerOf(file, csv, start.error))
        start.header = *header;
    // Reads up to `rows` data rows after the header. A clean end leaves the error empty, since
    // csv.error() is then empty.
    while (start.error.isEmpty() && static_cast<int>(start.firstRows.size()) < rows) {
        auto row = csv.next();
        if (!row) {
            start.error = csv.error();
            break;
        }
        start.firstRows.push_back(*row);
    }
    return start;
}

CsvContactStream::CsvContactStream(const QByteArray& file, const QString& charset,
                                   const std::optional<CsvColumns>& columns)
    : m_rows(file, charset)
{
    const auto header = headerOf(file, m_rows, m_error);
    if (!header)
        return;
    m_header = *header;
    // A mapping the caller gives is used as it stands. Only a recognised mapping must name at
    // least one field.
    m_columns = columns ? *columns : recognisedColumns(m_header);
    if (!columns && !namesAField(m_columns))
        m_error =
            QCoreApplication::translate("Vesmarin",
                                        "The program does not understand the header of this file: none of its column "
                                        "names is one it knows.");
}

std::optional<Contact> CsvContactStream::next()
{
    if (!m_error.isEmpty())
        return std::nullopt;
    auto row = m_rows.next();
    if (!row) {
        // At a clean end this stays empty. Later calls then ask the reader again and get nothing
        // again.
        m_error = m_rows.error();
        return std::nullopt;
    }
    return contactOfRow(m_columns, *row);
}

ContactsRead readCsvContacts(const QByteArray& file, const QString& charset, const std::optional<CsvColumns>& columns)
{
    CsvContactStream stream(file, charset, columns);
    return readAll(stream);
}

const std::vector<ColumnChoice>& columnChoices()
{
    // Index 0 stands for not imported, and choiceOf returns positions in this list, so the order
    // of the entries matters to it.
    static const std::vector<ColumnChoice> choices{
        {QCoreApplication::translate("Vesmarin", "(not imported)"), std::nullopt},
        {QCoreApplication::translate("Vesmarin", "Name"), Column{Field::FullName}},
        {QCoreApplication::translate("Vesmarin", "First name"), Column{Field::GivenName}},
        {QCoreApplication::translate("Vesmarin", "Middle name"), Column{Field::MiddleName}},
        {QCoreApplication::translate("Vesmarin", "Last name"), Column{Field::FamilyName}},
        {QCoreApplication::translate("Vesmarin", "Company"), Column{Field::Organisation}},
        {QCoreApplication::translate("Vesmarin", "Phone"), Column{Field::Phone}},
        {QCoreApplication::translate("Vesmarin", "Home phone"), Column{Field::Phone, Kind::Home}},
        {QCoreApplication::translate("Vesmarin", "Mobile phone"), Column{Field::Phone, Kind::Cell}},
        {QCoreApplication::translate("Vesmarin", "Work phone"), Column{Field::Phone, Kind::Work}},
        {QCoreApplication::translate("Vesmarin", "Fax"), Column{Field::Phone, Kind::Other, {}, false}},
        {QCoreApplication::translate("Vesmarin", "Street"), Column{Field::Street}},
        {QCoreApplication::translate("Vesmarin", "Street, second line"), Column{Field::StreetMore}},
        {QCoreApplication::translate("Vesmarin", "City"), Column{Field::Locality}},
        {QCoreApplication::translate("Vesmarin", "State or region"), Column{Field::Region}},
        {QCoreApplication::translate("Vesmarin", "Postal code"), Column{Field::PostalCode}},
        {QCoreApplication::translate("Vesmarin", "Country"), Column{Field::Country}},
    };
    return choices;
}

int choiceOf(const std::optional<CsvColumn>& column)
{
    // Type columns have no choice of their own and show as not imported.
    if (!column || column->field == Field::PhoneType || column->field == Field::AddressType)
        return 0;
    const auto& choices = columnChoices();
    int fieldOnly = 0;
    for (int i = 1; i < static_cast<int>(choices.size()); ++i) {
        // Only entry 0 holds no column, and the loop starts after it.
        const CsvColumn& choice = *choices[static_cast<std::size_t>(i)].column;
        if (choice.field != column->field)
            continue;
        // A choice that matches field, kind and voice wins. Otherwise the first choice with the
        // same field and voice is used, so a home city column shows as "City".
        if (choice.kind == column->kind && choice.voice == column->voice)
            return i;
        if (fieldOnly == 0 && choice.voice == column->voice)
            fieldOnly = i;
    }
    // The result is 0 when no choice has that field with that voice.
    return fieldOnly;
}

QString columnsText(const CsvColumns& columns)
{
    QStringList parts;
    for (const auto& column : columns) {
        // Each column is written as field:kind:voice:group, and a column that is not imported as
        // an empty part. The groups made here consist of plain words, digits and spaces, so ':'
        // and '|' never occur in them.
        parts.append(column ? QStringLiteral("%1:%2:%3:%4")
                                  .arg(static_cast<int>(column->field))
                                  .arg(static_cast<int>(column->kind))
                                  .arg(column->voice ? 1 : 0)
                                  .arg(column->group)
                            : QString());
    }
    return parts.join(u'|');
}

std::optional<CsvColumns> columnsOfText(const QString& text, qsizetype count)
{
    const QStringList parts = text.split(u'|');
    // The count must equal the header's column count, so a mapping saved for a different layout
    // gives nothing. An empty text gives nothing too.
    if (text.isEmpty() || parts.size() != count)
        return std::nullopt;
    CsvColumns columns;
    for (const QString& part : parts) {
        if (part.isEmpty()) {
            columns.push_back(std::nullopt);
            continue;
        }
        const QStringList values = part.split(u':');
        bool fieldOk = false;
        bool kindOk = false;
        const int field = values.value(0).toInt(&fieldOk);
        const int kind = values.value(1).toInt(&kindOk);
        // values.size() is checked before values[3] is read. A field or kind outside its enum's
        // range rejects the whole text.
        if (values.size() != 4 || !fieldOk || !kindOk || field < 0 || field > static_cast<int>(Field::AddressType)
            || kind < 0 || kind > static_cast<int>(Kind::Other))
            return std::nullopt;
        columns.push_back(Column{static_cast<Field>(field), static_cast<Kind>(kind), values[3], values[2] == u"1"});
    }
    return columns;
}

QByteArray writeCsvContacts(const std::vector<Contact>& contacts)
{
    // The output starts with the same three bytes that headerOf treats as an empty file, followed
    // by the header row.
    QByteArray out("\xEF\xBB\xBF");
    out += csvLine({QStringLiteral("Name"), QStringLiteral("Phone"), QStringLiteral("Street"), QStringLiteral("City"),
                    QStringLiteral("State"), QStringLiteral("Postal Code"), QStringLiteral("Country")});
    for (const Contact& contact : contacts) {
        // Only the first phone and the first address of each contact are written; a missing one
        // gives empty cells.
        const QString phone = contact.phones.empty() ? QString() : contact.phones.front().number;
        const ContactAddress address = contact.addresses.empty() ? ContactAddress() : contact.addresses.front();
        out += csvLine({contact.formattedName, phone, address.street, address.locality, address.region,
                        address.postalCode, address.country});
    }
    return out;
}

} // namespace ves::contacts
