#pragma once

#include <QString>

#include <vector>

namespace ves::contacts {

// Where a number or an address belongs, as address-book programs mark it.
enum class Kind { Home, Cell, Work, Other };

struct ContactPhone {
    QString number; // as the file gives it
    Kind kind = Kind::Other;
    bool voice = true; // false for fax, pager, modem and the like
};

struct ContactAddress {
    QString street;
    QString locality;
    QString region;
    QString postalCode;
    QString country;
    Kind kind = Kind::Other;

    bool isEmpty() const
    {
        return street.isEmpty() && locality.isEmpty() && region.isEmpty() && postalCode.isEmpty() && country.isEmpty();
    }
};

// One card of a vCard file or one row of a CSV file, as far as an address record can use it.
struct Contact {
    QString formattedName;
    QString givenName;
    QString middleName;
    QString familyName;
    QString organisation;
    std::vector<ContactPhone> phones;      // in file order
    std::vector<ContactAddress> addresses; // in file order
};

// Contacts read from a file, or the reason the file cannot be read (then no contacts).
struct ContactsRead {
    std::vector<Contact> contacts;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Every contact of a stream (next(), error()), or its error and none.
template <class Stream>
ContactsRead readAll(Stream& stream)
{
    ContactsRead read;
    while (auto contact = stream.next())
        read.contacts.push_back(std::move(*contact));
    if (!stream.error().isEmpty()) {
        read.contacts.clear();
        read.error = stream.error();
    }
    return read;
}

} // namespace ves::contacts
