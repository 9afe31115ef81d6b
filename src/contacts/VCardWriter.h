#pragma once

#include "contacts/Contact.h"

#include <QByteArray>

#include <vector>

namespace ves::contacts {

// The contacts as vCard 3.0 in UTF-8 with CR LF line ends: FN, N, one TEL per number and one
// ADR per address; text escaped, lines folded at 75 bytes.
QByteArray writeVCards(const std::vector<Contact>& contacts);

} // namespace ves::contacts
