#pragma once

#include "contacts/Contact.h"

#include <QByteArray>

namespace ves::contacts {

// Reads the cards of a vCard file (2.1, 3.0 or 4.0) as phones and address-book programs write
// them: folded lines, QUOTED-PRINTABLE values with their soft line breaks, CHARSET parameters,
// escaped commas and semicolons, groups ("item1.TEL"), tel: links, several cards in a file, a
// byte-order mark, CR LF or LF line ends. Only FN, N, ORG, TEL and ADR are taken.
// A file that is empty, binary, not a vCard, or has a card without END:VCARD gives an error
// and no contacts.
ContactsRead readVCards(const QByteArray& file);

// Whether the text starts (after a byte-order mark and blank lines) as a vCard file does.
bool looksLikeVCard(const QByteArray& file);

} // namespace ves::contacts
