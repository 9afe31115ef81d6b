#pragma once

#include "shell/widgets/Entries.h"
#include "store/Blanks.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace ves {

class Clipboard;

// The name, address, city/state/zip and country/other boxes and the phone label under them,
// as the users book and the address window have them: showing a record, emptying them, the
// phone entry on a click on the label, and the text of "Copy Address".
class AddressBoxes {
public:
    AddressBoxes(QLineEdit& name, QLineEdit& address, QLineEdit& cityStateZip, QLineEdit& countryOther, QLabel& phone,
                 NumberEntry numberEntry);

    // Empties the four boxes; the phone label shows `phoneCaption`.
    void clear(const QString& phoneCaption);

    // Shows the record's Name, Address, CityStateZip, CountryOther and Telephone, each trimmed.
    template <class R>
    void show(const R& record)
    {
        showTexts(trimBlanks(record.Name), trimBlanks(record.Address), trimBlanks(record.CityStateZip),
                  trimBlanks(record.CountryOther), trimBlanks(record.Telephone));
    }

    // Puts the four boxes' texts, trimmed, into the record's Name, Address, CityStateZip and
    // CountryOther; the telephone is the caller's.
    template <class R>
    void fillAddress(R& record) const
    {
        record.Name = trimBlanks(text(Box::Name));
        record.Address = trimBlanks(text(Box::Address));
        record.CityStateZip = trimBlanks(text(Box::CityStateZip));
        record.CountryOther = trimBlanks(text(Box::CountryOther));
    }

    QString phoneCaption() const;
    bool hasNoNumber() const { return phoneCaption() == NoNumberCaption; }

    // The phone entry: the label gets the number typed, or NoNumberCaption when none was given.
    void enterPhoneNumber();
    // Runs the phone entry until a number is given.
    void askPhoneUntilGiven();

    // The four boxes and the phone label as they stand, edited or not, parted by CR LF pairs
    // (none at the end).
    QString addressText() const;
    // Empties the clipboard, then puts the address text on it.
    void copyTo(Clipboard& clipboard) const;

private:
    enum class Box { Name, Address, CityStateZip, CountryOther };
    QString text(Box box) const;
    void showTexts(const QString& name, const QString& address, const QString& cityStateZip,
                   const QString& countryOther, const QString& phone);

    QLineEdit& m_name;
    QLineEdit& m_address;
    QLineEdit& m_cityStateZip;
    QLineEdit& m_countryOther;
    QLabel& m_phone;
    NumberEntry m_numberEntry;
};

} // namespace ves
