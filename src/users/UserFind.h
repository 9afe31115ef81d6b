#pragma once

#include "platform/Prompter.h"
#include "store/Records.h"

#include <QString>

#include <functional>
#include <vector>

namespace ves {

// True when the text, blanks included, occurs in the user's Name, Address, CityStateZip,
// CountryOther or Telephone as stored (padding included), capitals and small letters alike.
// The password is never searched.
bool userMatches(const UserRecord& user, const QString& text);

// The users book's Find: asks for a text, then walks the users from the first and shows each
// match in turn, asking whether to go on.
class UserFind {
public:
    // Shows user number n (from 1); false stops the search.
    using ShowUser = std::function<bool(int n)>;

    explicit UserFind(Prompter& prompter);

    void run(const std::vector<UserRecord>& users, const ShowUser& showUser) const;

private:
    bool askFindNext(int matches, const QString& text) const;
    void tellSearchEnded(int matches, const QString& text) const;

    Prompter& m_prompter;
};

} // namespace ves
