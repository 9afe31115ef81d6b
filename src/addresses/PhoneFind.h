#pragma once

#include "platform/Prompter.h"
#include "store/Records.h"

#include <QString>

#include <functional>
#include <vector>

namespace ves {

// True when the text, exactly as typed (blanks included), occurs in the record's Name,
// Telephone, Rate, Address, CountryOther or CityStateZip as stored (padding included),
// capitals and small letters alike. The owner and the rate period are not searched.
bool phoneRecordMatches(const PhoneRecord& record, const QString& text);

// The address window's Find: asks for a text, then walks the user's list from its first
// entry and shows each hit in turn, asking whether to go on.
class PhoneFind {
public:
    // Shows the entry at list position `position` (from 1); false stops the search.
    using ShowEntry = std::function<bool(int position)>;

    explicit PhoneFind(Prompter& prompter);

    // `listed` holds the records of the user's list in list order.
    void run(const std::vector<PhoneRecord>& listed, const ShowEntry& showEntry) const;

private:
    bool askFindNext(int hits, const QString& text) const;
    void tellSearchEnded(int hits, const QString& text) const;

    Prompter& m_prompter;
};

} // namespace ves
