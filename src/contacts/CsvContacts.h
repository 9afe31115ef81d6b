#pragma once

#include "contacts/Contact.h"
#include "contacts/Csv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ves::contacts {

// What a column of a CSV file holds.
struct CsvColumn {
    enum class Field {
        FullName,
        GivenName,
        MiddleName,
        FamilyName,
        Organisation,
        Phone,
        PhoneType,
        Street,
        StreetMore,
        Locality,
        Region,
        PostalCode,
        Country,
        AddressType
    };
    Field field;
    Kind kind = Kind::Other;
    QString group; // "phone 1", "address 2", or the kind's number for "Home City" and the like
    bool voice = true;

    bool operator==(const CsvColumn&) const = default;
};
// One per column; nothing for a column that is passed over.
using CsvColumns = std::vector<std::optional<CsvColumn>>;

// The columns as the first row names them, as mail and contact programs export them, in
// English, German, French, Spanish, Italian, Portuguese or Dutch: a full name ("Name", "Display
// Name", "Anzeigename") or its parts ("Given Name"/"First Name"/"Vorname"/"Prénom", "Middle
// Name", "Family Name"/"Last Name"/"Nachname"/"Nom"); phones ("Phone", "Home Phone", "Mobile
// Phone", "Telefon geschäftlich", "Phone 1 - Value" with its "Phone 1 - Type"); address parts,
// with or without "Home"/"Work"/"Business"/"privat"/"(domicile)" or "Address 1 -" groups
// ("Street", "Address", "City"/"Ort"/"Ville", "State"/"Region", "Postal Code"/"ZIP"/"PLZ",
// "Country"/"Land"/"Pays"). Case, blanks and punctuation in the names do not matter.
CsvColumns recognisedColumns(const QStringList& header);

// Whether any column feeds a name, a number or an address (not only a type column).
bool namesAField(const CsvColumns& columns);

// Whether a first row is data rather than a header: a cell with a number in it.
bool looksLikeData(const QStringList& firstRow);

// The start of a CSV file for the column step: its header and first data rows, or why the file
// cannot be read (empty, binary, a first row of data rather than names, a quote never closed or
// too many columns in those rows). A header that names no field is no error here.
struct CsvStart {
    QStringList header;
    std::vector<QStringList> firstRows;
    QString error;
};
CsvStart csvStart(const QByteArray& file, const QString& charset, int rows);

// The contact of one data row.
Contact contactOfRow(const CsvColumns& columns, const QStringList& row);

// The contacts of a CSV file, one row at a time. Its first row is the header; `columns` maps
// it (the user's column step), else the recognised columns do, and then a first row that looks
// like data, or names no field, gives an error.
class CsvContactStream {
public:
    CsvContactStream(const QByteArray& file, const QString& charset = {},
                     const std::optional<CsvColumns>& columns = {});

    std::optional<Contact> next();
    const QString& error() const { return m_error; }
    const QStringList& header() const { return m_header; }
    qsizetype position() const { return m_rows.position(); }
    qsizetype size() const { return m_rows.size(); }

private:
    CsvRows m_rows;
    QStringList m_header;
    CsvColumns m_columns;
    QString m_error;
};

// What the user may choose for a column in the column step; the first choice passes it over.
struct ColumnChoice {
    QString label;
    std::optional<CsvColumn> column;
};
const std::vector<ColumnChoice>& columnChoices();
// The choice that stands for a column (its field and kind), 0 for one passed over.
int choiceOf(const std::optional<CsvColumn>& column);

// The columns as a text for the settings, and back (nothing when the text does not hold
// `count` columns).
QString columnsText(const CsvColumns& columns);
std::optional<CsvColumns> columnsOfText(const QString& text, qsizetype count);

// All contacts of a CSV file, or an error and none.
ContactsRead readCsvContacts(const QByteArray& file, const QString& charset = {},
                             const std::optional<CsvColumns>& columns = {});

// The contacts as CSV with a header row, UTF-8 with a byte-order mark (spreadsheets need it to
// see UTF-8): Name, Phone, Street, City, State, Postal Code, Country; the first number and
// address of each. A cell that a spreadsheet would run as a formula is written as text.
QByteArray writeCsvContacts(const std::vector<Contact>& contacts);

} // namespace ves::contacts
